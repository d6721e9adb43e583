#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "propertyeditor/editordialogs.h"
#include "propertyeditor/framepanel.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/propertysublisting.h"

namespace gaugix {

class Persistent;

// Which edge of the main window the property panel is docked to.
enum class PanelSide { Right, Left };

// The property editor: the registry of listings (one per object kind, each built the first time
// it is asked for),
// the object being edited, the open sub-listing, the state of listing construction, and the
// bottom bar with "Zurück". One object, created at start-up with the main window's property
// panel and handed down by reference; it lives as long as the panel.
//
// Building. A kind's builder calls BeginListing(key), then Add<Kind>(captions, ...) for each row
// in display order (BeginSubListing/EndSubListing around the rows of a sub-listing, followed by
// the row that opens it), then EndListing(). Running a builder again for a key that exists
// re-captions the existing rows in order instead of creating rows (after a language switch):
// a builder must add the same rows in the same order every time.
//
// Use. ShowFor/Show open the panel on an object, Close hides it (applying a field still being
// edited first), Refresh re-reads the shown rows. The open page follows its object: every row
// write and every change an instrument reports of itself (editFrameChanged: moves by key or
// mouse, setters that limit or derive values, loading) re-reads the page once, on the next
// turn of the event loop, however many changes came in between. A re-read keeps text that the
// user typed into a field and has not applied yet. All on the user-interface thread.
class PropertyEditor : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxListings = 100;
    static constexpr int kPanelWidth = 400;
    static constexpr int kBarHeight = 40;

    // Fills `panel` (the main window's 400-pixel-wide property panel) and hides it.
    explicit PropertyEditor(QWidget* panel, QObject* parent = nullptr);
    ~PropertyEditor() override;

    // --- Registering ---
    // Names the builder of the listing under `key`: it runs the first time that listing is
    // asked for (Listing, ShowFor), so that pages nobody opens cost nothing at start-up.
    // Registering again for a listing already built runs the builder at once, which
    // re-captions its rows (after a language switch); one not built yet is built in the
    // language of the day it is first opened.
    // Throws std::length_error beyond kMaxListings keys (a start-up programming error).
    using Builder = std::function<void(PropertyEditor&)>;
    void Register(std::string_view key, Builder build);

    // --- Building ---
    // Starts the listing of `key` (an instrument's FileSection(), or e.g. "GXSHEET"). Throws
    // std::length_error beyond kMaxListings (a start-up programming error).
    PropertyListing& BeginListing(std::string_view key);
    void EndListing();
    // Starts a sub-listing of the container under construction; its rows follow.
    PropertySubListing& BeginSubListing();
    void EndSubListing();
    // Adds a row of kind Entry, constructed as Entry(container, captions, args...), or while
    // re-captioning takes the next existing row and only sets its captions. Throws
    // std::logic_error when a re-run adds other rows than the first run.
    template <class Entry, class... Args>
    Entry& Add(const QStringList& captions, Args&&... args);
    bool Retranslating() const { return building_ != nullptr && building_->retranslating; }

    // --- Use ---
    // Opens the listing registered under `key` for `object`, which the user sees as `widget`
    // (an instrument): docks the panel so that it does not cover the widget (see Reveal),
    // forgets the object
    // without writing to it when the widget is destroyed, and re-reads the page whenever the
    // widget emits `changed`. Returns false (after reporting the programming error) when no
    // listing is registered under `key`.
    template <class Widget, class Signal>
    bool ShowFor(std::string_view key, Persistent& object, Widget& widget, Signal changed);
    // Opens `listing` for an object that is not shown as a widget (the sheet background); the
    // panel docks at the right.
    void Show(PropertyListing& listing, Persistent& object);
    // Hides the panel after applying a field still being edited. Nothing when closed.
    void Close();
    // Re-reads every shown row from the current object (after the object changed itself).
    // Fields with typed text not yet applied keep it.
    void Refresh();
    // The current object changed: Refresh on the next turn of the event loop, once for any
    // number of calls until then. Nothing while the editor is closed.
    void ObjectChanged();
    void ShowSubListing(PropertySubListing& sub);
    // "Zurück": closes the current sub-listing.
    void Back();
    // Sets the texts of the editor's own controls again after a language switch; the listing
    // builders are then run again to re-caption their rows.
    void Retranslate();

    // Docking. `objectRect` is the edited object's rectangle and `windowWidth` the main
    // window's width, both in main-window coordinates. The panel goes to the right edge when
    // it leaves the object clear there, else to the left edge when it leaves it clear there;
    // when either side covers part of it, to the side that covers less (the right on a tie).
    // The panel is moved within its parent widget to x = 0 or x = parent width - panel width,
    // keeping its top and height, and the side is returned; the main window keeps the panel
    // on that side when it is resized (see Side()).
    PanelSide Dock(const QRect& objectRect, int windowWidth);
    // The side for an object shown as `widget`, scrolling the widget's scroll area (its sheet)
    // where neither side leaves it visible: the widget then lies inside the visible part of
    // its sheet beside the panel, with a margin of kRevealMargin where there is room (a widget
    // wider than that part shows its start). The scroll area's content grows when it cannot
    // scroll far enough. Without a scroll area it is Dock's side.
    PanelSide Reveal(QWidget& widget);
    static constexpr int kRevealMargin = 10;
    PanelSide Side() const { return side_; }

