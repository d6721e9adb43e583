// The bitmap button: which picture shows when, its file section and hostile file values (what
// it sends is tried in pushbuttons_test beside the button).
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/bmpshared/bmptesting.h"
#include "instruments/framework/commandtext.h"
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

// A shown bitmap button on output #7.
class BmpButtonTest : public ::testing::Test {
  protected:
    // Each test gets its own button on output "#7", shown so that hover, mouse and grab events
    // reach a painted widget.
    BmpButtonTest() {
        button = rig.rig.Add<GXBmpButton>("#7");
        button->show();
    }

    // The centre in the button's own coordinates. It is used both to press the button and to
    // sample the colour.
    QPoint Middle() const { return button->rect().center(); }

    SendingRig rig;
    GXBmpButton* button = nullptr;
};

// Which picture shows in each state, by the files set: with a custom up picture, only custom
// pictures appear. Checked by what is shown and by the colour in the middle.
TEST_F(BmpButtonTest, PicturesByStateAndTheMarkedPicturesRule) {
    // rot, gruen and blau are solid red, green and blue files, so a custom picture can be told
    // apart by its colour alone.
    PictureFiles files;  // rot: up, gruen: down, blau: over
    const char* names[] = {"rot.png", "gruen.png", "blau.png"};
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // These line up with names and colours by picture number minus one: index 0 is up, 1 is down,
    // 2 is over.
    const BuiltInPicture builtIns[] = {BuiltInPicture::ButtonUp, BuiltInPicture::ButtonDown,
                                       BuiltInPicture::ButtonOver};
    using B = GXBmpButton;
    // Each case gives the picture expected in each of the four states. Once the up picture is
    // custom, a state whose own picture is still built-in falls back to up. For example, {true,
    // false, false} shows up everywhere, and {true, false, true} shows over when hovered even
    // while pressed.
    const struct {
        std::vector<bool> custom;  // up, down, over
        int idle, hover, pressed, pressedHover;
    } cases[] = {
        {{false, false, false}, B::kUp, B::kOver, B::kDown, B::kDown},
        {{true, false, false}, B::kUp, B::kUp, B::kUp, B::kUp},
        {{true, true, false}, B::kUp, B::kUp, B::kDown, B::kDown},
        {{true, false, true}, B::kUp, B::kOver, B::kUp, B::kOver},
        {{false, true, false}, B::kUp, B::kOver, B::kDown, B::kDown},
    };
    // The name is hidden for every case, so the colour read in the middle is expected to come from
    // the picture alone.
    button->SetShowDenom(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.custom));
        // Picture numbers run 1 to 3. An empty name leaves that picture built-in, so every case
        // starts from its own set of files.
        for (int n = 1; n <= 3; ++n) {
            button->SetPictureFile(n, c.custom[n - 1] ? names[n - 1] : "", files.Project());
        }
        // Drives one state, checks that exactly one picture is shown, and checks its colour.
        // Release and leave come at the end, so the next call starts from idle.
        const auto expect = [&](bool hover, bool pressed, int picture) {
            SCOPED_TRACE(std::string(hover ? "hover " : "") + (pressed ? "pressed" : ""));
            Hover(*button, hover);
            if (pressed) QTest::mousePress(button, Qt::LeftButton, {}, Middle());
            EXPECT_EQ(Shown(*button), std::vector<int>{picture});
            // PicturePlace is where the picture sits inside the button. Subtracting it turns the
            // middle of the button into a point on the built-in image drawn at ratio 1.
            const QPoint inside = Middle() - button->PicturePlace(picture);
            const QColor expected =
                c.custom[picture - 1] ? colours[picture - 1]
                                      : DrawBuiltIn(builtIns[picture - 1], 1.0).pixelColor(inside);
            EXPECT_EQ(ColourAt(*button, Middle()), expected);
            if (pressed) QTest::mouseRelease(button, Qt::LeftButton, {}, Middle());
            Hover(*button, false);
        };
        expect(false, false, c.idle);
        expect(true, false, c.hover);
        expect(false, true, c.pressed);
        expect(true, true, c.pressedHover);
    }
    // An up picture whose file cannot be read is still the built-in one, and so is the set.
    button->SetPictureFile(B::kUp, "fehlt.png", files.Project());
    for (int n = B::kDown; n <= B::kOver; ++n)
        button->SetPictureFile(n, "", files.Project());
    Hover(*button, true);
    EXPECT_EQ(Shown(*button), std::vector<int>{B::kOver});
    Hover(*button, false);
}

