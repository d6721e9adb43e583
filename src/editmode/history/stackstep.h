#pragma once

#include "editmode/history/recordedstep.h"

namespace gaugix {

// An instrument brought to the front or sent to the back.
class StackStep : public RecordedStep {
  public:
    StackStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
              EditTarget target, int from, int to);

  protected:
    void Undo() override { Place(from_); }
    void Redo() override { Place(to_); }

  private:
    void Place(int index) const;

    EditTarget target_;
    int from_;
    int to_;
};

}  // namespace gaugix
