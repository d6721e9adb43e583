#pragma once

#include "editmode/history/recordedstep.h"

namespace gaugix {

// A sheet added or deleted with all its instruments.
class SheetStep : public RecordedStep {
  public:
    SheetStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
              SheetSnapshot snapshot, bool added);

  protected:
    void Undo() override { Apply(!added_); }
    void Redo() override { Apply(added_); }

  private:
    void Apply(bool present) const;

    SheetSnapshot snapshot_;
    bool added_;
};

}  // namespace gaugix
