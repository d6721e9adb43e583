/*
 * Puts an instrument back at a stacking index on its sheet, looking up the sheet and the element
 * by the ids held in the target.
 */
#include "editmode/history/stackstep.h"

#include "instruments/framework/gxelement.h"
#include "sheets/sheet.h"

namespace gaugix {

StackStep::StackStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                     EditTarget target, int from, int to)
    : RecordedStep(history, workspace, text), target_(target), from_(from), to_(to) {}

void StackStep::Place(int index) const {
    Sheet* sheet = Workspace().FindSheet(target_.sheet);
    GXElement* element = Workspace().FindElement(target_.element);
    // The step is skipped when the sheet or element is gone, or when the element no longer belongs
    // to that sheet.
    if (sheet == nullptr || element == nullptr || !sheet->Holds(element)) return;
    sheet->MoveToStackIndex(element, index);
    // The optional listener is told about the sheet so its view can follow the new order.
    if (Workspace().sheetChanged) Workspace().sheetChanged(*sheet);
}

}  // namespace gaugix
