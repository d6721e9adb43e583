/*
 * Runs edit mode on top of the sheets. Mouse signals from overlay components and key presses
 * caught by the event filter turn into selection changes, drags, arrow-key steps, stacking,
 * deletion, copy and paste, and each change is pushed to the edit history as a step built from
 * workspace captures and targets. PanelFor creates one overlay per sheet on first use and installs
 * the event filter at the same time. A mouse gesture runs Pressed, then Moved, then Released,
 * sharing leftPressed_, rightPressed_, moved_ and start_. During a drag only the components move;
 * the instruments take their places on release.
 */
#include "editmode/editmode.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <climits>

#include "editmode/copypaste.h"
#include "editmode/editmenus.h"
#include "editmode/editoverlay.h"
#include "editmode/editstandin.h"
#include "editmode/freespot.h"
#include "editmode/history/edithistory.h"
#include "editmode/history/elementsstep.h"
#include "editmode/history/movestep.h"
#include "editmode/history/propertystep.h"
#include "editmode/history/sheetorderstep.h"
#include "editmode/history/sheetstep.h"
#include "editmode/history/stackstep.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/framework/gxelement.h"
#include "propertyeditor/propertyeditor.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

namespace {

// Truncates toward zero to a multiple of the grid, as integer division does.
int Snap(int value) {
    // For example, 37 becomes 30 and -7 becomes 0, so a value just below zero snaps up to the zero
    // line.
    return value / EditMode::kGrid * EditMode::kGrid;
}

// Moves an instrument through its setters, which keep their limits and refresh the component;
// the place is kept on the sheet.
void PlaceElement(GXElement& element, QPoint position) {
    // Both axes are held in 0..kMaxCoordinate, so a paste offset or a key step cannot put an
    // instrument above or left of the sheet, or past the largest coordinate.
    position = QPoint(std::clamp(position.x(), 0, int{GXElement::kMaxCoordinate}),
                      std::clamp(position.y(), 0, int{GXElement::kMaxCoordinate}));
    // A setter is called only for an axis that actually changed, so an unchanged coordinate
    // triggers no setter and no refresh.
    if (position.x() != element.x()) element.SetPositionX(position.x());
    if (position.y() != element.y()) element.SetPositionY(position.y());
}

// A property caption as a step's name: without a trailing colon.
QString StepName(QString caption) {
    caption = caption.trimmed();
    // Every trailing colon goes, so "Width::" becomes "Width"; a caption that is blank or only
    // colons falls back to the generic name.
    while (caption.endsWith(u':'))
        caption.chop(1);
    return caption.isEmpty() ? EditMode::tr("Eigenschaft ändern") : caption;
}

// The rectangles of a sheet's instruments, but for `except`.
std::vector<QRect> Taken(const Sheet& sheet, const GXElement* except) {
    std::vector<QRect> taken;
    for (const GXElement* element : sheet.Elements().Elements()) {
        // Sub-elements are skipped, and so is the instrument being placed, so it never counts its
        // own rectangle as taken.
        if (!element->IsSubElement && element != except) taken.push_back(element->geometry());
    }
    return taken;
}

// The part of the sheet the user sees, in sheet coordinates.
QRect VisibleArea(Sheet& sheet) {
    const QWidget* surface = sheet.Surface();
    const QWidget* viewport = sheet.ScrollArea()->viewport();
    // The viewport's origin is mapped into the surface, which gives the scroll offset; with the
    // surface scrolled by (100, 50), topLeft is (100, 50).
    const QPoint topLeft = surface->mapFrom(viewport, QPoint(0, 0));
    return QRect(topLeft, viewport->size());
}

// Each paste without a position moves the copy 20 pixels right and down, repeating until no
// instrument starts there.
constexpr int kPasteOffset = 20;
// Handed to FindFreeSpot together with the grid and the largest coordinate.
constexpr int kGap = 10;

}  // namespace

