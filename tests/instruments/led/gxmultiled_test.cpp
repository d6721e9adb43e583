// The LED bar: the bits a value lights, lamp widths with the pixels left over, the margins, values
// from another thread, caption and size, its file section and settings no file should hold.
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "instruments/led/gxmultiled.h"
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

// Collects the indices of the lit lamps, bit 0 first, for comparison with a set of expected bit
// numbers.
std::set<int> LitBits(const LEDBar& bar) {
    std::set<int> lit;
    for (int bit = 0; bit < bar.BitCount(); ++bit) {
        if (bar.BitLit(bit)) lit.insert(bit);
    }
    return lit;
}

// Runs of equal colour along row `y` of `image`, from the right edge to the left.
std::vector<std::pair<Color, int>> RunsFromTheRight(const QImage& image, int y) {
    std::vector<std::pair<Color, int>> runs;
    // Scanning from x = width − 1 down to 0 makes the first run the rightmost one, the same order
    // in which lamp widths are listed from bit 0.
    for (int x = image.width() - 1; x >= 0; --x) {
        const Color color = ToBgr(image.pixelColor(x, y));
        // A new run starts at the first pixel and wherever the colour changes; otherwise the
        // current run grows by one pixel.
        if (runs.empty() || runs.back().first != color) {
            runs.emplace_back(color, 1);
        } else {
            ++runs.back().second;
        }
    }
    return runs;
}

// Commands on their channels; the posted display shows them on the next turn of the loop.
TEST(GXMultiLED, ValueLightsItsRoundedBitsAndShowsItInDecimal) {
    // Lamps show the value rounded half to even: 2,5 gives 2 (bit 1) and 3,5 gives 4 (bit 2),
    // while negatives show 0. 300 is 256 + 32 + 8 + 4, so only bits 2, 3 and 5 fit on 8 lamps, yet
    // the text still shows the whole 300; 4294967295 is 2^32 − 1 and lights all 32 lamps.
    const struct {
        int bits;
        const char* value;
        std::set<int> lit;
        const char* shown;
    } cases[] = {
        {8, "5", {0, 2}, "5"},
        {8, "300", {2, 3, 5}, "300"},
        {8, "-3", {}, "0"},
        {8, "2,5", {1}, "2"},
        {8, "3,5", {2}, "4"},
        {8, "0,4", {}, "0"},
        {2, "3", {0, 1}, "3"},
        {32,
         "4294967295",
         {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
         "4294967295"},
        {32, "8589934593", {0, 31}, "8589934593"},
        {31, "8589934592", {}, "8589934592"},
    };
    // One bar per case on channels #10 onwards, with the value text switched on so ValueText can
    // be checked as well.
    InstrumentRig rig;
    std::vector<GXMultiLED*> bars;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* bar = rig.Add<GXMultiLED>("#" + std::to_string(10 + i));
        bar->SetBitCount(cases[i].bits);
        bar->SetShowValue(true);
        bars.push_back(bar);
    }
    rig.manager.CompileAll();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        rig.hub->ParseCommand("#" + std::to_string(10 + i) + "F" + cases[i].value + ";", nullptr,
                              true);
    }
    // One turn of the loop delivers the posted updates of every bar at once, after all commands
    // have been parsed.
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].bits) + " bits, value " + cases[i].value);
        EXPECT_EQ(LitBits(bars[i]->Bar()), cases[i].lit);
        EXPECT_EQ(bars[i]->ValueText().toStdString(), cases[i].shown);
    }
}

TEST(GXMultiLED, BarValueIsRoundedHalvesToEvenAndHeldToItsRange) {
    // BarValueOf rounds half to even (0,5 gives 0, 1,5 gives 2), sends negatives and NaN to 0 and
    // holds values beyond int64 at its maximum. 9007199254740993 is 2^53 + 1, which no double can
    // hold, so the literal is already 2^53 before the call.
    const struct {
        double value;
        std::int64_t shown;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {-0.4, 0},
        {-1e308, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {INFINITY, std::numeric_limits<std::int64_t>::max()},
        {9007199254740993.0, 9007199254740992},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GXMultiLED::BarValueOf(c.value), c.shown) << c.value;
    }
}

