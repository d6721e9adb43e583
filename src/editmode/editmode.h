#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editmode/editsheetselect.h"
#include "editmode/history/editworkspace.h"

class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWidget;

namespace gaugix {

class CopyPaste;
class EditHistory;
class EditStandIn;
class EditMenus;
class EditOverlay;
class GXElement;
class ProjectFile;
class PropertyEditor;
class Sheet;
class SheetList;

// Edit mode: every sheet's overlay with one snapshot component per instrument, the selection
// with its frames, moving by mouse and arrow keys, stacking, deleting, copy and paste, the two
// context menus, and opening the property editor on a clicked instrument.
//
// In edit mode the instruments get no mouse input: the overlay lies above them. A click on an
// instrument's component selects it (Ctrl adds to the selection, never removes) and, when
// exactly one is selected, opens its properties. A drag of more than 4 pixels moves only the
// components; on release the instruments take their components' places. Arrow keys move the
// selection on a 10-pixel grid. While a selection exists the key handler takes every key that
// reaches the sheet; the window's save and open shortcuts still work.
//
// Every edit made here, in the property editor or on the sheet strip goes into the edit
// history as one step; Undo and Redo walk it. A new or pasted instrument is placed where it
// covers no other and becomes the selection.
//
// Uses the sheet list, the property editor, the clipboard object, the history and the project
// file, which must outlive it. User-interface thread only.
class EditMode : public QObject {
    Q_OBJECT
  public:
    EditMode(SheetList& sheets, PropertyEditor& editor, CopyPaste& clipboard, EditHistory& history,
             ProjectFile& project);
    ~EditMode() override;

    void SetEditMode(bool on);
    bool IsOn() const { return on_; }

    // Brings a sheet's overlay in line with its instruments and refreshes their snapshots.
    void RefreshSheet(Sheet& sheet);
    // Gives new instruments of a sheet their component, leaving the others as they are.
    void AddNewComponents(Sheet& sheet);
    void RefreshAll();
    EditOverlay& PanelFor(Sheet& sheet);
    // Shows the overlay in edit mode, on top of the sheet's instruments; hides it otherwise.
    void ShowPanel(EditOverlay& panel) const;

    void ClearSelection();
    // Adds the instrument's component to the selection (at most 100, no duplicates).
    void AddToSelection(GXElement* element);
    // The selected instruments, in selection order.
    std::vector<GXElement*> Selection() const;
    // Re-places the frames around their components.
    void UpdateFrames();

    // Closes the property editor and deletes every selected instrument (one step).
    void DeleteSelection();
    // Puts the instrument on the clipboard.
    void Copy(GXElement& element);
    // Creates a copy of the instrument named on the clipboard on the current sheet, at
    // `position` or, without one, offset from the original to a place no instrument starts at;
    // selects it and returns it, or nullptr when the clipboard names no existing instrument.
    GXElement* Paste(std::optional<QPoint> position = std::nullopt);
    // Takes an instrument just created on the current sheet: places it in the visible part
    // of the sheet where it overlaps no other (or at `position`), records the step, selects
    // it and opens its properties.
    void TakeNew(GXElement& element, std::optional<QPoint> position = std::nullopt);
    // Records a sheet that joined the project outside edit mode (the quick view taken over)
    // as one step named `text`: undo takes it out again, redo brings it back.
    void RecordAddedSheet(Sheet& sheet, const QString& text);
    // Undo and redo of the history (the property editor closes first, applying its field).
    void Undo();
    void Redo();
    void BringToFront(GXElement* element);
    void SendToBack(GXElement* element);

    // The key handler of the sheets: returns true when it consumed the key.
    bool HandleKey(const QKeyEvent& event);

    EditMenus& Menus() { return *menus_; }
    // The instrument last right-clicked (the target of the instrument menu).
    GXElement* ContextTarget() const;
    // Opens a context menu at a global position; tests replace it.
    std::function<void(QMenu& menu, const QPoint& globalPosition)> openMenu;

    static constexpr int kMaxSelection = SheetSelect::kMaxSelection;
    static constexpr int kFrameWidth = SheetSelect::kFrameWidth;
    // A drag starts once the mouse left the press point by more than this in x or y.
    static constexpr int kDragThreshold = 4;
    static constexpr int kGrid = 10;

  signals:
    // The channel table closes whenever the property editor would open or close.
    void closeChannelTable();
    // A step was recorded, undone or redone, or the history was cleared.
    void historyChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Pressed(EditStandIn* comp, QMouseEvent* event);
    void Moved(EditStandIn* comp, QMouseEvent* event);
    void Released(EditStandIn* comp, QMouseEvent* event);
    void EmptySpotPressed();
    void EmptySpotReleased(QMouseEvent* event);
    void Wire(EditStandIn* comp);
    void WireMenus();
    void MoveSelectionByKey(int key);
    QPoint ClampedDelta(QPoint delta) const;
    void CopyContextTarget();
    EditStandIn* ComponentOf(GXElement* element);
    void WireHistory();
    void RecordMoves(const std::vector<std::pair<GXElement*, QPoint>>& from, bool byKey);
    void RecordStack(GXElement* element, int from, const QString& text);
    void SelectOnly(GXElement* element);

    SheetList& sheets_;
    PropertyEditor& editor_;
    CopyPaste& clipboard_;
    EditHistory& history_;
    EditWorkspace workspace_;
    std::string blockBeforeWrite_;  // the edited object's block right before a row's write
    EditMenus* menus_;              // a child of the sheet host
    bool on_ = false;
    std::map<Sheet*, EditOverlay*> panels_;
    SheetSelect select_;

    // The mouse work on a component, from button-down to button-up.
    bool leftPressed_ = false;
    bool rightPressed_ = false;
    bool moved_ = false;
    QPoint start_;  // press point in sheet coordinates
    QPointer<EditStandIn> contextTarget_;
    QPoint menuPosition_;  // where the sheet menu was opened, in sheet coordinates
    // Where an instrument added from the open sheet menu goes (until the menu closes).
    std::optional<QPoint> addPosition_;
};

}  // namespace gaugix
