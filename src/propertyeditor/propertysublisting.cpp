/*
 * Places a sub-listing's box above the bottom bar and starts the sub-listing with its parent's
 * active index.
 */
#include "propertyeditor/propertysublisting.h"

namespace gaugix {

PropertySubListing::PropertySubListing(PropertyEditor& editor, QWidget* panel,
                                       PropertyListing& parent)
    : PropertyListing(editor, panel), parent_(parent), index_(parent.ActiveIndex()) {}

QRect PropertySubListing::BoxGeometry(QSize panelSize) const {
    // Leaves 2 pixels at the top and kBarRoom at the bottom, so a 300-high panel gives 259.
    return {2, 2, panelSize.width() - 4, panelSize.height() - 2 - kBarRoom};
}

}  // namespace gaugix
