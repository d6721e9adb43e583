// The string sender: Enter and the send button send the text as typed, a held Enter sends
// once, the field refuses what would break the command, the send rule, caption and layout,
// its file section and hostile file values.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "instruments/framework/commandtext.h"
#include "instruments/stringsend/gxstringsend.h"
#include "instruments/stringsend/stringsendproperties.h"
#include "project/projectfile.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using testing::SendingRig;
using Sent = std::optional<std::string>;

class StringSendTest : public ::testing::Test {
  protected:
    StringSendTest() {
        sender = rig.rig.Add<GXStringSend>("#5");
        sender->show();
        other->move(300, 0);
        other->show();
    }

    QLineEdit* Field() const { return sender->EditField(); }
    void Type(const QString& text) {
        Field()->clear();
        QTest::keyClicks(Field(), text);
    }

    SendingRig rig;
    GXStringSend* sender = nullptr;
    QLineEdit* other = new QLineEdit(&rig.rig.sheet);
};

// Tab reaches the field; Enter sends and is swallowed, a held Enter sends once, and the send
// button sends the same.
TEST_F(StringSendTest, EnterAndTheButtonSendTheTextAsTyped) {
    rig.Connect();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(Field()->hasFocus());
    const struct {
        const char* typed;
        Qt::Key key;  // Qt::Key_unknown: the send button
        const char* sent;
    } cases[] = {
        {"Test12", Qt::Key_Return, "#5STest12;"},
        {"  zwei  Leer ", Qt::Key_Enter, "#5S  zwei  Leer ;"},
        {"a\\nb/c", Qt::Key_unknown, "#5Sa\\nb/c;"},
        {"", Qt::Key_Return, "#5S;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        if (c.key == Qt::Key_unknown) {
            QTest::mouseClick(sender->SendButton(), Qt::LeftButton);
        } else {
            SendingRig::Key(Field(), QEvent::KeyPress, c.key);
            for (int i = 0; i < 5; ++i)
                SendingRig::Key(Field(), QEvent::KeyPress, c.key, true);
            SendingRig::Key(Field(), QEvent::KeyRelease, c.key);
        }
        EXPECT_EQ(rig.Next(), c.sent);
        EXPECT_EQ(rig.Next(false), Sent{}) << "once";
        EXPECT_EQ(Field()->text(), c.typed) << "the field keeps the text";
    }
}

// ";" ends a command at the device and "#" starts a new one: typed, they do not go in, a paste
// holding them is refused whole, and the text stops where the command would grow too long.
TEST_F(StringSendTest, TheFieldRefusesWhatWouldBreakTheCommand) {
    rig.Connect();
    Type("an;#7F1;aus");
    EXPECT_EQ(Field()->text(), "an7F1aus");
    QApplication::clipboard()->setText("x;#7F0");
    Field()->selectAll();
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), "an7F1aus");
    Type(QString(kMaxCommandText + 20, u'y'));
    EXPECT_EQ(Field()->text().size(), static_cast<qsizetype>(kMaxCommandText));
    rig.rig.hub->Disconnect();
    sender->SetSource("#999");
    rig.Connect();
    QTest::keyClick(Field(), Qt::Key_Return);
    const Sent sent = rig.Next();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->size(), kMaxCommandLength) << "the widest channel still fits";
}

