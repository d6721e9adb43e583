#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <cstdint>

class QWidget;

namespace gaugix {

// A picture of what a widget draws that does not change with its value (background, frame,
// scale, captions), drawn once and blitted at every repaint; the widget then draws only what
// moves over it. The picture is drawn anew after Invalidate, when `stamp` differs from the one
// it was drawn with, and when the widget's size or device pixel ratio changed. The drawing
// must cover every pixel of the widget: the picture's old pixels are not cleared.
// User-interface thread only.
class PanelLayer {
  public:
    void Invalidate() { valid_ = false; }

    // Blits the picture over `region` (the paint event's), drawing it first with
    // `draw(QPainter&)` when it is out of date. `stamp` counts changes the owner does not
    // report with Invalidate. Leaves the painter without a clip of its own.
    template <class Draw>
    void Paint(QPainter& painter, const QWidget& widget, const QRegion& region, std::uint64_t stamp,
               Draw&& draw) {
        if (!UpToDate(widget, stamp)) {
            if (!Renew(widget, stamp)) return;
            QPainter layer(&pixmap_);
            draw(layer);
        }
        Blit(painter, region);
    }

  private:
    bool UpToDate(const QWidget& widget, std::uint64_t stamp) const;
    // Makes the picture fit the widget; false when the widget has no pixels.
    bool Renew(const QWidget& widget, std::uint64_t stamp);
    void Blit(QPainter& painter, const QRegion& region) const;

    QPixmap pixmap_;
    QSize size_;  // the widget's, which a fractional ratio may not give back from the pixels
    std::uint64_t stamp_ = 0;
    bool valid_ = false;
};

}  // namespace gaugix