// The lamps share the bar's width, the pixels left over going one each to the lamps from the
// right, with 2-pixel gaps in the gap colour between them and at both ends; read along the
// middle row of the drawn bar.
TEST(GXMultiLED, LampsShareTheWidthAndTheRemainderGoesToTheRightmost) {
    // lampWidths lists from bit 0, the rightmost lamp. Worked: 100 pixels with 8 lamps leave 9
    // gaps of 2, that is 82 pixels, which is 8 × 10 plus 2, so the two rightmost lamps get 11; 40
    // pixels with 5 lamps leave 28, which is 5 × 5 plus 3.
    const struct {
        int barWidth;
        int bits;
        std::int64_t value;
        std::vector<int> lampWidths;  // from the right
    } cases[] = {
        {100, 8, 5, {11, 11, 10, 10, 10, 10, 10, 10}},
        {40, 5, 0b10110, {6, 6, 6, 5, 5}},
        {64, 2, 2, {29, 29}},
        {98, 10, 1023, {8, 8, 8, 8, 8, 8, 7, 7, 7, 7}},
        {200, 32, 0x80000001, {5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                               4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.barWidth) + " pixels, " + std::to_string(c.bits) + " bits");
        auto* instrument = rig.Add<GXMultiLED>();
        instrument->show();
        instrument->SetBitCount(c.bits);
        // The frame takes FrameWidth on both sides, so this width leaves exactly barWidth for the
        // bar, which the ASSERT confirms before any pixel is read.
        instrument->resize(c.barWidth + 2 * instrument->FrameWidth(), 40);
        LEDBar& bar = instrument->Bar();
        ASSERT_EQ(bar.width(), c.barWidth);
        // The value is set on the bar itself; lamp `bit` is lit when bit `bit` of the value is
        // set, bit 0 being the rightmost lamp.
        bar.SetBarValue(c.value);
        std::vector<std::pair<Color, int>> expected;
        for (int bit = 0; bit < c.bits; ++bit) {
            // Expected runs from the right: per lamp a 2-pixel gap, then the lamp, and one closing
            // gap at the left end.
            expected.emplace_back(bar.BarBackColor(), 2);
            const bool lit = ((c.value >> bit) & 1) != 0;
            expected.emplace_back(lit ? bar.LightColor() : bar.OffColor(), c.lampWidths[bit]);
        }
        expected.emplace_back(bar.BarBackColor(), 2);
        const QImage image = bar.grab().toImage();
        EXPECT_EQ(RunsFromTheRight(image, image.height() / 2), expected);
    }
}

// The lamps keep the gap's margin at both ends and reach from top to bottom (no corner cut
// out of the last one); the bar stays inside the frame, whose right edge shows beside it.
TEST(GXMultiLED, MarginsAndFrameAroundTheBar) {
    InstrumentRig rig;
    rig.sheet.show();
    auto* instrument = rig.Add<GXMultiLED>();
    instrument->show();
    // SetFrameColors sets the frame and the gaps between lamps together, as BarBackColor confirms.
    instrument->SetFrameColors(0x00123456);
    // Value 1 lights only the rightmost lamp, so light colour on the right and off colour on the
    // left tell the two ends apart.
    instrument->Bar().SetBarValue(1);
    LEDBar& bar = instrument->Bar();
    EXPECT_EQ(bar.BarBackColor(), 0x00123456u);
    const QImage image = bar.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The two right columns are margin in gap colour, column w − 3 is the lit lamp from row 0 down
    // to h − 1 with no corner missing, and on the left columns 0 and 1 are margin before the unlit
    // first lamp at x = 2.
    const struct {
        int x;
        int y;
        Color color;
    } pixels[] = {
        {w - 1, h - 1, 0x00123456},       {w - 2, h / 2, 0x00123456},
        {w - 3, h - 1, bar.LightColor()}, {w - 3, 0, bar.LightColor()},
        {w - 4, h - 4, bar.LightColor()}, {1, h / 2, 0x00123456},
        {2, h / 2, bar.OffColor()},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(ToBgr(image.pixelColor(p.x, p.y)), p.color) << p.x << ", " << p.y;
    }
    const QImage whole = instrument->grab().toImage();
    const int fw = instrument->FrameWidth();
    const int middle = whole.height() / 2;
    // The bar fills the instrument minus the frame width on every side.
    EXPECT_EQ(bar.geometry(), QRect(fw, fw, whole.width() - 2 * fw, whole.height() - 2 * fw));
    // From the instrument's right edge: the outer frame column, then the bar's rightmost column,
    // its margin in the same colour, then two columns further in, the lit lamp.
    EXPECT_EQ(ToBgr(whole.pixelColor(whole.width() - 1, middle)), 0x00123456u);
    EXPECT_EQ(ToBgr(whole.pixelColor(whole.width() - fw - 1, middle)), 0x00123456u);
    EXPECT_EQ(ToBgr(whole.pixelColor(whole.width() - fw - 3, middle)), bar.LightColor());
}

