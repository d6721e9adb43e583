// The sine generator the tone output plays, read as a sound card reads it: the pitch of its
// tones, switches and stops without a jump in the wave, and silence when a tone is started
// and stopped before anything was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "beeptesting.h"
#include "instruments/beep/sinegenerator.h"

namespace gaugix {
namespace {

using testing::HeardFrequency;
using testing::PullSamples;
using testing::RisingZeroCrossings;
using Sample = SineFormat::Sample;

// The largest step between two samples of a sine of `hertz` at full generator amplitude.
double SineStep(int hertz, int rate) {
    return SineGenerator::kAmplitude * 2 * std::numbers::pi * hertz / rate + 2.0 / 32767;
}

TEST(SineGenerator, OneSecondHoldsAsManyPeriodsAsTheFrequency) {
    const struct {
        SineFormat format;
        int frequency;
        int periods;
    } cases[] = {
        {{48000, 1, Sample::Int16}, 500, 500},     {{48000, 1, Sample::Int16}, 120, 120},
        {{48000, 1, Sample::Int16}, 15000, 15000}, {{44100, 2, Sample::Float}, 1000, 1000},
        {{44100, 2, Sample::Int16}, 440, 440},     {{22050, 1, Sample::Int16}, 15000, 8820},
        {{48000, 1, Sample::Int16}, -5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frequency << " Hz at " << c.format.sampleRate << ", "
                                          << c.format.channels << " channels");
        SineGenerator generator(c.format);
        generator.SetFrequency(c.frequency);
        const int rate = c.format.sampleRate;
        // Read in uneven pieces, as a sound card asks.
        std::vector<double> second;
        for (int frames : {1, 999, rate - 1000}) {
            const auto piece = PullSamples(generator, frames);
            second.insert(second.end(), piece.begin(), piece.end());
        }
        ASSERT_EQ(second.size(), static_cast<std::size_t>(rate));
        EXPECT_NEAR(RisingZeroCrossings(second), c.periods, 1);
        const double peak =
            std::abs(*std::max_element(second.begin(), second.end(), [](double a, double b) {
                return std::abs(a) < std::abs(b);
            }));
        EXPECT_NEAR(peak, c.periods > 0 ? SineGenerator::kAmplitude : 0.0, 0.02);
        if (c.format.channels == 2) {
            const QByteArray frame = generator.read(c.format.BytesPerFrame());
            const int half = c.format.BytesPerFrame() / 2;
            EXPECT_EQ(frame.left(half), frame.mid(half)) << "both channels carry the tone";
        }
    }
}

// The wave never jumps: a tone starts at zero, a new frequency takes over where the old wave
// rises through zero, and a stop lets the period finish. Each switch comes at an uneven point
// of the wave.
TEST(SineGenerator, SwitchesAndStopsKeepTheWaveWhole) {
    const struct {
        int from;
        int to;
    } cases[] = {{0, 500},     {500, 1000},  {1000, 500}, {500, 0},
                 {120, 15000}, {15000, 120}, {440, 441},  {15000, 0}};
    constexpr int kRate = 48000;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " Hz to " << c.to << " Hz");
        SineGenerator generator({kRate, 1, Sample::Int16});
        generator.SetFrequency(c.from);
        std::vector<double> wave = PullSamples(generator, 1237);
        generator.SetFrequency(c.to);
        const auto after = PullSamples(generator, kRate / 10);
        wave.insert(wave.end(), after.begin(), after.end());
        const double limit = SineStep(std::max(c.from, c.to), kRate);
        for (std::size_t i = 1; i < wave.size(); ++i) {
            ASSERT_LE(std::abs(wave[i] - wave[i - 1]), limit) << "jump at sample " << i;
        }
        EXPECT_EQ(generator.SoundingFrequency(), c.to);
        EXPECT_NEAR(HeardFrequency(generator), c.to, 2);
        if (c.to == 0) {
            // The old wave ends within one of its periods.
            const auto last =
                std::find_if(after.rbegin(), after.rend(), [](double s) { return s != 0.0; });
            EXPECT_LE(after.rend() - last, kRate / c.from + 1);
        }
    }
}

// A tone started and stopped before the sound card read anything is never heard, and a tone
// asked for again before its stop took effect goes on without a break.
TEST(SineGenerator, ChangesBetweenTwoReadsCountOnlyAsTheLast) {
    SineGenerator generator({48000, 1, Sample::Int16});
    generator.SetFrequency(500);
    generator.SetFrequency(0);
    const auto silence = PullSamples(generator, 4800);
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](double s) { return s == 0.0; }));
    EXPECT_EQ(generator.SoundingFrequency(), 0);

    generator.SetFrequency(500);
    PullSamples(generator, 1000);
    generator.SetFrequency(0);
    generator.SetFrequency(500);
    const auto tone = PullSamples(generator, 48000);
    EXPECT_NEAR(RisingZeroCrossings(tone), 500, 1);
    const auto pause = std::search_n(tone.begin(), tone.end(), 3, 0.0);
    EXPECT_EQ(pause, tone.end()) << "no silence, only the sine passing zero";
}

}  // namespace
}  // namespace gaugix
