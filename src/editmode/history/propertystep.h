#pragma once

#include "editmode/history/recordedstep.h"
#include "propertyeditor/propertyeditor.h"

namespace gaugix {

// One value written to an instrument or a sheet (a property row, a rename): undo writes the
// value it replaced, redo the value written.
class PropertyStep : public RecordedStep {
  public:
    PropertyStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                 EditTarget target, PropertyEditor::ObjectEdit undo,
                 PropertyEditor::ObjectEdit redo);

  protected:
    void Undo() override { Apply(undo_); }
    void Redo() override { Apply(redo_); }

  private:
    void Apply(const PropertyEditor::ObjectEdit& edit) const;

    EditTarget target_;
    PropertyEditor::ObjectEdit undo_;
    PropertyEditor::ObjectEdit redo_;
};

}  // namespace gaugix