// SetValue as a port thread calls it, a thousand times in a row: the posts coalesce, and the
// bar ends on the last value.
TEST(GXMultiLED, ValuesFromAnotherThreadReachTheBar) {
    InstrumentRig rig;
    auto* instrument = rig.Add<GXMultiLED>("#5");
    instrument->SetShowValue(true);
    // Joining before processEvents means every SetValue has run first; a single turn of the loop
    // must then leave the bar on 1000, not an earlier value.
    std::thread port([instrument] {
        for (int i = 1; i <= 1000; ++i)
            instrument->SetValue(i);
    });
    port.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(instrument->Bar().BarValue(), 1000);
    EXPECT_EQ(LitBits(instrument->Bar()), (std::set<int>{3, 5, 6, 7}));  // 1000 mod 256 = 232
    EXPECT_EQ(instrument->ValueText(), "1000");
}

// The caption appears with the first show flag and goes with the last; the instrument grows
// and shrinks by its height, so the bar keeps its size.
TEST(GXMultiLED, CaptionFlagsGrowTheInstrumentAndKeepTheBar) {
    // A shown value adds a trailing '=' to the caption; with only the value flag the caption is
    // empty yet still counts as shown, so the instrument grows all the same.
    const struct {
        bool denom;
        bool source;
        bool value;
        const char* caption;
    } cases[] = {
        {true, true, true, "Bits=#5="}, {true, false, false, "Bits"}, {false, true, false, "=#5"},
        {false, false, true, ""},       {true, false, true, "Bits="}, {false, true, true, "=#5="},
        {false, false, false, ""},
    };
    InstrumentRig rig;
    rig.sheet.show();
    auto* instrument = rig.Add<GXMultiLED>("#5");
    instrument->show();
    instrument->SetDenom("Bits");
    // With no flag set the instrument is 200 × 40; every case is measured against that height.
    ASSERT_EQ(instrument->size(), QSize(200, 40));
    const QSize bar = instrument->Bar().size();
    // The caption takes one line of the instrument's font, and that is how much the instrument
    // grows.
    const int captionHeight = instrument->fontMetrics().height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        instrument->SetShowDenom(c.denom);
        instrument->SetShowSource(c.source);
        instrument->SetShowValue(c.value);
        EXPECT_EQ(instrument->CaptionText().toStdString(), c.caption);
        const bool shown = c.denom || c.source || c.value;
        EXPECT_EQ(instrument->height(), 40 + (shown ? captionHeight : 0));
        EXPECT_EQ(instrument->Bar().size(), bar);
        // The bar moves down by the caption height and keeps its size, so a flag change never
        // squeezes the lamps.
        EXPECT_EQ(instrument->Bar().y(), instrument->FrameWidth() + (shown ? captionHeight : 0));
    }
}

