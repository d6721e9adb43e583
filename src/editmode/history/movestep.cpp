/*
 * Records each instrument's old and new position under its target number, and undo or redo writes
 * one or the other back.
 */
#include "editmode/history/movestep.h"

#include <QObject>

#include <utility>

#include "instruments/framework/gxelement.h"

namespace gaugix {

MoveStep::MoveStep(EditHistory& history, EditWorkspace& workspace, std::vector<Move> moves,
                   bool byKey)
    : RecordedStep(history, workspace, QObject::tr("Verschieben")),
      moves_(std::move(moves)),
      byKey_(byKey) {}

// QUndoStack calls this only for steps with equal ids, and drags return -1, so only key moves
// merge. The merged step keeps its own `from` and takes the newer `to`: key presses moving 10 to
// 11, 11 to 12 and 12 to 13 become one step from 10 to 13.
bool MoveStep::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const MoveStep*>(other);
    if (next == nullptr || !byKey_ || !next->byKey_ || next->moves_.size() != moves_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        // The same instruments must appear in the same order, because the positions are paired by
        // index.
        if (moves_[i].target.element != next->moves_[i].target.element) return false;
    }
    for (std::size_t i = 0; i < moves_.size(); ++i)
        moves_[i].to = next->moves_[i].to;
    return true;
}

void MoveStep::Place(bool forward) const {
    for (const Move& move : moves_) {
        auto* element = dynamic_cast<GXElement*>(Workspace().Find(move.target));
        // An instrument that no longer exists is skipped, and the rest still move.
        if (element == nullptr) continue;
        const QPoint position = forward ? move.to : move.from;
        element->SetPositionX(position.x());
        element->SetPositionY(position.y());
        Workspace().Changed(*element);
    }
}

}  // namespace gaugix
