// The analog display and slider: captions and value texts by mode, keeping the scale's size,
// scale labels that do not crowd, turning it, values and ranges, what a drag sends, its
// compile state, its file section and settings no file should hold.
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "instruments/analog/analogdial.h"
#include "instruments/analog/analogproperties.h"
#include "instruments/analog/gxanalogdisp.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/framework/outputelement.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/freshlook.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;

TEST(GXAnalogDisp, CaptionsAndValueTextsFollowModeAndFlags) {
    // Each bit drives one SetShow call below, so one int describes a whole case; kName | kUnit,
    // for example, shows only the name and the unit.
    enum Flag { kName = 1, kUnit = 2, kSource = 4, kOutName = 8, kOutSource = 16, kNumeric = 32 };
    const struct {
        int mode;
        int flags;
        // The same null check gives the expected number of caption lines further down.
        const char* in;  // nullptr: hidden
        const char* out;
        bool inValue;
        // With kNumeric the expected captions end in "=" and the unit moves into the value text;
        // without it the unit appears as " in V". Output mode ignores the input's name and source
        // flags, so kName | kSource there shows nothing.
        bool outValue;
    } cases[] = {
        {kModeIn, 0, nullptr, nullptr, false, false},
        {kModeIn, kName | kUnit, "Spannung in V", nullptr, false, false},
        {kModeIn, kName | kSource | kUnit | kNumeric, "Spannung=#5=", nullptr, true, false},
        {kModeOut, kOutName | kOutSource, nullptr, "Soll->#6", false, false},
        {kModeOut, kUnit, nullptr, " in V", false, false},
        {kModeOut, kName | kSource, nullptr, nullptr, false, false},
        {kModeInOut, kUnit, " in V", nullptr, false, false},
        {kModeInOut, kNumeric, "", "", true, true},
        {kModeInOut, kName | kOutSource | kNumeric, "Spannung=", "->#6=", true, true},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        // The "#5" given here is the source that kSource brings into the caption. A new instrument
        // per case keeps settings from carrying over.
        auto* analog = rig.Add<GXAnalogDisp>("#5");
        analog->SetDenom("Spannung");
        analog->SetOutDenom("Soll");
        analog->SetOutSource("#6");
        analog->SetUnitText("V");
        analog->SetScaleMode(c.mode);
        analog->SetShowName(c.flags & kName);
        analog->SetShowUnit(c.flags & kUnit);
        analog->SetShowSource(c.flags & kSource);
        analog->SetShowOutName(c.flags & kOutName);
        analog->SetShowOutSource(c.flags & kOutSource);
        analog->SetShowNumeric(c.flags & kNumeric);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", flags " << c.flags);
        EXPECT_EQ(analog->InCaption().shown, c.in != nullptr);
        if (c.in) {
            EXPECT_EQ(analog->InCaption().text, c.in);
        }
        EXPECT_EQ(analog->OutCaption().shown, c.out != nullptr);
        if (c.out) {
            EXPECT_EQ(analog->OutCaption().text, c.out);
        }
        EXPECT_EQ(analog->InValue().shown, c.inValue);
        EXPECT_EQ(analog->OutValue().shown, c.outValue);
        const int line = QFontMetrics(analog->font()).height();
        // One font line for each shown caption, so the height is 0, 1 or 2 lines.
        EXPECT_EQ(analog->CaptionHeight(), line * ((c.in != nullptr) + (c.out != nullptr)));
        if (c.inValue) {
            // The value starts at 0, and the unit is appended without a space.
            EXPECT_EQ(analog->InValue().text, c.flags & kUnit ? "0V" : "0");
        }
    }
}