TEST(GXMultiLED, OffColourIsFortyPerCentOfTheLightUnlessGiven) {
    InstrumentRig rig;
    auto* instrument = rig.Add<GXMultiLED>();
    // The off colour is each channel of the light colour times 0.4 with the fraction dropped: 0xBC
    // = 188 gives 75 = 0x4B, and 255 gives 102 = 0x66.
    EXPECT_EQ(instrument->LightColor(), 0x0011BCEEu);
    EXPECT_EQ(instrument->OffColor(), 0x00064B5Fu);
    instrument->SetLightColor(0x00FFFFFF);
    EXPECT_EQ(instrument->OffColor(), 0x00666666u);
    const struct {
        const char* block;
        Color off;
    } cases[] = {
        {"GXMultiLED\r\nledColor $000000FF\r\nledOffColor $00030405\r\n", 0x00030405},
        {"GXMultiLED\r\nledOffColor $00030405\r\nledColor $000000FF\r\n", 0x00030405},
        {"GXMultiLED\r\nledColor $000000FF\r\n", 0x00000066},
    };
    // A ledOffColor in the file wins in either order; without one the off colour follows the light
    // colour that was read, 0xFF giving 0x66.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        ScratchFile file("multiled-colours");
        file.Write(c.block);
        const std::vector<GXMultiLED*> loaded = LoadInto<GXMultiLED>(file, rig);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0]->LightColor(), 0x000000FFu);
        EXPECT_EQ(loaded[0]->OffColor(), c.off);
    }
}

TEST(GXMultiLED, FileSectionRoundTripsEveryKeyInItsOrder) {
    ScratchFile file("multiled");
    {
        InstrumentRig rig;
        auto* instrument = rig.Add<GXMultiLED>("#8");
        instrument->SetDisabled(true);
        instrument->SetDenom("Status");
        instrument->SetShowDenom(true);
        instrument->SetShowSource(true);
        instrument->SetShowValue(true);
        instrument->move(7, 9);
        instrument->resize(250, 70);
        instrument->SetBitCount(12);
        instrument->SetLightColor(0x000000FF);
        instrument->SetOffColor(0x00102030);
        instrument->SetFont({"Serif", 9, 0x0000FF00, true, false, false, false});
        instrument->SetBackColor(0x00112233);
        // SetFrameColors sets the frame and the bar's gaps together, so a single frameColor key
        // stores both, as the loaded bar's BarBackColor confirms below.
        instrument->SetFrameColors(0x00ABCDEF);
        instrument->SetFrameWidth(4);
        ASSERT_TRUE(SaveAlone(file, *instrument));
    }
    EXPECT_EQ(file.Keys("GXMultiLED"),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "showValue", "position", "size", "bits", "ledColor",
                                        "ledOffColor", "font", "backGndColor", "frameColor",
                                        "framewidth"}));
    InstrumentRig rig;
    rig.sheet.show();
    const std::vector<GXMultiLED*> loaded = LoadInto<GXMultiLED>(file, rig);
    ASSERT_EQ(loaded.size(), 1u);
    GXMultiLED& instrument = *loaded[0];
    instrument.show();
    EXPECT_TRUE(instrument.Disabled);
    EXPECT_EQ(instrument.Denom, "Status");
    EXPECT_EQ(instrument.Source, "#8");
    EXPECT_TRUE(instrument.ShowDenom());
    EXPECT_TRUE(instrument.ShowSource());
    EXPECT_TRUE(instrument.ShowValue());
    EXPECT_EQ(instrument.CaptionText(), "Status=#8=");
    EXPECT_EQ(instrument.geometry(), QRect(7, 9, 250, 70)) << "the file's size, not grown";
    EXPECT_EQ(instrument.BitCount(), 12);
    EXPECT_EQ(instrument.LightColor(), 0x000000FFu);
    EXPECT_EQ(instrument.OffColor(), 0x00102030u);
    EXPECT_EQ(instrument.Font().name, "Serif");
    EXPECT_EQ(instrument.Font().size, 9);
    EXPECT_EQ(instrument.Font().color, 0x0000FF00u);
    EXPECT_EQ(instrument.BackColor(), 0x00112233u);
    EXPECT_EQ(instrument.FrameColor(), 0x00ABCDEFu);
    EXPECT_EQ(instrument.Bar().BarBackColor(), 0x00ABCDEFu);
    EXPECT_EQ(instrument.FrameWidth(), 4);
    const int captionHeight = instrument.fontMetrics().height();
    // Worked: 250 × 70 minus a 4-pixel frame on each side is 242 × 62; the shown caption takes its
    // height off the top, so the bar starts at y = 4 + caption height.
    EXPECT_EQ(instrument.Bar().geometry(), QRect(4, 4 + captionHeight, 242, 62 - captionHeight));
}