// Green when a port takes it, red when the output is no single channel, yellow while
// disconnected; nothing is kept back for a later connect.
TEST_F(StringSendTest, TheSendRuleShowsItsOutcome) {
    Type("Test12");
    const struct {
        const char* source;
        bool connected;
        SendResult shown;
        Sent sent;
    } cases[] = {
        {"#5", true, SendResult::Accepted, "#5STest12;"},
        {"#5+1", true, SendResult::Invalid, {}},
        {"#5", false, SendResult::NotAccepted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        rig.rig.hub->Disconnect();
        sender->SetSource(c.source);
        if (c.connected) rig.Connect();
        EXPECT_EQ(sender->Send(), c.shown);
        EXPECT_EQ(SendingRig::LastAnimation(*sender), static_cast<int>(c.shown));
        if (!c.connected) rig.Connect();
        EXPECT_EQ(rig.Next(c.sent.has_value()), c.sent);
    }
}

// The caption takes its line above the dark field; the field holds the edit field and the
// square send button.
TEST(GXStringSend, CaptionAndLayout) {
    const struct {
        bool name;
        bool source;
        const char* denom;
        const char* caption;
    } cases[] = {
        {true, true, "Anzeige", "Anzeige => #5"},
        {true, false, "Anzeige", "Anzeige "},
        {false, true, "Anzeige", "=> #5"},
        {true, false, "", ""},
        {false, false, "Anzeige", ""},
    };
    testing::InstrumentRig rig;
    auto* sender = rig.Add<GXStringSend>("#5");
    sender->resize(200, 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        sender->SetDenom(c.denom);
        sender->SetShowName(c.name);
        sender->SetShowSource(c.source);
        EXPECT_EQ(sender->CaptionText(), c.caption);
        const int caption = sender->CaptionHeight();
        EXPECT_EQ(caption > 0, c.name || c.source);
        const int top = caption == 0 ? 6 : 6 + caption + 5;
        const QRect field(6, top, 188, 60 - top - 6);
        EXPECT_EQ(sender->FieldRect(), field);
        EXPECT_EQ(sender->EditField()->geometry(),
                  QRect(7, top + 1, 188 - field.height() - 1, field.height() - 2));
        EXPECT_EQ(sender->SendButton()->geometry(), QRect(6 + 188 - field.height() - 1, top - 1,
                                                          field.height() + 2, field.height() + 2));
    }
}

// Every key away from its default, saved in the written order and read into a new sender.
TEST(GXStringSend, FileSectionRoundTripsEveryKeyInItsOrder) {
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXStringSend::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXStringSend>("#9");
    a->SetDisabled(true);
    a->SetDenom("Text");
    a->SetShowName(true);
    a->SetShowSource(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSizeX(250);
    a->SetSizeY(70);
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetBackColor(0x00010203);
    a->SetEditBackColor(0x00040506);
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetEditText("Grüße \"alle\"");
    a->SetShowAnim(false);
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showName", "showSource",
                                        "position", "size", "font", "bckGndColor", "editBackColor",
                                        "frameColor", "framewidth", "edittext", "showAnim"}));
    auto* b = rig.Add<GXStringSend>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->EditField()->text(), "Grüße \"alle\"");
    EXPECT_EQ(b->EditBackColor(), 0x00040506u);
    EXPECT_EQ(b->EditField()->palette().color(QPalette::Base), QColor(0x06, 0x05, 0x04));
    EXPECT_EQ(b->geometry(), QRect(30, 40, 250, 70));
}

// A text a file could hold is cut before its first ";" or "#" and to what fits one command;
// bytes that are no character become replacement characters, which count with their size.
TEST(GXStringSend, FileTextIsCutToWhatCanBeSent) {
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "ä";
        return text;
    }();
    const struct {
        std::string value;
        std::string kept;
    } cases[] = {
        {"Test12", "Test12"},
        {"an;#5F1;", "an"},
        {"#5F1", ""},
        {"a#b;c", "a"},
        {std::string(100000, 'z'), std::string(kMaxCommandText, 'z')},
        {umlauts, umlauts.substr(0, kMaxCommandText - 1)},
        {"x\xC3y", "x\xEF\xBF\xBDy"},
        {std::string(300, '\xFF'), std::string(kMaxCommandText / 3 * 3, 'r')},
    };
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXStringSend::AddFileSet(fileLoad, [] { return nullptr; });
    auto* sender = rig.Add<GXStringSend>("#5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 40));
        sender->SetEditText("alt");
        testing::LoadSection(set, *sender, "edittext \"" + c.value + "\"\r\n");
        if (c.kept.starts_with('r')) {
            EXPECT_EQ(sender->EditText().size(), c.kept.size()) << "replacement characters";
        } else {
            EXPECT_EQ(sender->EditText(), c.kept);
        }
        EXPECT_LE(sender->EditText().size(), kMaxCommandText);
    }
}

}  // namespace
}  // namespace gaugix
