/*
 * Shows an instrument's snapshot in the overlay at the instrument's geometry and forwards presses,
 * moves and releases as signals carrying itself.
 */
#include "editcomp.h"

#include <QPainter>

#include "gxelement.h"

namespace gaugix {

EditComp::EditComp(GXElement& element, QWidget* overlay) : QWidget(overlay), element_(&element) {
    setMouseTracking(false);
    Refresh();
    show();
}

void EditComp::Refresh() {
    if (!element_) return;
    setGeometry(element_->geometry());
    // Only marks the snapshot as outdated. Several refreshes before a paint cost a single grab.
    stale_ = true;
    update();
}

void EditComp::paintEvent(QPaintEvent*) {
    // Without an instrument, the last snapshot is painted again.
    if (stale_ && element_) {
        // The instrument renders itself even while hidden behind the overlay.
        snapshot_ = element_->grab();
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, snapshot_);
}

void EditComp::mousePressEvent(QMouseEvent* event) {
    emit pressed(this, event);
}
void EditComp::mouseMoveEvent(QMouseEvent* event) {
    emit moved(this, event);
}
void EditComp::mouseReleaseEvent(QMouseEvent* event) {
    emit released(this, event);
}

}  // namespace gaugix