// Whatever changes captions, labels, mode or font, the scale keeps its size and the
// instrument grows or shrinks around it; while a set fills the instrument it keeps the size
// the set gives it.
TEST(GXAnalogDisp, ChangesKeepTheScaleSizeExceptWhileFilled) {
    using Change = void (*)(GXAnalogDisp&);
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"name shown", [](GXAnalogDisp& a) { a.SetShowName(true); }},
        {"scale labels", [](GXAnalogDisp& a) { a.SetScaleLabeling(true); }},
        {"both modes with numbers",
         [](GXAnalogDisp& a) {
             a.SetScaleMode(kModeInOut);
             a.SetShowNumeric(true);
         }},
        {"bigger caption font",
         [](GXAnalogDisp& a) {
             a.SetShowName(true);
             a.SetFont({"default", 24, kDefaultColor});
         }},
        {"vertical with labels",
         [](GXAnalogDisp& a) {
             a.SetVertical(true);
             a.SetScaleLabeling(true);
             a.SetShowName(true);
         }},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* analog = rig.Add<GXAnalogDisp>();
        // Both sizes are read before the change; a new instrument's scale is 188 by 28.
        const QSize scale = analog->Scale().size();
        const QSize outer = analog->size();
        EXPECT_EQ(scale, QSize(188, 28));
        // Turning swaps the scale's sides by itself, so the vertical case turns first and compares
        // with the turned size; the outer size is not checked there.
        if (std::string(c.what).starts_with("vertical")) {
            analog->SetVertical(true);
            const QSize turned = analog->Scale().size();
            c.change(*analog);
            EXPECT_EQ(analog->Scale().size(), turned);
        } else {
            c.change(*analog);
            EXPECT_EQ(analog->Scale().size(), scale);
            // The outer size must change, showing that the change took effect and the instrument
            // adapted around the scale.
            EXPECT_NE(analog->size(), outer);
        }
        // A second instrument gets the same change inside BeginFill and EndFill; it must keep the
        // size a new instrument starts with, here the first one's size before its change.
        auto* filled = rig.Add<GXAnalogDisp>();
        filled->BeginFill();
        c.change(*filled);
        filled->EndFill();
        EXPECT_EQ(filled->size(), outer);
    }
}

TEST(GXAnalogDisp, InnerLabelsGiveWayButTheMaximumStays) {
    InstrumentRig rig;
    const struct {
        int width;
        bool vertical;
        bool allShown;
    } cases[] = {{800, false, true}, {160, false, false}, {60, true, false}, {60, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.vertical ? " vertical" : ""));
        auto* analog = rig.Add<GXAnalogDisp>();
        // Inside the fill the resize below stands as given instead of being rebuilt around the
        // scale.
        analog->BeginFill();  // the size as given
        analog->SetVertical(c.vertical);
        analog->resize(c.vertical ? 120 : c.width, c.vertical ? 160 : 60);
        // 0 to 1000 with spacing 10 and no decimals gives 11 labels, "0", "100" up to "1000".
        analog->SetMinScale(0);
        analog->SetMaxScale(1000);
        analog->SetSpacing(10);
        analog->SetDecimals(0);
        analog->SetScaleLabeling(true);
        analog->EndFill();
        const auto& labels = analog->Labels().Items();
        ASSERT_EQ(labels.size(), 11u);
        EXPECT_TRUE(labels.front().shown);
        EXPECT_EQ(labels.front().text, "0");
        EXPECT_EQ(labels.back().text, "1000");
        int shown = 0;
        const TextItem* previous = nullptr;
        // Shown labels are visited in order, and each is checked only against the shown label
        // before it.
        for (const TextItem& label : labels) {
            if (!label.shown) continue;
            ++shown;
            if (previous != nullptr) {
                EXPECT_FALSE(label.rect.intersects(previous->rect))
                    << previous->text.toStdString() << " and " << label.text.toStdString();
            }
            previous = &label;
        }
        EXPECT_EQ(shown == 11, c.allShown);
        // Inner labels give way first: once two or more are shown, the last shown is the maximum.
        if (shown > 1) {
            EXPECT_TRUE(labels.back().shown) << "the maximum takes the last place";
        }
    }
}