    // --- State ---
    bool IsOpen() const;
    // The listing under `key`, built now if it was only registered; nullptr for a key that
    // is neither registered nor built.
    PropertyListing* Listing(std::string_view key);
    PropertyListing* CurrentListing() const { return current_; }
    PropertySubListing* CurrentSubListing() const { return currentSub_; }
    Persistent* CurrentObject() const { return object_; }
    QWidget* Panel() const { return panel_; }
    // The "Zurück" button (nullptr until the first sub-listing is built).
    QPushButton* BackButton() const { return back_; }
    EditorDialogs& Dialogs() { return dialogs_; }
    // Reports programming errors (a kind without listing); a message box by default.
    void SetErrorReporter(std::function<void(const QString&)> report) {
        reportError_ = std::move(report);
    }

    // --- Recording ---
    // Undoes or redoes one write on the object it was made to (or on the object that took
    // its place after an undo).
    using ObjectEdit = std::function<void(Persistent&)>;
    // Receives every value a row wrote that changed the object, after the write; `what` is
    // the row's caption.
    using WriteRecorder = std::function<void(Persistent& object, const QString& what,
                                             ObjectEdit undo, ObjectEdit redo)>;
    void SetWriteRecorder(WriteRecorder recorder) { recorder_ = std::move(recorder); }
    // Called with the object right before a row writes to it (the recorder then sees the
    // object as it was, before the setter's side effects).
    void SetBeforeWrite(std::function<void(Persistent&)> hook) { beforeWrite_ = std::move(hook); }
    void AboutToWrite(Persistent& object) const {
        if (beforeWrite_) beforeWrite_(object);
    }
    void RecordWrite(Persistent& object, const QString& what, ObjectEdit undo,
                     ObjectEdit redo) const {
        if (recorder_) recorder_(object, what, std::move(undo), std::move(redo));
    }

  signals:
    // The panel was docked to `side` (by ShowFor or Show).
    void docked(gaugix::PanelSide side);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where rows go while a listing is built, one level per open sub-listing.
    struct Level {
        PropertyListing* container;
        std::size_t nextEntry = 0;  // re-captioning: the next existing row
        std::size_t nextSub = 0;    // re-captioning: the next existing sub-listing
    };
    struct Building {
        bool retranslating = false;
        std::vector<Level> levels;
    };

    // ShowFor without the change signal.
    bool ShowOver(std::string_view key, Persistent& object, QWidget& widget);
    // Shows `listing` for `object` where the panel stands now.
    void Open(PropertyListing& listing, Persistent& object);
    void MakeBottomBar();
    void MovePanel();
    void PlaceAll();
    void HideSubListings();
    void ReadShown();
    void Forget();
    PropertyRow* NextExisting();
    [[noreturn]] static void Mismatch();

    QPointer<QWidget> panel_;
    std::map<std::string, std::unique_ptr<PropertyListing>, std::less<>> listings_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Building> building_;
    PropertyListing* current_ = nullptr;
    PropertySubListing* currentSub_ = nullptr;
    Persistent* object_ = nullptr;
    QMetaObject::Connection objectGone_;
    QMetaObject::Connection objectChanged_;
    bool refreshPending_ = false;
    QPointer<FramePanel> bar_;
    QPointer<QPushButton> back_;
    PanelSide side_ = PanelSide::Right;
    EditorDialogs dialogs_;
    std::function<void(const QString&)> reportError_;
    WriteRecorder recorder_;
    std::function<void(Persistent&)> beforeWrite_;
};

template <class Widget, class Signal>
bool PropertyEditor::ShowFor(std::string_view key, Persistent& object, Widget& widget,
                             Signal changed) {
    if (!ShowOver(key, object, widget)) return false;
    objectChanged_ = connect(&widget, changed, this, &PropertyEditor::ObjectChanged);
    return true;
}

template <class Entry, class... Args>
Entry& PropertyEditor::Add(const QStringList& captions, Args&&... args) {
    if (building_ == nullptr) throw std::logic_error("Add outside BeginListing/EndListing");
    if (building_->retranslating) {
        auto* entry = dynamic_cast<Entry*>(NextExisting());
        if (entry == nullptr) Mismatch();
        entry->SetCaptions(captions);
        entry->SetToolTips();
        return *entry;
    }
    PropertyListing& container = *building_->levels.back().container;
    auto* entry = new Entry(container, captions, std::forward<Args>(args)...);
    entry->SetToolTips();
    container.AddEntry(entry);
    return *entry;
}

}  // namespace gaugix
