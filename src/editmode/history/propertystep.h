#pragma once

#include <string>

#include "editmode/history/recordedstep.h"
#include "propertyeditor/propertyeditor.h"

namespace gaugix {

// One value written to an instrument or a sheet (a property row, a rename): undo writes the
// value it replaced, redo the value written.
class PropertyStep : public RecordedStep {
  public:
    // `before` and `after` are the object's saved blocks around the write (may be empty): a
    // setter may change other properties too, and the blocks bring all of them back.
    PropertyStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                 EditTarget target, PropertyEditor::ObjectEdit undo,
                 PropertyEditor::ObjectEdit redo, std::string before = {}, std::string after = {});

  protected:
    void Undo() override { Apply(undo_, before_); }
    void Redo() override { Apply(redo_, after_); }

  private:
    void Apply(const PropertyEditor::ObjectEdit& edit, const std::string& block) const;

    EditTarget target_;
    PropertyEditor::ObjectEdit undo_;
    PropertyEditor::ObjectEdit redo_;
    std::string before_;
    std::string after_;
};

}  // namespace gaugix
