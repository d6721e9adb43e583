// The bargraph instrument: values arriving, its range ends and caption, turning it, what a
// drag sends, its compile state, its file section and settings no file should hold.
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "instruments/bargraph/bargraphproperties.h"
#include "instruments/bargraph/gxbargraph.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/framework/outputelement.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/freshlook.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;

// Each case gets its own bargraph at #10, #11 and so on, with a range of 0 to 10, so one step per
// unit; values use a decimal comma. 2,5 lights 2 and 7,5 lights 8, so halves go to the even count.
// -3 and 12 are held to 0 and 10, and in mode out no value moves the bar off 5 of its 10 steps.
TEST(GXBargraph, IncomingValuesLightStepsHalvesToEvenExceptInModeOut) {
    const struct {
        int mode;
        const char* value;
        int lit;
    } cases[] = {
        {kModeIn, "2,5", 2},
        {kModeIn, "7,5", 8},
        {kModeInOut, "7,5", 8},
        {kModeIn, "-3", 0},
        {kModeIn, "12", 10},
        // In mode out the bar keeps the level it was created with, 0.5.
        {kModeOut, "7,5", 5},
        {kModeOut, "0", 5},
    };
    InstrumentRig rig;
    std::vector<GXBargraph*> graphs;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* graph = rig.Add<GXBargraph>("#" + std::to_string(10 + i));
        graph->SetMaxScale(10);
        graph->SetBarMode(cases[i].mode);
        graphs.push_back(graph);
    }
    // Compiling comes before any command is parsed. The lit counts are read only after
    // RefreshChanged, which the expectations rely on to bring the parsed values to the bars.
    rig.manager.CompileAll();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A command is the address, F, the value and a semicolon; for the first case that is
        // #10F2,5;.
        rig.hub->ParseCommand("#" + std::to_string(10 + i) + "F" + cases[i].value + ";", nullptr,
                              true);
    }
    rig.walks.RefreshChanged();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(graphs[i]->Bar().LitSteps(), cases[i].lit)
            << "mode " << cases[i].mode << ", value " << cases[i].value;
    }
}

// Here orientation 1 is vertical and 0 horizontal. Without a range set, the unit V gives the mark
// texts 0V and 100V. Whether the maximum shows depends only on the size: it is hidden for the
// short and the narrow bar.
TEST(GXBargraph, RangeEndsStandBesideOrBelowTheBarAndTheMaximumYieldsToSpace) {
    const struct {
        const char* what;
        int orientation;
        QSize size;
        bool maxShown;
    } cases[] = {
        {"tall vertical bar", 1, {50, 100}, true},
        {"short vertical bar", 1, {50, 40}, false},
        {"wide horizontal bar", 0, {200, 50}, true},
        {"narrow horizontal bar", 0, {60, 50}, false},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* graph = rig.Add<GXBargraph>();
        graph->show();
        graph->SetOrientation(c.orientation);
        graph->SetShowMarks(true);
        graph->SetUnitText("V");
        graph->SetShowUnit(true);
        graph->resize(c.size);
        EXPECT_EQ(graph->MinMarkText(), "0V");
        EXPECT_EQ(graph->MaxMarkText(), "100V");
        EXPECT_EQ(graph->MaxMarkShown(), c.maxShown);
        const QRect bar = graph->Bar().geometry();
        const QRect mark = graph->MinMarkRect();
        // On a vertical bar the minimum mark lies to its right. On a horizontal one it starts on
        // the row just under the bar and ends inside the frame.
        if (c.orientation == 1) {
            EXPECT_GT(mark.left(), bar.right()) << "beside the bar";
        } else {
            EXPECT_EQ(mark.top(), bar.bottom() + 1) << "below the bar";
            EXPECT_LE(mark.bottom(), c.size.height() - graph->FrameWidth());
        }
    }
    // With an eleven-character unit the maximum keeps 100 and the unit's first ten characters, 13
    // in all, so the final r is dropped.
    auto* graph = rig.Add<GXBargraph>();
    graph->SetShowUnit(true);
    graph->SetUnitText("µs/°C Ärger");  // eleven characters
    EXPECT_EQ(graph->MaxMarkText(), "100µs/°C Ärge");
}

