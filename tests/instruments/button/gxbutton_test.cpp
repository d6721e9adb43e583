// The button: its caption, its file section and settings no file should hold (what it sends
// is tried in pushbuttons_test beside the bitmap button).
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "instruments/button/buttonproperties.h"
#include "instruments/button/gxbutton.h"
#include "instruments/framework/commandtext.h"
#include "project/projectfile.h"
#include "support/sectiontext.h"
#include "support/sendingrig.h"

namespace gaugix {
namespace {

using Sent = std::optional<std::string>;

TEST(GXButton, CaptionShowsNameAndOutputAndTheButtonFillsTheFrame) {
    // Each case sets all three caption inputs, so no case depends on the one before it; "Licht &
    // Luft" must show as "Licht && Luft" because Qt button text takes a single "&" as a shortcut
    // mark and "&&" as a literal ampersand.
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
    // No SetDenom has run yet, so this is the caption a button starts with.
    EXPECT_EQ(button->Button()->text(), "Taster") << "a new button shows its name";
    for (const auto& c : cases) {
        button->SetDenom(c.name);
        button->SetShowDenom(c.denom);
        button->SetShowSource(c.source);
        EXPECT_EQ(button->Button()->text(), c.caption);
    }
    // A 120 x 60 button with frame width 4 expects the inner button at (3, 3) and 114 x 54: an
    // inset of 3 on every side, since 120 - 2*3 = 114 and 60 - 2*3 = 54.
    button->resize(120, 60);
    button->SetFrameWidth(4);
    EXPECT_EQ(button->Button()->geometry(), QRect(3, 3, 114, 54));
}

// Every key away from its default, saved in the written order and read into a new button.
TEST(GXButton, FileSectionRoundTripsEveryKeyInItsOrder) {
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    // The callback given here returns nullptr; the returned set is used only through the section
    // helpers, on buttons the rig makes.
    const FLSet& set = GXButton::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXButton>("#9");
    // Each setter below moves one key off its default value, so a key lost on writing or reading
    // shows up as a difference in the round trip.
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
    // Fourteen keys in a fixed order; "source" comes from the "#9" given to Add, and "framewidth"
    // is spelled in lower case.
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "size", "mode", "freeText", "freeNumber",
                                        "font", "frameColor", "framewidth", "showAnim"}));
    // Made without a source, so after the copy its source can only have come from the section.
    auto* b = rig.Add<GXButton>();
    testing::CopyThroughSection(set, *a, *b);
    // Writing b again must give the same lines as a, so reading loses or changes nothing.
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->ButtonMode(), GXButton::kFreeText);
    EXPECT_EQ(b->FreeText(), "Tür \"auf\"");
    EXPECT_EQ(b->FreeNumber(), 12.75);
    EXPECT_EQ(b->geometry(), QRect(30, 40, 150, 70));
    // showDenom is off and showSource is on, so the caption is only the output part "=>#9", with
    // no leading space, as in the third caption case above.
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
        // Set before each load, so a freeNumber line that is refused leaves 1 behind, the value
        // the cases expect.
        button->SetFreeNumber(1);
        button->show();
        // The cases show what loading keeps: "an;#7F0;" keeps only "an", "#7F0" keeps nothing, an
        // overlong text is cut to kMaxCommandText, an unknown mode gives kStandard, and Nan or
        // +Inf leave the number at 1.
        testing::LoadSection(set, *button, c.entries);
        EXPECT_EQ(button->ButtonMode(), c.mode);
        EXPECT_EQ(button->FreeText(), c.freeText);
        EXPECT_EQ(button->FreeNumber(), c.freeNumber);
        // Each case connects, clicks and then disconnects, so every click sends on a connection of
        // its own.
        rig.Connect();
        QTest::mouseClick(button->Button(), Qt::LeftButton);
        const Sent sent = rig.Next();
        ASSERT_TRUE(sent.has_value());
        EXPECT_LE(sent->size(), kMaxCommandLength);
        // The first ';' must be the last character, so exactly one command terminator is sent.
        EXPECT_EQ(sent->find(';'), sent->size() - 1) << *sent;
        // The last '#' must be at index 0, so the command names one channel only, whatever the
        // free text held.
        EXPECT_EQ(sent->rfind('#'), 0u) << *sent;
        // Painting must still work after hostile values, including a negative frame width.
        EXPECT_FALSE(button->grab().isNull());
        rig.rig.hub->Disconnect();
    }
}

}  // namespace
}  // namespace gaugix
