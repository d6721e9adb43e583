#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace gaugix {

// The project's edit history and its "changed since loaded or saved" state.
//
// Every edit of the project made in edit mode goes on the stack as one step (pushed after the
// edit was done: a step's first redo does nothing). Modified() is true while the stack is away
// from the state of the last load or save (an edit and its undo cancel out) or while an edit
// that has no step was reported with MarkModified (until the next save or load).
//
// One object, created by the main window and handed down by reference. Undo and redo touch
// the project only (instruments' properties, sheets), never run-mode values or the hub.
// User-interface thread only.
class EditHistory : public QObject {
    Q_OBJECT
  public:
    explicit EditHistory(QObject* parent = nullptr);

    QUndoStack& Stack() { return stack_; }
    // Takes `step` and records it; does nothing with it until undone.
    void Push(QUndoCommand* step);
    void Undo() { stack_.undo(); }
    void Redo() { stack_.redo(); }
    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    // True while an undo or redo runs (edits it causes are not recorded again).
    bool Replaying() const { return replaying_; }

    bool Modified() const { return !stack_.isClean() || unrecorded_; }
    // The project now equals its file (after a save).
    void MarkSaved();
    // A new or loaded project: no history, unmodified.
    void Clear();
    // An edit that has no undo step changed the project.
    void MarkModified();

    // RAII marker for undo and redo code.
    class ReplayScope {
      public:
        explicit ReplayScope(EditHistory& history) : history_(history), was_(history.replaying_) {
            history_.replaying_ = true;
        }
        ~ReplayScope() { history_.replaying_ = was_; }
        ReplayScope(const ReplayScope&) = delete;
        ReplayScope& operator=(const ReplayScope&) = delete;

      private:
        EditHistory& history_;
        bool was_;
    };

  signals:
    void modifiedChanged(bool modified);

  private:
    void Update();

    QUndoStack stack_;
    bool unrecorded_ = false;
    bool replaying_ = false;
    bool lastModified_ = false;
};

}  // namespace gaugix
