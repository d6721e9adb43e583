// The LED: the colour a value lights, the number of colours in use with the keys and rows
// that follow it, its file section and settings no file should hold.
#include <QColorDialog>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "instruments/led/gxled.h"
#include "instruments/led/ledproperties.h"
#include "ledtesting.h"
#include "support/freshlook.h"
#include "support/instrumentrig.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoadInto;
using testing::SaveAlone;
using testing::ScratchFile;

// Returns the file's bytes as they are; binary mode keeps the \r\n line ends untouched, so two
// saves can be compared byte for byte.
std::string ReadWhole(const ScratchFile& file) {
    std::ifstream in(file.Name(), std::ios::binary);
    // The string is built from the whole stream buffer; a file that cannot be opened gives an
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A quiet NaN stands for a value a formula failed to produce; it needs its own case because it
// compares false with every bound.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The default caption stands out against whatever colour the lamp shows (at least 4.5 : 1,
// the usual accessibility measure): every colour of the colour dialog's palette and the LED's
// own; a colour chosen in the font stays as chosen.
TEST(GXLED, DefaultCaptionContrastsWithEveryLampColour) {
    // The colours to check: the dialog's 48 standard colours, the LED's own defaults, then two mid
    // greys, where the better of a dark and a light caption comes closest to the 4.5 bound.
    std::vector<QColor> palette;
    for (int i = 0; i < 48; ++i)
        palette.push_back(QColorDialog::standardColor(i));
    for (Color color : GXLED::kDefaultColors)
        palette.push_back(ToQColor(color));
    palette.insert(palette.end(), {QColor(0x80, 0x80, 0x80), QColor(0x76, 0x76, 0x76)});
    InstrumentRig rig;
    // A source and a shown name give the caption text to measure; after compiling, value 1 lights
    // colour index 1, the slot SetLedColor(1, …) replaces for each palette colour.
    auto* led = rig.Add<GXLED>("#5");
    led->SetShowDenom(true);
    led->SetDenom("Pumpe");
    // The sources are compiled before any command is parsed, the order every test here keeps.
    rig.manager.CompileAll();
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    for (const QColor& color : palette) {
        led->SetLedColor(1, ToBgr(color));
        // UpdateDisplay puts the new colour on the lamp; the ASSERT makes sure the contrast is
        // measured against the colour actually shown.
        led->UpdateDisplay();
        ASSERT_EQ(led->LampColor(), ToBgr(color));
        EXPECT_GE(ContrastRatio(led->CaptionColor(), color), 4.5) << color.name().toStdString();
    }
    // A colour set in the font overrides the contrast choice: 0x000000FF, in the blue-green-red
    // order these Color values use, is pure red.
    FontSpec chosen = led->Font();
    chosen.color = 0x000000FF;
    led->SetFont(chosen);
    EXPECT_EQ(led->CaptionColor(), QColor(Qt::red));
}

// Values arrive as commands on their channels; the refresh tick shows them.
TEST(GXLED, ValueLightsTheColourOfItsStep) {
    // Each case gives a colour count, a value as a command carries it (decimal comma) and the
    // index it must light. The cases trace rounding up held to 0..count: with three colours 0,4
    // gives 1, 1,2 gives 2, 2,7 gives 3, 9 is held to 3 and anything at or below 0 gives 0.
    const struct {
        int count;
        const char* value;
        int index;
    } cases[] = {
        {3, "0", 0},    {3, "0,4", 1},  {3, "1", 1},       {3, "1,2", 2},  {3, "2,7", 3},
        {3, "9", 3},    {3, "-5", 0},   {1, "0,5", 1},     {1, "1000", 1}, {10, "9,5", 10},
        {10, "12", 10}, {10, "8,9", 9}, {10, "-99999", 0},
    };
    InstrumentRig rig;
    std::vector<GXLED*> leds;
    // One LED per case, each on its own channel #10, #11 and so on, so every command can be parsed
    // before a single refresh.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* led = rig.Add<GXLED>("#" + std::to_string(10 + i));
        led->SetColorCount(cases[i].count);
        leds.push_back(led);
    }
    rig.manager.CompileAll();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        rig.hub->ParseCommand("#" + std::to_string(10 + i) + "F" + cases[i].value + ";", nullptr,
                              true);
    }
    // One refresh tick updates every LED whose value changed since the last tick.
    rig.walks.RefreshChanged();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(leds[i]->LampColor(), leds[i]->LedColor(cases[i].index))
            << cases[i].count << " colours, value " << cases[i].value;
    }
    // ColorIndex is checked directly for the values no command above carries: NaN goes to the dark
    // index 0, infinity to the top index, like 9 with three colours.
    EXPECT_EQ(GXLED::ColorIndex(kNaN, 3), 0) << "a failed formula leaves the lamp dark";
    EXPECT_EQ(GXLED::ColorIndex(INFINITY, 3), 3);
}

