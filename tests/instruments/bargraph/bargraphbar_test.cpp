// The bar of the bargraph on its own: where its steps lie and what it draws.
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

#include "instruments/bargraph/bargraphbar.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

// The room left after borders and gaps is shared evenly; what does not divide goes, a pixel
// each, to the steps drawn first (from the top, or from the left).
TEST(BargraphBar, StepsShareTheRoomAndTheFirstDrawnTakeTheRest) {
    struct Step {
        int start;
        int length;
    };
    const struct {
        const char* what;
        bool vertical;
        QSize size;
        int count;
        int clearance;
        int stepSize;
        std::vector<Step> steps;
    } cases[] = {
        {"100 high, 10 steps 2 apart: room 72, size 7, the top two 8 long",
         true,
         {50, 100},
         10,
         2,
         7,
         {{5, 8}, {15, 8}, {25, 7}, {34, 7}, {43, 7}, {52, 7}, {61, 7}, {70, 7}, {79, 7}, {88, 7}}},
        {"horizontal, room 67 for 4 steps: the three left ones 17 long",
         false,
         {86, 30},
         4,
         3,
         16,
         {{5, 17}, {25, 17}, {45, 17}, {65, 16}}},
        {"no gaps, nothing left over",
         true,
         {20, 30},
         4,
         0,
         5,
         {{5, 5}, {10, 5}, {15, 5}, {20, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BargraphBar bar;
        bar.SetVertical(c.vertical);
        bar.SetStepCount(c.count);
        bar.SetStepClearance(c.clearance);
        bar.Place(QRect(QPoint(0, 0), c.size));
        EXPECT_EQ(bar.StepSize(), c.stepSize);
        EXPECT_EQ(bar.AxisStart(), 5);
        EXPECT_EQ(bar.AxisEnd(), (c.vertical ? c.size.height() : c.size.width()) - 5);
        const std::vector<QRect> rects = bar.StepRects();
        ASSERT_EQ(rects.size(), c.steps.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Step& step = c.steps[i];
            const QRect expected = c.vertical
                                       ? QRect(5, step.start, c.size.width() - 10, step.length)
                                       : QRect(step.start, 5, step.length, c.size.height() - 10);
            EXPECT_EQ(rects[i], expected) << "step " << i;
        }
    }
}

// Three of ten steps lit: the lit ones at the bottom (vertical) or the left (horizontal), and
// the light effect around the lit group, blended with the bar's background.
TEST(BargraphBar, LitAndUnlitStepsAndTheirGlowAreDrawnInTheirColours) {
    constexpr Color kLight = 0x000080FF;
    constexpr Color kDark = 0x00E9E9E9;
    constexpr Color kBack = 0x00707070;
    constexpr Color kHalf = 0x003878B7;   // light 0.5 over the background
    constexpr Color kFifth = 0x0059738C;  // light 0.2 over the background
    constexpr Color kTwice = 0x001C7CDB;  // light 0.5 over kHalf
    BargraphBar vertical;
    vertical.Place(QRect(0, 0, 50, 100));
    BargraphBar horizontal;
    horizontal.SetVertical(false);
    horizontal.Place(QRect(0, 0, 100, 50));
    for (BargraphBar* bar : {&vertical, &horizontal}) {
        bar->SetLevel(0.3);
        ASSERT_EQ(bar->LitSteps(), 3);
    }
    const QImage up = vertical.grab().toImage();
    const QImage across = horizontal.grab().toImage();
    const struct {
        const char* what;
        const QImage& image;
        QPoint pixel;
        Color color;
    } cases[] = {
        {"bottom step, lit", up, {25, 91}, kLight},
        {"top step, unlit", up, {25, 9}, kDark},
        {"between two unlit steps", up, {25, 14}, kBack},
        {"outer glow beside a lit step", up, {3, 91}, kLight},
        {"inner glow beside a lit step", up, {4, 91}, kHalf},
        {"below the last lit step", up, {25, 95}, kHalf},
        {"two below the last lit step", up, {25, 96}, kFifth},
        {"two above the first lit step", up, {25, 68}, kFifth},
        {"above the first lit step: lead-in and step edge", up, {25, 69}, kTwice},
        {"left step, lit", across, {9, 25}, kLight},
        {"right step, unlit", across, {91, 25}, kDark},
        {"inner glow above a lit step", across, {9, 4}, kHalf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToBgr(c.image.pixelColor(c.pixel)), c.color) << c.what;
    }
}

}  // namespace
}  // namespace gaugix
