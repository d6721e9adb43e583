#include "instruments/framework/panellayer.h"

#include <QWidget>

namespace gaugix {

bool PanelLayer::UpToDate(const QWidget& widget, std::uint64_t stamp) const {
    return valid_ && stamp == stamp_ && size_ == widget.size() &&
           pixmap_.devicePixelRatio() == widget.devicePixelRatioF();
}

bool PanelLayer::Renew(const QWidget& widget, std::uint64_t stamp) {
    valid_ = false;
    if (widget.width() <= 0 || widget.height() <= 0) return false;
    const qreal ratio = widget.devicePixelRatioF();
    const QSize pixels = widget.size() * ratio;
    if (pixmap_.size() != pixels || pixmap_.devicePixelRatio() != ratio) {
        pixmap_ = QPixmap(pixels);
        pixmap_.setDevicePixelRatio(ratio);
    }
    size_ = widget.size();
    stamp_ = stamp;
    valid_ = true;
    return true;
}

// One rectangle of the region at a time, each as the only clip: a widget's paint region
// leaves out its opaque children, and under a clip that is not a rectangle the raster engine
// blends the picture span by span, handing the spans to its threads, instead of copying it.
void PanelLayer::Blit(QPainter& painter, const QRegion& region) const {
    for (const QRect& rect : region) {
        painter.setClipRect(rect);
        painter.drawPixmap(0, 0, pixmap_);
    }
    painter.setClipping(false);
}

}  // namespace gaugix