// Bit counts, sizes and values a hand-edited file or a device could bring: the bar keeps 2 to
// 32 lamps, stays inside the instrument and paints without crashing or hanging.
TEST(GXMultiLED, HostileBitCountsSizesAndValuesAreHeld) {
    // Each case: the bits text a file holds and the count it becomes, held to 2..32 ('x' leaves
    // 8), a size and frame width that may leave the bar no room, and a value to show.
    const struct {
        const char* bits;
        int count;
        QSize size;
        int frameWidth;
        double value;
    } cases[] = {
        {"40", 32, {200, 40}, 6, 5},
        {"1", 2, {200, 40}, 6, 5},
        {"-3", 2, {200, 40}, 6, -3},
        {"0", 2, {0, 0}, 6, 1e308},
        {"2147483647", 32, {1, 1}, 0, -1e308},
        {"32", 32, {20, 8}, 6, std::numeric_limits<double>::quiet_NaN()},
        {"32", 32, {5000, 100}, 100, INFINITY},
        {"x", 8, {12, 50}, 100, 255},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        ScratchFile file("multiled-hostile");
        // The block is written as a file holds it, with the size in its x= y= form.
        file.Write(std::string("GXMultiLED\r\nsize x=") + std::to_string(c.size.width()) +
                   " y=" + std::to_string(c.size.height()) + "\r\nbits " + c.bits +
                   "\r\nframewidth " + std::to_string(c.frameWidth) + "\r\n");
        const std::vector<GXMultiLED*> loaded = LoadInto<GXMultiLED>(file, rig);
        ASSERT_EQ(loaded.size(), 1u);
        GXMultiLED& instrument = *loaded[0];
        instrument.show();
        EXPECT_EQ(instrument.BitCount(), c.count);
        instrument.SetValue(c.value);
        QCoreApplication::processEvents();
        // Even -1e308 and NaN must leave a bar value of at least 0.
        EXPECT_GE(instrument.Bar().BarValue(), 0);
        const QRect bar = instrument.Bar().geometry();
        EXPECT_TRUE(bar.width() >= 0 && bar.height() >= 0);
        // A bar squeezed to nothing, as with frame width 100 on a 12 × 50 instrument, may be
        // empty; any other bar must lie inside the instrument.
        EXPECT_TRUE(bar.isEmpty() || instrument.rect().contains(bar));
        // A grab of the instrument's full size shows that painting returned in every case.
        EXPECT_EQ(instrument.grab().size(), instrument.size());
    }
}

// As with the LED's UpdateDisplay, HandlePosted(0) is called right after SetValue so the value is
// on the bar before the look is compared.
TEST(GXMultiLED, ChangesAfterPaintingShowAsOnAFreshInstrument) {
    testing::ExpectFreshLook<GXMultiLED>(
        [](GXMultiLED& bar) {
            bar.SetDenom("Zähler");
            bar.SetShowDenom(true);
            bar.SetShowValue(true);
        },
        {
            {"value", [](GXMultiLED& m) { m.SetValue(5), m.HandlePosted(0); }},
            {"caption", [](GXMultiLED& m) { m.SetDenom("Takt"); }},
            {"caption font",
             [](GXMultiLED& m) {
                 // Unlike the LED's, this font change carries a caption colour, so the repaint
                 // must pick up the colour as well.
                 m.SetFont({"default", 14, 0x00C00000});
             }},
            {"background and caption colour", [](GXMultiLED& m) { m.SetBackColor(0x00200000); }},
            {"frame and gaps", [](GXMultiLED& m) { m.SetFrameColors(0x000000C0); }},
            {"bits", [](GXMultiLED& m) { m.SetBitCount(4); }},
            {"size", [](GXMultiLED& m) { m.resize(260, m.height()); }},
        });
}

}  // namespace
}  // namespace gaugix
