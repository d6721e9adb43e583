#pragma once

#include <QObject>
#include <QPoint>

#include <map>
#include <vector>

class QMouseEvent;
class QWidget;

namespace gaugix {

class EditComp;
class EditPanel;
class GXElement;
class PropertyEditor;
class Sheet;
class SheetList;

// Edit mode: every sheet's overlay with one snapshot component per instrument, the selection
// with its frames, and opening the property editor on a clicked instrument.
//
// In edit mode the instruments get no mouse input: the overlay lies above them. A click on an
// instrument's component selects it (Ctrl adds to the selection) and, when exactly one is
// selected, opens its properties. User-interface thread only.
class EditMode : public QObject {
    Q_OBJECT
  public:
    EditMode(SheetList& sheets, PropertyEditor& editor);
    ~EditMode() override;

    void SetEditMode(bool on);
    bool IsOn() const { return on_; }

    // Brings a sheet's overlay in line with its instruments and refreshes their snapshots.
    void RefreshSheet(Sheet& sheet);
    // Gives new instruments of a sheet their component, leaving the others as they are.
    void AddNewComponents(Sheet& sheet);
    void RefreshAll();
    EditPanel& PanelFor(Sheet& sheet);

    void ClearSelection();
    // Adds the instrument's component to the selection (at most 100, no duplicates).
    void AddToSelection(GXElement* element);
    std::vector<GXElement*> Selection() const;
    // Re-places the frames around their components.
    void UpdateFrames();

    static constexpr int kMaxSelection = 100;
    static constexpr int kFrameWidth = 3;

  signals:
    // The channel table closes whenever the property editor would open or close.
    void closeChannelTable();

  private:
    void Pressed(EditComp* comp, QMouseEvent* event);
    void Released(EditComp* comp, QMouseEvent* event);
    void EmptySpotPressed();
    void Wire(EditComp* comp);
    void AddFrame(EditComp* comp);

    SheetList& sheets_;
    PropertyEditor& editor_;
    bool on_ = false;
    std::map<Sheet*, EditPanel*> panels_;
    std::vector<EditComp*> selection_;
    std::vector<QWidget*> frames_;
};

}  // namespace gaugix
