#include "editmode/history/propertystep.h"

#include <utility>

namespace gaugix {

PropertyStep::PropertyStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                           EditTarget target, PropertyEditor::ObjectEdit undo,
                           PropertyEditor::ObjectEdit redo, std::string before, std::string after)
    : RecordedStep(history, workspace, text),
      target_(target),
      undo_(std::move(undo)),
      redo_(std::move(redo)),
      before_(std::move(before)),
      after_(std::move(after)) {}

void PropertyStep::Apply(const PropertyEditor::ObjectEdit& edit, const std::string& block) const {
    Persistent* object = Workspace().Find(target_);
    if (object == nullptr) return;
    // The value itself through its accessor (also one that is not saved), then every saved
    // property as it was.
    if (edit) edit(*object);
    Workspace().PutBack(*object, block);
    Workspace().Changed(*object);
}

}  // namespace gaugix
