// The clocked output: what it sends at its ticks, read from a real UDP peer; when it starts and
// stops; its interval limits, compile state, lines, file section and hostile file values.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "instruments/clock/clockformula.h"
#include "instruments/clock/clockproperties.h"
#include "instruments/clock/gxclock.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "support/sectiontext.h"
#include "support/streamingclients.h"
#include "widgets/sendanimation.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;
using testing::StreamingClients;
using Sent = std::optional<std::string>;

// A clock on a shown sheet whose hub sends through a real UDP port to a peer on 127.0.0.1.
class ClockTest : public ::testing::Test {
  protected:
    ClockTest() {
        rig.hub->SetPorts(&ports);
        rig.hub->SetDisplayClients(&clients);
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        clock = rig.Add<GXClock>("#7");
        clock->SetFormulaSource("ans()+1");
        clock->SetInterval(GXClock::kMinInterval);
        rig.sheet.show();
    }
    ~ClockTest() override { rig.hub->Disconnect(); }

    void Connect() {
        rig.manager.CompileAll();
        rig.hub->Connect();
    }
    // The next datagram, waiting with the event loop running (the clock ticks on it), or
    // nothing after `timeoutMs`.
    Sent Next(int timeoutMs = 3000) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (Sent datagram = peer.Receive(0)) return datagram;
            QTest::qWait(2);
        }
        return std::nullopt;
    }
    static int LastAnimation(const GXClock& clock) {
        const QList<SendAnimation*> all = clock.findChildren<SendAnimation*>();
        return all.isEmpty() ? 0 : static_cast<int>(all.last()->Type());
    }

    InstrumentRig rig;
    StreamingClients clients{rig.walks};
    PortList ports{*rig.hub};
    UdpPort& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
    LoopbackPeer peer;
    GXClock* clock = nullptr;
};

