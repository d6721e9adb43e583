#include "editmode/history/propertystep.h"

#include <utility>

namespace gaugix {

PropertyStep::PropertyStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                           EditTarget target, PropertyEditor::ObjectEdit undo,
                           PropertyEditor::ObjectEdit redo)
    : RecordedStep(history, workspace, text),
      target_(target),
      undo_(std::move(undo)),
      redo_(std::move(redo)) {}

void PropertyStep::Apply(const PropertyEditor::ObjectEdit& edit) const {
    Persistent* object = Workspace().Find(target_);
    if (object == nullptr || !edit) return;
    edit(*object);
    Workspace().Changed(*object);
}

}  // namespace gaugix