// Turning a 200 by 40 horizontal instrument: the scale's width and height change places, the
// labels move beside the scale, and turning back restores the instrument.
TEST(GXAnalogDisp, TurningSwapsTheScaleAndMakesRoomForTheLabels) {
    InstrumentRig rig;
    auto* analog = rig.Add<GXAnalogDisp>();
    analog->SetScaleLabeling(true);
    const QSize scale = analog->Scale().size();
    const QSize outer = analog->size();
    analog->SetVertical(true);
    EXPECT_EQ(analog->Scale().size(), scale.transposed());
    // Expected width when turned: two frame widths, the old scale height as the new scale width,
    // the widest label and 5 pixels.
    const int fw = analog->FrameWidth();
    EXPECT_GT(analog->LabelMaxWidth(), 0);
    EXPECT_EQ(analog->width(), 2 * fw + scale.height() + analog->LabelMaxWidth() + 5);
    for (const TextItem& label : analog->Labels().Items()) {
        if (label.shown) {
            // Every shown label starts 2 pixels beyond the scale and one frame width.
            EXPECT_EQ(label.rect.left(), analog->Scale().width() + fw + 2);
        }
    }
    // Turning back restores both the scale and the instrument exactly.
    analog->SetVertical(false);
    EXPECT_EQ(analog->Scale().size(), scale);
    EXPECT_EQ(analog->size(), outer);
}

TEST(GXAnalogDisp, NeedleFollowsTheValueWithinTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every case fits needle = (value - min) / (max - min) held to 0..1; for 100..0 at 25 that is
    // (25 - 100) / (0 - 100) = 0.75. Equal ends and NaN give 0.
    const struct {
        double min;
        double max;
        double value;
        double needle;
    } cases[] = {
        {0, 100, 50, 0.5},  {0, 100, 150, 1.0}, {0, 100, -10, 0.0}, {-50, 50, 0, 0.5},
        {100, 0, 25, 0.75}, {5, 5, 7, 0.0},     {5, 5, 5, 0.0},     {0, 100, nan, 0.0},
    };
    InstrumentRig rig;
    auto* analog = rig.Add<GXAnalogDisp>();
    for (const auto& c : cases) {
        analog->SetMinScale(c.min);
        analog->SetMaxScale(c.max);
        analog->SetValue(c.value);
        // The needle is read only after UpdateDisplay.
        analog->UpdateDisplay();
        EXPECT_DOUBLE_EQ(analog->Scale().NeedlePos(), c.needle)
            << c.min << ".." << c.max << " at " << c.value;
    }
    analog->SetValue(40);
    analog->Scale().SetSliderPos(0.3);
    // Resetting moves the needle but leaves the knob where it was set.
    analog->ResetValue();
    EXPECT_DOUBLE_EQ(analog->Scale().NeedlePos(), 0.0) << "\"Werte löschen\": needle to 0";
    EXPECT_DOUBLE_EQ(analog->Scale().SliderPos(), 0.3) << "the knob stays";
}

// An analog slider on a sheet, connected through a real UDP port to a peer on 127.0.0.1.
class AnalogDragTest : public ::testing::Test {
  protected:
    AnalogDragTest() {
        // The hub gets the port list before the UDP port is added to it.
        rig.hub->SetPorts(&ports);
        // Add returns the base port, cast back to reach the UDP fields.
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        // The port sends to the peer on its own port, read as text.
        port.SetPeer("127.0.0.1", peer.PortText());
        analog = rig.Add<GXAnalogDisp>();
        // Output mode makes the knob send; numeric display lets the tests read the sent value as
        // text.
        analog->SetScaleMode(kModeOut);
        analog->SetShowNumeric(true);
        rig.sheet.show();
    }
    // The destructor body runs before the members are destroyed, so the hub disconnects while the
    // port list and the peer still exist.
    ~AnalogDragTest() override { rig.hub->Disconnect(); }

