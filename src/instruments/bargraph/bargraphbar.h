#pragma once

#include <QRect>
#include <QWidget>

#include <atomic>
#include <functional>
#include <vector>

#include "project/valuetypes.h"

namespace gaugix {

// The bar of a bargraph: a row of lamps ("steps") lit from the bottom (vertical) or from the
// left (horizontal) up to the level, drawn straight into the widget. In the modes that send,
// the operator drags the level with the left button; it snaps to the steps and is offered with
// `released` when the button comes up over the bar.
//
// A child of its instrument, which owns it; user-interface thread only, except Mode(), which
// the instrument's SetValue reads in port threads.
// Design name: BargraphBar.
class BargraphBar : public QWidget {
    Q_OBJECT
  public:
    explicit BargraphBar(QWidget* parent = nullptr);

    // Step counts and distances are held to these, so that the painting neither divides by
    // zero nor walks through millions of steps, whatever a file or the editor hands in.
    static constexpr int kMaxSteps = 1000;
    static constexpr int kMaxClearance = 1000;

    double Level() const { return level_; }
    // A fraction of the range: not-a-number counts as 0, the rest is held to 0..1.
    void SetLevel(double level);
    // 0 in, 1 out, 2 in and out (kModeIn, ...); the bar can be dragged in 1 and 2.
    int Mode() const { return mode_.load(std::memory_order_relaxed); }
    void SetMode(int mode);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    // Distance of the steps from the left/right and from the top/bottom sides.
    int BorderX() const { return borderX_; }
    void SetBorderX(int border);
    int BorderY() const { return borderY_; }
    void SetBorderY(int border);
    // Gap between two steps.
    int StepClearance() const { return stepClearance_; }
    void SetStepClearance(int clearance);
    int StepCount() const { return stepCount_; }
    void SetStepCount(int count);
    Color BarBackColor() const { return barBackColor_; }
    void SetBarBackColor(Color color);
    Color LightColor() const { return lightColor_; }
    void SetLightColor(Color color);
    Color DarkColor() const { return darkColor_; }
    void SetDarkColor(Color color);
    // The light effect (a glow around the steps) on the lit and on the unlit steps.
    bool EffectLit() const { return effectLit_; }
    void SetEffectLit(bool on);
    bool EffectDark() const { return effectDark_; }
    void SetEffectDark(bool on);

    // Where the steps run along the bar, and the length of a step; a room that does not divide
    // evenly makes the first steps drawn one pixel longer.
    int AxisStart() const { return axisStart_; }
    int AxisEnd() const { return axisEnd_; }
    int StepSize() const { return stepSize_; }
    // The steps in the order they are drawn: from the top, or from the left. None when they
    // have no room (borders and gaps take it all, or the bar is too narrow).
    std::vector<QRect> StepRects() const;
    // round(StepCount · Level), halves to even.
    int LitSteps() const;
    bool Dragging() const { return dragging_; }

    // The level the bar returns to when a drag ends without a send: that of the instrument's
    // own value.
    void SetRestingLevel(std::function<double()> restingLevel) {
        restingLevel_ = std::move(restingLevel);
    }
    // Sets the bounds and lays out the steps at once, also while the bar is not shown.
    void Place(const QRect& bounds);

  signals:
    // The operator let go of the bar at `level`, a whole number of steps.
    void released(double level);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // One step's extent along the bar, end excluded.
    struct Span {
        int start;
        int end;
    };
    class StepPainter;

    void Layout();
    void DrawGroup(StepPainter& canvas, int first, int last, Color color, bool effect) const;
    // The level under the pointer, snapped to the steps.
    double LevelAt(QPoint point) const;
    // The pointer has left the bar sideways (across its axis).
    bool Outside(QPoint point) const;
    void Restore();

    double level_ = 0.5;
    std::atomic<int> mode_{2};
    bool vertical_ = true;
    bool dragging_ = false;
    int borderX_ = 5;
    int borderY_ = 5;
    int stepClearance_ = 2;
    int stepCount_ = 10;
    Color barBackColor_ = 0x00707070;
    Color lightColor_ = 0x000080FF;
    Color darkColor_ = 0x00E9E9E9;
    bool effectLit_ = true;
    bool effectDark_ = false;
    std::function<double()> restingLevel_;

    // Computed by Layout from the size and the settings above.
    int axisStart_ = 0;
    int axisEnd_ = 0;
    int stepSize_ = 0;
    int acrossStart_ = 0;  // the steps' extent across the bar, end excluded
    int acrossEnd_ = 0;
    std::vector<Span> spans_;  // in drawing order; none when the steps have no room
};

}  // namespace gaugix
