// The switch bar: what a click does and sends in each mode, the keys, the number of switches,
// the layout and its turning, the switches' faces, its file section and hostile settings.
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "instruments/switchbar/gxswitch.h"
#include "instruments/switchbar/switchkey.h"
#include "instruments/switchbar/switchproperties.h"
#include "project/projectfile.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

using testing::SendingRig;
using Sent = std::optional<std::string>;

// Scans all kMaxSwitches keys, not only those in use, so a pressed switch hidden beyond the count
// would show up too. Indices come out in ascending order.
std::vector<int> PressedOf(const GXSwitch& bar) {
    std::vector<int> pressed;
    for (int i = 0; i < GXSwitch::kMaxSwitches; ++i) {
        if (bar.SwitchAt(i).Pressed()) pressed.push_back(i);
    }
    return pressed;
}

// Each test gets a bar sending on "#5", sized 400 x 50 and shown, plus a line edit on the same
// sheet that serves as the next control in the Tab order.
class SwitchBarTest : public ::testing::Test {
  protected:
    SwitchBarTest() {
        // Output "#5" is why every expected text in these tests begins with "#5F".
        bar = rig.rig.Add<GXSwitch>("#5");
        bar->resize(400, 50);
        bar->show();
        // Placed right of the bar's 400 pixels, so the two widgets do not overlap and mouse clicks
        // land only on the switches.
        other->move(500, 0);
        other->show();
    }