// menus_ is parented to the sheet host, so the host owns it and this object never deletes it.
EditMode::EditMode(SheetList& sheets, PropertyEditor& editor, CopyPaste& clipboard,
                   EditHistory& history, ProjectFile& project)
    : sheets_(sheets),
      editor_(editor),
      clipboard_(clipboard),
      history_(history),
      workspace_(sheets, project, editor),
      menus_(new EditMenus(&sheets.Host())) {
    // popup returns at once and the chosen action runs later from the event loop; this is why
    // addPosition_ is reset through a queued call.
    openMenu = [](QMenu& menu, const QPoint& globalPosition) { menu.popup(globalPosition); };
    // Before the current sheet changes, the editor closes and the selection empties, so no frame
    // or property row still refers to the sheet being left.
    connect(&sheets_, &SheetList::aboutToChangeSheet, this, [this] {
        editor_.Close();
        ClearSelection();
    });
    connect(&sheets_, &SheetList::currentSheetChanged, this, [this] {
        // Outside edit mode nothing is built here; SetEditMode builds the overlays when the mode
        // turns on.
        if (on_) RefreshSheet(sheets_.Current());
    });
    WireMenus();
    WireHistory();
}

void EditMode::WireHistory() {
    // Runs after a history step changed a sheet. Sync(false) adds and drops components without
    // refreshing the rest, and Restack re-raises them in instrument order so an undone stacking
    // change shows. A sheet with no overlay yet is left alone.
    workspace_.sheetChanged = [this](Sheet& sheet) {
        auto it = panels_.find(&sheet);
        if (it != panels_.end()) {
            it->second->Sync(false);
            it->second->Restack();
        }
        UpdateFrames();
    };
    // The object's block is captured just before the editor writes to it, and is kept until the
    // write recorder pairs it with the block after the write.
    editor_.SetBeforeWrite(
        [this](Persistent& object) { blockBeforeWrite_ = workspace_.Block(object); });
    editor_.SetWriteRecorder([this](Persistent& object, const QString& what,
                                    PropertyEditor::ObjectEdit undo,
                                    PropertyEditor::ObjectEdit redo) {
        const EditTarget target = workspace_.TargetOf(object);
        // The block is moved out and cleared, so a later write can never reuse a stale one, even
        // when no step is recorded below.
        std::string before = std::move(blockBeforeWrite_);
        blockBeforeWrite_.clear();
        // When TargetOf gives sheet 0, no step is recorded.
        if (target.sheet == 0) return;
        // The step keeps the editor's undo and redo closures, together with the object's block
        // before and after the write.
        history_.Push(new PropertyStep(history_, workspace_, StepName(what), target,
                                       std::move(undo), std::move(redo), std::move(before),
                                       workspace_.Block(object)));
    });
    // indexChanged fires on push, undo and redo. The menus get the step texts, or empty ones when
    // there is nothing to undo or redo.
    connect(&history_.Stack(), &QUndoStack::indexChanged, this, [this] {
        const QUndoStack& stack = history_.Stack();
        menus_->SetHistoryTexts(stack.canUndo() ? stack.undoText() : QString(),
                                stack.canRedo() ? stack.redoText() : QString());
        emit historyChanged();
    });
    SheetTabStrip& strip = sheets_.Strip();
    // The sheet list made the sheet before this runs (it connected first).
    connect(&strip, &SheetTabStrip::tabAdded, this, [this] {
        // Sheets added by undo or redo, or while a project loads, are not new edits, so they are
        // not recorded.
        if (history_.Replaying() || workspace_.Loading()) return;
        // The tab just added is taken to be the list's last sheet.
        Sheet& added = sheets_.At(sheets_.Count() - 1);
        if (added.Transient()) return;
        // `true` marks an added sheet, as in RecordAddedSheet: undo takes it out and redo brings
        // it back.
        history_.Push(new SheetStep(history_, workspace_, tr("Neues Blatt"),
                                    workspace_.Capture(added), true));
    });
    // The sheet is captured here, before the strip deletes it, while its contents still exist.
    connect(&strip, &SheetTabStrip::aboutToDeleteTab, this, [this](int index) {
        if (history_.Replaying() || index < 0 || index >= sheets_.Count()) return;
        if (sheets_.At(index).Transient()) return;
        history_.Push(new SheetStep(history_, workspace_, tr("Blatt löschen"),
                                    workspace_.Capture(sheets_.At(index)), false));
    });
    connect(&strip, &SheetTabStrip::tabsExchanged, this, [this](int first, int second) {
        if (history_.Replaying()) return;
        // The sheet list exchanged them already: the sheet from `first` is at `second`.
        const quint64 moved = workspace_.IdOf(sheets_.At(second));
        // The step keeps the moved sheet's id and both indexes, so undo can exchange them back.
        history_.Push(new SheetOrderStep(history_, workspace_, tr("Blatt verschieben"), moved,
                                         first, second));
    });
    // The signal carries only the old caption; the new one is read from the list, which has
    // already renamed the sheet.
    connect(&strip, &SheetTabStrip::tabRenamed, this, [this](int index, const QString& oldCaption) {
        if (history_.Replaying() || index < 0 || index >= sheets_.Count()) return;
        Sheet& sheet = sheets_.At(index);
        const QString newCaption = sheets_.Caption(sheet);
        SheetList& sheets = sheets_;
        // Builds a closure that sets a caption. The list is captured by reference and the caption
        // by value, and an object that is not a Sheet is ignored.
        auto setCaption = [&sheets](const QString& caption) {
            return [&sheets, caption](Persistent& object) {
                if (auto* renamed = dynamic_cast<Sheet*>(&object))
                    sheets.SetCaption(*renamed, caption);
            };
        };
        history_.Push(new PropertyStep(history_, workspace_, tr("Blatt umbenennen"),
                                       workspace_.TargetOf(sheet), setCaption(oldCaption),
                                       setCaption(newCaption)));
    });
}

