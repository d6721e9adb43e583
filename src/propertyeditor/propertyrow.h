#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <utility>

#include "project/accessor.h"

class QCheckBox;

class QToolButton;

namespace gaugix {

class RowField;
class PropertyListing;
class PropertyEditor;
class Persistent;

// One row of a property listing: a 380 by 40 panel (some kinds are taller) with a caption and
// edit controls bound to accessors of the edited object's kind.
//
// The caption stands before the controls, in its room (10, 10, 130 wide unless the kind gives
// it more). Arrange() fits the row to the caption's text in the language in effect: one line
// when it fits the room, wrapped into the room when its words fit there (the row grows by the
// extra lines), otherwise on a line of its own above the controls. The listing arranges its
// rows whenever it lays them out, so a language switch re-fits every row.
//
// The object is never stored in the entry: ReadValue gets it, and applying a value writes to
// the editor's current object (nothing when the editor is closed). The index handed to the
// accessors is the entry's own when SetIndex made it indexed, otherwise the index its listing
// was opened with (a sub-listing opened for item 3 edits item 3).
//
// Captions are given as a list when the entry is added and again when the listings are
// re-captioned after a language switch; each kind documents the order of its captions.
// Design name: EEEintrag.
class PropertyRow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 380;
    static constexpr int kHeight = 40;

    PropertyRow(PropertyListing& owner, int height = kHeight);

    PropertyListing& Owner() const { return owner_; }

    // Shows the value(s) of `object`.
    virtual void ReadValue(const Persistent& object) { (void)object; }
    // Applies text typed into a field but not yet applied (the editor is closing).
    virtual void FinishEditing() {}
    virtual void SetCaptions(const QStringList& captions);
    // Sets the tooltips of the row's buttons in the language in effect; the editor calls it
    // after the row is made and after each re-captioning.
    virtual void SetToolTips() {}
    // Fits the row to its texts (see above). Idempotent; the listing calls it before stacking.
    void Arrange();

    // Shows the row only for objects for which `rule` holds (e.g. the output rows only in the
    // modes that send); checked each time the listing reads an object. Rows without a rule keep
    // whatever visibility they were given.
    void SetShownWhen(std::function<bool(const Persistent&)> rule) { shownWhen_ = std::move(rule); }
    bool HasShownRule() const { return static_cast<bool>(shownWhen_); }
    // Whether the row belongs on the page of `object`.
    bool ShownFor(const Persistent& object) const { return !shownWhen_ || shownWhen_(object); }

    void SetIndex(int index);
    bool Indexed() const { return indexed_; }
    int EffectiveIndex() const;

    QLabel* Caption() const { return caption_; }

  protected:
    PropertyEditor& Editor() const;
    // The object being edited, or nullptr when the editor is closed.
    Persistent* Target() const;

    // Writes `value` through `accessor` to the edited object, if any. The page is then read
    // again (on the next turn of the event loop), since a setter may limit the value or derive
    // others from it. A write that changed the value is recorded with the value it replaced,
    // read through the same accessor, so that it can be undone.
    template <class V>
    void Write(const Accessor<V>& accessor, V value) const {
        Persistent* object = Target();
        if (object == nullptr) return;
        const int index = EffectiveIndex();
        V old = accessor.read(*object, index);
        AboutToWrite(*object);
        accessor.write(*object, index, value);
        bool changed = true;
        if constexpr (std::equality_comparable<V>)
            changed = !(accessor.read(*object, index) == old);
        if (changed) {
            Recorded(
                *object, [accessor, index, old](Persistent& o) { accessor.write(o, index, old); },
                [accessor, index, value](Persistent& o) { accessor.write(o, index, value); });
        }
        Written();
    }
    template <class V>
    V Read(const Accessor<V>& accessor, const Persistent& object) const {
        return accessor.read(object, EffectiveIndex());
    }

    // Controls at fixed positions in this entry's coordinates.
    QLabel* MakeLabel(int x, int y, int width, const QString& text = {});
    RowField* MakeField(int x, int y, int width);
    QCheckBox* MakeBox(int x, int y, const QString& text = {});
    QToolButton* MakeArrowButton(int x, int y);
    // The caption at 10, 10, 130 wide.
    void MakeCaption(const QString& text);
    // Where the caption stands when it fits on one line (its room); titles and rows without a
    // field beside the caption give it more.
    void SetCaptionRoom(const QRect& room) { captionRoom_ = room; }
    QRect CaptionRoom() const { return captionRoom_; }
    // A mark between caption and field ("=", "=>"), ending just before the field at 140; the
    // caption's room ends before it.
    void MakeMark(const QString& mark);
    // Lays out the row's own controls for their texts, in the coordinates of a row whose
    // caption fits on one line; returns how many pixels the row needs beyond its height.
    virtual int ArrangeControls() { return 0; }
    // The height the row was made with (before Arrange fitted it).
    int BaseHeight() const { return baseHeight_ != 0 ? baseHeight_ : height(); }
    void SetBackground(const QColor& color);

    // The width `text` needs in a label of `font`, with the label's own margin.
    static int TextRoom(const QFont& font, const QString& text);
    // The height of `text` wrapped into `width`, or -1 when a word that cannot be broken is
    // wider.
    static int WrappedHeight(const QFont& font, const QString& text, int width);

    // The caption at `i`, or `fallback` when fewer were given.
    static QString CaptionAt(const QStringList& captions, int i, const QString& fallback = {});

  private:
    void Written() const;
    void AboutToWrite(Persistent& object) const;
    void Recorded(Persistent& object, std::function<void(Persistent&)> undo,
                  std::function<void(Persistent&)> redo) const;

    PropertyListing& owner_;
    QLabel* caption_ = nullptr;
    QRect captionRoom_{10, 10, 130, 20};
    int baseHeight_ = 0;  // the height the row was made with
    int shift_ = 0;       // how far Arrange moved the controls down
    std::function<bool(const Persistent&)> shownWhen_;
    int index_ = 0;
    bool indexed_ = false;
};

}  // namespace gaugix
