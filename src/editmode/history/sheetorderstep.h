#pragma once

#include "editmode/history/recordedstep.h"

namespace gaugix {

// Two neighbouring sheets that changed places ("Nach Links", "Nach Rechts"): undo and redo
// exchange them again.
class SheetOrderStep : public RecordedStep {
  public:
    SheetOrderStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                   quint64 sheet, int from, int to);

  protected:
    void Undo() override { Move(to_, from_); }
    void Redo() override { Move(from_, to_); }

  private:
    void Move(int from, int to) const;

    quint64 sheet_;
    int from_;
    int to_;
};

}  // namespace gaugix