void EditMode::RecordAddedSheet(Sheet& sheet, const QString& text) {
    // Transient sheets, and sheets no longer in the list, give no step.
    if (sheet.Transient() || sheets_.IndexOf(&sheet) < 0) return;
    history_.Push(new SheetStep(history_, workspace_, text, workspace_.Capture(sheet), true));
}

void EditMode::Undo() {
    // Closing first applies any pending field before the history moves, so no open row shows
    // values the step is about to change.
    editor_.Close();
    history_.Undo();
    // The step may have moved or resized instruments, so the frames are placed again.
    UpdateFrames();
}

void EditMode::Redo() {
    editor_.Close();
    history_.Redo();
    UpdateFrames();
}

// The selection is cleared first, and the filter comes off every sheet that still has an overlay,
// since PanelFor installed it on each.
EditMode::~EditMode() {
    ClearSelection();
    for (const auto& [sheet, panel] : panels_)
        sheet->removeEventFilter(this);
}

void EditMode::WireMenus() {
    // Both stacking entries act on ContextTarget, which is null once the right-clicked component
    // is gone.
    connect(menus_->toFront, &QAction::triggered, this, [this] { BringToFront(ContextTarget()); });
    connect(menus_->toBack, &QAction::triggered, this, [this] { SendToBack(ContextTarget()); });
    connect(menus_->copy, &QAction::triggered, this, [this] { CopyContextTarget(); });
    connect(menus_->paste, &QAction::triggered, this, [this] { Paste(); });
    connect(menus_->remove, &QAction::triggered, this, [this] { DeleteSelection(); });
    // The sheet menu's paste goes to where the menu was opened; Ctrl+V and the instrument menu use
    // the offset placement.
    connect(menus_->sheetPaste, &QAction::triggered, this, [this] { Paste(menuPosition_); });
    // The menu hides before the chosen entry acts: the place is forgotten only afterwards.
    connect(menus_->sheet, &QMenu::aboutToHide, this, [this] {
        // Queued, so the reset runs after the triggered action; adding an instrument from the
        // sheet menu reaches TakeNew, which reads addPosition_ before it is cleared.
        QMetaObject::invokeMethod(
            this, [this] { addPosition_.reset(); }, Qt::QueuedConnection);
    });
    for (QAction* undo : {menus_->undo, menus_->sheetUndo})
        connect(undo, &QAction::triggered, this, [this] { Undo(); });
    for (QAction* redo : {menus_->redo, menus_->sheetRedo})
        connect(redo, &QAction::triggered, this, [this] { Redo(); });
}

// Overlays are created lazily, one per sheet, and cached in panels_. The event filter is installed
// only at creation, so each sheet gets it once.
EditOverlay& EditMode::PanelFor(Sheet& sheet) {
    auto it = panels_.find(&sheet);
    if (it != panels_.end()) return *it->second;
    auto* panel = new EditOverlay(sheet);
    panels_[&sheet] = panel;
    sheet.installEventFilter(this);
    connect(panel, &EditOverlay::componentCreated, this, [this](EditStandIn* comp) { Wire(comp); });
    connect(panel, &EditOverlay::emptySpotPressed, this, [this] { EmptySpotPressed(); });
    connect(panel, &EditOverlay::emptySpotReleased, this,
            [this](QMouseEvent* event) { EmptySpotReleased(event); });
    // The map entry goes with the overlay, and the selection is cleared because it may still hold
    // that overlay's components.
    connect(panel, &QObject::destroyed, this, [this, &sheet] {
        panels_.erase(&sheet);
        ClearSelection();
    });
    // A new overlay starts visible or hidden to match the current mode.
    panel->setVisible(on_);
    return *panel;
}

