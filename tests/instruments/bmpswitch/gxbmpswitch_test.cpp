// The bitmap switch: what a click sends in each mode, the keys, which pictures show, its file
// section and hostile file values.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "instruments/bmpshared/bmptesting.h"
#include "instruments/bmpswitch/gxbmpswitch.h"
#include "project/projectfile.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using testing::ColourAt;
using testing::Hover;
using testing::PictureFiles;
using testing::SendingRig;
using testing::Shown;
using Sent = std::optional<std::string>;

// Each test gets a switch named "#5", added to the rig and shown, and a line edit moved to x 300
// beside it, so focus has a place to start from and a place to go to.
class BmpSwitchTest : public ::testing::Test {
  protected:
    BmpSwitchTest() {
        bmpSwitch = rig.rig.Add<GXBmpSwitch>("#5");
        bmpSwitch->show();
        other->move(300, 0);
        other->show();
    }

    // Middle is the centre of the switch's own rect, in its own coordinates: a point that is
    // always inside it, whatever its size.
    QPoint Middle() const { return bmpSwitch->rect().center(); }

    SendingRig rig;
    GXBmpSwitch* bmpSwitch = nullptr;
    // The line edit has the rig's sheet as its Qt parent, so the sheet deletes it; the fixture
    // only keeps the pointer.
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

// Two clicks from position 0: on, then off; the digit goes after the text or the number.
TEST_F(BmpSwitchTest, AClickTogglesAndSendsThePositionByMode) {
    // Connect first: every command checked with rig.Next below comes over this connection.
    rig.Connect();
    const struct {
        int mode;
        const char* freeText;
        double freeNumber;
        DecimalSetting separator;
        const char* on;
        const char* off;
    } cases[] = {
        {GXBmpSwitch::kStandard, "", 0, DecimalSetting::Point, "#5F1;", "#5F0;"},
        {GXBmpSwitch::kFreeText, "Licht", 0, DecimalSetting::Point, "#5SLicht1;", "#5SLicht0;"},
        {GXBmpSwitch::kFreeNumber, "", 12, DecimalSetting::Point, "#5F121;", "#5F120;"},
        {GXBmpSwitch::kFreeNumber, "", -2.5, DecimalSetting::Comma, "#5F-2,51;", "#5F-2,50;"},
    };
    // The cases run one after another on the same switch. The ASSERT holds because each case's two
    // clicks bring the position back to 0. Worked example: free number −2.5 with the comma
    // separator is written "-2,5", and the position digit follows, giving "#5F-2,51;" and then
    // "#5F-2,50;".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        bmpSwitch->SetSwitchMode(c.mode);
        bmpSwitch->SetFreeText(c.freeText);
        bmpSwitch->SetFreeNumber(c.freeNumber);
        // The separator is a hub setting, not a switch setting; it changes only how the free
        // number is written.
        rig.rig.hub->SetDecimalSetting(c.separator);
        ASSERT_EQ(bmpSwitch->Position(), 0);
        QTest::mouseClick(bmpSwitch, Qt::LeftButton, {}, Middle());
        EXPECT_EQ(bmpSwitch->Position(), 1);
        EXPECT_EQ(rig.Next(), c.on);
        QTest::mouseClick(bmpSwitch, Qt::LeftButton, {}, Middle());
        EXPECT_EQ(bmpSwitch->Position(), 0);
        EXPECT_EQ(rig.Next(), c.off);
    }
    // Letting go beside it, or another button, is no click.
    QTest::mousePress(bmpSwitch, Qt::LeftButton, {}, Middle());
    // Pressed inside but let go at (−5, −5), outside the switch: this is no click, and neither is
    // the right-button click after it, so the position stays 0 and nothing is sent.
    QTest::mouseRelease(bmpSwitch, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(bmpSwitch, Qt::RightButton, {}, Middle());
    EXPECT_EQ(bmpSwitch->Position(), 0);
    EXPECT_EQ(rig.Next(false), Sent{});
}

// Tab reaches the switch; Space and Enter toggle it once however long they are held.
TEST_F(BmpSwitchTest, KeysToggleOncePerPress) {
    rig.Connect();
    other->setFocus();
    // Tab from the line edit must land on the switch; the ASSERT stops the test if the switch does
    // not take Tab focus.
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(bmpSwitch->hasFocus());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* sent;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, "#5F1;"},
        {Qt::Key_Return, Qt::NoModifier, "#5F0;"},
        {Qt::Key_Enter, Qt::KeypadModifier, "#5F1;"},
    };
    // The three keys act on the same switch one after another, so the expected digit alternates:
    // 1, 0, 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        // One real press, then five release/press pairs sent with the repeat flag, then one real
        // release: only the real press and release may toggle.
        SendingRig::Key(bmpSwitch, QEvent::KeyPress, c.key, false, c.modifiers);
        for (int i = 0; i < 5; ++i) {
            SendingRig::Key(bmpSwitch, QEvent::KeyRelease, c.key, true, c.modifiers);
            SendingRig::Key(bmpSwitch, QEvent::KeyPress, c.key, true, c.modifiers);
        }
        SendingRig::Key(bmpSwitch, QEvent::KeyRelease, c.key, false, c.modifiers);
        EXPECT_EQ(rig.Next(), c.sent);
        // A second Next must find nothing: the whole held key sent exactly one command.
        EXPECT_EQ(rig.Next(false), Sent{}) << "repeats toggle nothing";
    }
}

