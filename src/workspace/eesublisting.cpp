/*
 * A listing opened from a row, sharing the editor and panel of its parent. It starts with the
 * parent's active index, and its box leaves room at the bottom.
 */
#include "eesublisting.h"

namespace gaugix {

EESubListing::EESubListing(PropertyEditor& editor, QWidget* panel, EEListing& parent)
    : EEListing(editor, panel), parent_(parent), index_(parent.ActiveIndex()) {}

QRect EESubListing::BoxGeometry(QSize panelSize) const {
    // Unlike the parent's 2-pixel bottom margin, kBarRoom pixels are kept free below the box.
    return {2, 2, panelSize.width() - 4, panelSize.height() - 2 - kBarRoom};
}

}  // namespace gaugix