// Turning the instrument gives the bar its width and height exchanged, so turning back
// restores it exactly, caption or not; the caption grows and shrinks the instrument.
TEST(GXBargraph, TurningKeepsTheBarAndTheCaptionAddsItsHeight) {
    // The bargraph at #5 starts at 50 by 100, which the assertion below pins before any change.
    InstrumentRig rig;
    auto* graph = rig.Add<GXBargraph>("#5");
    rig.sheet.show();
    graph->SetShowMarks(true);
    ASSERT_EQ(graph->size(), QSize(50, 100));
    // The caption is one font line high. Name and source share that line, so switching both on
    // adds it once, and the instrument shrinks back only when the second flag is cleared.
    const int captionHeight = graph->fontMetrics().height();
    graph->SetShowName(true);
    graph->SetShowSource(true);
    EXPECT_EQ(graph->size(), QSize(50, 100 + captionHeight)) << "grows once for both flags";
    const QSize bar = graph->Bar().size();
    // Orientation 0 lays the bar flat with width and height exchanged. Going back to 1 gives the
    // very same bar size, and the round trip leaves the instrument's size, caption included,
    // unchanged.
    graph->SetOrientation(0);
    EXPECT_EQ(graph->Bar().size(), bar.transposed());
    EXPECT_FALSE(graph->Bar().Vertical());
    graph->SetOrientation(1);
    EXPECT_EQ(graph->Bar().size(), bar);
    EXPECT_EQ(graph->size(), QSize(50, 100 + captionHeight));
    graph->SetShowName(false);
    EXPECT_EQ(graph->size(), QSize(50, 100 + captionHeight));
    graph->SetShowSource(false);
    EXPECT_EQ(graph->size(), QSize(50, 100));
}

// A bargraph on a sheet, connected through a real UDP port to a peer on 127.0.0.1.
class BargraphDragTest : public ::testing::Test {
  protected:
    // The hub gets the port list before the port is added. The port's peer is the loopback peer,
    // so whatever the bargraph sends can be read back with peer.Receive. The out source #5
    // addresses every drag command to #5, and compiling comes before Connect.
    BargraphDragTest() {
        rig.hub->SetPorts(&ports);
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        graph = rig.Add<GXBargraph>();
        graph->SetOutSource("#5");
        rig.sheet.show();
        rig.manager.CompileAll();
        rig.hub->Connect();
    }
    // The hub is disconnected here; the peer, port list and rig are destroyed only after this body
    // has run.
    ~BargraphDragTest() override { rig.hub->Disconnect(); }

    // On the top row of the `n`th step from the bottom, where the level snaps to that step.
    QPoint OnStep(int n) const {
        // StepRects lists the steps from the top down, so the nth from the bottom sits at index
        // size minus n: with ten steps, OnStep(3) is index 7.
        const std::vector<QRect> steps = graph->Bar().StepRects();
        const QRect& step = steps[steps.size() - static_cast<std::size_t>(n)];
        return {step.center().x(), step.top()};
    }
    // This point is five pixels past the bar's width, on the same row as step n, so the pointer is
    // off the bar but level with that step.
    QPoint Beside(int n) const { return {graph->Bar().width() + 5, OnStep(n).y()}; }

    InstrumentRig rig;
    PortList ports{*rig.hub};
    LoopbackPeer peer;
    GXBargraph* graph = nullptr;
};