// The position's picture, with its marked picture over it while the mouse is there, if that
// is in use: always with the built-in position 0 picture, only from its own file otherwise.
TEST_F(BmpSwitchTest, PicturesByPositionHoverAndTheMarkedPicturesRule) {
    // The colour checks at the end rely on these files: rot.png shows red, gruen.png green and
    // blau.png blue at the point tested.
    PictureFiles files;
    using S = GXBmpSwitch;
    const struct {
        const char* what;
        std::vector<const char*> files;  // position 0, 1, 0 marked, 1 marked
        std::vector<int> off, offHover, on, onHover;
    } cases[] = {
        {"built-in",
         {"", "", "", ""},
         {S::kOff},
         {S::kOff, S::kOffMarked},
         {S::kOn},
         {S::kOn, S::kOnMarked}},
        {"own position 0 only", {"rot.png", "", "", ""}, {S::kOff}, {S::kOff}, {S::kOn}, {S::kOn}},
        {"own pictures, one marked",
         {"rot.png", "gruen.png", "", "blau.png"},
         {S::kOff},
         {S::kOff},
         {S::kOn},
         {S::kOn, S::kOnMarked}},
        {"own position 1 only",
         {"", "gruen.png", "", ""},
         {S::kOff},
         {S::kOff, S::kOffMarked},
         {S::kOn},
         {S::kOn, S::kOnMarked}},
    };
    // Worked through the rule. "own position 0 only" has a custom position 0 picture and no marked
    // files, so hovering marks nothing. "own position 1 only" keeps the built-in position 0
    // picture, so both positions get their marked picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The four file slots are, in order: position 0, position 1, position 0 marked and
        // position 1 marked.
        for (int n = 1; n <= 4; ++n)
            bmpSwitch->SetPictureFile(n, c.files[static_cast<std::size_t>(n - 1)], files.Project());
        Hover(*bmpSwitch, false);
        EXPECT_EQ(Shown(*bmpSwitch), c.off);
        Hover(*bmpSwitch, true);
        EXPECT_EQ(Shown(*bmpSwitch), c.offHover);
        // The hover stays on through Toggle, so the next check is position 1 while hovered. The
        // second Toggle returns the switch to position 0 for the next case.
        bmpSwitch->Toggle();
        EXPECT_EQ(Shown(*bmpSwitch), c.onHover);
        Hover(*bmpSwitch, false);
        EXPECT_EQ(Shown(*bmpSwitch), c.on);
        bmpSwitch->Toggle();
    }
    // What shows: the own picture of each position; the marked one covers it.
    const char* own[] = {"rot.png", "gruen.png", "", "blau.png"};
    for (int n = 1; n <= 4; ++n)
        bmpSwitch->SetPictureFile(n, own[n - 1], files.Project());
    const QPoint inside(10, 10);
    Hover(*bmpSwitch, false);
    EXPECT_EQ(ColourAt(*bmpSwitch, inside), QColor(Qt::red));
    bmpSwitch->Toggle();
    EXPECT_EQ(ColourAt(*bmpSwitch, inside), QColor(Qt::green));
    Hover(*bmpSwitch, true);
    // Hovering at position 1 shows blue, because the marked picture covers green. The toggle back
    // to position 0, still hovered, shows plain red, because that position has no marked picture.
    EXPECT_EQ(ColourAt(*bmpSwitch, inside), QColor(Qt::blue));
    bmpSwitch->Toggle();
    EXPECT_EQ(ColourAt(*bmpSwitch, inside), QColor(Qt::red));
}

