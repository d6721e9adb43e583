// The bitmap slider: its track and handle, what a release sends (steps cut, decimals cut), the
// handle returning when dragged out sideways, the arrow keys, its file section and hostile
// file values.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "instruments/bmpshared/bmptesting.h"
#include "instruments/bmpslider/gxbmpslider.h"
#include "project/geometrylimits.h"
#include "project/projectfile.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using testing::Hover;
using testing::PictureFiles;
using testing::SendingRig;
using testing::Shown;
using Sent = std::optional<std::string>;

// With the built-in pictures and frame width 6, the upright track runs from y 156 (value 0)
// to y 16 (value 1): 140 pixels; lying down from x 16 to x 156.
constexpr int kZero = 156;
constexpr int kSpan = 140;

QPoint Upright(double fraction) {
    return {26, kZero - static_cast<int>(std::lround(kSpan * fraction))};
}

class BmpSliderTest : public ::testing::Test {
  protected:
    BmpSliderTest() {
        slider = rig.rig.Add<GXBmpSlider>("#5");
        slider->show();
        other->move(300, 0);
        other->show();
    }

    void Release(QPoint at) {
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    }

    SendingRig rig;
    GXBmpSlider* slider = nullptr;
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

// The ends of the track and the handle at value 0, by orientation and offsets.
TEST_F(BmpSliderTest, TrackEndsAndHandleFollowTheOffsets) {
    const struct {
        bool vertical;
        int end1, end2, axial;
        int zero, one;
        QRect handle;
    } cases[] = {
        {true, 0, 0, 0, 156, 16, {8, 146, 36, 20}},
        {true, 10, -5, 4, 146, 21, {12, 136, 36, 20}},
        {true, 140, 0, 0, 16, 15, {8, 6, 36, 20}},  // both ends met: the value-1 end moves
        {false, 0, 0, 0, 16, 156, {6, 8, 20, 36}},
        {false, 5, -10, -3, 21, 146, {11, 5, 20, 36}},
        {false, 140, 0, 0, 156, 157, {146, 8, 20, 36}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vertical << " " << c.end1 << " " << c.end2);
        slider->SetVertical(c.vertical);
        slider->SetEndOffset1(c.end1);
        slider->SetEndOffset2(c.end2);
        slider->SetAxialOffset(c.axial);
        EXPECT_EQ(slider->size(), c.vertical ? QSize(52, 172) : QSize(172, 52));
        EXPECT_EQ(slider->ZeroEnd(), c.zero);
        EXPECT_EQ(slider->OneEnd(), c.one);
        EXPECT_EQ(slider->HandleRect(), c.handle);
    }
}

// Press and let go at one place: the position snaps down to a step, the value is minimum +
// (maximum − minimum) × position, and its decimals are cut.
TEST_F(BmpSliderTest, ReleaseSendsTheValueOfTheStepBelow) {
    rig.Connect();
    const struct {
        const char* what;
        bool vertical;
        int end1;
        QPoint at;
        int steps;
        double min, max;
        int decimals;
        bool fixed;
        DecimalSetting separator;
        const char* sent;
        double relative;
    } cases[] = {
        {"37 %: step 7 of 20", true, 0, Upright(0.37), 20, 0, 100, 20, false, DecimalSetting::Point,
         "#5F35;", 0.35},
        {"0.55 cut to 0.5", true, 0, Upright(0.57), 20, 0, 1, 1, false, DecimalSetting::Point,
         "#5F0.5;", 0.55},
        {"fixed decimals fill up", true, 0, Upright(0.57), 20, 0, 1, 3, true, DecimalSetting::Point,
         "#5F0.550;", 0.55},
        {"the sending separator", true, 0, Upright(0.57), 20, 0, 1, 2, false, DecimalSetting::Comma,
         "#5F0,55;", 0.55},
        {"no decimals", true, 0, Upright(0.37), 3, 0, 100, 0, false, DecimalSetting::Point,
         "#5F33;", 1.0 / 3},
        {"steps of 0 count as 1", true, 0, Upright(0.9), 0, 0, 100, 20, false,
         DecimalSetting::Point, "#5F0;", 0},
        // 29 of 100 pixels is 0.29, but 100 × 0.29 comes out a hair below 29.
        {"exactly on a step",
         true,
         40,
         {26, 116 - 29},
         100,
         0,
         100,
         20,
         false,
         DecimalSetting::Point,
         "#5F29;",
         0.29},
        {"beyond the top end",
         true,
         0,
         {26, -40},
         20,
         0,
         100,
         20,
         false,
         DecimalSetting::Point,
         "#5F100;",
         1},
        {"below the bottom end",
         true,
         0,
         {26, 400},
         20,
         0,
         100,
         20,
         false,
         DecimalSetting::Point,
         "#5F0;",
         0},
        {"reversed scale", true, 0, Upright(0.37), 20, 100, 0, 20, false, DecimalSetting::Point,
         "#5F65;", 0.35},
        {"lying down",
         false,
         0,
         {16 + 52, 26},
         20,
         0,
         100,
         20,
         false,
         DecimalSetting::Point,
         "#5F35;",
         0.35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slider->SetVertical(c.vertical);
        slider->SetEndOffset1(c.end1);
        slider->SetSteps(c.steps);
        slider->SetMinScale(c.min);
        slider->SetMaxScale(c.max);
        slider->SetDecimals(c.decimals);
        slider->SetFixedDecimals(c.fixed);
        rig.rig.hub->SetDecimalSetting(c.separator);
        Release(c.at);
        EXPECT_EQ(rig.Next(), c.sent);
        EXPECT_DOUBLE_EQ(slider->RelativePosition(), c.relative);
        EXPECT_DOUBLE_EQ(slider->GetValue(), c.min + (c.max - c.min) * c.relative);
        EXPECT_FALSE(slider->Dragging());
    }
    QTest::mouseClick(slider, Qt::RightButton, {}, Upright(0.8));
    EXPECT_EQ(rig.Next(false), Sent{}) << "the right button does nothing";
}

// Dragged out of the slider sideways, the handle stands at the current value until the
// pointer comes back; along the axis it stops at the ends.
TEST_F(BmpSliderTest, DraggingOutSidewaysPutsTheHandleBackAtTheValue) {
    rig.Connect();
    Release(Upright(0.37));
    ASSERT_EQ(rig.Next(), "#5F35;");
    const QRect atValue = slider->HandleRect();
    EXPECT_EQ(atValue.top(), kZero - static_cast<int>(kSpan * 0.35) - 10);

    QTest::mousePress(slider, Qt::LeftButton, {}, Upright(0.8));
    const struct {
        QPoint to;
        double relative;
    } moves[] = {
        {{-5, Upright(0.8).y()}, 0.35},
        {{20, Upright(0.8).y()}, 0.8},
        {{slider->width() + 3, Upright(0.6).y()}, 0.35},
        {{slider->width(), Upright(0.6).y()}, 0.6},
        {{26, -30}, 1.0},
        {{-5, Upright(0.6).y()}, 0.35},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.to.x());
        QTest::mouseMove(slider, m.to);
        EXPECT_DOUBLE_EQ(slider->RelativePosition(), m.relative);
    }
    EXPECT_EQ(slider->HandleRect(), atValue);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(-5, Upright(0.6).y()));
    EXPECT_EQ(rig.Next(), "#5F35;") << "let go beside it: the value stays";
    EXPECT_EQ(slider->HandleRect(), atValue);
}