// Returns null when the instrument is on no sheet. If the overlay has no component for it yet, a
// Sync(false) adds the missing ones and the lookup is tried again. Sub-elements never get a
// component, so they stay null.
EditStandIn* EditMode::ComponentOf(GXElement* element) {
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return nullptr;
    EditOverlay& panel = PanelFor(sheets_.At(index));
    EditStandIn* comp = panel.ComponentFor(element);
    if (comp == nullptr) {
        AddNewComponents(sheets_.At(index));
        comp = panel.ComponentFor(element);
    }
    return comp;
}

void EditMode::Wire(EditStandIn* comp) {
    connect(comp, &EditStandIn::pressed, this, &EditMode::Pressed);
    connect(comp, &EditStandIn::moved, this, &EditMode::Moved);
    connect(comp, &EditStandIn::released, this, &EditMode::Released);
    // A deleted component leaves the selection, so select_ keeps no dangling pointer.
    connect(comp, &QObject::destroyed, this, [this, comp] { select_.Remove(comp); });
    if (GXElement* element = comp->Element()) {
        // The property editor and the setters report every change of bounds or look.
        connect(element, &GXElement::editFrameChanged, comp, [this, comp] {
            comp->Refresh();
            UpdateFrames();
        });
    }
}

void EditMode::SetEditMode(bool on) {
    // Repeated calls with the same value do nothing.
    if (on == on_) return;
    on_ = on;
    if (on_) {
        RefreshAll();
    } else {
        ClearSelection();
        // The gesture state is dropped, so a press made before leaving edit mode cannot become a
        // drag or a click afterwards.
        leftPressed_ = rightPressed_ = moved_ = false;
    }
    // Turning on, RefreshAll gave every built sheet its overlay; a sheet that has not built
    // its widgets gets its overlay when it becomes current.
    for (auto& [sheet, panel] : panels_)
        ShowPanel(*panel);
}

void EditMode::ShowPanel(EditOverlay& panel) const {
    panel.setVisible(on_);
    // Raised, because instruments created after the overlay would otherwise be stacked above it
    // and take the mouse.
    if (on_) panel.raise();
}

void EditMode::RefreshSheet(Sheet& sheet) {
    PanelFor(sheet).Sync();
}

void EditMode::AddNewComponents(Sheet& sheet) {
    PanelFor(sheet).Sync(false);
}

void EditMode::RefreshAll() {
    for (int i = 0; i < sheets_.Count(); ++i) {
        // Only built sheets are handled; the others get their overlay when they become current.
        if (sheets_.At(i).Built()) RefreshSheet(sheets_.At(i));
    }
}

void EditMode::ClearSelection() {
    select_.Clear();
}

void EditMode::AddToSelection(GXElement* element) {
    if (element == nullptr) return;
    select_.Add(ComponentOf(element));
}

std::vector<GXElement*> EditMode::Selection() const {
    std::vector<GXElement*> elements;
    for (EditStandIn* comp : select_.Components()) {
        // Components whose instrument is gone are skipped.
        if (comp->Element() != nullptr) elements.push_back(comp->Element());
    }
    return elements;
}

void EditMode::UpdateFrames() {
    select_.UpdateFrames();
}

void EditMode::DeleteSelection() {
    if (select_.Empty()) return;
    editor_.Close();
    // The instruments are copied out before the selection is cleared, because clearing drops the
    // components they are read from.
    const std::vector<GXElement*> elements = Selection();
    select_.Clear();
    std::vector<ElementSnapshot> snapshots;
    for (GXElement* element : elements) {
        // Snapshots are taken before anything is deleted, and only for instruments still on a
        // sheet; all of them form one step marked as not an addition.
        if (sheets_.IndexOfElement(element) >= 0) snapshots.push_back(workspace_.Capture(*element));
    }
    if (!snapshots.empty()) {
        history_.Push(
            new ElementsStep(history_, workspace_, tr("Löschen"), std::move(snapshots), false));
    }
    for (GXElement* element : elements) {
        // Each instrument leaves the hub's lists, its sheet and the overlay as it goes.
        const int index = sheets_.IndexOfElement(element);
        if (index >= 0) sheets_.At(index).DeleteElement(element);
    }
    // Closing the property editor moved the focus away; the keys belong to the sheet again.
    if (on_) sheets_.Current().setFocus();
}

