/*
 * Wraps a QUndoStack and emits modifiedChanged only when Modified() really flips, whether the
 * cause is a push, a save, a clear, an unrecorded edit or undo and redo moving the stack to or
 * away from its clean index.
 */
#include "editmode/history/edithistory.h"

namespace gaugix {

EditHistory::EditHistory(QObject* parent) : QObject(parent) {
    // cleanChanged covers undo and redo, which never pass through Push.
    connect(&stack_, &QUndoStack::cleanChanged, this, [this] { Update(); });
}

void EditHistory::Push(QUndoCommand* step) {
    // Steps arising during undo or redo are owned here, so they are deleted rather than recorded.
    if (replaying_) {
        delete step;
        return;
    }
    stack_.push(step);
    Update();
}

void EditHistory::MarkSaved() {
    unrecorded_ = false;
    stack_.setClean();
    Update();
}

void EditHistory::Clear() {
    unrecorded_ = false;
    stack_.clear();
    Update();
}

void EditHistory::MarkModified() {
    if (replaying_) return;
    unrecorded_ = true;
    Update();
}

void EditHistory::Update() {
    const bool modified = Modified();
    if (modified == lastModified_) return;
    lastModified_ = modified;
    emit modifiedChanged(modified);
}

}  // namespace gaugix