    // The source is set before compiling so that the new text is compiled, and the hub connects
    // only after that.
    void Connect(const char* output) {
        analog->SetOutSource(output);
        rig.manager.CompileAll();
        rig.hub->Connect();
    }
    // The `n`th of the 20 steps along the scale, in the middle of its height.
    QPoint Step(int n) const {
        const AnalogDial& scale = analog->Scale();
        const int span = scale.ScaleEnd() - scale.ScaleStart();
        return {scale.ScaleStart() + span * n / 20, scale.height() / 2};
    }

    InstrumentRig rig;
    PortList ports{*rig.hub};
    LoopbackPeer peer;
    GXAnalogDisp* analog = nullptr;
};

// Each drag starts where the one before it left the knob.
TEST_F(AnalogDragTest, ReleaseOnTheScaleSendsTheStepsValueAndBelowItNothing) {
    Connect("#5");
    ASSERT_TRUE(rig.hub->Connected);
    AnalogDial& scale = analog->Scale();
    const struct {
        const char* what;
        QPoint press;
        QPoint release;
        // nullopt means nothing may arrive.
        std::optional<std::string> sent;
        double knob;
    } cases[] = {
        {"the third of 20 steps", Step(10), Step(3), "#5F15;", 0.15},
        {"let go below the scale", Step(10), Step(12) + QPoint(0, 40), std::nullopt, 0.15},
        {"let go above the scale", Step(1), Step(18) - QPoint(0, 40), std::nullopt, 0.15},
        {"the far end", Step(2), Step(20) + QPoint(30, 0), "#5F100;", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mousePress(&scale, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&scale, c.release);
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, c.release);
        // The peer waits 2000 ms when a message is due and only 300 ms when none should come.
        EXPECT_EQ(peer.Receive(c.sent ? 2000 : 300), c.sent);
        EXPECT_DOUBLE_EQ(scale.SliderPos(), c.knob);
        // The output holds 100 times the knob fraction under the default 0..100 range.
        EXPECT_DOUBLE_EQ(analog->Output().GetValue(), 100 * c.knob) << "the last value sent";
        EXPECT_EQ(analog->OutValue().text, QString::number(100 * c.knob));
    }
}

// A hand-edited scale of ±1E308 still sends finite numbers: max - min would overflow to inf.
TEST_F(AnalogDragTest, AHugeScaleSendsOnlyFiniteNumbers) {
    // max - min is 2E308, beyond the largest double, so a naive scaling would give inf.
    analog->SetMinScale(-1e308);
    analog->SetMaxScale(1e308);
    Connect("#5");
    AnalogDial& scale = analog->Scale();
    // Step 3 is a value inside the range, step 20 the maximum itself.
    for (int step : {3, 20}) {
        SCOPED_TRACE(step);
        QTest::mousePress(&scale, Qt::LeftButton, {}, Step(10));
        QTest::mouseMove(&scale, Step(step));
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, Step(step));
        const std::optional<std::string> sent = peer.Receive(2000);
        ASSERT_TRUE(sent.has_value());
        ASSERT_TRUE(sent->starts_with("#5F") && sent->ends_with(";")) << *sent;
        // Strips the three characters "#5F" and the closing ";".
        std::string number = sent->substr(3, sent->size() - 4);
        // The number may be written with a decimal comma; strtod expects a point here.
        std::replace(number.begin(), number.end(), ',', '.');
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // strtod must stop at the terminator, so the whole text was one number.
        EXPECT_EQ(*end, '\0') << *sent;
        EXPECT_TRUE(std::isfinite(value)) << *sent;
        EXPECT_TRUE(std::isfinite(analog->Output().GetValue()));
    }
}