// The formula runs at each tick only: the first tick comes at once on connect, "ans()" is the
// value of the tick before, and results that are no number are not sent.
TEST_F(ClockTest, EachTickSendsTheFormulasResult) {
    const struct {
        const char* formula;
        std::vector<std::string> sent;
    } cases[] = {
        {"ans()+1", {"#7F1;", "#7F2;", "#7F3;"}},
        {"ans()*2+1", {"#7F1;", "#7F3;", "#7F7;"}},
        {"2.5-ans()", {"#7F2.5;", "#7F0;", "#7F2.5;"}},
        {"1/(ans()-ans())", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        rig.hub->Disconnect();
        // A new clock starts from 0 for "ans()".
        clock = rig.Add<GXClock>("#7");
        clock->SetInterval(GXClock::kMinInterval);
        clock->SetFormulaSource(c.formula);
        clock->show();
        for (GXElement* element : rig.list.Elements()) {
            if (element != clock && element != &clock->Formula()) element->SetDisabled(true);
        }
        Connect();
        EXPECT_TRUE(clock->Running());
        for (const std::string& expected : c.sent)
            EXPECT_EQ(Next(), expected);
        if (c.sent.empty()) {
            EXPECT_EQ(Next(400), Sent{});
            EXPECT_EQ(LastAnimation(*clock), static_cast<int>(SendResult::Invalid));
        }
    }
}

// Disconnecting stops the timer; reconnecting sends at once and counts on. "Werte löschen"
// starts the count anew, as it does the memory functions, while the value shown stays.
TEST_F(ClockTest, CountingAcrossResetAndReconnect) {
    clock->SetShowValue(true);
    clock->SetDecimals(1);
    clock->SetFixedDecimals(true);
    Connect();
    EXPECT_EQ(Next(), "#7F1;");
    EXPECT_EQ(Next(), "#7F2;");
    rig.walks.ResetAllValues();
    EXPECT_GE(clock->LastValue(), 2.0);
    EXPECT_EQ(Next(), "#7F1;");
    rig.hub->Disconnect();
    EXPECT_FALSE(clock->Running());
    // Whatever was still on its way, then silence.
    peer.ReceiveAll(300);
    EXPECT_EQ(Next(400), Sent{});
    const double last = clock->LastValue();
    EXPECT_EQ(clock->ValueLabel().text, QString::number(last) + ".0");
    rig.hub->Connect();
    EXPECT_EQ(Next(), "#7F" + std::to_string(static_cast<int>(last) + 1) + ";");
}

// "#3*2": a number arriving on channel 3 sends nothing; the next tick sends twice the latest
// value of channel 3.
TEST_F(ClockTest, ArrivingChannelsDoNotSend) {
    clock->SetFormulaSource("#3*2");
    clock->SetInterval(GXClock::kMaxInterval);
    Connect();
    EXPECT_EQ(Next(), "#7F0;");
    peer.SendTo(port.BoundPort(), "#3F4;");
    ASSERT_TRUE(testing::WaitFor([this] { return rig.hub->Value(3) == 4.0; }));
    EXPECT_EQ(Next(400), Sent{});
    clock->Tick();
    EXPECT_EQ(Next(), "#7F8;");
}

// Without both an output channel and a formula that compile the timer never starts, and a
// disabled clock is left alone.
TEST_F(ClockTest, TheTimerStartsOnlyWhenBothCompiled) {
    const struct {
        const char* output;
        const char* formula;
        bool disabled;
    } cases[] = {
        {"#7+1", "ans()+1", false}, {"", "ans()+1", false},  {"#7", "#3+", false},
        {"#7", "", false},          {"#7", "ans()+1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.output) + " " + c.formula);
        rig.hub->Disconnect();
        clock->SetSource(c.output);
        clock->SetFormulaSource(c.formula);
        clock->SetDisabled(c.disabled);
        Connect();
        EXPECT_FALSE(clock->Running());
        EXPECT_EQ(Next(400), Sent{});
    }
}

// Green when a port takes the command, red when none does; none with the animation off or the
// clock hidden in run mode.
TEST_F(ClockTest, TheSendAnimationShowsWhetherAPortTookIt) {
    port.Filter.FilterActive = true;
    port.Filter.Low = 50;
    port.Filter.High = 60;
    const struct {
        const char* output;
        bool showAnim;
        bool hideInRun;
        int shown;
    } cases[] = {
        {"#7", true, false, static_cast<int>(SendResult::Accepted)},
        {"#55", true, false, static_cast<int>(SendResult::Accepted)},
        {"#70", true, false, static_cast<int>(SendResult::Invalid)},
        {"#7", false, false, 0},
        {"#7", true, true, 0},
    };
    clock->SetInterval(GXClock::kMaxInterval);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        rig.hub->Disconnect();
        qDeleteAll(clock->findChildren<SendAnimation*>());
        clock->SetSource(c.output);
        clock->SetShowAnim(c.showAnim);
        clock->SetHideInRun(c.hideInRun);
        Connect();
        EXPECT_EQ(LastAnimation(*clock), c.shown);
    }
}

TEST(GXClock, IntervalIsHeldWithinATenthOfASecondAndThirtyDays) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double set;
        double kept;
        int stepMs;
        int steps;
    } cases[] = {
        {1.5, 1.5, 1500, 1},
        {0.05, 0.1, 100, 1},
        {-5, 0.1, 100, 1},
        {0.1234, 0.1234, 123, 1},
        {nan, 0.1234, 123, 1},
        {3000000, 2592000, 1296000000, 2},
        {inf, 2592000, 1296000000, 2},
        {2000000, 2000000, 2000000000, 1},
        {86400, 86400, 86400000, 1},
        {-inf, 0.1, 100, 1},
    };
    InstrumentRig rig;
    auto* clock = rig.Add<GXClock>("#7");
    EXPECT_EQ(clock->Interval(), 1.0);
    EXPECT_EQ(clock->TimerStepMs(), 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ClockProperties::Interval().write(*clock, 0, c.set);
        EXPECT_EQ(clock->Interval(), c.kept);
        EXPECT_EQ(clock->TimerStepMs(), c.stepMs);
        EXPECT_EQ(clock->TimerSteps(), c.steps);
    }
}

TEST(GXClock, FrameShowsTheCompileStateOfOutputAndFormula) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    const struct {
        const char* output;
        const char* formula;
        bool disabled;
        Color frame;
        bool hint;  // the compile error as tool tip
    } cases[] = {
        {"#7", "ans()+1", false, kGreen, false}, {"#7", "#3*2", false, kGreen, false},
        {"#7+1", "ans()+1", false, kRed, true},  {"#7", "#3+", false, kRed, true},
        {"#7", "", false, kRed, false},          {"", "", false, kSilver, false},
        {"#7+1", "#3+", true, kSilver, false},
    };
    InstrumentRig rig;
    std::vector<GXClock*> clocks;
    for (const auto& c : cases) {
        auto* clock = rig.Add<GXClock>(c.output);
        clock->SetFormulaSource(c.formula);
        clock->SetDisabled(c.disabled);
        clocks.push_back(clock);
    }
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.output) + " " + c.formula);
        EXPECT_EQ(clocks[i]->PenColor(), c.frame);
        EXPECT_EQ(!clocks[i]->toolTip().isEmpty(), c.hint);
    }
    EXPECT_TRUE(rig.hub->Channel(3).Inputs.empty()) << "the formula runs at the ticks only";
}

