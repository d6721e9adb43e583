/*
 * Runs the property editor. Listings are built lazily from registered builders, and a second run
 * of a builder re-captions the existing rows through the Building stack of levels. One listing is
 * open at a time: Open shows the panel, sizes every listing, reads the object's values into the
 * page and shows it. Sub-listings stack over that page and are left through Back or
 * HideSubListings, which walk Parent() upwards. Re-reads collect the modified RowFields before
 * ReadValues and restore them afterwards, so text that is typed but not applied survives. Dock and
 * Reveal pick the panel's side and scroll the instrument's sheet.
 */
#include "propertyeditor/propertyeditor.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "propertyeditor/editorpictures.h"
#include "propertyeditor/framepanel.h"
#include "propertyeditor/propertyrow.h"
#include "propertyeditor/rowfield.h"

namespace gaugix {

namespace {

// Text typed into a field and not applied yet. A re-read of the page puts it back: only the
// user ends an edit (Enter or leaving the field), never a change made elsewhere.
struct Typing {
    // A guarded pointer, so a field deleted during the re-read is skipped instead of being
    // touched.
    QPointer<RowField> field;
    QString text;
    int cursor;
};

// Collects every RowField under the listing's content whose text was edited and is not applied yet
// (isModified), with its text and cursor position.
std::vector<Typing> TypingIn(const PropertyListing& listing) {
    std::vector<Typing> typing;
    for (RowField* field : listing.Content()->findChildren<RowField*>()) {
        if (field->isModified()) typing.push_back({field, field->text(), field->cursorPosition()});
    }
    return typing;
}

// How far to scroll along one axis so that the object [lo, hi] lies inside the band
// [bandLo, bandHi] (inclusive coordinates): 0 when it does, otherwise with a margin where
// there is room; an object longer than the band shows its start.
int Offset(int lo, int hi, int bandLo, int bandHi) {
    if (lo >= bandLo && hi <= bandHi) return 0;
    // Example: object [50, 80] and band [100, 300] give room 200 - 30 = 170 and margin min(85, 10)
    // = 10; lo < bandLo, so the result is -60, and scrolling back 60 puts the object at [110,
    // 140].
    const int room = (bandHi - bandLo) - (hi - lo);
    const int margin = std::clamp(room / 2, 0, PropertyEditor::kRevealMargin);
    // An object longer than the band has room < 0 and therefore margin 0, so its start is aligned
    // with bandLo. An object after the band is aligned by its end: [400, 450] gives 160 and ends
    // at 290.
    if (room < 0 || lo < bandLo) return lo - bandLo - margin;
    return hi - bandHi + margin;
}

QScrollArea* ScrollAreaOf(QWidget& widget) {
    // Finds the nearest QScrollArea among the widget's ancestors, or nullptr when there is none.
    for (QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    }
    return nullptr;
}

// Moves `bar` by `delta`, growing the scroll area's content by what the bar lacks (only
// possible towards the end, and only when the content keeps the size it is given).
void ScrollBy(QScrollArea& area, Qt::Orientation orientation, int delta) {
    QScrollBar* bar =
        orientation == Qt::Horizontal ? area.horizontalScrollBar() : area.verticalScrollBar();
    const int wanted = bar->value() + delta;
    // Example: value 90, delta 30 and maximum 100 give lacking 20. Growing the content raises the
    // maximum so that setValue is not clamped. Content the area resizes itself is left alone, so
    // there the bar clamps.
    const int lacking = wanted - bar->maximum();
    if (lacking > 0 && area.widget() != nullptr && !area.widgetResizable()) {
        QWidget& content = *area.widget();
        content.resize(content.size() +
                       (orientation == Qt::Horizontal ? QSize(lacking, 0) : QSize(0, lacking)));
    }
    bar->setValue(wanted);
}

void Restore(const std::vector<Typing>& typing) {
    for (const Typing& t : typing) {
        // A field the re-read switched off takes no typed text: it would be applied later.
        if (t.field == nullptr || !t.field->isEnabled()) continue;
        t.field->setText(t.text);
        t.field->setCursorPosition(t.cursor);
        // Marking the field modified again lets the restored text still count as typed for the
        // next TypingIn.
        t.field->setModified(true);
    }
}

}  // namespace

PropertyEditor::PropertyEditor(QWidget* panel, QObject* parent)
    : QObject(parent), panel_(panel), dialogs_(EditorDialogs::Standard()) {
    // By default, errors are reported in a critical message box over the panel's window, or
    // parentless when the panel is gone.
    reportError_ = [this](const QString& text) {
        QMessageBox::critical(panel_ != nullptr ? panel_->window() : nullptr, QString(), text);
    };
    // The filter sees the panel's resizes, which PlaceAll passes on to every listing and to the
    // bar.
    panel_->installEventFilter(this);
    panel_->hide();
}

PropertyEditor::~PropertyEditor() {
    // Connections to a widget that outlives the editor would otherwise call into a deleted object.
    QObject::disconnect(objectGone_);
    QObject::disconnect(objectChanged_);
    if (panel_ != nullptr) panel_->removeEventFilter(this);
}

// --- Registering ---

void PropertyEditor::Register(std::string_view key, Builder build) {
    // Too many kinds is a programming error: it shows at start-up, not at the first opening.
    if (!builders_.contains(key) && builders_.size() >= kMaxListings)
        throw std::length_error("more than 100 property listings");
    // Only a new key counts against kMaxListings; replacing the builder of a known key does not.
    // When the listing exists, BeginListing finds its key, so the builder re-captions its rows.
    auto& stored = builders_[std::string(key)];
    stored = std::move(build);
    if (listings_.contains(key)) stored(*this);
}

// --- Building ---

PropertyListing& PropertyEditor::BeginListing(std::string_view key) {
    // Each build starts a fresh Building, dropping any unfinished earlier one.
    building_ = std::make_unique<Building>();
    if (auto found = listings_.find(key); found != listings_.end()) {
        // For an existing key, Add then matches rows by order through NextExisting.
        building_->retranslating = true;
        building_->levels.push_back({found->second.get()});
        return *found->second;
    }
    if (listings_.size() >= kMaxListings) {
        // building_ is reset before throwing, so a following Add throws "outside BeginListing"
        // instead of filling a half-made state.
        building_.reset();
        throw std::length_error("more than 100 property listings");
    }
    auto listing = std::make_unique<PropertyListing>(*this, panel_);
    PropertyListing& result = *listing;
    listings_.emplace(std::string(key), std::move(listing));
    building_->levels.push_back({&result});
    // The listing is sized to the panel as it is now; later resizes reach it through PlaceAll,
    // since it is already in listings_.
    result.Place(panel_->size());
    return result;
}

void PropertyEditor::EndListing() {
    if (building_ == nullptr) return;
    // levels.front() is the top listing even when sub-listings were left open. It is laid out and
    // kept hidden until Open shows it.
    PropertyListing& listing = *building_->levels.front().container;
    building_.reset();
    listing.Layout();
    listing.ScrollBox()->hide();
}

PropertySubListing& PropertyEditor::BeginSubListing() {
    if (building_ == nullptr) throw std::logic_error("BeginSubListing outside a listing");
    Level& outer = building_->levels.back();
    PropertySubListing* sub = nullptr;
    if (building_->retranslating) {
        // Re-captioning takes the outer container's sub-listings in the order they were created;
        // asking for one more than exists is a Mismatch.
        const auto& subs = outer.container->SubListings();
        if (outer.nextSub >= subs.size()) Mismatch();
        sub = subs[outer.nextSub++].get();
    } else {
        sub = &outer.container->AddSubListing();
        // The bottom bar is created with the first sub-listing, because only sub-listings need
        // "Zurück".
        MakeBottomBar();
        sub->Place(panel_->size());
    }
    // Pushing a level makes the following Add calls go into the sub-listing until EndSubListing.
    building_->levels.push_back({sub});
    return *sub;
}

void PropertyEditor::EndSubListing() {
    // Needs the top listing plus at least one sub-listing level. After the pop, Add targets the
    // outer container again, where the row that opens the sub-listing follows.
    if (building_ == nullptr || building_->levels.size() < 2) {
        throw std::logic_error("EndSubListing without BeginSubListing");
    }
    PropertyListing* sub = building_->levels.back().container;
    building_->levels.pop_back();
    sub->Layout();
    sub->ScrollBox()->hide();
}

PropertyRow* PropertyEditor::NextExisting() {
    // Only Add calls this, while re-captioning, so building_ is set. It hands out the current
    // level's rows in order.
    Level& level = building_->levels.back();
    const auto& entries = level.container->Entries();
    if (level.nextEntry >= entries.size()) Mismatch();
    return entries[level.nextEntry++];
}

void PropertyEditor::Mismatch() {
    throw std::logic_error("a listing builder added other rows than on its first run");
}

void PropertyEditor::MakeBottomBar() {
    // The bar is built once; later calls return here.
    if (bar_ != nullptr) return;
    bar_ = new FramePanel(panel_);
    back_ = new QPushButton(bar_);
    back_->setGeometry(5, 5, 100, 30);
    back_->setIconSize(QSize(20, 20));
    back_->setIcon(ArrowIcon(ArrowDirection::Left, QSize(20, 20)));
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    // Retranslate returns early until back_ exists, so it must come after the button is created.
    Retranslate();
    bar_->hide();
    // PlaceAll puts the bar along the panel's bottom kBarHeight pixels; the bar stays hidden until
    // a sub-listing is shown.
    PlaceAll();
}

void PropertyEditor::Retranslate() {
    // Before the first sub-listing there is no button to caption.
    if (back_ == nullptr) return;
    back_->setText(tr("Zurück"));
    back_->setToolTip(tr("Zurück zur vorigen Seite"));
}

// --- Use ---

bool PropertyEditor::ShowOver(std::string_view key, Persistent& object, QWidget& widget) {
    PropertyListing* listing = Listing(key);
    // The lookup, which may build the listing, comes before docking. A missing listing therefore
    // leaves the panel and the current object as they were.
    if (listing == nullptr) {
        reportError_(tr("Für diese Objektart ist keine Eigenschaftsseite angelegt."));
        return false;
    }
    // Reveal docks and scrolls first, so Open shows the page where the panel now stands.
    emit docked(Reveal(widget));
    Open(*listing, object);
    // A deleted instrument must never be written to: forget it without applying anything.
    objectGone_ = connect(&widget, &QObject::destroyed, this, [this] { Forget(); });
    return true;
}

void PropertyEditor::Show(PropertyListing& listing, Persistent& object) {
    // A zero rectangle has right() = -1, so underRight is 0 in any window at least kPanelWidth
    // wide, and the panel docks right.
    emit docked(Dock(QRect(0, 0, 0, 0), panel_->window()->width()));
    Open(listing, object);
}

void PropertyEditor::Open(PropertyListing& listing, Persistent& object) {
    // Switching to another object closes the old one first, which finishes its pending edits on
    // that object.
    if (IsOpen() && object_ != &object) Close();
    QObject::disconnect(objectGone_);
    QObject::disconnect(objectChanged_);
    panel_->show();
    panel_->raise();
    PlaceAll();  // a hidden panel is not told of its resizing
    object_ = &object;
    // Hides the previously shown listing so that only the new one is visible; HideSubListings then
    // clears currentSub_.
    if (current_ != nullptr && current_ != &listing) {
        current_->ScrollBox()->hide();
    }
    HideSubListings();
    current_ = &listing;
    listing.Place(panel_->size());
    // Values are read before the page is shown.
    listing.ReadValues(object);
    listing.ScrollBox()->show();
}

void PropertyEditor::Close() {
    if (!IsOpen()) return;
    if (current_ != nullptr) {
        // Moving the focus away ends the edit in the usual way; the explicit pass covers a
        // window without focus, where no focus-out arrives.
        PropertyListing& shown = currentSub_ != nullptr ? *currentSub_ : *current_;
        shown.ScrollBox()->setFocus(Qt::OtherFocusReason);
        // Walks from the open sub-listing up through Parent(). The top listing is no
        // PropertySubListing, so the cast ends the loop and the top listing finishes last.
        for (PropertySubListing* sub = currentSub_; sub != nullptr;
             sub = dynamic_cast<PropertySubListing*>(&sub->Parent())) {
            sub->FinishEditing();
        }
        current_->FinishEditing();
    }
    // Everything pending has been applied; Forget only disconnects and hides.
    Forget();
}

// Also runs when the edited widget is destroyed: nothing is finished there, so no row writes to
// the object.
void PropertyEditor::Forget() {
    QObject::disconnect(objectGone_);
    QObject::disconnect(objectChanged_);
    HideSubListings();
    if (panel_ != nullptr) panel_->hide();
    object_ = nullptr;
}

void PropertyEditor::Refresh() {
    if (IsOpen()) ReadShown();
}

void PropertyEditor::ObjectChanged() {
    // Several changes in one event-loop turn queue a single Refresh through refreshPending_.
    if (refreshPending_ || !IsOpen()) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before Refresh, so changes made from then on queue a new
            // refresh. Refresh checks IsOpen when it runs, so closing in between makes it do
            // nothing.
            refreshPending_ = false;
            Refresh();
        },
        Qt::QueuedConnection);
}

