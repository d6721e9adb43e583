// The scale of the analog display on its own: where needle and knob stand, the pixels a user
// sees, and how the knob follows the pointer.
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "instruments/analog/analogdial.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

QRgb Rgb(Color bgr) {
    return ToQColor(bgr).rgb();
}

// A horizontal 200 by 40 scale: marks from x0 = 25 to x1 = 175 (span 150) every 37 or 38
// pixels, the needle at 25 + round(150 * fraction).
TEST(AnalogDial, NeedleStandsOnItsColumnWithTheBlendInItsCentre) {
    const struct {
        const char* what;
        bool vertical;
        int length;
        double fraction;
        int at;  // column (horizontal) or row (vertical) of the needle
    } cases[] = {
        {"centre of 0..100 at 50", false, 200, 0.5, 100},
        {"start", false, 200, 0.0, 25},
        {"a tie rounds to even", false, 216, 0.25, 67},  // 27 + round(162 / 4 = 40.5)
        {"vertical: fraction 0 at the bottom mark", true, 200, 0.0, 175},
        {"vertical centre", true, 200, 0.5, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnalogDial scale(nullptr);
        scale.SetVertical(c.vertical);
        scale.resize(c.vertical ? QSize(40, c.length) : QSize(c.length, 40));
        scale.SetNeedlePos(c.fraction);
        EXPECT_EQ(scale.NeedleAt(), c.at);
        const QImage image = scale.grab().toImage();
        const auto pixel = [&](int along, int across) {
            return c.vertical ? image.pixel(across, along) : image.pixel(along, across);
        };
        // Thickness 3: n = 2 needle columns either side, drawn full height.
        EXPECT_EQ(pixel(c.at - 2, 1), Rgb(scale.NeedleColor()));
        EXPECT_EQ(pixel(c.at + 2, 38), Rgb(scale.NeedleColor()));
        EXPECT_EQ(pixel(c.at, 1), Rgb(scale.NeedleColor()));
        // The centre: 0.4 needle + 0.6 of what lies under it.
        const Color under = scale.ColourUnderNeedle();
        const QColor top = ToQColor(scale.NeedleColor());
        const QColor below = ToQColor(under);
        const QColor blend(int(0.4 * top.red() + 0.6 * below.red()),
                           int(0.4 * top.green() + 0.6 * below.green()),
                           int(0.4 * top.blue() + 0.6 * below.blue()));
        EXPECT_EQ(pixel(c.at, 20), blend.rgb());
        EXPECT_EQ(pixel(c.at + 20, 2), Rgb(scale.ScaleBackColor())) << "clear of marks";
    }
}

// The needle centred on a mark blends with the mark's colour, between marks with the
// background.
TEST(AnalogDial, TheBlendTakesTheColourUnderTheNeedle) {
    AnalogDial scale(nullptr);
    scale.resize(200, 40);
    scale.SetScaleColor(0x00FF0000);
    scale.SetNeedlePos(0.0);  // on the first main mark
    EXPECT_EQ(scale.ColourUnderNeedle(), 0x00FF0000u);
    scale.SetSubThickness(3);
    scale.SetNeedlePos(6.0 / 150);  // 31: the first fine mark stands at 25 + 150 / 4 / 5 = 32
    EXPECT_EQ(scale.ColourUnderNeedle(), 0x00FF0000u);
    scale.SetNeedlePos(18.0 / 150);  // 43: between the fine marks at 40 and 47
    EXPECT_EQ(scale.ColourUnderNeedle(), scale.ScaleBackColor());
}

TEST(AnalogDial, PositionsAreCleanedAndKnobShadesAreDrawn) {
    AnalogDial scale(nullptr);
    scale.resize(200, 40);
    const struct {
        double in;
        double out;
    } cases[] = {{0.25, 0.25},
                 {-3, 0},
                 {7, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), 1}};
    for (const auto& c : cases) {
        scale.SetSliderPos(c.in);
        EXPECT_EQ(scale.SliderPos(), c.out) << c.in;
    }
    scale.SetMode(1);
    scale.SetSliderPos(0.5);
    const QImage image = scale.grab().toImage();
    const int a = scale.KnobAt();
    EXPECT_EQ(a, 100);
    const std::vector<std::pair<int, Color>> columns = {{a - 4, 0x00C3C3C3},
                                                        {a - 3, 0x00B4B4B4},
                                                        {a - 1, 0x00A4A4A4},
                                                        {a + 3, 0x008C8C8C},
                                                        {a + 4, 0x00818181}};
    for (const auto& [x, colour] : columns)
        EXPECT_EQ(image.pixel(x, 2), Rgb(colour)) << x;
    EXPECT_EQ(image.pixel(a, 20), Rgb(0x00606060)) << "the ridge";
    EXPECT_EQ(image.pixel(a, 3), Rgb(0x008C8C8C)) << "its tip";
    EXPECT_EQ(image.pixel(scale.NeedleAt() - 2, 1), Rgb(scale.ScaleBackColor()))
        << "mode out hides the needle";
}

// Pressing, moving and releasing on the scale: the knob snaps to the steps (or follows freely
// without steps) and the owner hears of it; a release across the edge restores the knob.
TEST(AnalogDial, KnobSnapsToItsStepsAndReturnsWhenLetGoOutside) {
    const struct {
        const char* what;
        int steps;
        int releaseX;
        int releaseY;
        double released;  // -1: nothing released
        double knob;
    } cases[] = {
        {"third of 20 steps", 20, 25 + 150 * 3 / 20, 20, 0.15, 0.15},
        {"between steps snaps to the nearer", 20, 25 + 150 * 3 / 20 + 2, 20, 0.15, 0.15},
        {"no steps: free", 0, 85, 20, 0.4, 0.4},
        {"negative steps: free", -4, 85, 20, 0.4, 0.4},
        {"below the scale: restored", 20, 100, 45, -1, 0.7},
        {"above the scale: restored", 20, 100, -1, -1, 0.7},
        {"beyond the end along the axis clamps", 20, 400, 20, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnalogDial scale(nullptr);
        scale.resize(200, 40);
        scale.SetScaleRange(25, 175);
        scale.SetMode(1);
        scale.SetSliderSteps(c.steps);
        double released = -1;
        std::vector<double> moves;
        scale.onRelease = [&](double f) { released = f; };
        scale.onKnob = [&](double f) { moves.push_back(f); };
        scale.lastSent = [] { return 0.7; };
        scale.show();
        QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(30, 20));
        EXPECT_TRUE(scale.Dragging());
        QTest::mouseMove(&scale, QPoint(c.releaseX, c.releaseY));
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(c.releaseX, c.releaseY));
        EXPECT_FALSE(scale.Dragging());
        EXPECT_DOUBLE_EQ(released, c.released);
        EXPECT_DOUBLE_EQ(scale.SliderPos(), c.knob);
        ASSERT_FALSE(moves.empty());
        EXPECT_DOUBLE_EQ(moves.back(), c.knob);
    }
}

TEST(AnalogDial, ModeInAndOtherButtonsDoNotDrag) {
    AnalogDial scale(nullptr);
    scale.resize(200, 40);
    scale.SetScaleRange(25, 175);
    bool released = false;
    scale.onRelease = [&](double) { released = true; };
    scale.show();
    QTest::mouseClick(&scale, Qt::LeftButton, {}, QPoint(100, 20));
    scale.SetMode(2);
    QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mousePress(&scale, Qt::RightButton, {}, QPoint(100, 20));
    EXPECT_FALSE(scale.Dragging());
    QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_FALSE(released);
}

}  // namespace
}  // namespace gaugix