// The lamp fills the inside of the frame, and a new colour shows at once, also in edit mode
// where no refresh tick runs.
TEST(GXLED, LampFillsTheFrameAndFollowsANewColourAtOnce) {
    InstrumentRig rig;
    auto* led = rig.Add<GXLED>();
    rig.sheet.show();
    // Two colours and value 2 light index 2, whose colour is then changed with no refresh tick
    // between, so the grab shows whether SetLedColor repaints by itself.
    led->SetColorCount(2);
    led->SetValue(2);
    led->UpdateDisplay();
    led->SetLedColor(2, 0x00123456);
    const QImage image = led->grab().toImage();
    const int fw = led->FrameWidth();
    // The pixels just inside the frame at the top left and bottom right carry the lamp colour, so
    // the lamp reaches the frame's inner edge on every side, while (0, 0) is still frame.
    EXPECT_EQ(ToBgr(image.pixelColor(fw, fw)), 0x00123456u);
    EXPECT_EQ(ToBgr(image.pixelColor(led->width() - fw - 1, led->height() - fw - 1)), 0x00123456u);
    EXPECT_EQ(ToBgr(image.pixelColor(0, 0)), led->FrameColor());
}

// The count as a file gives it, and the light colours saved with it: only those in use.
TEST(GXLED, ColourCountIsHeldToOneToTenAndOnlyColoursInUseAreStored) {
    // Each colorQty as written and the count it becomes, held to 1..10; 99999999999 lies beyond
    // the int range and must still end at 10.
    const struct {
        const char* written;
        int count;
    } cases[] = {
        {"12", 10}, {"10", 10}, {"3", 3}, {"1", 1}, {"0", 1}, {"-5", 1}, {"99999999999", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ScratchFile file("led-count");
        file.Write(std::string("GXLED\r\ncolorQty ") + c.written + "\r\n");
        InstrumentRig rig;
        const std::vector<GXLED*> leds = LoadInto<GXLED>(file, rig);
        ASSERT_EQ(leds.size(), 1u);
        EXPECT_EQ(leds[0]->ColorCount(), c.count);
        // Saving again must write one ledColor key per colour in use, the last one ledColorN;
        // counting by prefix leaves out the index-0 colour, which has its own key ledOff.
        ASSERT_TRUE(SaveAlone(file, *leds[0]));
        std::vector<std::string> colours;
        for (const std::string& key : file.Keys("GXLED")) {
            if (key.starts_with("ledColor")) colours.push_back(key);
        }
        ASSERT_EQ(colours.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(colours.back(), "ledColor" + std::to_string(c.count));
    }
}

// A hand-edited file may hold light colours beyond its "colorQty", before or after it. They
// are not read wherever they stand: raising the count later lights the default colours, and
// saving writes the colours in use only, a file that then reads and saves to the same bytes.
TEST(GXLED, ColoursBeyondTheCountInAFileAreNotRead) {
    // read lists the indices whose colour the file supplies. Colours are judged against the final
    // count, wherever they stand: with colorQty 5 lowered to 2 at the end, ledColor4 is dropped,
    // while colours written before a colorQty 3 are kept up to 3.
    const struct {
        const char* what;
        const char* block;
        int count;
        std::vector<int> read;  // the light colours taken from the file
    } cases[] = {
        {"beyond the count",
         "colorQty 2\r\nledColor1 $00000001\r\nledColor2 $00000002\r\nledColor3 $00000003\r\n"
         "ledColor10 $0000000A\r\n",
         2,
         {1, 2}},
        {"count after its colours",
         "ledColor3 $00000003\r\nledColor2 $00000002\r\nledColor4 $00000004\r\ncolorQty 3\r\n",
         3,
         {2, 3}},
        {"count lowered at the end",
         "colorQty 5\r\nledColor4 $00000004\r\nledColor1 $00000001\r\ncolorQty 2\r\n",
         2,
         {1}},
        {"no count", "ledColor2 $00000002\r\nledColor1 $00000001\r\n", 1, {1}},
        {"count held to ten", "colorQty 12\r\nledColor10 $0000000A\r\n", 10, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFile file("led-beyond");
        file.Write(std::string("GXLED\r\n") + c.block);
        InstrumentRig rig;
        const std::vector<GXLED*> leds = LoadInto<GXLED>(file, rig);
        ASSERT_EQ(leds.size(), 1u);
        GXLED& led = *leds[0];
        EXPECT_EQ(led.ColorCount(), c.count);

        // The first save is the reference: reading it into a fresh rig and saving again must give
        // the same bytes, so a dropped colour never comes back on a later save.
        ASSERT_TRUE(SaveAlone(file, led));
        const std::string saved = ReadWhole(file);
        std::vector<std::string> colours;
        for (const std::string& key : file.Keys("GXLED")) {
            if (key.starts_with("ledColor")) colours.push_back(key);
        }
        EXPECT_EQ(colours.size(), static_cast<std::size_t>(c.count));
        InstrumentRig again;
        const std::vector<GXLED*> reread = LoadInto<GXLED>(file, again);
        ASSERT_EQ(reread.size(), 1u);
        ASSERT_TRUE(SaveAlone(file, *reread[0]));
        EXPECT_EQ(ReadWhole(file), saved);

        // Raising the count to the maximum exposes every index; an integer value n lights index n,
        // since rounding up leaves it unchanged.
        led.SetColorCount(GXLED::kMaxColors);
        for (int index = 1; index <= GXLED::kMaxColors; ++index) {
            const bool read = std::ranges::find(c.read, index) != c.read.end();
            // The file writes colour n as n itself ($0000000A for 10), so a colour read from the
            // file equals its index; every other index must still hold its default.
            const Color expected = read ? static_cast<Color>(index)
                                        : GXLED::kDefaultColors[static_cast<std::size_t>(index)];
            led.SetValue(index);
            led.UpdateDisplay();
            EXPECT_EQ(led.LampColor(), expected) << "colour " << index;
        }
    }
}

// Every key away from its default, saved and read into a new LED.
TEST(GXLED, FileSectionRoundTripsEveryKeyInItsOrder) {
    ScratchFile file("led");
    {
        InstrumentRig rig;
        auto* led = rig.Add<GXLED>("#3*2");
        led->SetDisabled(true);
        led->SetDenom("Lampe");
        led->SetShowDenom(true);
        led->SetShowSource(true);
        led->move(12, 34);
        led->resize(70, 80);
        led->SetColorCount(4);
        // Every slot from 0 to kMaxColors gets its own grey step 0x010101 × (i + 1), so a slot
        // read from the wrong key would show as a mismatch.
        for (int i = 0; i <= GXLED::kMaxColors; ++i)
            led->SetLedColor(i, 0x00010101u * static_cast<Color>(i + 1));
        led->SetFont({"Serif", 13, 0x000000FF, true, false, false, true});
        led->SetFrameColor(0x00ABCDEF);
        led->SetFrameWidth(3);
        ASSERT_TRUE(SaveAlone(file, *led));
    }
    // The key order is part of the format: index 0 as ledOff right after colorQty, then the
    // numbered colours up to the count of 4, with none beyond it.
    EXPECT_EQ(file.Keys("GXLED"),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "size", "colorQty", "ledOff", "ledColor1",
                                        "ledColor2", "ledColor3", "ledColor4", "font", "frameColor",
                                        "framewidth"}));
    InstrumentRig rig;
    const std::vector<GXLED*> leds = LoadInto<GXLED>(file, rig);
    ASSERT_EQ(leds.size(), 1u);
    const GXLED& led = *leds[0];
    EXPECT_TRUE(led.Disabled);
    EXPECT_EQ(led.Denom, "Lampe");
    EXPECT_EQ(led.Source, "#3*2");
    EXPECT_TRUE(led.ShowDenom());
    EXPECT_TRUE(led.ShowSource());
    // Name and source are joined with '=' when both are shown.
    EXPECT_EQ(led.CaptionText(), "Lampe=#3*2");
    EXPECT_EQ(led.geometry(), QRect(12, 34, 70, 80));
    EXPECT_EQ(led.ColorCount(), 4);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(led.LedColor(i), 0x00010101u * static_cast<Color>(i + 1)) << i;
    // Colour 5 was set before saving but lies beyond the count, so the loaded LED holds the
    // default in that slot.
    EXPECT_EQ(led.LedColor(5), GXLED::kDefaultColors[5]) << "not stored";
    EXPECT_EQ(led.Font().name, "Serif");
    EXPECT_EQ(led.Font().size, 13);
    EXPECT_EQ(led.Font().color, 0x000000FFu);
    EXPECT_TRUE(led.Font().bold);
    EXPECT_TRUE(led.Font().underline);
    EXPECT_EQ(led.FrameColor(), 0x00ABCDEFu);
    EXPECT_EQ(led.FrameWidth(), 3);
}

// All four flag combinations: a shown source keeps its '=' even without a name, and nothing shown
// gives an empty caption.
TEST(GXLED, CaptionJoinsTheShownNameAndSource) {
    const struct {
        bool denom;
        bool source;
        const char* caption;
    } cases[] = {
        {true, true, "Öl=#5"},
        {true, false, "Öl"},
        {false, true, "=#5"},
        {false, false, ""},
    };
    InstrumentRig rig;
    auto* led = rig.Add<GXLED>("#5");
    // A name with a non-ASCII letter checks that the caption keeps it when compared with a QString
    // built from UTF-8.
    led->SetDenom("Öl");
    for (const auto& c : cases) {
        led->SetShowDenom(c.denom);
        led->SetShowSource(c.source);
        EXPECT_EQ(led->CaptionText(), QString::fromUtf8(c.caption)) << c.denom << c.source;
    }
}

// Colour indices and counts from a hand-edited file or the editor: out of range is refused
// or held, and the lamp always shows one of its own colours.
TEST(GXLED, HostileColourSettingsAreRefusedOrHeld) {
    InstrumentRig rig;
    auto* led = rig.Add<GXLED>();
    // The colour property as LedProperties exposes it; indices outside 0..kMaxColors, int's
    // minimum included, are written to no slot and read back as 0.
    const auto colors = LedProperties::Colors();
    for (const int index : {-1, 11, 1000, std::numeric_limits<int>::min()}) {
        colors.write(*led, index, 0x00FFFFFF);
        EXPECT_EQ(colors.read(*led, index), 0u) << index;
    }
    // The refused writes left every slot at its default, so none of them landed in a neighbouring
    // slot.
    for (int i = 0; i <= GXLED::kMaxColors; ++i)
        EXPECT_EQ(led->LedColor(i), GXLED::kDefaultColors[static_cast<std::size_t>(i)]);
    // Bits above the colour are masked off: 0xFF00FF00 keeps only 0x0000FF00.
    led->SetLedColor(3, 0xFF00FF00);
    EXPECT_EQ(led->LedColor(3), 0x0000FF00u) << "no bits above the colour";
    // With counts at both int extremes, each value, NaN and the largest magnitudes included, must
    // give an index within 0..count, and the lamp must show that slot's colour.
    for (const int count : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        led->SetColorCount(count);
        for (const double value : {-1e308, 1e308, kNaN, 0.5, 5.5}) {
            led->SetValue(value);
            led->UpdateDisplay();
            const int index = GXLED::ColorIndex(value, led->ColorCount());
            EXPECT_TRUE(index >= 0 && index <= led->ColorCount()) << value;
            EXPECT_EQ(led->LampColor(), led->LedColor(index));
        }
    }
}

// The setup below runs first, then each named change is applied after the instrument has painted;
// ExpectFreshLook compares the result with how the change looks on a fresh instrument.
TEST(GXLED, ChangesAfterPaintingShowAsOnAFreshInstrument) {
    testing::ExpectFreshLook<GXLED>(
        [](GXLED& led) {
            led.SetDenom("Pumpe");
            led.SetShowDenom(true);
            led.SetColorCount(3);
        },
        {
            {"value", [](GXLED& l) { l.SetValue(2), l.UpdateDisplay(); }},
            {"night colour", [](GXLED& l) { l.SetLedColor(0, 0x00404040); }},
            {"caption", [](GXLED& l) { l.SetDenom("Lüfter"); }},
            {"caption font",
             [](GXLED& l) {
                 // Only name and size are given; the remaining FontSpec fields take their
                 // defaults.
                 l.SetFont({"default", 14});
             }},
            {"frame colour", [](GXLED& l) { l.SetFrameColor(0x000000C0); }},
            {"frame width", [](GXLED& l) { l.SetFrameWidth(2); }},
            {"size", [](GXLED& l) { l.resize(90, 60); }},
        });
}

}  // namespace
}  // namespace gaugix