// An output that does not compile sends nothing; the knob stays where it was let go and the
// value counts as the last one, so that the knob does not jump back.
TEST_F(AnalogDragTest, AnUncompiledOutputSendsNothingAndTheKnobStays) {
    // "#5+1" is an output text that does not compile.
    Connect("#5+1");
    AnalogDial& scale = analog->Scale();
    // Press and release on the same point with no move; the knob takes 4 / 20 = 0.2, which is 20
    // on the 0..100 range.
    QTest::mousePress(&scale, Qt::LeftButton, {}, Step(4));
    QTest::mouseRelease(&scale, Qt::LeftButton, {}, Step(4));
    EXPECT_EQ(peer.Receive(300), std::nullopt);
    EXPECT_DOUBLE_EQ(scale.SliderPos(), 0.2);
    EXPECT_DOUBLE_EQ(analog->Output().GetValue(), 20.0);
}

TEST(GXAnalogDisp, FrameShowsTheCompileStateOfWhatTheModeUses) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    // Only the sources the mode uses count: in input mode a broken "#6+" output still gives green.
    // All used sources empty gives silver; one compiled source with an empty one gives green; any
    // used source that fails gives red.
    const struct {
        int mode;
        const char* in;
        const char* out;
        Color frame;
    } cases[] = {
        {kModeIn, "#5", "#6+", kGreen},  {kModeIn, "", "#6", kSilver},
        {kModeOut, "#5+", "#6", kGreen}, {kModeOut, "#5", "#6+1", kRed},
        {kModeInOut, "", "", kSilver},   {kModeInOut, "#5*2", "", kGreen},
        {kModeInOut, "#5+", "#6", kRed},
    };
    InstrumentRig rig;
    std::vector<GXAnalogDisp*> all;
    for (const auto& c : cases) {
        auto* analog = rig.Add<GXAnalogDisp>(c.in);
        analog->SetOutSource(c.out);
        analog->SetScaleMode(c.mode);
        all.push_back(analog);
    }
    // All instruments are compiled together, then the frames are painted to show the result.
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(all[i]->PenColor(), c.frame) << c.mode << " \"" << c.in << "\" \"" << c.out;
        // Only a red frame comes with a tool tip.
        EXPECT_EQ(all[i]->toolTip().isEmpty(), c.frame != kRed);
    }
}

// Returns the text from the first "GXANALOGDISP" to the end; if it is absent, find gives npos and
// substr throws std::out_of_range.
std::string SectionOf(const std::string& text) {
    return text.substr(text.find("GXANALOGDISP"));
}