void EditMode::Copy(GXElement& element) {
    clipboard_.Copy(element);
}

GXElement* EditMode::Paste(std::optional<QPoint> position) {
    // The original is read before pasting; its position is the base of the offset. With no
    // original, the base is (0, 0).
    const GXElement* original = clipboard_.Copied();
    GXElement* copy = clipboard_.Paste();
    if (copy == nullptr) return nullptr;
    QPoint place = position.value_or(original != nullptr ? original->pos() : QPoint());
    if (!position) {
        // Off the original, and off any copy pasted before at the same offset.
        const auto startsAt = [this, copy](QPoint point) {
            for (const GXElement* element : sheets_.Current().Elements().Elements()) {
                if (element != copy && !element->IsSubElement && element->pos() == point) {
                    return true;
                }
            }
            return false;
        };
        // Always at least one offset step. An original at (100, 100) puts the copy at (120, 120);
        // if an earlier copy already starts there, (140, 140), and so on. The loop stops at the
        // largest coordinate, and PlaceElement clamps the result.
        do {
            place += QPoint(kPasteOffset, kPasteOffset);
        } while (startsAt(place) && place.x() < GXElement::kMaxCoordinate &&
                 place.y() < GXElement::kMaxCoordinate);
    }
    PlaceElement(*copy, place);
    // Recorded after placing, so the snapshot holds the final position.
    history_.Push(
        new ElementsStep(history_, workspace_, tr("Einfügen"), {workspace_.Capture(*copy)}, true));
    // Outside edit mode the copy is placed and recorded, but it gets no component and no
    // selection.
    if (on_) {
        AddNewComponents(sheets_.Current());
        SelectOnly(copy);
    }
    return copy;
}

void EditMode::TakeNew(GXElement& element, std::optional<QPoint> position) {
    Sheet& sheet = sheets_.Current();
    // An instrument that is not on the current sheet is ignored.
    if (!sheet.Holds(&element)) return;
    // An explicit position wins over the one from the sheet menu; either way addPosition_ is used
    // only once.
    if (!position) position = addPosition_;
    addPosition_.reset();
    QPoint place;
    if (position) {
        place = *position;
    } else {
        QRect area = VisibleArea(sheet);
        // Room for the property editor at the right, when the sheet is wide enough for both.
        if (area.width() - PropertyEditor::kPanelWidth >= element.width()) {
            area.setWidth(area.width() - PropertyEditor::kPanelWidth);
        }
        place = FindFreeSpot(area, element.size(), Taken(sheet, &element), kGrid, kGap,
                             GXElement::kMaxCoordinate);
    }
    PlaceElement(element, place);
    history_.Push(new ElementsStep(history_, workspace_, tr("Hinzufügen"),
                                   {workspace_.Capture(element)}, true));
    if (!on_) return;
    AddNewComponents(sheet);
    // Scrolls so the new instrument is in view before its properties open.
    sheet.ScrollArea()->ensureWidgetVisible(&element, 0, 0);
    SelectOnly(&element);
    emit closeChannelTable();
    EditElement(editor_, &element);
}

void EditMode::SelectOnly(GXElement* element) {
    ClearSelection();
    AddToSelection(element);
    UpdateFrames();
}

void EditMode::CopyContextTarget() {
    GXElement* element = ContextTarget();
    if (element != nullptr && sheets_.Current().Holds(element)) Copy(*element);
}

void EditMode::BringToFront(GXElement* element) {
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return;
    // The stack index is read before the change, so RecordStack can compare it with the one after.
    const int from = sheets_.At(index).StackIndex(element);
    // The component is raised as well, so the overlay's stacking matches the sheet's.
    if (EditStandIn* comp = ComponentOf(element)) comp->raise();
    sheets_.At(index).BringToFront(element);
    RecordStack(element, from, tr("Nach Vorne"));
    UpdateFrames();
}

void EditMode::SendToBack(GXElement* element) {
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return;
    const int from = sheets_.At(index).StackIndex(element);
    if (EditStandIn* comp = ComponentOf(element)) comp->lower();
    sheets_.At(index).SendToBack(element);
    RecordStack(element, from, tr("Nach Hinten"));
    UpdateFrames();
}