void PropertyEditor::ReadShown() {
    if (object_ == nullptr || current_ == nullptr) return;
    // Typed text is collected from the top page and the open sub-listing before any ReadValues
    // overwrites it, then put back.
    std::vector<Typing> typing = TypingIn(*current_);
    if (currentSub_ != nullptr) {
        const std::vector<Typing> inSub = TypingIn(*currentSub_);
        typing.insert(typing.end(), inSub.begin(), inSub.end());
    }
    current_->ReadValues(*object_);
    if (currentSub_ != nullptr) currentSub_->ReadValues(*object_);
    Restore(typing);
}

void PropertyEditor::ShowSubListing(PropertySubListing& sub) {
    // Needs an edited object. Values are read before the page is shown and raised over the page
    // below.
    if (object_ == nullptr) return;
    sub.Place(panel_->size());
    sub.ReadValues(*object_);
    sub.ScrollBox()->show();
    sub.ScrollBox()->raise();
    MakeBottomBar();
    bar_->show();
    bar_->raise();
    // Focus moves to "Zurück", off any field of the page below.
    back_->setFocus(Qt::OtherFocusReason);
    currentSub_ = &sub;
}

void PropertyEditor::Back() {
    if (currentSub_ == nullptr) return;
    currentSub_->ScrollBox()->hide();
    // The Parent() of the outermost sub-listing is the top listing, which the cast turns into
    // nullptr; then the bar hides.
    currentSub_ = dynamic_cast<PropertySubListing*>(&currentSub_->Parent());
    if (currentSub_ == nullptr && bar_ != nullptr) bar_->hide();
    // The page now uncovered is re-read, so it shows the object's current values.
    ReadShown();
}

