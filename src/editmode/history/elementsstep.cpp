/*
 * Adds or removes a group of instruments through the workspace; `added_` decides whether redo
 * brings them onto the sheet or takes them off.
 */
#include "editmode/history/elementsstep.h"

#include <algorithm>
#include <utility>

namespace gaugix {

ElementsStep::ElementsStep(EditHistory& history, EditWorkspace& workspace, const QString& text,
                           std::vector<ElementSnapshot> snapshots, bool added)
    : RecordedStep(history, workspace, text), snapshots_(std::move(snapshots)), added_(added) {
    // The stable sort orders the snapshots from back to front, and snapshots with equal indices
    // keep their capture order.
    std::stable_sort(snapshots_.begin(), snapshots_.end(),
                     [](const ElementSnapshot& a, const ElementSnapshot& b) {
                         return a.stackIndex < b.stackIndex;
                     });
}

void ElementsStep::Apply(bool present) const {
    if (present) {
        // From the back, so that each finds the ones behind it in place.
        for (const ElementSnapshot& snapshot : snapshots_)
            Workspace().Restore(snapshot);
    } else {
        // Removal runs from front to back, the reverse of restoring.
        for (auto it = snapshots_.rbegin(); it != snapshots_.rend(); ++it)
            Workspace().Remove(*it);
    }
}

}  // namespace gaugix