void EditMode::RecordStack(GXElement* element, int from, const QString& text) {
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return;
    const int to = sheets_.At(index).StackIndex(element);
    // No step when nothing changed (the instrument was already in front or behind), or when the
    // instrument had no stack index before.
    if (from == to || from < 0) return;
    history_.Push(
        new StackStep(history_, workspace_, text, workspace_.TargetOf(*element), from, to));
}

void EditMode::RecordMoves(const std::vector<std::pair<GXElement*, QPoint>>& from, bool byKey) {
    std::vector<MoveStep::Move> moves;
    for (const auto& [element, position] : from) {
        // Instruments no longer on a sheet, or not moved, are left out; each move keeps the
        // target, the old place and the new one.
        if (sheets_.IndexOfElement(element) < 0 || element->pos() == position) continue;
        moves.push_back({workspace_.TargetOf(*element), position, element->pos()});
    }
    if (!moves.empty()) {
        history_.Push(new MoveStep(history_, workspace_, std::move(moves), byKey));
    }
}

GXElement* EditMode::ContextTarget() const {
    return contextTarget_ ? contextTarget_->Element() : nullptr;
}

bool EditMode::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in edit mode are looked at; a consumed key never reaches the sheet.
    if (event->type() == QEvent::KeyPress && on_) {
        if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
}

