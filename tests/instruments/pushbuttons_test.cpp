// What the button and the bitmap button share: what each mode sends on the mouse and on the
// keys, the release when the focus leaves with the key down, and the send rule. One typed
// test runs every case on both kinds.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/button/gxbutton.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using testing::SendingRig;
using Sent = std::optional<std::string>;

// Where a kind takes the mouse and the keys, and whether it shows itself pressed.
template <class Kind>
struct PushFace;

template <>
struct PushFace<GXButton> {
    static QWidget* Of(GXButton& button) { return button.Button(); }
    static bool Down(GXButton& button) { return button.Button()->isDown(); }
};

template <>
struct PushFace<GXBmpButton> {
    static QWidget* Of(GXBmpButton& button) { return &button; }
    static bool Down(GXBmpButton& button) { return button.Pressed(); }
};

// A button of the kind on output #7 with a text field beside it, from which Tab leads to it.
template <class Kind>
class PushButtonTest : public ::testing::Test {
  protected:
    PushButtonTest() {
        button = rig.rig.Add<Kind>("#7");
        button->SetFreeText("Licht an");
        button->SetFreeNumber(-2.5);
        rig.rig.hub->SetDecimalSetting(DecimalSetting::Comma);
        button->show();
        other->move(300, 0);
        other->show();
    }

    QWidget* Face() const { return PushFace<Kind>::Of(*button); }
    bool Down() const { return PushFace<Kind>::Down(*button); }
    QPoint Middle() const { return Face()->rect().center(); }
    void TabToButton() {
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
    }

    SendingRig rig;
    Kind* button = nullptr;
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

using PushKinds = ::testing::Types<GXButton, GXBmpButton>;
TYPED_TEST_SUITE(PushButtonTest, PushKinds);

TYPED_TEST(PushButtonTest, TheMouseSendsByMode) {
    using Kind = TypeParam;
    this->rig.Connect();
    const QPoint beside(-30, -30);
    const struct {
        const char* what;
        int mode;
        bool letGoOnIt;
        Sent onPress;
        Sent onRelease;
    } cases[] = {
        {"standard: the click sends 1", Kind::kStandard, true, {}, "#7F1;"},
        {"standard, let go beside it: no click", Kind::kStandard, false, {}, {}},
        {"on/off: 1 down, 0 up", Kind::kOnOff, true, "#7F1;", "#7F0;"},
        {"on/off, let go beside it: still 0", Kind::kOnOff, false, "#7F1;", "#7F0;"},
        {"free text", Kind::kFreeText, true, {}, "#7SLicht an;"},
        {"free number with the sending separator", Kind::kFreeNumber, true, {}, "#7F-2,5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        this->button->SetButtonMode(c.mode);
        QTest::mousePress(this->Face(), Qt::LeftButton, {}, this->Middle());
        EXPECT_TRUE(this->Down());
        EXPECT_EQ(this->rig.Next(c.onPress.has_value()), c.onPress);
        QTest::mouseRelease(this->Face(), Qt::LeftButton, {},
                            c.letGoOnIt ? this->Middle() : beside);
        EXPECT_FALSE(this->Down());
        EXPECT_EQ(this->rig.Next(c.onRelease.has_value()), c.onRelease);
    }
    this->button->SetButtonMode(Kind::kOnOff);
    QTest::mouseClick(this->Face(), Qt::RightButton, {}, this->Middle());
    EXPECT_EQ(this->rig.Next(false), Sent{}) << "the right button does nothing";
}

// The held pointer leaving the button and coming back sends nothing: one F1 when it goes down,
// one F0 when it comes up, wherever that is.
TYPED_TEST(PushButtonTest, ThePointerWanderingWhileHeldSendsNothingMore) {
    this->rig.Connect();
    this->button->SetButtonMode(TypeParam::kOnOff);
    const QPoint beside(-30, -30);
    QTest::mousePress(this->Face(), Qt::LeftButton, {}, this->Middle());
    EXPECT_EQ(this->rig.Next(), "#7F1;");
    for (const QPoint& to : {beside, this->Middle(), beside, this->Middle()}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), this->Face()->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this->Face(), &move);
    }
    EXPECT_EQ(this->rig.Next(false), Sent{}) << "leaving and coming back sends nothing";
    QTest::mouseRelease(this->Face(), Qt::LeftButton, {}, this->Middle());
    EXPECT_EQ(this->rig.Next(), "#7F0;");
    EXPECT_EQ(this->rig.Next(false), Sent{});
}