// Each drag starts where the one before it left the bar.
TEST_F(BargraphDragTest, ReleaseOnTheBarSendsTheStepsValueAndBesideItNothing) {
    ASSERT_TRUE(rig.hub->Connected);
    // The points are computed when the array is built, after the fixture has laid out the bar.
    // With the range 0 to 100, level 0.3 goes out as #5F30; and 1.0 as #5F100;. A release beside
    // the bar sends nothing and keeps the level of the case before. In mode in the drag does
    // nothing, so the third case's 1.0 remains.
    const struct {
        const char* what;
        int mode;
        QPoint press;
        QPoint move;
        QPoint release;
        std::optional<std::string> sent;
        double level;
    } cases[] = {
        {"released on the third step", kModeOut, OnStep(8), OnStep(5), OnStep(3), "#5F30;", 0.3},
        {"released beside the bar", kModeOut, OnStep(8), OnStep(9), Beside(9), std::nullopt, 0.3},
        {"back onto the bar after leaving it", kModeInOut, OnStep(2), Beside(2), OnStep(10),
         "#5F100;", 1.0},
        {"mode in cannot be dragged", kModeIn, OnStep(4), OnStep(4), OnStep(4), std::nullopt, 1.0},
    };
    BargraphBar& bar = graph->Bar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        graph->SetBarMode(c.mode);
        QTest::mousePress(&bar, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&bar, c.move);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(bar.Dragging());
        // A message that is due is waited for up to 2000 and a missing one only 300, in the units
        // Receive takes, so the cases that send nothing add little time.
        EXPECT_EQ(peer.Receive(c.sent ? 2000 : 300), c.sent);
        EXPECT_DOUBLE_EQ(bar.Level(), c.level);
        EXPECT_DOUBLE_EQ(graph->GetValue(), 100 * c.level) << "the bar keeps the value sent";
    }
}

// Send(0.2) sets the value the bar falls back to. While dragging, the bar shows the step under the
// pointer, 0.7 then 0.6. Off the bar at x -1, and after a second button ends the drag, it shows
// 0.2 again, and neither release sends anything.
TEST_F(BargraphDragTest, LeavingTheBarSidewaysShowsTheValueUntilThePointerReturns) {
    BargraphBar& bar = graph->Bar();
    graph->SetBarMode(kModeOut);
    graph->Send(0.2);
    ASSERT_EQ(peer.Receive(), "#5F20;");
    QTest::mousePress(&bar, Qt::LeftButton, {}, OnStep(7));
    EXPECT_DOUBLE_EQ(bar.Level(), 0.7);
    QTest::mouseMove(&bar, {-1, OnStep(7).y()});
    EXPECT_DOUBLE_EQ(bar.Level(), 0.2);
    QTest::mouseMove(&bar, OnStep(6));
    EXPECT_DOUBLE_EQ(bar.Level(), 0.6);
    QTest::mousePress(&bar, Qt::RightButton, {}, OnStep(6));
    EXPECT_FALSE(bar.Dragging()) << "another button ends the drag";
    EXPECT_DOUBLE_EQ(bar.Level(), 0.2);
    QTest::mouseRelease(&bar, Qt::RightButton, {}, OnStep(6));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, OnStep(6));
    EXPECT_EQ(peer.Receive(300), std::nullopt);
}

// Only the sources the mode uses count: mode in looks at the input, mode out at the output, and
// in-out at both. A used but empty source leaves the frame silver, and any used source that fails
// to compile turns it red; in mode in a bad output #6+ still gives green. A disabled bargraph
// stays silver even with two bad sources.
TEST(GXBargraph, FrameShowsTheCompileStateOfWhatTheModeUses) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    const struct {
        int mode;
        const char* in;
        const char* out;
        bool disabled;
        Color frame;
    } cases[] = {
        {kModeIn, "#5", "#6+", false, kGreen},     {kModeIn, "#5+", "#6", false, kRed},
        {kModeIn, "", "#6", false, kSilver},       {kModeOut, "#5+", "#6", false, kGreen},
        {kModeOut, "#5", "#6+1", false, kRed},     {kModeOut, "#5", "", false, kSilver},
        {kModeInOut, "", "", false, kSilver},      {kModeInOut, "#5", "", false, kGreen},
        {kModeInOut, "", "#6+1", false, kRed},     {kModeInOut, "#5+", "#6", false, kRed},
        {kModeInOut, "#5+", "#6+", true, kSilver},
    };
    InstrumentRig rig;
    std::vector<GXBargraph*> graphs;
    for (const auto& c : cases) {
        auto* graph = rig.Add<GXBargraph>(c.in);
        graph->SetOutSource(c.out);
        graph->SetBarMode(c.mode);
        graph->SetDisabled(c.disabled);
        graphs.push_back(graph);
    }
    rig.manager.CompileAll();
    // The tooltip is expected to hold text exactly when the frame is red.
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(graphs[i]->PenColor(), c.frame)
            << "mode " << c.mode << ", in \"" << c.in << "\", out \"" << c.out << "\"";
        EXPECT_EQ(graphs[i]->toolTip().isEmpty(), c.frame != kRed);
    }
    // Hiding the states gives the pen back the plain frame colour; case 1 was red, so this shows
    // the error colour is really taken away.
    rig.walks.HideAllCompileStates();
    EXPECT_EQ(graphs[1]->PenColor(), graphs[1]->FrameColor());
}