bool EditMode::HandleKey(const QKeyEvent& event) {
    if (!on_) return false;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Ctrl+V is handled before the selection check, so pasting works with nothing selected.
    if (ctrl && event.key() == Qt::Key_V) {
        Paste();
        return true;
    }
    if (select_.Empty()) return false;
    switch (event.key()) {
        case Qt::Key_C:
            if (ctrl) {
                const std::vector<GXElement*> selection = Selection();
                // Ctrl+C copies only the first selected instrument.
                if (!selection.empty() && sheets_.IndexOfElement(selection.front()) >= 0) {
                    Copy(*selection.front());
                }
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            MoveSelectionByKey(event.key());
            break;
        case Qt::Key_Delete:
            DeleteSelection();
            break;
        default:
            break;
    }
    return true;
}

// Arrow keys step to the next grid line in their direction.
void EditMode::MoveSelectionByKey(int key) {
    const std::vector<EditStandIn*> comps = select_.Components();
    for (EditStandIn* comp : comps) {
        QPoint position = comp->pos();
        switch (key) {
            case Qt::Key_Left:
                // x 37 goes to 30, x 30 goes to 20, and x 0 stays at 0, because Snap(-1) is 0.
                // Right from 37 or from 30 both give 40.
                position.setX(Snap(position.x() - 1));
                break;
            case Qt::Key_Right:
                position.setX(Snap(position.x()) + kGrid);
                break;
            case Qt::Key_Up:
                position.setY(Snap(position.y() - 1));
                break;
            default:
                position.setY(Snap(position.y()) + kGrid);
                break;
        }
        // Components move first; the instruments follow below, so the old places can be read from
        // the instruments for the step.
        comp->move(position);
    }
    UpdateFrames();
    std::vector<std::pair<GXElement*, QPoint>> from;
    for (EditStandIn* comp : comps) {
        if (GXElement* element = comp->Element()) {
            // The old place is taken before PlaceElement changes it.
            from.emplace_back(element, element->pos());
            PlaceElement(*element, comp->pos());
        }
    }
    RecordMoves(from, true);
}

void EditMode::Pressed(EditStandIn* comp, QMouseEvent* event) {
    if (!on_) return;
    // The sheet gets the focus, so later keys pass through this object's event filter.
    sheets_.Current().setFocus();
    // Without Ctrl the press replaces the selection; with Ctrl it adds to it.
    if (!(event->modifiers() & Qt::ControlModifier)) ClearSelection();
    if (comp->Element() != nullptr) select_.Add(comp);
    leftPressed_ = event->button() == Qt::LeftButton;
    rightPressed_ = event->button() == Qt::RightButton;
    // The press point is stored in the overlay's coordinates, the parent of the component.
    start_ = comp->mapToParent(event->position().toPoint());
    moved_ = false;
}

// The drag never takes an instrument of the selection beyond the sheet's top or left edge,
// where it could no longer be reached with the mouse, nor beyond the largest coordinate.
QPoint EditMode::ClampedDelta(QPoint delta) const {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (EditStandIn* comp : select_.Components()) {
        if (GXElement* element = comp->Element()) {
            left = std::min(left, element->x());
            top = std::min(top, element->y());
            right = std::max(right, element->x());
            bottom = std::max(bottom, element->y());
        }
    }
    // With no instrument in the selection, the delta passes unchanged.
    if (left == INT_MAX) return delta;
    const int maxX = GXElement::kMaxCoordinate - right;
    const int maxY = GXElement::kMaxCoordinate - bottom;
    // If the leftmost instrument is at x 30, a delta of -50 becomes -30. The min and max with 0
    // keep each range valid when an instrument already lies beyond a limit.
    return {std::clamp(delta.x(), std::min(0, -left), std::max(0, maxX)),
            std::clamp(delta.y(), std::min(0, -top), std::max(0, maxY))};
}

void EditMode::Moved(EditStandIn* comp, QMouseEvent* event) {
    if (!on_ || select_.Empty() || !(leftPressed_ || rightPressed_)) return;
    // The component itself moves during a drag, so the point is taken in overlay coordinates.
    QWidget* overlay = comp->parentWidget();
    // Measured from the press point in overlay coordinates, so the delta is the total movement
    // since the press, not the last step.
    const QPoint delta = overlay->mapFromGlobal(event->globalPosition().toPoint()) - start_;
    // With a threshold of 4, a movement of 5 pixels on either axis starts the drag. Starting it
    // closes the editor and the channel table once.
    if (!moved_ && (std::abs(delta.x()) > kDragThreshold || std::abs(delta.y()) > kDragThreshold)) {
        moved_ = true;
        editor_.Close();
        emit closeChannelTable();
    }
    // A right-button drag sets moved_, which stops the context menu from opening on release, but
    // it moves nothing.
    if (!leftPressed_ || !moved_) return;
    const QPoint step = ClampedDelta(delta);
    const bool snap = event->modifiers() & Qt::ControlModifier;
    // The frames stay hidden while dragging, until the UpdateFrames in Released places them again.
    select_.HideFrames();
    for (EditStandIn* selected : select_.Components()) {
        GXElement* element = selected->Element();
        if (element == nullptr) continue;
        // The instrument keeps its place during the drag, so each component goes to its start plus
        // the clamped total delta; Ctrl snaps that result to the grid.
        QPoint position = element->pos() + step;
        if (snap) position = QPoint(Snap(position.x()), Snap(position.y()));
        selected->move(position);
    }
}

void EditMode::Released(EditStandIn* comp, QMouseEvent* event) {
    if (!on_) return;
    UpdateFrames();
    // A left release counts only after a left press. After a drag it commits the places; otherwise
    // it is a click.
    if (event->button() == Qt::LeftButton && leftPressed_) {
        if (moved_) {
            std::vector<std::pair<GXElement*, QPoint>> from;
            for (EditStandIn* selected : select_.Components()) {
                if (GXElement* element = selected->Element()) {
                    from.emplace_back(element, element->pos());
                    PlaceElement(*element, selected->pos());
                }
            }
            RecordMoves(from, false);
            UpdateFrames();
        } else {
            emit closeChannelTable();
            const std::vector<GXElement*> selection = Selection();
            // A click opens the editor only when exactly one instrument is selected.
            if (selection.size() == 1) {
                EditElement(editor_, selection.front());
            } else {
                editor_.Close();
            }
        }
    } else if (event->button() == Qt::RightButton && rightPressed_ && !moved_) {
        editor_.Close();
        emit closeChannelTable();
        contextTarget_ = comp;
        openMenu(*menus_->instrument, event->globalPosition().toPoint());
    }
    // The button flags are reset in every case, so a new gesture needs a new press.
    leftPressed_ = rightPressed_ = false;
    sheets_.Current().setFocus();
}

void EditMode::EmptySpotPressed() {
    if (!on_) return;
    // A press on an empty spot drops the selection and closes the editor.
    ClearSelection();
    editor_.Close();
    emit closeChannelTable();
    sheets_.Current().setFocus();
}

void EditMode::EmptySpotReleased(QMouseEvent* event) {
    if (!on_ || event->button() != Qt::RightButton) return;
    // The overlay covers the surface from its origin: its coordinates are the sheet's.
    menuPosition_ = event->position().toPoint();
    // Kept for TakeNew, so an instrument added from this menu appears where the menu was opened.
    addPosition_ = menuPosition_;
    openMenu(*menus_->sheet, event->globalPosition().toPoint());
}

}  // namespace gaugix