// The height follows the lines: the output line below the formula or value line makes it
// 60 high, else 40; alone, the output line moves up beside the icon.
TEST(GXClock, LinesAndHeight) {
    const struct {
        bool name;
        bool formula;
        bool output;
        bool value;
        int height;
        const char* caption;
        const char* formulaText;
        const char* outputText;
        int outputLeft;
    } cases[] = {
        {true, true, true, false, 60, "Taktausgabe", "time()", "=> #7", 3},
        {true, false, true, false, 40, "Taktausgabe", "", "=> #7", 27},
        {false, true, false, false, 40, " ", "time()", "", 3},
        {true, true, true, true, 60, "Taktausgabe", "time()=", "=> #7", 3},
        {true, false, true, true, 60, "Taktausgabe", "", "=> #7", 3},
        {true, false, false, false, 40, "Taktausgabe", "", "", 27},
    };
    InstrumentRig rig;
    rig.sheet.show();
    auto* clock = rig.Add<GXClock>("#7");
    clock->SetFormulaSource("time()");
    clock->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + std::string(c.formulaText) + c.outputText);
        clock->SetShowName(c.name);
        clock->SetShowFormula(c.formula);
        clock->SetShowOutput(c.output);
        clock->SetShowValue(c.value);
        clock->SetSizeY(100);
        EXPECT_EQ(clock->height(), c.height);
        EXPECT_EQ(clock->CaptionLabel().text, c.caption);
        EXPECT_EQ(clock->FormulaLabel().text, c.formulaText);
        EXPECT_EQ(clock->OutputLabel().text, c.outputText);
        EXPECT_EQ(clock->CaptionLabel().rect.width(), clock->width() - 31);
        EXPECT_EQ(clock->OutputLabel().rect.left(), c.outputLeft);
        EXPECT_GT(clock->OutputLabel().rect.top(), clock->CaptionLabel().rect.top());
        if (c.value) {
            EXPECT_EQ(clock->ValueLabel().rect.left(), clock->FormulaLabel().rect.right() + 1);
            EXPECT_EQ(clock->ValueLabel().rect.right(), clock->width() - 5);
        }
    }
}

// Every saved key away from its default, in the written order, read into a new clock; show
// value and the decimals are not saved.
TEST(GXClock, FileSectionRoundTripsEveryKeyInItsOrder) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXClock::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXClock>("#9");
    a->SetDisabled(true);
    a->SetDenom("Zähler \"eins\"");
    a->SetFormulaSource("ans()+1");
    a->SetShowName(false);
    a->SetShowFormula(false);
    a->SetShowOutput(true);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSizeX(250);
    a->SetInterval(2.5);
    a->SetHideInRun(true);
    a->SetShowAnim(false);
    a->SetDecimals(3);
    a->SetFixedDecimals(true);
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "inSource", "outSource", "showDenom",
                                        "showInSource", "showOutSource", "position", "size",
                                        "interval", "hideInRun", "showAnim"}));
    auto* b = rig.Add<GXClock>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->Source, "#9");
    EXPECT_EQ(b->FormulaSource(), "ans()+1");
    EXPECT_EQ(b->Interval(), 2.5);
    EXPECT_EQ(b->TimerStepMs(), 2500);
    EXPECT_TRUE(b->HideInRun);
    EXPECT_FALSE(b->ShowAnim);
    EXPECT_EQ(b->geometry(), QRect(30, 40, 250, 40));
    EXPECT_FALSE(b->ShowValue());
    EXPECT_EQ(b->Decimals(), 20);
    EXPECT_FALSE(b->FixedDecimals());
}

// Values no editor would produce: held to their limits or ignored, never a crash.
TEST(GXClock, HostileFileValuesAreHeldToLimits) {
    const std::string longText(100000, 'x');
    const struct {
        std::string entries;
        double interval;
        std::size_t formulaLength;
    } cases[] = {
        {"interval 0,001\r\n", 0.1, 7},
        {"interval 1e308\r\n", 2592000, 7},
        {"interval -1e308\r\n", 0.1, 7},
        {"interval nan\r\n", 1.0, 7},
        {"interval inf\r\n", 2592000, 7},
        {"interval 1e400\r\n", 1.0, 7},
        {"interval \"abc\"\r\n", 1.0, 7},
        {"inSource \"" + longText + "\"\r\n", 1.0, 255},
        {"outSource \"" + longText + "\"\r\nsize x=-5 y=99999\r\n", 1.0, 7},
        {"position x=2000000000 y=-2000000000\r\nshowDenom 17\r\n", 1.0, 7},
    };
    InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXClock::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.substr(0, 40));
        auto* clock = rig.Add<GXClock>("#7");
        clock->SetFormulaSource("ans()+1");
        testing::LoadSection(set, *clock, c.entries);
        EXPECT_EQ(clock->Interval(), c.interval);
        EXPECT_GE(clock->TimerStepMs(), 100);
        EXPECT_EQ(clock->FormulaSource().size(), c.formulaLength);
        EXPECT_LE(clock->Source.size(), 255u);
        EXPECT_GE(clock->width(), 0);
        EXPECT_TRUE(clock->height() == GXClock::kShortHeight ||
                    clock->height() == GXClock::kTallHeight);
    }
}

}  // namespace
}  // namespace gaugix
