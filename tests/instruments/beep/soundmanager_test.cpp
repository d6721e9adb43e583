// The sound manager's stack, heard through a recording tone output: of the sources sounding
// at once the last started is heard, stopping it brings back the one below, an internal error
// for a double start; and the tone output this machine offers.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beeptesting.h"
#include "instruments/beep/soundmanager.h"
#include "instruments/beep/threadedtoneoutput.h"
#include "instruments/beep/toneoutput.h"

namespace gaugix {
namespace {

using testing::HeardFrequency;
using testing::RecordingToneOutput;

struct Tone : ToneSource {
    explicit Tone(int hertz) : hertz(hertz) {}
    int Frequency() const override { return hertz; }
    int hertz;
};

// A manager of its own with a recording output and error report.
struct RecordedManager {
    RecordedManager()
        : manager(
              [this] {
                  auto made = std::make_unique<RecordingToneOutput>();
                  output = made.get();
                  return made;
              },
              [this](const QString& message) { errors.push_back(message); }) {}

    int Heard() { return output ? HeardFrequency(output->Generator()) : 0; }

    RecordingToneOutput* output = nullptr;
    std::vector<QString> errors;
    SoundManager manager;
};

TEST(SoundManager, TheLastStartedIsHeardAndItsStopBringsBackTheOneBelow) {
    // Steps: "+i" starts tone i, "-i" stops it. Tones: 0 = 500 Hz, 1 = 1000 Hz, 2 = 2000 Hz.
    const struct {
        const char* what;
        const char* steps;
        int heard;
        std::vector<int> stack;
        int errors;
    } cases[] = {
        {"two started", "+0 +1", 1000, {0, 1}, 0},
        {"the top stops", "+0 +1 -1", 500, {0}, 0},
        {"the one below stops", "+0 +1 -0", 1000, {1}, 0},
        {"the only one stops", "+0 -0", 0, {}, 0},
        {"a stop with nothing sounding", "-0", 0, {}, 0},
        {"a stop of one that is not sounding", "+0 -1", 500, {0}, 0},
        {"the middle of three stops", "+0 +1 +2 -1", 2000, {0, 2}, 0},
        {"then the top", "+0 +1 +2 -1 -2", 500, {0}, 0},
        {"a restart after its stop", "+0 +1 -0 +0", 500, {1, 0}, 0},
        {"started twice", "+0 +1 +0", 1000, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tone tones[] = {Tone(500), Tone(1000), Tone(2000)};
        RecordedManager recorded;
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step) {
            Tone& tone = tones[step[1] - '0'];
            if (step[0] == '+') {
                recorded.manager.StartSound(tone);
            } else {
                recorded.manager.StopSound(tone);
            }
        }
        EXPECT_NEAR(recorded.Heard(), c.heard, 2);
        std::vector<ToneSource*> stack;
        for (int i : c.stack)
            stack.push_back(&tones[i]);
        EXPECT_EQ(recorded.manager.Stack(), stack);
        ASSERT_EQ(recorded.errors.size(), static_cast<std::size_t>(c.errors));
        if (c.errors > 0) {
            EXPECT_EQ(recorded.errors[0],
                      "Internal Error: TSoundManager.StartSound: Called twice.");
        }
    }
}

// The stack holds 20; a 21st start takes the place of the top entry, which is then forgotten.
TEST(SoundManager, AFullStackReplacesItsTop) {
    RecordedManager recorded;
    std::vector<std::unique_ptr<Tone>> tones;
    for (int i = 0; i <= SoundManager::kMaxStack; ++i) {
        tones.push_back(std::make_unique<Tone>(200 + 100 * i));
        recorded.manager.StartSound(*tones.back());
    }
    ASSERT_EQ(recorded.manager.Stack().size(), static_cast<std::size_t>(SoundManager::kMaxStack));
    EXPECT_EQ(recorded.manager.Stack().back(), tones[20].get());
    EXPECT_FALSE(recorded.manager.Holds(*tones[19]));
    EXPECT_NEAR(recorded.Heard(), 2200, 2);
    recorded.manager.StopSound(*tones[19]);
    EXPECT_NEAR(recorded.Heard(), 2200, 2) << "the forgotten one changes nothing";
    recorded.manager.StopSound(*tones[20]);
    EXPECT_NEAR(recorded.Heard(), 2000, 2);
}

// The heard tone follows a new pitch of the top source only, and moves to a new output.
TEST(SoundManager, TheToneFollowsTheTopsPitchAndANewOutput) {
    RecordedManager recorded;
    Tone low(500);
    Tone high(1000);
    recorded.manager.StartSound(low);
    recorded.manager.StartSound(high);
    low.hertz = 700;
    recorded.manager.FrequencyChanged(low);
    EXPECT_NEAR(recorded.Heard(), 1000, 2);
    high.hertz = 1500;
    recorded.manager.FrequencyChanged(high);
    EXPECT_NEAR(recorded.Heard(), 1500, 2);

    auto second = std::make_unique<RecordingToneOutput>();
    RecordingToneOutput& now = *second;
    auto old = recorded.manager.ReplaceOutput(std::move(second));
    EXPECT_EQ(static_cast<RecordingToneOutput&>(*old).calls.back(), 0) << "the old one stops";
    EXPECT_NEAR(HeardFrequency(now.Generator()), 1500, 2);
    recorded.manager.StopSound(high);
    EXPECT_NEAR(HeardFrequency(now.Generator()), 700, 2);
}

// This machine's tone output: a sine on the sound device once one is found, else the platform
// beep with a note saying why. Either way a tone starts, switches and stops without failing.
TEST(SoundManager, TheMachinesToneOutputWorksWithOrWithoutASoundDevice) {
    std::unique_ptr<ToneOutput> made = MakeToneOutput();
    auto* output = dynamic_cast<ThreadedToneOutput*>(made.get());
    ASSERT_NE(output, nullptr);
    using Status = ThreadedToneOutput::Status;
    ASSERT_TRUE(QTest::qWaitFor([&] { return output->CurrentStatus() != Status::Searching; },
                                ThreadedToneOutput::kAnswerLimitMs + 1000));
    EXPECT_EQ(output->Note().isEmpty(), output->CurrentStatus() == Status::Ready);
    output->Start(500);
    QTest::qWait(100);
    output->Start(1000);
    QTest::qWait(100);
    output->Stop();
    QTest::qWait(100);
}

}  // namespace
}  // namespace gaugix