// Tab reaches the slider; an arrow key moves the handle one step and letting go sends; a held
// key's repeats move nothing.
TEST_F(BmpSliderTest, ArrowKeysMoveOneStepAndSendOnRelease) {
    rig.Connect();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(slider->hasFocus());
    const struct {
        bool vertical;
        Qt::Key key;
        const char* sent;
        double relative;
    } cases[] = {
        {true, Qt::Key_Up, "#5F5;", 0.05},   {true, Qt::Key_Up, "#5F10;", 0.1},
        {true, Qt::Key_Down, "#5F5;", 0.05}, {true, Qt::Key_Left, "#5F0;", 0},
        {true, Qt::Key_Down, "#5F0;", 0},    {false, Qt::Key_Right, "#5F5;", 0.05},
        {false, Qt::Key_Up, "#5F10;", 0.1},  {false, Qt::Key_Left, "#5F5;", 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        slider->SetVertical(c.vertical);
        SendingRig::Key(slider, QEvent::KeyPress, c.key);
        for (int i = 0; i < 5; ++i) {
            SendingRig::Key(slider, QEvent::KeyRelease, c.key, true);
            SendingRig::Key(slider, QEvent::KeyPress, c.key, true);
        }
        EXPECT_EQ(rig.Next(false), Sent{}) << "nothing before the key comes up";
        EXPECT_NEAR(slider->RelativePosition(), c.relative, 1e-12);
        SendingRig::Key(slider, QEvent::KeyRelease, c.key);
        EXPECT_EQ(rig.Next(), c.sent);
    }
    // From between two steps (the steps changed), one key goes to the next step.
    slider->SetVertical(true);
    Release(Upright(0.37));  // 0.35
    ASSERT_EQ(rig.Next(), "#5F35;");
    slider->SetSteps(4);
    SendingRig::Key(slider, QEvent::KeyPress, Qt::Key_Up);
    SendingRig::Key(slider, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(rig.Next(), "#5F50;");

    // Leaving with the key down sends where the handle went; the key's release lands elsewhere.
    SendingRig::Key(slider, QEvent::KeyPress, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Tab);
    EXPECT_FALSE(slider->hasFocus());
    EXPECT_EQ(rig.Next(), "#5F75;");
    SendingRig::Key(other, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(rig.Next(false), Sent{});
}

// The handle and the bar each with its mark while the mouse is over the slider, by the marked
// pictures rule.
TEST_F(BmpSliderTest, MarkedPicturesWhileTheMouseIsOver) {
    PictureFiles files;
    using S = GXBmpSlider;
    const struct {
        std::vector<const char*> files;  // bar, handle, bar marked, handle marked
        std::vector<int> hover;
    } cases[] = {
        {{"", "", "", ""}, {S::kBar, S::kBarMarked, S::kHandle, S::kHandleMarked}},
        {{"breit.png", "", "", ""}, {S::kBar, S::kHandle}},
        {{"breit.png", "rot.png", "", "blau.png"}, {S::kBar, S::kHandle, S::kHandleMarked}},
    };
    for (const auto& c : cases) {
        for (int n = 1; n <= 4; ++n)
            slider->SetPictureFile(n, c.files[static_cast<std::size_t>(n - 1)], files.Project());
        Hover(*slider, false);
        EXPECT_EQ(Shown(*slider), (std::vector<int>{S::kBar, S::kHandle}));
        Hover(*slider, true);
        EXPECT_EQ(Shown(*slider), c.hover);
        EXPECT_EQ(slider->PicturePlace(S::kHandleMarked), slider->HandleRect().topLeft());
    }
}

// Every key away from its default; the size is never written, and the handle's place not
// either: the copy starts at 0.
TEST(GXBmpSlider, FileSectionRoundTripsEveryKeyInItsOrder) {
    PictureFiles files;
    SendingRig rig;
    ProjectFile fileLoad;
    fileLoad.SetProjectPath(files.Project());
    const FLSet& set = GXBmpSlider::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.rig.Add<GXBmpSlider>("#9");
    a->show();
    a->SetDisabled(true);
    a->SetDenom("Dimmer");
    a->SetShowSource(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetVertical(false);
    const char* names[] = {"breit.png", "rot.png", "gruen.png", "blau.png"};
    for (int n = 1; n <= 4; ++n)
        a->SetPictureFile(n, names[n - 1], files.Project());
    a->SetEndOffset1(3);
    a->SetEndOffset2(-4);
    a->SetAxialOffset(5);
    a->SetSteps(50);
    a->SetMinScale(-10);
    a->SetMaxScale(10.5);
    a->SetDecimals(2);
    a->SetFixedDecimals(true);
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetShowAnim(false);
    QTest::mouseClick(a, Qt::LeftButton, {}, a->rect().center());
    ASSERT_GT(a->RelativePosition(), 0.0);
    EXPECT_EQ(
        testing::SectionKeys(set, *a),
        (std::vector<std::string>{
            "disabled",     "denom",       "source",     "showDenom",  "showSource", "position",
            "orientation",  "fileImage1",  "fileImage2", "fileImage3", "fileImage4", "endOffset1",
            "endOffset2",   "axialOffset", "slideSteps", "minScale",   "maxScale",   "decimal",
            "fixedDecimal", "font",        "frameColor", "framewidth", "showAnim"}));
    auto* b = rig.rig.Add<GXBmpSlider>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(testing::SectionLines(set, *b)[0], "GXBmpSlider");
    EXPECT_EQ(b->geometry(), QRect(30, 40, 406, 206));
    EXPECT_FALSE(b->Vertical());
    EXPECT_EQ(b->RelativePosition(), 0.0);
    EXPECT_EQ(b->ZeroEnd(), 3 + 20 + 3);
    EXPECT_EQ(b->HandleRect(), QRect(3 + 20 + 3 - 20, 3 + 100 + 5 - 10, 40, 20));
}

// Settings a hand-edited file could hold: held to their limits; the slider still lays out,
// paints and sends one command with a finite number.
TEST(GXBmpSlider, HostileFileValuesAreHeldToLimits) {
    const struct {
        std::string entries;
        int steps, decimals, end1, axial;
        double min, max;
    } cases[] = {
        {"slideSteps 0\r\ndecimal 99", 1, 20, 0, 0, 0, 100},
        {"slideSteps -7\r\ndecimal -3\r\nminScale Nan\r\nmaxScale -Inf", 1, 0, 0, 0, 0, 100},
        {"endOffset1 2147483647\r\naxialOffset -2147483648\r\norientation diagonal", 20, 20,
         kMaxSize, -kMaxSize, 0, 100},
        {"minScale -1e308\r\nmaxScale 1e308\r\nslideSteps 2147483647\r\nsize 1 1", 2147483647, 20,
         0, 0, -1e308, 1e308},
    };
    SendingRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXBmpSlider::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        auto* slider = rig.rig.Add<GXBmpSlider>("#7");
        slider->show();
        testing::LoadSection(set, *slider, c.entries);
        EXPECT_EQ(slider->Steps(), c.steps);
        EXPECT_EQ(slider->Decimals(), c.decimals);
        EXPECT_EQ(slider->EndOffset1(), c.end1);
        EXPECT_EQ(slider->AxialOffset(), c.axial);
        EXPECT_EQ(slider->MinScale(), c.min);
        EXPECT_EQ(slider->MaxScale(), c.max);
        EXPECT_TRUE(slider->Vertical());
        EXPECT_EQ(slider->size(), QSize(52, 172));
        rig.Connect();
        QTest::mouseClick(slider, Qt::LeftButton, {}, slider->rect().center());
        EXPECT_TRUE(std::isfinite(slider->GetValue()));
        const Sent sent = rig.Next();
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->rfind("#7F", 0), 0u) << *sent;
        EXPECT_EQ(sent->find(';'), sent->size() - 1) << *sent;
        EXPECT_FALSE(slider->grab().isNull());
        rig.rig.hub->Disconnect();
    }
}

}  // namespace
}  // namespace gaugix
