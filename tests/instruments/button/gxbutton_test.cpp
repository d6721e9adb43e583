// The button: what each mode sends on the mouse and on the keys, the send rule, its caption,
// its file section and settings no file should hold.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "instruments/button/buttonproperties.h"
#include "instruments/framework/commandtext.h"
#include "project/projectfile.h"
#include "instruments/button/gxbutton.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using testing::SendingRig;
using Sent = std::optional<std::string>;

// A button on output #7 with a text field beside it, from which Tab leads to the button.
class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        button = rig.rig.Add<GXButton>("#7");
        button->SetFreeText("Licht an");
        button->SetFreeNumber(-2.5);
        rig.rig.hub->SetDecimalSetting(DecimalSetting::Comma);
        button->show();
        other->move(300, 0);
        other->show();
    }

    QPushButton* Face() const { return button->Button(); }
    void TabToButton() {
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
    }

    SendingRig rig;
    GXButton* button = nullptr;
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

TEST_F(ButtonTest, TheMouseSendsByMode) {
    rig.Connect();
    const QPoint beside(-30, -30);
    const struct {
        const char* what;
        int mode;
        bool letGoOnIt;
        Sent onPress;
        Sent onRelease;
    } cases[] = {
        {"standard: the click sends 1", GXButton::kStandard, true, {}, "#7F1;"},
        {"standard, let go beside it: no click", GXButton::kStandard, false, {}, {}},
        {"on/off: 1 down, 0 up", GXButton::kOnOff, true, "#7F1;", "#7F0;"},
        {"on/off, let go beside it: still 0", GXButton::kOnOff, false, "#7F1;", "#7F0;"},
        {"free text", GXButton::kFreeText, true, {}, "#7SLicht an;"},
        {"free number with the sending separator", GXButton::kFreeNumber, true, {}, "#7F-2,5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button->SetButtonMode(c.mode);
        const QPoint middle = Face()->rect().center();
        QTest::mousePress(Face(), Qt::LeftButton, {}, middle);
        EXPECT_EQ(rig.Next(c.onPress.has_value()), c.onPress);
        QTest::mouseRelease(Face(), Qt::LeftButton, {}, c.letGoOnIt ? middle : beside);
        EXPECT_EQ(rig.Next(c.onRelease.has_value()), c.onRelease);
        EXPECT_FALSE(Face()->isDown());
    }
    EXPECT_EQ(rig.Next(false), Sent{}) << "nothing more";
}

// Tab reaches the button; the key going down presses it, coming up releases and clicks it. A
// held key's repeats (the keyboard sends them as release and press pairs) change nothing.
TEST_F(ButtonTest, KeysPressAndReleaseOnceHoweverLongTheyAreHeld) {
    rig.Connect();
    const struct {
        int mode;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Sent onPress;
        Sent onRelease;
    } cases[] = {
        {GXButton::kOnOff, Qt::Key_Space, Qt::NoModifier, "#7F1;", "#7F0;"},
        {GXButton::kOnOff, Qt::Key_Return, Qt::NoModifier, "#7F1;", "#7F0;"},
        {GXButton::kOnOff, Qt::Key_Enter, Qt::KeypadModifier, "#7F1;", "#7F0;"},
        {GXButton::kStandard, Qt::Key_Space, Qt::NoModifier, {}, "#7F1;"},
        {GXButton::kFreeText, Qt::Key_Return, Qt::NoModifier, {}, "#7SLicht an;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.onRelease) + " key " + std::to_string(c.key));
        button->SetButtonMode(c.mode);
        TabToButton();
        ASSERT_TRUE(Face()->hasFocus());
        SendingRig::Key(Face(), QEvent::KeyPress, c.key, false, c.modifiers);
        EXPECT_TRUE(Face()->isDown());
        EXPECT_EQ(rig.Next(c.onPress.has_value()), c.onPress);
        for (int i = 0; i < 5; ++i) {
            SendingRig::Key(Face(), QEvent::KeyRelease, c.key, true, c.modifiers);
            SendingRig::Key(Face(), QEvent::KeyPress, c.key, true, c.modifiers);
        }
        EXPECT_EQ(rig.Next(false), Sent{}) << "repeats send nothing";
        SendingRig::Key(Face(), QEvent::KeyRelease, c.key, false, c.modifiers);
        EXPECT_FALSE(Face()->isDown());
        EXPECT_EQ(rig.Next(c.onRelease.has_value()), c.onRelease);
    }
}

// The press gets its release when the focus leaves while the key is still down; the key's
// release then lands elsewhere.
TEST_F(ButtonTest, LeavingWithTheKeyDownReleasesTheButton) {
    rig.Connect();
    button->SetButtonMode(GXButton::kOnOff);
    TabToButton();
    SendingRig::Key(Face(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(rig.Next(), "#7F1;");
    QTest::keyClick(Face(), Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(rig.Next(), "#7F0;");
    EXPECT_FALSE(Face()->isDown());
    SendingRig::Key(other, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(rig.Next(false), Sent{});
}

// Green when a port takes the command, red when the output is no single channel, yellow
// while disconnected; only the first sends, and nothing is kept back for a later connect.
TEST_F(ButtonTest, TheSendRuleShowsItsOutcome) {
    const struct {
        const char* source;
        bool connected;
        SendResult shown;
        Sent sent;
    } cases[] = {
        {"#5", true, SendResult::Accepted, "#5F1;"},
        {"#5+1", true, SendResult::Invalid, {}},
        {"", true, SendResult::Invalid, {}},
        {"#5", false, SendResult::NotAccepted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        rig.rig.hub->Disconnect();
        button->SetSource(c.source);
        if (c.connected) rig.Connect();
        QTest::mouseClick(Face(), Qt::LeftButton);
        EXPECT_EQ(SendingRig::LastAnimation(*button), static_cast<int>(c.shown));
        if (!c.connected) rig.Connect();
        EXPECT_EQ(rig.Next(c.sent.has_value()), c.sent);
    }
}

TEST(GXButton, CaptionShowsNameAndOutputAndTheButtonFillsTheFrame) {
    const struct {
        bool denom;
        bool source;
        const char* name;
        const char* caption;
    } cases[] = {
        {true, true, "Pumpe", "Pumpe =>#5"},
        {true, false, "Pumpe", "Pumpe"},
        {false, true, "Pumpe", "=>#5"},
        {false, false, "Pumpe", ""},
        {true, false, "Licht & Luft", "Licht && Luft"},
    };
    testing::InstrumentRig rig;
    auto* button = rig.Add<GXButton>("#5");
    EXPECT_EQ(button->Button()->text(), "Taster") << "a new button shows its name";
    for (const auto& c : cases) {
        button->SetDenom(c.name);
        button->SetShowDenom(c.denom);
        button->SetShowSource(c.source);
        EXPECT_EQ(button->Button()->text(), c.caption);
    }
    button->resize(120, 60);
    button->SetFrameWidth(4);
    EXPECT_EQ(button->Button()->geometry(), QRect(3, 3, 114, 54));
}

// Every key away from its default, saved in the written order and read into a new button.
TEST(GXButton, FileSectionRoundTripsEveryKeyInItsOrder) {
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXButton::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXButton>("#9");
    a->SetDisabled(true);
    a->SetDenom("Hupe");
    a->SetShowDenom(false);
    a->SetShowSource(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSizeX(150);
    a->SetSizeY(70);
    a->SetButtonMode(GXButton::kFreeText);
    a->SetFreeText("Tür \"auf\"");
    a->SetFreeNumber(12.75);
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetShowAnim(false);
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "size", "mode", "freeText", "freeNumber",
                                        "font", "frameColor", "framewidth", "showAnim"}));
    auto* b = rig.Add<GXButton>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->ButtonMode(), GXButton::kFreeText);
    EXPECT_EQ(b->FreeText(), "Tür \"auf\"");
    EXPECT_EQ(b->FreeNumber(), 12.75);
    EXPECT_EQ(b->geometry(), QRect(30, 40, 150, 70));
    EXPECT_EQ(b->Button()->text(), "=>#9");
    EXPECT_TRUE(b->Font().bold);
}

// File values a hand-edited file could hold: the button keeps only what can be sent as one
// command, and still paints and sends.
TEST(GXButton, HostileFileValuesAreCutOrIgnored) {
    const std::string longText(100000, 'x');
    const struct {
        std::string entries;
        int mode;
        std::string freeText;
        double freeNumber;
    } cases[] = {
        {"mode freeText\r\nfreeText \"an;#7F0;\"", GXButton::kFreeText, "an", 1},
        {"mode freeText\r\nfreeText \"#7F0\"", GXButton::kFreeText, "", 1},
        {"mode freeText\r\nfreeText \"" + longText + "\"", GXButton::kFreeText,
         std::string(kMaxCommandText, 'x'), 1},
        {"mode Blinker\r\nfreeNumber Nan", GXButton::kStandard, "", 1},
        {"mode freeNumber\r\nfreeNumber +Inf", GXButton::kFreeNumber, "", 1},
        {"mode freeNumber\r\nfreeNumber 1e308\r\nframewidth -9", GXButton::kFreeNumber, "", 1e308},
    };
    testing::SendingRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXButton::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.substr(0, 60));
        auto* button = rig.rig.Add<GXButton>("#7");
        button->SetFreeNumber(1);
        button->show();
        testing::LoadSection(set, *button, c.entries);
        EXPECT_EQ(button->ButtonMode(), c.mode);
        EXPECT_EQ(button->FreeText(), c.freeText);
        EXPECT_EQ(button->FreeNumber(), c.freeNumber);
        rig.Connect();
        QTest::mouseClick(button->Button(), Qt::LeftButton);
        const Sent sent = rig.Next();
        ASSERT_TRUE(sent.has_value());
        EXPECT_LE(sent->size(), kMaxCommandLength);
        EXPECT_EQ(sent->find(';'), sent->size() - 1) << *sent;
        EXPECT_EQ(sent->rfind('#'), 0u) << *sent;
        EXPECT_FALSE(button->grab().isNull());
        rig.rig.hub->Disconnect();
    }
}

}  // namespace
}  // namespace gaugix
