/*
 * Undoes or redoes a sheet's addition or deletion by restoring the whole snapshot or removing it.
 */
#include "editmode/history/sheetstep.h"

#include <utility>

namespace gaugix {

SheetStep::SheetStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                     SheetSnapshot snapshot, bool added)
    : RecordedStep(history, workspace, text), snapshot_(std::move(snapshot)), added_(added) {}

// For an added sheet, redo passes true (restore) and undo passes false (remove); a deleted sheet
// is the reverse.
void SheetStep::Apply(bool present) const {
    if (present) {
        Workspace().Restore(snapshot_);
    } else {
        Workspace().Remove(snapshot_);
    }
}

}  // namespace gaugix
