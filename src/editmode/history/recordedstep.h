#pragma once

#include <QUndoCommand>

#include "editmode/history/edithistory.h"
#include "editmode/history/editworkspace.h"

namespace gaugix {

// An undo step for an edit that was already done when it was recorded: its first redo, which
// QUndoStack runs on push, does nothing. While a step undoes or redoes, the history records
// nothing (the strip and the editor report the changes the step makes).
class RecordedStep : public QUndoCommand {
  public:
    RecordedStep(EditHistory& history, EditWorkspace& workspace, const QString& text)
        : QUndoCommand(text), history_(history), workspace_(workspace) {}

    void undo() final {
        EditHistory::ReplayScope scope(history_);
        Undo();
    }
    void redo() final {
        if (pushed_) {
            pushed_ = false;
            return;
        }
        EditHistory::ReplayScope scope(history_);
        Redo();
    }

  protected:
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    EditWorkspace& Workspace() const { return workspace_; }

  private:
    EditHistory& history_;
    EditWorkspace& workspace_;
    bool pushed_ = true;
};

}  // namespace gaugix