// Every key away from its default, pictures beside the project; the free text only in its
// mode, the free number only in its own, the size never.
TEST(GXBmpButton, FileSectionRoundTripsEveryKeyInItsOrder) {
    PictureFiles files;
    testing::InstrumentRig rig;
    // The project path makes the picture files beside the project load by their bare names.
    ProjectFile fileLoad;
    fileLoad.SetProjectPath(files.Project());
    const FLSet& set = GXBmpButton::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXBmpButton>("#9");
    a->SetDisabled(true);
    a->SetDenom("Hupe");
    a->SetShowDenom(false);
    a->SetShowSource(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    // In free-text mode only freeText is written. The free number set next stays out of the keys
    // until the mode sends it.
    a->SetButtonMode(GXBmpButton::kFreeText);
    a->SetFreeText("Tür \"auf\"");
    a->SetFreeNumber(12.75);
    a->SetPictureFile(GXBmpButton::kUp, "breit.png", files.Project());
    a->SetPictureFile(GXBmpButton::kDown, "gruen.png", files.Project());
    a->SetPictureFile(GXBmpButton::kOver, "blau.png", files.Project());
    a->SetFont({"Serif", 11, 0x00102030, true});
    a->SetFrameColor(0x000D0E0F);
    a->SetFrameWidth(3);
    a->SetShowAnim(false);
    // The keys come in this order. There is no freeNumber in this mode and no size key.
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "mode", "freeText", "fileImageUp",
                                        "fileImageDown", "fileImageOver", "font", "frameColor",
                                        "framewidth", "showAnim"}));
    auto* b = rig.Add<GXBmpButton>();
    // a is written out as its section and read back into the fresh b. Equal lines afterwards mean
    // nothing was lost.
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->FreeText(), "Tür \"auf\"");
    // The position comes from the file. The size 406x206 is breit.png, 400x200, plus twice the
    // frame width of 3, because the size is never stored.
    EXPECT_EQ(b->geometry(), QRect(30, 40, 406, 206)) << "the size of breit.png";
    EXPECT_EQ(b->PictureFile(GXBmpButton::kOver), "blau.png");
    EXPECT_TRUE(b->Picture(GXBmpButton::kOver).Custom());
    // The name is hidden and the output is shown, so the caption is only the arrow and a's output
    // "#9".
    EXPECT_EQ(b->CaptionText(), "=>#9");
    EXPECT_TRUE(b->Font().bold);

    // The keys are read again on each call, because they change with the mode set just before.
    const auto has = [&](const char* key) {
        const std::vector<std::string> keys = testing::SectionKeys(set, *a);
        return std::count(keys.begin(), keys.end(), key) > 0;
    };
    const struct {
        int mode;
        bool text;
        bool number;
    } modes[] = {{GXBmpButton::kFreeNumber, false, true},
                 {GXBmpButton::kOnOff, false, false},
                 {GXBmpButton::kStandard, false, false}};
    for (const auto& m : modes) {
        a->SetButtonMode(m.mode);
        EXPECT_EQ(has("freeText"), m.text) << m.mode;
        EXPECT_EQ(has("freeNumber"), m.number) << m.mode;
        EXPECT_FALSE(has("size"));
    }
    // Back to free-number mode, so freeNumber is written and 12.75 reaches b.
    a->SetButtonMode(GXBmpButton::kFreeNumber);
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(b->FreeNumber(), 12.75);
}

// File values a hand-edited file could hold: the button keeps only what can be sent as one
// command, ignores a size, and still paints and sends.
TEST(GXBmpButton, HostileFileValuesAreCutOrIgnored) {
    const std::string longText(100000, 'x');
    // Each entry block is in file syntax with CRLF line ends. The expectations are the mode, text
    // and number the button holds after loading. The text is cut at the first ';' or at
    // kMaxCommandText. The unknown mode "Blinker" gives Standard. A NaN number is ignored, while
    // 1e308 is kept. Size keys and odd picture paths leave the built-in 80x40 main picture.
    const struct {
        std::string entries;
        int mode;
        std::string freeText;
        double freeNumber;
    } cases[] = {
        {"mode freeText\r\nfreeText \"an;#7F0;\"", GXBmpButton::kFreeText, "an", 1},
        {"mode freeText\r\nfreeText \"" + longText + "\"", GXBmpButton::kFreeText,
         std::string(kMaxCommandText, 'x'), 1},
        {"mode Blinker\r\nfreeNumber Nan\r\nsize 500 500", GXBmpButton::kStandard, "", 1},
        {"mode freeNumber\r\nfreeNumber 1e308\r\nframewidth -9", GXBmpButton::kFreeNumber, "",
         1e308},
        {"fileImageUp \"/\"\r\nfileImageDown \"" + longText + "\"\r\nfileImageOver \"\\\\x\\y\"",
         GXBmpButton::kStandard, "", 1},
    };
    testing::SendingRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXBmpButton::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.substr(0, 60));
        auto* button = rig.rig.Add<GXBmpButton>("#7");
        // Set before loading, so an ignored freeNumber entry shows up as 1.
        button->SetFreeNumber(1);
        button->show();
        testing::LoadSection(set, *button, c.entries);
        EXPECT_EQ(button->ButtonMode(), c.mode);
        EXPECT_EQ(button->FreeText(), c.freeText);
        EXPECT_EQ(button->FreeNumber(), c.freeNumber);
        // Whatever frame width the file gives, the rest of the size is still the built-in main
        // picture.
        EXPECT_EQ(button->size() - QSize(2, 2) * button->FrameWidth(), QSize(80, 40));
        rig.Connect();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        const Sent sent = rig.Next();
        ASSERT_TRUE(sent.has_value());
        EXPECT_LE(sent->size(), kMaxCommandLength);
        // The first ';' is the last character, so the command carries no other ';' before its end.
        EXPECT_EQ(sent->find(';'), sent->size() - 1) << *sent;
        EXPECT_FALSE(button->grab().isNull());
        // Each case connects afresh, and its button stays in the rig beside the earlier ones.
        rig.rig.hub->Disconnect();
    }
}

}  // namespace
}  // namespace gaugix