// Every key away from its default, saved through the file set in the written order and read
// into a new instrument, which saves the same text; the size comes back although the font
// that follows it in the file would resize a changed instrument.
TEST(GXAnalogDisp, FileSectionRoundTripsEveryKeyInItsOrder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps parallel runs from sharing one file.
    const fs::path file = fs::temp_directory_path() / ("gaugix-analog-" + std::to_string(getpid()));
    std::string first;
    QSize saved;
    {
        // This rig is destroyed at the end of the block, so loading later fills a rig that never
        // held the saved instrument.
        InstrumentRig rig;
        ProjectFile fileLoad;
        // This set is used only for saving, so its factory never creates anything.
        FLSet& set = GXAnalogDisp::AddFileSet(fileLoad, [] { return nullptr; });
        auto* a = rig.Add<GXAnalogDisp>("#3*2");
        a->SetDisabled(true);
        a->SetDenom("Druck");
        a->SetOutDenom("Ventil");
        a->SetOutSource("#9");
        a->SetUnitText("bar");
        a->SetShowName(true);
        a->SetShowOutName(true);
        a->SetShowSource(true);
        a->SetShowOutSource(true);
        a->SetShowUnit(true);
        a->SetScaleMode(kModeInOut);
        a->SetVertical(true);
        a->SetShowNumeric(true);
        a->SetScaleLabeling(true);
        a->SetPositionX(30);
        a->SetPositionY(40);
        a->SetSizeX(150);
        a->SetSizeY(260);
        a->SetDecimals(1);
        a->SetFixedDecimals(true);
        a->SetMinScale(-2.5);
        a->SetMaxScale(12.5);
        a->SetSpacing(6);
        a->SetSubSpacing(2);
        a->SetThickness(4);
        a->SetSubThickness(1.5);
        a->SetSliderSteps(30);
        a->SetFont({"Serif", 11, 0x00102030});
        a->SetBackColor(0x00010203);
        a->SetScaleBackColor(0x00040506);
        a->SetNeedleColor(0x00070809);
        a->SetScaleColor(0x000A0B0C);
        a->SetFrameColor(0x000D0E0F);
        a->SetFrameWidth(3);
        a->SetShowAnim(false);
        // The size is read after every setter, the font included, so it is the size written to the
        // file.
        saved = a->size();
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&set, a}}));
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Only the instrument's own section is kept, so other text in the project file does not
        // enter the comparison.
        first = SectionOf(text.str());
    }
    const std::vector<std::string> keys = {
        "disabled",     "denom",      "outDenom",    "source",           "outSource",
        "unit",         "showName",   "showOutName", "showSource",       "showOutSource",
        "showUnit",     "mode",       "orientation", "showNumeric",      "scaleLabeling",
        "position",     "size",       "decimal",     "fixedDecimal",     "minScale",
        "maxScale",     "spacing",    "subspacing",  "thickness",        "subThickness",
        "slideSpacing", "font",       "bckGndColor", "scaleBckGndColor", "needleColor",
        "scaleColor",   "frameColor", "framewidth",  "showAnim"};
    std::istringstream lines(first);
    std::string line;
    // Skips the section header line before the keys.
    std::getline(lines, line);
    for (const std::string& key : keys) {
        ASSERT_TRUE(std::getline(lines, line)) << key;
        // The key is the text before the first space, and must appear at this place in the list.
        EXPECT_EQ(line.substr(0, line.find(' ')), key);
    }
    // Mode and orientation are written as words rather than numbers.
    EXPECT_NE(first.find("mode inOut"), std::string::npos);
    EXPECT_NE(first.find("orientation vert"), std::string::npos);

    InstrumentRig rig;
    ProjectFile fileLoad;
    // Each section read asks this factory for a new instrument in the second rig.
    FLSet& set = GXAnalogDisp::AddFileSet(fileLoad, [&rig] { return rig.Add<GXAnalogDisp>(); });
    fileLoad.SetProjectFileName(file.string());
    ASSERT_TRUE(fileLoad.LoadProject());
    // The instrument's output part is listed as its own element, right after it.
    ASSERT_EQ(rig.list.Elements().size(), 2u) << "the instrument and its output part";
    auto* a = dynamic_cast<GXAnalogDisp*>(rig.list.Elements()[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(rig.list.Elements()[1], &a->Output());
    EXPECT_EQ(a->size(), saved);
    EXPECT_EQ(a->OutSource(), "#9");
    EXPECT_DOUBLE_EQ(a->MinScale(), -2.5);
    // The second save overwrites the same file, whose section must equal the first one character
    // for character.
    ASSERT_TRUE(fileLoad.SaveProject({{&set, a}}));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    fs::remove(file);
    EXPECT_EQ(SectionOf(text.str()), first);
}

// Values no file or editor should hold are held to what can be drawn and laid out; painting
// still works.
TEST(GXAnalogDisp, HostileSettingsAreHeldToLimits) {
    using P = AnalogProperties;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    InstrumentRig rig;
    auto* analog = rig.Add<GXAnalogDisp>();
    analog->SetScaleLabeling(true);
    analog->SetScaleMode(kModeInOut);
    rig.sheet.show();
    const struct {
        int spacing;
        int subSpacing;
        double thickness;
        int steps;
        double min;
        double max;
        int expectSpacing;
        int expectSub;
    } cases[] = {
        {0, 0, nan, 0, 0, 0, 1, 1},
        {-7, -7, -5, -3, 10, -10, 1, 1},
        {1000000000, 1000000000, 1e300, 1000000000, -1e300, 1e300, 1000, 1000},
        {2000, 3, inf, 5, -inf, inf, 1000, 3},
    };
    for (const auto& c : cases) {
        // Settings are written through the property accessors of AnalogProperties rather than the
        // instrument's setters.
        P::Spacing().write(*analog, 0, c.spacing);
        P::SubSpacing().write(*analog, 0, c.subSpacing);
        P::Thickness().write(*analog, 0, c.thickness);
        // Sub thickness gets the same value as the main thickness.
        P::SubThickness().write(*analog, 0, c.thickness);
        P::SliderSteps().write(*analog, 0, c.steps);
        P::MinScale().write(*analog, 0, c.min);
        P::MaxScale().write(*analog, 0, c.max);
        analog->SetValue(3);
        analog->UpdateDisplay();
        // Spacing and sub spacing end up between 1 and 1000: zero and negative give 1, one billion
        // gives 1000, while 3 stays 3.
        EXPECT_EQ(analog->Spacing(), c.expectSpacing);
        EXPECT_EQ(analog->SubSpacing(), c.expectSub);
        // One label per spacing plus one, so a spacing held to 1000 gives 1001 labels.
        EXPECT_EQ(analog->Labels().Items().size(), static_cast<std::size_t>(c.expectSpacing) + 1);
        // Grabbing paints the instrument and its scale; both must still give an image.
        EXPECT_FALSE(analog->grab().isNull());
        EXPECT_FALSE(analog->Scale().grab().isNull());
        const double needle = analog->Scale().NeedlePos();
        // With value 3 the needle stays within 0..1 for inverted, equal, huge and infinite ranges.
        EXPECT_TRUE(needle >= 0 && needle <= 1) << needle;
    }
}

TEST(GXAnalogDisp, ChangesAfterPaintingShowAsOnAFreshInstrument) {
    // A palette whose window text is red; the palette case uses this local palette.
    QPalette redText;
    redText.setColor(QPalette::WindowText, Qt::red);
    testing::ExpectFreshLook<GXAnalogDisp>(
        [](GXAnalogDisp& display) {
            display.SetDenom("Spannung");
            display.SetShowName(true);
            display.SetShowNumeric(true);
            display.SetScaleLabeling(true);
        },
        {
            {"value", [](GXAnalogDisp& d) { d.SetValue(62.5), d.UpdateDisplay(); }},
            {"scale range", [](GXAnalogDisp& d) { d.SetMaxScale(50); }},
            {"decimals of the labels", [](GXAnalogDisp& d) { d.SetFixedDecimals(true); }},
            {"caption", [](GXAnalogDisp& d) { d.SetDenom("Druck"); }},
            {"caption font",
             [](GXAnalogDisp& d) {
                 // The font's colour here is 0x000000C0, a value apart from the default.
                 d.SetFont({"default", 14, 0x000000C0});
             }},
            {"palette", [&](GXAnalogDisp& d) { d.setPalette(redText); }},
            {"disabled, as under a dialog", [](GXAnalogDisp& d) { d.setEnabled(false); }},
            {"scale colour", [](GXAnalogDisp& d) { d.SetScaleColor(0x00208020); }},
            {"scale background", [](GXAnalogDisp& d) { d.SetScaleBackColor(0x00E0E0FF); }},
            {"mark spacing", [](GXAnalogDisp& d) { d.SetSpacing(7); }},
            {"fine marks", [](GXAnalogDisp& d) { d.SetSubSpacing(2); }},
            {"mark thickness", [](GXAnalogDisp& d) { d.SetThickness(6); }},
            {"turned", [](GXAnalogDisp& d) { d.SetVertical(true); }},
            {"size", [](GXAnalogDisp& d) { d.resize(d.width() + 60, d.height() + 20); }},
            {"background", [](GXAnalogDisp& d) { d.SetBackColor(0x00C0FFC0); }},
            {"frame width", [](GXAnalogDisp& d) { d.SetFrameWidth(2); }},
            {"compile state", [](GXAnalogDisp& d) { d.ShowCompileState(); }},
        });
}

}  // namespace
}  // namespace gaugix
