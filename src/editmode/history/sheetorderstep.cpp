/*
 * Replays the swap of two neighbouring sheets through the sheet list's tab strip. The sheet is
 * found again by its id each time, and its current index is checked against the index the step
 * expects.
 */
#include "editmode/history/sheetorderstep.h"

#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

SheetOrderStep::SheetOrderStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                               quint64 sheet, int from, int to)
    : RecordedStep(history, workspace, text), sheet_(sheet), from_(from), to_(to) {}

void SheetOrderStep::Move(int from, int to) const {
    SheetList& sheets = Workspace().Sheets();
    Sheet* sheet = Workspace().FindSheet(sheet_);
    // Nothing moves if the sheet is gone or no longer sits at `from`. A distance other than one
    // place also does nothing.
    if (sheet == nullptr || sheets.IndexOf(sheet) != from) return;
    if (to == from + 1) {
        sheets.Strip().MoveRight(from);
    } else if (to == from - 1) {
        sheets.Strip().MoveLeft(from);
    }
}

}  // namespace gaugix
