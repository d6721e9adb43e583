/*
 * Tests the devsim signal generator and its schedule. SignalGenerator computes each signal from
 * the elapsed seconds, and the walk also from a seed, independent of the order of calls. Each call
 * of SignalSchedule::Next returns at most one command: the console line or status when due, the
 * Lissajous X right after its Y, otherwise the enabled signals in turn, or nothing.
 */
#include "signalgenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comm/numberformat.h"
#include "options.h"
#include "signalschedule.h"

namespace gaugix::devsim {
namespace {

// The sine has amplitude 10 and a period of 10 s, and the ramp rises 5 per second and restarts
// every 20 s, so 45 s gives 25. The exact 5.878 at 1 s shows rounding to three decimals. The sign
// check requires +0, not -0, at 5, 10 and 20 s.
TEST(SignalGeneratorTest, SineAndRampFollowTheClock) {
    struct Case {
        double t;
        double sine;
        double ramp;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0},    {2.5, 10.0, 12.5}, {5.0, 0.0, 25.0},
        {7.5, -10.0, 37.5}, {1.0, 5.878, 5.0}, {19.96, -0.251, 99.8},
        {10.0, 0.0, 50.0},  {20.0, 0.0, 0.0},  {45.0, 0.0, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_DOUBLE_EQ(SignalGenerator::Sine(c.t), c.sine);
        EXPECT_EQ(std::signbit(SignalGenerator::Sine(c.t)), std::signbit(c.sine));
        EXPECT_DOUBLE_EQ(SignalGenerator::Ramp(c.t), c.ramp);
    }
}

// Counter counts whole seconds modulo 256, so 600.25 gives 600 - 512 = 88, and it stays 0 before
// time zero. Pulse is 1 for the first half second of every 3 seconds, and 1 at -4.
TEST(SignalGeneratorTest, CounterAndPulseFollowTheClock) {
    const struct {
        double t;
        double counter;
        double pulse;
    } cases[] = {{0.0, 0, 1}, {0.49, 0, 1},    {0.5, 0, 0},   {2.99, 2, 0},    {3.0, 3, 1},
                 {3.2, 3, 1}, {255.9, 255, 0}, {256.0, 0, 0}, {600.25, 88, 1}, {-4, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(SignalGenerator::Counter(c.t), c.counter);
        EXPECT_EQ(SignalGenerator::Pulse(c.t), c.pulse);
    }
}

// Samples fall mid-step at 0.05, 0.15 and so on up to 60.05, so values[i] is the value of tenth i.
TEST(SignalGeneratorTest, WalkDependsOnlyOnSeedAndTime) {
    SignalGenerator forward(7);
    std::vector<double> values;
    // Sampled in the middle of each step, one step apart.
    for (int i = 0; i <= 600; ++i)
        values.push_back(forward.Walk((i + 0.5) * 0.1));

    EXPECT_EQ(values.front(), SignalGenerator::kWalkStart);
    double previous = values.front();
    bool moved = false;
    for (double value : values) {
        EXPECT_GE(value, SignalGenerator::kWalkLow);
        EXPECT_LE(value, SignalGenerator::kWalkHigh);
        // One step of at most kWalkMaxStep per tenth, plus the rounding to two decimals.
        EXPECT_LE(std::abs(value - previous), SignalGenerator::kWalkMaxStep + 0.0101);
        moved = moved || value != previous;
        previous = value;
    }
    EXPECT_TRUE(moved);

    // Asked in another order, or by another generator with the same seed: the same values.
    SignalGenerator jumping(7);
    // 60.05 lies in step 600, 3.08 in step 30 and 45.03 in step 450, so a fresh generator asked
    // out of order must reproduce the recorded values.
    EXPECT_EQ(jumping.Walk(60.05), values[600]);
    EXPECT_EQ(jumping.Walk(3.08), values[30]);
    EXPECT_EQ(jumping.Walk(45.03), values[450]);

    SignalGenerator other(8);
    int same = 0;
    for (int i = 1; i <= 600; ++i)
        same += other.Walk((i + 0.5) * 0.1) == values[static_cast<std::size_t>(i)] ? 1 : 0;
    // Another seed may match by chance, but in fewer than 100 of the 600 steps.
    EXPECT_LT(same, 100);
}

TEST(SignalGeneratorTest, TextsShowTheRunningTime) {
    // Whole elapsed minutes and seconds, truncated: 125.9 s gives 02:05.
    EXPECT_EQ(SignalGenerator::StatusText(0.4), "Betrieb 00:00");
    EXPECT_EQ(SignalGenerator::StatusText(125.9), "Betrieb 02:05");
    SignalGenerator generator(1);
    const std::string line = generator.ConsoleLine(2.5);
    EXPECT_EQ(line.rfind("devsim 00:02: Sinus 10, Temperatur ", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("\\n")) << line;  // the console's line break
}

// Calls Next once per time and keeps the first four characters of each text, enough for channel
// and type, or none when nothing is sent.
std::vector<std::string> Sequence(const Options& options, const std::vector<double>& times) {
    SignalSchedule schedule(options);
    std::vector<std::string> texts;
    for (double t : times) {
        const auto command = schedule.Next(t);
        texts.push_back(command ? command->text.substr(0, 4) : "none");
    }
    return texts;
}

TEST(SignalScheduleTest, ConsoleAndStatusWhenDueOtherwiseTheSignalsInTurn) {
    Options options;
    options.consoleEvery = 2.0;
    // Console and status come first when due, and the signals then take turns in channel order,
    // with 17 and 16 sent as a pair.
    EXPECT_EQ(Sequence(options, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 1.1, 1.2, 2.0, 2.1, 2.2}),
              (std::vector<std::string>{"#0Sd", "#13S", "#10F", "#11F", "#12F", "#14F", "#15F",
                                        "#17F", "#16F", "#13S", "#0Sd", "#10F", "#13S"}))
        << "the Lissajous X follows its Y before anything else that is due";

    options.consoleEvery = 0;
    options.counterChannel = 0;
    options.pulseChannel = 0;
    options.rampChannel = 0;
    options.lissajousXChannel = 0;
    options.sineChannel = 250;
    // Channels set to 0 leave the rotation, so a sine on channel 250 alternates with the walk on
    // 12. With both off, only the status is sent, at 0 and 1.0.
    EXPECT_EQ(Sequence(options, {0, 0.1, 0.2, 0.3}),
              (std::vector<std::string>{"#13S", "#250", "#12F", "#250"}));

    options.sineChannel = 0;
    options.walkChannel = 0;
    EXPECT_EQ(Sequence(options, {0, 0.5, 1.0, 1.5}),
              (std::vector<std::string>{"#13S", "none", "#13S", "none"}));
}

// Y first, X last, from the same moment: the XY chart plots (X, Y) when X arrives.
TEST(SignalScheduleTest, TheLissajousFigureSendsYThenXOfTheSameMoment) {
    Options options;
    options.consoleEvery = 0;
    options.statusChannel = 0;
    options.sineChannel = options.rampChannel = options.walkChannel = 0;
    options.counterChannel = options.pulseChannel = 0;
    SignalSchedule schedule(options);
    const double t = 2.5;
    const auto y = schedule.Next(t);
    // X is asked 0.1 s later, yet its text carries LissajousX of Y's time t, as the text checks
    // show.
    const auto x = schedule.Next(t + 0.1);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(y->channel, 17);
    EXPECT_EQ(x->channel, 16);
    EXPECT_EQ(SignalGenerator::LissajousX(0), 0.0);
    EXPECT_EQ(SignalGenerator::LissajousY(0), 10.0);
    EXPECT_EQ(x->text, "#16F" + FormatNumber(SignalGenerator::LissajousX(t), '.') + ";");
    EXPECT_EQ(y->text, "#17F" + FormatNumber(SignalGenerator::LissajousY(t), '.') + ";");
}

TEST(SignalScheduleTest, CommandsAreWhatGaugixParses) {
    Options options;
    SignalSchedule schedule(options);
    // With the defaults, the first calls at 2.5 s give the console line with an escaped line
    // break, the status, sine 10 and ramp 12.5. The walk on channel 12 follows, and only its
    // channel is checked.
    EXPECT_EQ(schedule.Next(2.5)->text, "#0Sdevsim 00:02: Sinus 10, Temperatur 20.01\\n;");
    EXPECT_EQ(schedule.Next(2.5)->text, "#13SBetrieb 00:02;");
    EXPECT_EQ(schedule.Next(2.5)->text, "#10F10;");
    EXPECT_EQ(schedule.Next(2.5)->text, "#11F12.5;");
    EXPECT_EQ(schedule.Next(2.5)->channel, 12);
}

}  // namespace
}  // namespace gaugix::devsim