// Every key away from its default; the size is never written, and the position not either:
// the copy starts at 0.
TEST(GXBmpSwitch, FileSectionRoundTripsEveryKeyInItsOrder) {
    PictureFiles files;
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    fileLoad.SetProjectPath(files.Project());
    const FLSet& set = GXBmpSwitch::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXBmpSwitch>("#9");
    a->SetDisabled(true);
    a->SetDenom("Lüfter");
    a->SetShowDenom(true);
    a->SetShowSource(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSwitchMode(GXBmpSwitch::kFreeNumber);
    a->SetFreeText("an");
    a->SetFreeNumber(12);
    const char* names[] = {"rot.png", "gruen.png", "blau.png", "breit.png"};
    for (int n = 1; n <= 4; ++n)
        a->SetPictureFile(n, names[n - 1], files.Project());
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetShowAnim(false);
    // Toggle puts a at position 1. The copy still starts at 0, which shows the switch position is
    // not a key. The "position" key holds the place (30, 40) instead.
    a->Toggle();
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "mode", "freeText", "freeNumber", "fileImage1",
                                        "fileImage2", "fileImage3", "fileImage4", "font",
                                        "frameColor", "framewidth", "showAnim"}));
    auto* b = rig.Add<GXBmpSwitch>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(testing::SectionLines(set, *b)[0], "GXBmpSwitch");
    // Size is not a key: b's 46 × 26 comes from b itself, while 30, 40 come from the "position"
    // key.
    EXPECT_EQ(b->geometry(), QRect(30, 40, 46, 26));
    // b was added without a name, yet its caption ends in "#9", so the name travels through the
    // section's "source" key.
    EXPECT_EQ(b->CaptionText(), "Lüfter =>#9");
    EXPECT_EQ(b->Position(), 0);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(b->Picture(n).Custom()) << n;
}

// The free text keeps room for the digit after it: the command stays within what a device
// frames.
TEST(GXBmpSwitch, HostileFileValuesAreCutOrIgnored) {
    // Far longer than kMaxFreeText, so loading must cut it.
    const std::string longText(100000, 'x');
    const struct {
        std::string entries;
        int mode;
        std::string freeText;
    } cases[] = {
        {"mode freeText\r\nfreeText \"an;#7F0;\"", GXBmpSwitch::kFreeText, "an"},
        {"mode freeText\r\nfreeText \"" + longText + "\"", GXBmpSwitch::kFreeText,
         std::string(GXBmpSwitch::kMaxFreeText, 'x')},
        {"mode doubleNotify\r\nfreeNumber Inf\r\nsize 900 900\r\nfileImage1 \"/\"",
         GXBmpSwitch::kStandard, ""},
    };
    testing::SendingRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXBmpSwitch::AddFileSet(fileLoad, [] { return nullptr; });
    // Case one: nothing from the semicolon on is kept, so no second command can ride inside the
    // text. Case three: the unknown mode falls back to standard, Inf becomes 0, and the size and
    // picture entries leave the 52 × 76 size unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.substr(0, 60));
        // Each case loads into a fresh switch with a three-digit name.
        auto* bmpSwitch = rig.rig.Add<GXBmpSwitch>("#999");
        bmpSwitch->show();
        testing::LoadSection(set, *bmpSwitch, c.entries);
        EXPECT_EQ(bmpSwitch->SwitchMode(), c.mode);
        EXPECT_EQ(bmpSwitch->FreeText(), c.freeText);
        EXPECT_EQ(bmpSwitch->FreeNumber(), 0.0);
        EXPECT_EQ(bmpSwitch->size(), QSize(52, 76));
        rig.Connect();
        QTest::mouseClick(bmpSwitch, Qt::LeftButton, {}, bmpSwitch->rect().center());
        const Sent sent = rig.Next();
        ASSERT_TRUE(sent.has_value());
        EXPECT_LE(sent->size(), kMaxCommandLength);
        // The first ';' is the last character, so the click sent one command and no more.
        EXPECT_EQ(sent->find(';'), sent->size() - 1) << *sent;
        // Disconnect pairs with the Connect at the start of each case.
        rig.rig.hub->Disconnect();
    }
}

}  // namespace
}  // namespace gaugix
