#include "editmode/editstandin.h"

#include <QPainter>

#include "instruments/framework/gxelement.h"

namespace gaugix {

EditStandIn::EditStandIn(GXElement& element, QWidget* overlay)
    : QWidget(overlay), element_(&element) {
    setMouseTracking(false);
    Refresh();
    show();
}

void EditStandIn::Refresh() {
    if (!element_) return;
    setGeometry(element_->geometry());
    stale_ = true;
    update();
}

void EditStandIn::paintEvent(QPaintEvent*) {
    if (stale_ && element_) {
        // The instrument renders itself even while hidden behind the overlay.
        snapshot_ = element_->grab();
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, snapshot_);
}

void EditStandIn::mousePressEvent(QMouseEvent* event) {
    emit pressed(this, event);
}
void EditStandIn::mouseMoveEvent(QMouseEvent* event) {
    emit moved(this, event);
}
void EditStandIn::mouseReleaseEvent(QMouseEvent* event) {
    emit released(this, event);
}

}  // namespace gaugix