void PropertyEditor::HideSubListings() {
    // Hides every stacked sub-listing from the innermost up to the top listing.
    for (PropertySubListing* sub = currentSub_; sub != nullptr;
         sub = dynamic_cast<PropertySubListing*>(&sub->Parent())) {
        sub->ScrollBox()->hide();
    }
    currentSub_ = nullptr;
    if (bar_ != nullptr) bar_->hide();
}

PanelSide PropertyEditor::Dock(const QRect& objectRect, int windowWidth) {
    const int rightEdge = windowWidth - kPanelWidth;  // where a right-hand panel starts
    // Example with a window 1200 wide: rightEdge is 800. An object [700, 900] gives underRight 101
    // and underLeft 0, so Left. An object [300, 900] gives 101 against 100, so Left. A tie goes
    // Right.
    const int underRight = std::max(0, objectRect.right() + 1 - rightEdge);
    const int underLeft = std::max(0, kPanelWidth - objectRect.left());
    if (underRight == 0) {
        side_ = PanelSide::Right;
    } else if (underLeft == 0) {
        side_ = PanelSide::Left;
    } else {
        side_ = underLeft < underRight ? PanelSide::Left : PanelSide::Right;
    }
    MovePanel();
    return side_;
}

PanelSide PropertyEditor::Reveal(QWidget& widget) {
    QWidget* window = panel_->window();
    const auto inWindow = [window](const QWidget& w) {
        // The widget's origin is mapped through global coordinates, since the widget may sit
        // inside a scrolled sheet.
        return QRect(window->mapFromGlobal(w.mapToGlobal(QPoint(0, 0))), w.size());
    };
    const QRect object = inWindow(widget);
    const PanelSide docked = Dock(object, window->width());
    QScrollArea* area = ScrollAreaOf(widget);
    if (area == nullptr) return docked;
    // The part of the sheet that each side leaves in view.
    const QRect view = inWindow(*area->viewport());
    // The sheet viewport, narrowed by the panel: on the right it ends before window width -
    // kPanelWidth, on the left it starts at kPanelWidth.
    const auto band = [&](PanelSide side) {
        QRect free = view;
        if (side == PanelSide::Right) {
            free.setRight(std::min(free.right(), window->width() - kPanelWidth - 1));
        } else {
            free.setLeft(std::max(free.left(), kPanelWidth));
        }
        return free;
    };
    const auto offset = [&](PanelSide side) {
        const QRect free = band(side);
        return QPoint(Offset(object.left(), object.right(), free.left(), free.right()),
                      Offset(object.top(), object.bottom(), free.top(), free.bottom()));
    };
    const PanelSide other = docked == PanelSide::Right ? PanelSide::Left : PanelSide::Right;
    PanelSide side = docked;
    // Dock's side is kept unless it needs a scroll and the other side needs none.
    if (offset(docked) != QPoint() && offset(other) == QPoint()) side = other;
    QPoint delta = offset(side);
    // A scroll bar cannot go below its start: then the other side, if it can do without.
    const auto reachable = [area](QPoint d) {
        return area->horizontalScrollBar()->value() + d.x() >=
                   area->horizontalScrollBar()->minimum() &&
               area->verticalScrollBar()->value() + d.y() >= area->verticalScrollBar()->minimum();
    };
    // Switches to the other side only when the chosen delta would push a bar below its minimum and
    // the other side's delta would not.
    if (!reachable(delta) && reachable(offset(other))) {
        side = other;
        delta = offset(side);
    }
    if (delta.x() != 0) ScrollBy(*area, Qt::Horizontal, delta.x());
    if (delta.y() != 0) ScrollBy(*area, Qt::Vertical, delta.y());
    // The chosen side may differ from Dock's, so the panel is moved again.
    side_ = side;
    MovePanel();
    return side_;
}

