#pragma once

#include <QWidget>

#include <functional>

#include "instruments/framework/panellayer.h"
#include "project/valuetypes.h"

namespace gaugix {

// The scale of the analog display: main and fine marks, a needle that shows the input and a
// slider knob that the operator drags. Painted straight into the widget; all positions follow
// integer pixel rules so that a needle stands on the same column every time.
//
// The owning instrument sets the look, the mode and the positions, and is told of the knob:
// `onKnob` while it moves (the value label follows), `onRelease` when it is released inside
// the scale (the value is sent), and `lastSent` gives the fraction the knob returns to when a
// drag leaves the scale. User-interface thread only.
// Design name: AnalogDial.
class AnalogDial : public QWidget {
    Q_OBJECT
  public:
    explicit AnalogDial(QWidget* parent);

    static constexpr int kMaxDivisions = 1000;

    double NeedlePos() const { return needlePos_; }
    double SliderPos() const { return sliderPos_; }
    // Both take a fraction 0..1: equal values change nothing, NaN counts as 0, others are
    // clamped to 0..1.
    void SetNeedlePos(double fraction);
    void SetSliderPos(double fraction);

    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    int SubSpacing() const { return subSpacing_; }
    void SetSubSpacing(int subSpacing);
    double Thickness() const { return thickness_; }
    void SetThickness(double thickness);
    double SubThickness() const { return subThickness_; }
    void SetSubThickness(double thickness);
    Color ScaleBackColor() const { return scaleBackColor_; }
    void SetScaleBackColor(Color color);
    Color ScaleColor() const { return scaleColor_; }
    void SetScaleColor(Color color);
    Color NeedleColor() const { return needleColor_; }
    void SetNeedleColor(Color color);
    int Mode() const { return mode_; }
    void SetMode(int mode);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    // Steps of the knob over the whole scale; 0 or less lets the knob follow the pointer.
    int SliderSteps() const { return sliderSteps_; }
    void SetSliderSteps(int steps) { sliderSteps_ = steps; }
    int ScaleStart() const { return scaleStart_; }
    int ScaleEnd() const { return scaleEnd_; }
    void SetScaleRange(int start, int end);
    bool Dragging() const { return dragging_; }

    // The pixel column (horizontal) or row (vertical) of the needle and of the knob centre.
    int NeedleAt() const;
    int KnobAt() const;
    // The colour the centre of the needle is blended with: the mark lying there, or the scale
    // background.
    Color ColourUnderNeedle() const;

    std::function<void(double)> onKnob;
    std::function<void(double)> onRelease;
    std::function<double()> lastSent;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Length of the scale axis and across it.
    int Along() const { return vertical_ ? height() : width(); }
    int Across() const { return vertical_ ? width() : height(); }
    int MarkAt(int i) const;
    int SubMarkAt(int mark, int j) const;
    double FractionAt(QPoint point) const;
    bool LeftAcross(QPoint point) const;
    void Restore();
    void Fill(QPainter& painter, int at, int width, int from, int to, Color color) const;
    void Line(QPainter& painter, int at, int width, int from, int to, Color color) const;
    // The background and the marks: what the layer holds.
    void DrawScale(QPainter& painter) const;

    double needlePos_ = 0.0;
    double sliderPos_ = 0.0;
    int spacing_ = 4;
    int subSpacing_ = 5;
    double thickness_ = 3.0;
    double subThickness_ = 2.0;
    Color scaleBackColor_ = 0x00FFFFFF;
    Color scaleColor_ = 0x00000000;
    Color needleColor_ = 0x000000FF;
    int mode_ = 0;
    bool vertical_ = false;
    int sliderSteps_ = 20;
    int scaleStart_ = 0;
    int scaleEnd_ = 0;
    bool dragging_ = false;
    PanelLayer layer_;
};

// Rounds to the nearest integer, ties to even, for the pixel rules of the scales.
int RoundEven(double value);
// A pen width from a stored thickness: rounded, and kept within 0..100 whatever was stored.
int PenWidth(double thickness);

}  // namespace gaugix
