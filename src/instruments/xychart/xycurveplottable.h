#pragma once

#include <qcustomplot.h>

#include <cstdint>
#include <vector>

namespace gaugix {

class XYPointStore;

// One curve of the XY chart, drawn straight from the chart's point store: a marker on every
// point and, with lines on, a line through the points in the order they came. Both are thinned
// to the pixel grid before drawing: a line point in the same pixel as the one before adds
// nothing, and each pixel gets one marker however many points fall into it. A point with a
// NaN coordinate breaks the line. Not selectable. User-interface thread.
class XYCurvePlottable : public QCPAbstractPlottable {
    Q_OBJECT
  public:
    XYCurvePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const XYPointStore& store, int column);

    bool LineVisible() const { return lineVisible_; }
    void SetLineVisible(bool visible) { lineVisible_ = visible; }
    // The side of a point's square marker in pixels.
    int MarkerSize() const;
    // What the last draw put on screen (for tests and measurements).
    int DrawnLinePoints() const { return drawnLinePoints_; }
    int DrawnMarkers() const { return drawnMarkers_; }

    double selectTest(const QPointF& pos, bool onlySelectable,
                      QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange,
                         QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

  protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

  private:
    const XYPointStore& store_;
    int column_;
    bool lineVisible_ = true;
    int drawnLinePoints_ = 0;
    int drawnMarkers_ = 0;
    // Reused between draws: the line's points and one flag per pixel of the plot area.
    QVector<QPointF> line_;
    QVector<QRectF> markers_;
    std::vector<std::uint8_t> covered_;
};

}  // namespace gaugix