// Every key away from its default, saved through the file set and read into a new bargraph.
TEST(GXBargraph, FileSectionRoundTripsEveryKeyInItsOrder) {
    namespace fs = std::filesystem;
    // The process id keeps runs that happen at the same time from sharing one file in the
    // temporary directory.
    const fs::path file = fs::temp_directory_path() / ("gaugix-bar-" + std::to_string(getpid()));
    {
        InstrumentRig rig;
        ProjectFile fileLoad;
        // Saving makes no new bargraphs, so the factory given here only returns null.
        FLSet& set = GXBargraph::AddFileSet(fileLoad, [] { return nullptr; });
        auto* graph = rig.Add<GXBargraph>("#3*2");
        graph->SetDisabled(true);
        graph->SetDenom("Füllstand");
        graph->SetOutSource("#7");
        graph->SetUnitText("l");
        graph->SetShowName(true);
        graph->SetShowSource(true);
        graph->SetShowUnit(true);
        graph->SetBarMode(kModeOut);
        graph->SetOrientation(0);
        graph->SetShowMarks(true);
        graph->move(12, 34);
        graph->resize(220, 60);
        graph->SetMinScale(-2.5);
        graph->SetMaxScale(7.25);
        graph->SetStepCount(12);
        graph->SetStepClearance(3);
        graph->SetBorderX(4);
        graph->SetBorderY(6);
        graph->SetEffectLit(false);
        graph->SetEffectDark(true);
        graph->SetBackColor(0x00112233);
        graph->SetBarBackColor(0x00445566);
        graph->SetLightColor(0x0000FF00);
        graph->SetDarkColor(0x00101010);
        graph->SetFrameColor(0x00ABCDEF);
        graph->SetFrameWidth(3);
        graph->SetShowAnim(false);
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&set, graph}}));
    }
    std::vector<std::string> keys;
    {
        std::ifstream in(file);
        std::string line;
        bool inSection = false;
        while (std::getline(in, line)) {
            // rfind at position 0 tests whether the line starts with the section name. Every
            // non-empty line after it counts as a key, its text up to the first space, so anything
            // written after the section would also land in the list.
            if (line.rfind("GXBarGraph", 0) == 0) {
                inSection = true;
            } else if (inSection && !line.empty()) {
                keys.push_back(line.substr(0, line.find(' ')));
            }
        }
    }
    // The 27 keys must appear in exactly this order; a key missing, added or moved fails the
    // comparison.
    EXPECT_EQ(keys, (std::vector<std::string>{"disabled",      "denom",
                                              "inSource",      "outSource",
                                              "unit",          "showName",
                                              "showSource",    "showUnit",
                                              "mode",          "orientation",
                                              "showMarks",     "position",
                                              "size",          "minScale",
                                              "maxScale",      "stepQty",
                                              "stepClearance", "clearance",
                                              "effectA",       "effectB",
                                              "bckGndColor",   "scaleBckGndColor",
                                              "lightColor",    "darkColor",
                                              "frameColor",    "framewidth",
                                              "showAnim"}));

    InstrumentRig rig;
    ProjectFile fileLoad;
    // Loading calls this factory, which adds a fresh bargraph to the rig for the section it reads.
    GXBargraph::AddFileSet(fileLoad, [&rig] { return rig.Add<GXBargraph>(); });
    fileLoad.SetProjectFileName(file.string());
    ASSERT_TRUE(fileLoad.LoadProject());
    fs::remove(file);
    // The list holds the loaded bargraph first and then its output part, which is listed as an
    // element of its own.
    ASSERT_EQ(rig.list.Elements().size(), 2u) << "the bargraph and its output part";
    auto* graph = dynamic_cast<GXBargraph*>(rig.list.Elements()[0]);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(rig.list.Elements()[1], &graph->Output());
    EXPECT_TRUE(graph->Disabled);
    EXPECT_EQ(graph->Denom, "Füllstand");
    EXPECT_EQ(graph->Source, "#3*2");
    EXPECT_EQ(graph->OutSource(), "#7");
    EXPECT_EQ(graph->UnitText(), "l");
    EXPECT_TRUE(graph->ShowName());
    EXPECT_TRUE(graph->ShowSource());
    EXPECT_TRUE(graph->ShowUnit());
    EXPECT_EQ(graph->BarMode(), kModeOut);
    EXPECT_EQ(graph->Orientation(), 0);
    EXPECT_TRUE(graph->ShowMarks());
    EXPECT_EQ(graph->geometry(), QRect(12, 34, 220, 60));
    // -2.5 and 7.25 are exact in binary, so the read doubles can be compared with EXPECT_EQ.
    EXPECT_EQ(graph->MinScale(), -2.5);
    EXPECT_EQ(graph->MaxScale(), 7.25);
    EXPECT_EQ(graph->StepCount(), 12);
    EXPECT_EQ(graph->StepClearance(), 3);
    EXPECT_EQ(graph->BorderX(), 4);
    EXPECT_EQ(graph->BorderY(), 6);
    EXPECT_FALSE(graph->EffectLit());
    EXPECT_TRUE(graph->EffectDark());
    EXPECT_EQ(graph->BackColor(), 0x00112233u);
    EXPECT_EQ(graph->BarBackColor(), 0x00445566u);
    EXPECT_EQ(graph->LightColor(), 0x0000FF00u);
    EXPECT_EQ(graph->DarkColor(), 0x00101010u);
    EXPECT_EQ(graph->FrameColor(), 0x00ABCDEFu);
    EXPECT_EQ(graph->FrameWidth(), 3);
    EXPECT_FALSE(graph->ShowAnim);
}

