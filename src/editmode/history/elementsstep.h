#pragma once

#include <vector>

#include "editmode/history/recordedstep.h"

namespace gaugix {

// Instruments that came onto a sheet (added, pasted) or left it (deleted). Undo of a deletion
// brings each back with all its properties, on its sheet, at its place in the stacking order.
class ElementsStep : public RecordedStep {
  public:
    ElementsStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                 std::vector<ElementSnapshot> snapshots, bool added);

  protected:
    void Undo() override { Apply(!added_); }
    void Redo() override { Apply(added_); }

  private:
    void Apply(bool present) const;

    std::vector<ElementSnapshot> snapshots_;  // in stacking order
    bool added_;
};

}  // namespace gaugix
