#pragma once

#include <QPoint>

#include <vector>

#include "editmode/history/recordedstep.h"

namespace gaugix {

// Instruments moved by a drag or an arrow key. Moves by arrow key of the same instruments
// that follow each other merge into one step.
class MoveStep : public RecordedStep {
  public:
    struct Move {
        EditTarget target;
        QPoint from;
        QPoint to;
    };

    MoveStep(EditHistory& history, EditWorkspace& workspace, std::vector<Move> moves, bool byKey);

    int id() const override { return byKey_ ? kKeyMoveId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void Undo() override { Place(false); }
    void Redo() override { Place(true); }

  private:
    static constexpr int kKeyMoveId = 0x6d6f7665;
    void Place(bool forward) const;

    std::vector<Move> moves_;
    bool byKey_;
};

}  // namespace gaugix