// Settings a hand-edited file or a typo could bring: the bar takes them without crashing or
// hanging, keeps its steps inside itself, still paints, and a drag on it stays in range.
TEST(GXBargraph, HostileSettingsAreHeldToLimits) {
    using P = BargraphProperties;
    using Apply = std::function<void(GXBargraph&)>;
    // Each setting is written through the BargraphProperties accessor rather than the bargraph's
    // setters. The lambda holds the accessor and value by copy, so the cases can be applied later
    // in the loop.
    const auto set = [](auto accessor, auto value) {
        return [accessor, value](GXBargraph& graph) { accessor.write(graph, 0, value); };
    };
    // Expected step counts: zero or fewer become 1, a billion is held to 1000, and the cases that
    // leave the count alone keep 10.
    const struct {
        const char* what;
        Apply apply;
        int steps;
    } cases[] = {
        {"no steps", set(P::StepCount(), 0), 1},
        {"negative steps", set(P::StepCount(), -5), 1},
        {"a billion steps", set(P::StepCount(), 1000000000), 1000},
        {"a billion steps without gaps",
         [set](GXBargraph& graph) {
             set(P::StepClearance(), 0)(graph);
             set(P::StepCount(), 1000000000)(graph);
         },
         1000},
        {"huge gaps", set(P::StepClearance(), 2000000000), 10},
        {"negative gaps", set(P::StepClearance(), -7), 10},
        {"huge borders", set(P::BorderY(), 2000000000), 10},
        {"negative borders", set(P::BorderX(), -3), 10},
        {"empty range", set(P::MaxScale(), 0.0), 10},
        {"range wider than a number",
         [set](GXBargraph& graph) {
             set(P::MinScale(), -1e308)(graph);
             set(P::MaxScale(), 1e308)(graph);
         },
         10},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* graph = rig.Add<GXBargraph>();
        graph->show();
        // In-out is chosen because mode in ignores drags, and the press below has to reach the
        // bar's drag handling; the value is then shown with the hostile setting in place.
        graph->SetBarMode(kModeInOut);
        c.apply(*graph);
        graph->SetValue(5);
        graph->UpdateDisplay();
        BargraphBar& bar = graph->Bar();
        EXPECT_EQ(bar.StepCount(), c.steps);
        EXPECT_GE(bar.StepClearance(), 0);
        EXPECT_LE(bar.StepClearance(), BargraphBar::kMaxClearance);
        EXPECT_GE(std::min(bar.BorderX(), bar.BorderY()), 0);
        // Steps squeezed out by gaps or borders may be empty, but none may reach outside the bar.
        for (const QRect& step : bar.StepRects()) {
            EXPECT_TRUE(step.isEmpty() || bar.rect().contains(step)) << step.y();
        }
        // The bar's top-left pixel must still show its background colour after the hostile
        // setting, so painting still happens.
        EXPECT_EQ(ToBgr(bar.grab().toImage().pixelColor(0, 0)), bar.BarBackColor());
        // A click at the centre must leave the level within 0 to 1 and the lit count within the
        // step count, also for an empty or overwide range.
        QTest::mousePress(&bar, Qt::LeftButton, {}, bar.rect().center());
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.rect().center());
        EXPECT_TRUE(bar.Level() >= 0.0 && bar.Level() <= 1.0);
        EXPECT_GE(bar.LitSteps(), 0);
        EXPECT_LE(bar.LitSteps(), bar.StepCount());
    }
}

