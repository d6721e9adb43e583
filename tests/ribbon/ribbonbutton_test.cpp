// The ribbon button's colours under the mouse: pressed only while the pointer is over the
// pressed button, and a click only for a release over it.
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "ribbon/ribbonbutton.h"

namespace gaugix {
namespace {

// One step of the mouse script: the action, the colours expected after it, and the total number of
// clicks so far.
struct Step {
    const char* what;
    std::function<void(RibbonButton&)> act;
    QColor top;
    QColor border;
    int clicks;
};

// kInside lies within the 100 by 50 button. kOutside lies beyond the button's 100-pixel width but
// still inside the 300-pixel window.
constexpr QPoint kInside(50, 25);
constexpr QPoint kOutside(160, 25);

void Press(RibbonButton& b) {
    QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
}
void MoveOut(RibbonButton& b) {
    QTest::mouseMove(&b, kOutside);
}
void MoveIn(RibbonButton& b) {
    QTest::mouseMove(&b, kInside);
}

TEST(RibbonButtonTest, PressedColoursFollowThePointerWhileTheButtonIsHeld) {
    QWidget window;
    window.resize(300, 100);
    auto* button = new RibbonButton(&window);
    button->setGeometry(10, 10, 100, 50);
    window.show();
    int clicks = 0;
    // Counts clicked signals; each step compares the running total.
    QObject::connect(button, &RibbonButton::clicked, [&clicks] { ++clicks; });

    const QColor pressedTop = RibbonButton::kPressedTop;
    const QColor pressed = RibbonButton::kPressedBorder;
    const QColor normalTop = RibbonButton::kNormalTop;
    const QColor normal = RibbonButton::kNormalBorder;
    // Leaving while held drops to the normal colours, and coming back restores the pressed ones. A
    // release outside ends the press without a click. A release over the button gives the hover
    // colours, since the pointer is still over it, and exactly one click.
    const Step steps[] = {
        {"press", Press, pressedTop, pressed, 0},
        {"drag off", MoveOut, normalTop, normal, 0},
        {"back over it", MoveIn, pressedTop, pressed, 0},
        {"off again", MoveOut, normalTop, normal, 0},
        {"release outside",
         [](RibbonButton& b) { QTest::mouseRelease(&b, Qt::LeftButton, {}, kOutside); }, normalTop,
         normal, 0},
        {"press again", Press, pressedTop, pressed, 0},
        {"drag off", MoveOut, normalTop, normal, 0},
        {"back over it", MoveIn, pressedTop, pressed, 0},
        {"release over it",
         [](RibbonButton& b) { QTest::mouseRelease(&b, Qt::LeftButton, {}, kInside); },
         RibbonButton::kHoverTop, RibbonButton::kHoverBorder, 1},
    };
    for (const Step& step : steps) {
        step.act(*button);
        EXPECT_EQ(button->TopColor(), step.top) << step.what;
        EXPECT_EQ(button->BorderColor(), step.border) << step.what;
        EXPECT_EQ(clicks, step.clicks) << step.what;
    }
}

}  // namespace
}  // namespace gaugix