    SendingRig rig;
    GXSwitch* bar = nullptr;
    // Declared after rig, so the sheet it is parented to already exists when this initializer
    // runs.
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

// Each click in turn, from switch 0 alone pressed (the radio bar as it starts).
TEST_F(SwitchBarTest, AClickSendsByTheMode) {
    // Connected first, so that whatever a click sends reaches the rig and can be read with Next.
    rig.Connect();
    // One click: the switch hit, the text it must send (none if empty), and the switches pressed
    // afterwards.
    struct Click {
        int index;
        Sent sent;
        std::vector<int> pressed;
    };
    // Worked example for the DIP case: the text carries the pressed switches as bits. {0,1} gives
    // 1+2=3, {0,1,2} gives 7, {0,2} gives 5 and {2} gives 4. In the switch panel the text is the
    // index followed by the new state: "#5F21;" presses switch 2. The radio bar sends the index
    // alone, and nothing when the switch clicked is already pressed.
    const struct {
        const char* what;
        int mode;
        int count;
        std::vector<Click> clicks;
    } cases[] = {
        {"radio bar",
         GXSwitch::kXor,
         4,
         {{0, {}, {0}}, {3, "#5F3;", {3}}, {3, {}, {3}}, {1, "#5F1;", {1}}}},
        {"switch panel",
         GXSwitch::kSwitchPanel,
         4,
         {{2, "#5F21;", {0, 2}}, {2, "#5F20;", {0}}, {0, "#5F00;", {}}, {3, "#5F31;", {3}}}},
        {"DIP switch",
         GXSwitch::kDip,
         3,
         {{1, "#5F3;", {0, 1}}, {2, "#5F7;", {0, 1, 2}}, {1, "#5F5;", {0, 2}}, {0, "#5F4;", {2}}}},
        {"DIP switch of one", GXSwitch::kDip, 1, {{0, "#5F0;", {}}, {0, "#5F1;", {0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is set before the mode, and the pressed states are then forced. This way each
        // case starts from switch 0 alone pressed, whatever the previous case left.
        bar->SetSwitchCount(c.count);
        bar->SetSwitchMode(c.mode);
        for (int i = 0; i < GXSwitch::kMaxSwitches; ++i)
            bar->SwitchAt(i).SetPressed(i == 0);
        for (const Click& click : c.clicks) {
            SCOPED_TRACE(click.index);
            QTest::mouseClick(&bar->SwitchAt(click.index), Qt::LeftButton);
            // The flag passed to Next says whether a text is expected. Comparing with the optional
            // also catches a text sent where none should be.
            EXPECT_EQ(rig.Next(click.sent.has_value()), click.sent);
            EXPECT_EQ(PressedOf(*bar), click.pressed);
        }
    }
}

// A press that ends beside the switch is no click.
TEST_F(SwitchBarTest, LettingGoBesideTheSwitchIsNoClick) {
    rig.Connect();
    SwitchKey& second = bar->SwitchAt(1);
    QTest::mousePress(&second, Qt::LeftButton);
    // The release point (-5, -5) lies outside the key's rectangle, so press and release do not
    // make a click. Nothing is sent, and only switch 0 stays pressed, as the fixture started.
    QTest::mouseRelease(&second, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(rig.Next(false), Sent{});
    EXPECT_EQ(PressedOf(*bar), std::vector<int>{0});
}

// Tab walks through the switches in use and on to the next control; Space and Enter toggle
// the focused one once however long they are held.
TEST_F(SwitchBarTest, KeysReachAndToggleTheSwitchesInUse) {
    rig.Connect();
    bar->SetSwitchCount(3);
    bar->SetSwitchMode(GXSwitch::kSwitchPanel);
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    std::vector<QWidget*> reached;
    // The focus widget is read again before each Tab, because the key goes to whatever holds focus
    // now. The fourth Tab lands on the line edit, so switches 3 and up, which are not in use, take
    // no focus.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reached, (std::vector<QWidget*>{&bar->SwitchAt(0), &bar->SwitchAt(1),
                                              &bar->SwitchAt(2), other}));
    // State carries from case to case. Space presses switch 1 ("#5F11;") and Return releases it
    // again ("#5F10;"). The keypad Enter, which needs KeypadModifier, presses switch 2.
    const struct {
        int index;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* sent;
    } cases[] = {
        {1, Qt::Key_Space, Qt::NoModifier, "#5F11;"},
        {1, Qt::Key_Return, Qt::NoModifier, "#5F10;"},
        {2, Qt::Key_Enter, Qt::KeypadModifier, "#5F21;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        SwitchKey* target = &bar->SwitchAt(c.index);
        target->setFocus(Qt::TabFocusReason);
        // Only the first press and the last release go with the flag clear. The five release/press
        // pairs between them are sent with it set, as the repeats of a held key.
        SendingRig::Key(target, QEvent::KeyPress, c.key, false, c.modifiers);
        for (int i = 0; i < 5; ++i) {
            SendingRig::Key(target, QEvent::KeyRelease, c.key, true, c.modifiers);
            SendingRig::Key(target, QEvent::KeyPress, c.key, true, c.modifiers);
        }
        SendingRig::Key(target, QEvent::KeyRelease, c.key, false, c.modifiers);
        EXPECT_EQ(rig.Next(), c.sent);
        // Exactly one text per hold. A second read must find nothing, or the repeats toggled the
        // switch again.
        EXPECT_EQ(rig.Next(false), Sent{}) << "repeats toggle nothing";
    }
}

// An output that is no single channel sends nothing and shows red; the switch still moves.
TEST_F(SwitchBarTest, AnUncompiledOutputSendsNothing) {
    // "#5+1" is an expression, not a single channel, and it is set before Connect. The click still
    // leaves switch 1 alone pressed, but the send animation shows SendResult::Invalid and no text
    // goes out.
    bar->SetSource("#5+1");
    rig.Connect();
    QTest::mouseClick(&bar->SwitchAt(1), Qt::LeftButton);
    EXPECT_EQ(SendingRig::LastAnimation(*bar), static_cast<int>(SendResult::Invalid));
    EXPECT_EQ(rig.Next(false), Sent{});
    EXPECT_EQ(PressedOf(*bar), std::vector<int>{1});
}

// The switches share the area below the caption, the first ones taking the pixels left over;
// the caption adds its height to the instrument, and turning keeps the switches' size.
TEST(GXSwitch, SwitchesShareTheBarAndKeepTheirSizeWhenItTurnsOrGetsACaption) {
    testing::InstrumentRig rig;
    auto* bar = rig.Add<GXSwitch>("#5");
    bar->SetSwitchCount(3);
    bar->SetFrameWidth(4);
    // A frame of 4 on every side leaves 110-8 = 102 by 50-8 = 42 pixels.
    bar->resize(110, 50);    // area 102 x 42: 34 pixels each
    // Changing the count lays the switches out again. 102 = 4*25 + 2, so the first two get 26
    // pixels and the last two 25, which gives x = 4, 30, 56 and 81.
    bar->SetSwitchCount(4);  // 102 = 4 * 25 + 2
    const std::vector<QRect> across = {
        {4, 4, 26, 42}, {30, 4, 26, 42}, {56, 4, 25, 42}, {81, 4, 25, 42}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar->SwitchAt(i).geometry(), across[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(bar->SwitchAt(4).isVisibleTo(bar));

    // Turned, each switch keeps the widest size, 26 x 42, and they stack. The bar becomes 26+8
    // wide and 4*42+8 tall.
    bar->SetVertical(true);
    EXPECT_EQ(bar->size(), QSize(26 + 8, 4 * 42 + 8));
    EXPECT_EQ(bar->SwitchAt(3).geometry(), QRect(4, 4 + 3 * 42, 26, 42));

    // The caption goes above the switches and adds its own height, which must exceed the frame
    // width of 4.
    bar->SetDenom("Lüfter");
    bar->SetShowDenom(true);
    const int caption = bar->CaptionHeight();
    EXPECT_GT(caption, 4);
    EXPECT_EQ(bar->height(), 4 * 42 + 8 + caption);
    EXPECT_EQ(bar->SwitchAt(0).geometry(), QRect(4, 4 + caption, 26, 42));
    // Showing the output only lengthens the caption text, to "Lüfter=#5"; no second line is added.
    bar->SetShowSource(true);
    EXPECT_EQ(bar->CaptionText(), "Lüfter=#5");
    EXPECT_EQ(bar->height(), 4 * 42 + 8 + caption) << "the caption was there already";

    // Back across, the width is 4*26+8 = 112, not the original 110, because every switch keeps the
    // 26 pixels. Hiding both caption parts brings the height back to 50.
    bar->SetVertical(false);
    EXPECT_EQ(bar->size(), QSize(4 * 26 + 8, 42 + 8 + caption));
    bar->SetShowDenom(false);
    bar->SetShowSource(false);
    EXPECT_EQ(bar->height(), 42 + 8);
    EXPECT_EQ(bar->SwitchAt(0).geometry(), QRect(4, 4, 26, 42));
}

// A few pixels that make the looks: the raised face falls from grey 245 to 205 between light
// and dark edges; the pressed face is tinted inside a double border.
TEST(GXSwitch, FacesShowTheSwitchState) {
    // A lone key with index 0 and no parent, sized 40 x 30 and painted through grab.
    SwitchKey face(0, nullptr);
    face.resize(40, 30);
    const auto pixel = [&face](int x, int y) {
        return ToBgr(face.grab().toImage().pixelColor(x, y));
    };
    // Puts the same level in all three bytes, so a grey's value does not depend on the byte order
    // ToBgr uses.
    const auto grey = [](Color level) { return level | level << 8 | level << 16; };
    const struct {
        int x;
        int y;
        Color color;
    } released[] = {
        {5, 0, 0x00FFFFFF}, {0, 5, 0x00FFFFFF}, {39, 5, grey(0xA0)}, {5, 29, grey(0xA0)},
        {5, 1, grey(245)},  {5, 11, grey(221)}, {5, 12, grey(220)},  {5, 28, grey(205)},
    };
    // Released: a white top row and left column, grey 0xA0 at the right column (x=39) and bottom
    // row (y=29), and a face running from 245 at y=1 to 205 at y=28. State() reads 2 while
    // released and 1 once pressed.
    EXPECT_EQ(face.State(), 2);
    for (const auto& p : released)
        EXPECT_EQ(pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    face.SetPressed(true);
    EXPECT_EQ(face.State(), 1);
    // Rows and columns 0, 1, 38 and 39 hit the double border; (5, 5) hits the tinted inside.
    const struct {
        int x;
        int y;
        Color color;
    } pressed[] = {
        {5, 0, 0x00B09C82},  {39, 5, 0x00F5EDE2}, {5, 1, 0x00B8A78F},
        {38, 5, 0x00EBDBC7}, {5, 5, 0x00FAB387},
    };
    for (const auto& p : pressed)
        EXPECT_EQ(pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

// Every key away from its default, saved in the written order and read into a new bar; only
// the captions of the switches in use are written.
TEST(GXSwitch, FileSectionRoundTripsEveryKeyInItsOrder) {
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXSwitch::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXSwitch>("#9");
    a->SetDisabled(true);
    a->SetDenom("Stufe");
    a->SetShowDenom(true);
    a->SetShowSource(true);
    a->SetSwitchMode(GXSwitch::kDip);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSwitchCount(3);
    a->SetCaption(2, "Drei");
    // Index 3 lies beyond the count of 3, so the caption is refused and Caption(3) reads empty.
    a->SetCaption(3, "ignored beyond the count");
    a->SetVertical(true);
    a->SetSizeX(90);
    a->SetSizeY(200);
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetBackColor(0x00010203);
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetShowAnim(false);
    EXPECT_EQ(a->Caption(3), "");
    // Only caption0 to caption2 are written because the count is 3. Position and size are one key
    // each.
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "orientation", "mode", "position", "size", "switchQty",
                                        "caption0", "caption1", "caption2", "font", "bckGndColor",
                                        "frameColor", "framewidth", "showAnim"}));
    auto* b = rig.Add<GXSwitch>();
    testing::CopyThroughSection(set, *a, *b);
    // The second bar writes back exactly the same lines, so reading loses and changes nothing.
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    // The file's 90 x 200 wins over any size the layout of three vertical switches would give.
    EXPECT_EQ(b->geometry(), QRect(30, 40, 90, 200)) << "the file gives the size";
    EXPECT_TRUE(b->Vertical());
    EXPECT_EQ(b->SwitchCount(), 3);
    // "Aus" was never set on the first bar; it reaches the second bar through the written
    // caption0.
    EXPECT_EQ(b->Caption(0), "Aus");
    EXPECT_EQ(b->Caption(2), "Drei");
    // Pressed states are not among the keys; the read bar starts with switch 0 pressed.
    EXPECT_EQ(PressedOf(*b), std::vector<int>{0});
    EXPECT_EQ(b->SwitchAt(2).font().family(), "Serif");
}

// "switchQty" is held to 1..10; a caption beyond the count is not taken.
TEST(GXSwitch, FileSwitchCountIsClampedAndCaptionsBeyondItIgnored) {
    // Out-of-range values are held at 1 or 10, including one too large for an int. "zehn" is no
    // number and ends at 2.
    const struct {
        const char* quantity;
        int count;
    } cases[] = {
        {"0", 1}, {"11", 10}, {"-5", 1}, {"99999999999", 10}, {"7", 7}, {"zehn", 2},
    };
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXSwitch::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        auto* bar = rig.Add<GXSwitch>("#5");
        testing::LoadSection(set, *bar,
                             std::string("switchQty ") + c.quantity +
                                 "\r\ncaption6 \"Sieben\"\r\ncaption9 \"Zehn\"\r\n");
        EXPECT_EQ(bar->SwitchCount(), c.count);
        EXPECT_EQ(bar->Caption(6), c.count > 6 ? "Sieben" : "");
        EXPECT_EQ(bar->Caption(9), c.count > 9 ? "Zehn" : "");
        // The switches shown must match the count, so the hidden ones are really hidden.
        int shown = 0;
        for (int i = 0; i < GXSwitch::kMaxSwitches; ++i)
            shown += bar->SwitchAt(i).isVisibleTo(bar) ? 1 : 0;
        EXPECT_EQ(shown, c.count);
    }
}

// Settings no file should hold: the bar keeps to its limits, lays out and paints.
TEST(GXSwitch, HostileSettingsAreHeldToLimits) {
    // Far longer than kMaxCaption, so loading must cut it.
    const std::string longCaption(100000, 'x');
    const std::string cases[] = {
        "mode Kippschalter\r\norientation schief",
        "switchQty 10\r\ncaption9 \"" + longCaption + "\"",
        "framewidth 2000000000\r\nswitchQty 10",
        "size x=3 y=1\r\nswitchQty 10\r\norientation vert",
        "size x=0 y=0\r\nshowDenom 1\r\nfont name=\"x\" size=2000000000",
    };
    testing::InstrumentRig rig;
    // The sheet is shown so that layout and painting really run for each hostile bar.
    rig.sheet.show();
    ProjectFile fileLoad;
    const FLSet& set = GXSwitch::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& entries : cases) {
        SCOPED_TRACE(entries.substr(0, 60));
        auto* bar = rig.Add<GXSwitch>("#5");
        bar->show();
        testing::LoadSection(set, *bar, entries);
        EXPECT_GE(bar->SwitchMode(), GXSwitch::kXor);
        EXPECT_LE(bar->SwitchMode(), GXSwitch::kDip);
        EXPECT_LE(bar->Caption(9).size(), static_cast<std::size_t>(GXSwitch::kMaxCaption));
        for (int i = 0; i < bar->SwitchCount(); ++i) {
            const QRect face = bar->SwitchAt(i).geometry();
            // A frame or size too large for the bar may shrink a face to nothing, but it must
            // never push one outside the bar.
            EXPECT_TRUE(face.isEmpty() || bar->rect().contains(face)) << i;
        }
        // Every switch in use is clicked through the code path without a connected rig, and grab
        // forces a paint with the loaded settings.
        for (int i = 0; i < bar->SwitchCount(); ++i)
            bar->SwitchClicked(i);
        (void)bar->grab();
    }
}

}  // namespace
}  // namespace gaugix