// ExpectFreshLook gets a setup and a list of named changes. As the test's name states, each change
// made after the bargraph has been painted is expected to look as it would on a bargraph freshly
// built with it.
TEST(GXBargraph, ChangesAfterPaintingShowAsOnAFreshInstrument) {
    // This palette with red window text serves the palette change below. The value change joins
    // SetValue and UpdateDisplay with the comma operator, since the value shows only after
    // UpdateDisplay.
    QPalette redText;
    redText.setColor(QPalette::WindowText, Qt::red);
    testing::ExpectFreshLook<GXBargraph>(
        [](GXBargraph& bargraph) {
            bargraph.SetDenom("Füllstand");
            bargraph.SetShowName(true);
            bargraph.SetShowMarks(true);
            bargraph.SetShowUnit(true);
            bargraph.resize(100, 160);  // room for the steps beside the range ends
        },
        {
            {"value", [](GXBargraph& b) { b.SetValue(30), b.UpdateDisplay(); }},
            {"range", [](GXBargraph& b) { b.SetMaxScale(50); }},
            {"unit", [](GXBargraph& b) { b.SetUnitText(" %"); }},
            {"caption", [](GXBargraph& b) { b.SetDenom("Pegel"); }},
            {"font", [](GXBargraph& b) { b.setFont(QFont(b.font().family(), 15)); }},
            {"palette", [&](GXBargraph& b) { b.setPalette(redText); }},
            {"disabled, as under a dialog", [](GXBargraph& b) { b.setEnabled(false); }},
            {"steps", [](GXBargraph& b) { b.SetStepCount(5); }},
            {"light colour", [](GXBargraph& b) { b.SetLightColor(0x0000C000); }},
            {"turned", [](GXBargraph& b) { b.SetOrientation(0); }},
            {"size", [](GXBargraph& b) { b.resize(120, 190); }},
            {"background", [](GXBargraph& b) { b.SetBackColor(0x00C0FFC0); }},
            {"compile state", [](GXBargraph& b) { b.ShowCompileState(); }},
        });
}

}  // namespace
}  // namespace gaugix
