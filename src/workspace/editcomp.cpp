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
    // The snapshot is taken even while the instrument itself is hidden behind the overlay.
    snapshot_ = element_->grab();
    update();
}

void EditComp::paintEvent(QPaintEvent*) {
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