void PropertyEditor::MovePanel() {
    if (QWidget* parent = panel_->parentWidget()) {
        // The panel keeps its y; without a parent widget it is not moved.
        const int x = side_ == PanelSide::Left ? 0 : parent->width() - panel_->width();
        panel_->move(x, panel_->y());
    }
}

bool PropertyEditor::IsOpen() const {
    // Forget makes this false by hiding the panel and clearing object_.
    return panel_ != nullptr && object_ != nullptr && !panel_->isHidden();
}

PropertyListing* PropertyEditor::Listing(std::string_view key) {
    if (const auto found = listings_.find(key); found != listings_.end())
        return found->second.get();
    const auto builder = builders_.find(key);
    if (builder == builders_.end()) return nullptr;
    // The builder is expected to call BeginListing(key), which stores the listing. A builder that
    // does not leaves the key unbuilt, and nullptr is returned.
    builder->second(*this);
    // The bottom bar stays above the pages built after it.
    if (bar_ != nullptr) bar_->raise();
    const auto built = listings_.find(key);
    return built == listings_.end() ? nullptr : built->second.get();
}

bool PropertyEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Resize) PlaceAll();
    // The resize is passed on to the base filter and is not consumed.
    return QObject::eventFilter(watched, event);
}

void PropertyEditor::PlaceAll() {
    const QSize size = panel_->size();
    // Every listing is sized, shown or not, so a page opened later already fits. A 400×700 panel
    // puts the bar at y 660.
    for (const auto& [key, listing] : listings_)
        listing->Place(size);
    if (bar_ != nullptr) bar_->setGeometry(0, size.height() - kBarHeight, size.width(), kBarHeight);
}

}  // namespace gaugix