// Tab reaches the button; the key going down presses it, coming up releases and clicks it. A
// held key's repeats (the keyboard sends them as release and press pairs) change nothing.
TYPED_TEST(PushButtonTest, KeysPressAndReleaseOnceHoweverLongTheyAreHeld) {
    using Kind = TypeParam;
    this->rig.Connect();
    const struct {
        int mode;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Sent onPress;
        Sent onRelease;
    } cases[] = {
        {Kind::kOnOff, Qt::Key_Space, Qt::NoModifier, "#7F1;", "#7F0;"},
        {Kind::kOnOff, Qt::Key_Return, Qt::NoModifier, "#7F1;", "#7F0;"},
        {Kind::kOnOff, Qt::Key_Enter, Qt::KeypadModifier, "#7F1;", "#7F0;"},
        {Kind::kStandard, Qt::Key_Space, Qt::NoModifier, {}, "#7F1;"},
        {Kind::kStandard, Qt::Key_Return, Qt::NoModifier, {}, "#7F1;"},
        {Kind::kFreeText, Qt::Key_Space, Qt::NoModifier, {}, "#7SLicht an;"},
        {Kind::kFreeText, Qt::Key_Return, Qt::NoModifier, {}, "#7SLicht an;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.onRelease) + " key " + std::to_string(c.key));
        this->button->SetButtonMode(c.mode);
        this->TabToButton();
        ASSERT_TRUE(this->Face()->hasFocus());
        SendingRig::Key(this->Face(), QEvent::KeyPress, c.key, false, c.modifiers);
        EXPECT_TRUE(this->Down());
        EXPECT_EQ(this->rig.Next(c.onPress.has_value()), c.onPress);
        for (int i = 0; i < 5; ++i) {
            SendingRig::Key(this->Face(), QEvent::KeyRelease, c.key, true, c.modifiers);
            SendingRig::Key(this->Face(), QEvent::KeyPress, c.key, true, c.modifiers);
        }
        EXPECT_EQ(this->rig.Next(false), Sent{}) << "repeats send nothing";
        SendingRig::Key(this->Face(), QEvent::KeyRelease, c.key, false, c.modifiers);
        EXPECT_FALSE(this->Down());
        EXPECT_EQ(this->rig.Next(c.onRelease.has_value()), c.onRelease);
    }
}

// The press gets its release when the focus leaves while the key is still down; the key's
// release then lands elsewhere and sends nothing.
TYPED_TEST(PushButtonTest, LeavingWithTheKeyDownReleasesTheButton) {
    this->rig.Connect();
    this->button->SetButtonMode(TypeParam::kOnOff);
    this->TabToButton();
    SendingRig::Key(this->Face(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(this->rig.Next(), "#7F1;");
    QTest::keyClick(this->Face(), Qt::Key_Tab);
    EXPECT_TRUE(this->other->hasFocus());
    EXPECT_EQ(this->rig.Next(), "#7F0;");
    EXPECT_FALSE(this->Down());
    SendingRig::Key(this->other, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(this->rig.Next(false), Sent{});
}

// Green when a port takes the command, red when the output is no single channel, yellow
// while disconnected; only the first sends, and nothing is kept back for a later connect.
TYPED_TEST(PushButtonTest, TheSendRuleShowsItsOutcome) {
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
        this->rig.rig.hub->Disconnect();
        this->button->SetSource(c.source);
        if (c.connected) this->rig.Connect();
        QTest::mouseClick(this->Face(), Qt::LeftButton, {}, this->Middle());
        EXPECT_EQ(SendingRig::LastAnimation(*this->button), static_cast<int>(c.shown));
        if (!c.connected) this->rig.Connect();
        EXPECT_EQ(this->rig.Next(c.sent.has_value()), c.sent);
    }
}

}  // namespace
}  // namespace gaugix
