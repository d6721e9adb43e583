/*
 * Makes an endless sine stream for an audio sink. readData fills whole frames from NextSample;
 * NextSample advances the phase and takes up a new requested frequency only where the wave wraps
 * past a full period; WriteFrame scales each sample and copies it into every channel. SetFrequency
 * only stores the request atomically, and the reading thread picks it up.
 */
#include "instruments/beep/sinegenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace gaugix {

SineGenerator::SineGenerator(SineFormat format, QObject* parent)
    : QIODevice(parent), format_(format) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SineGenerator::SetFrequency(int hertz) {
    // The upper limit is 40 % of the sample rate; at 48000 Hz that is 19200 Hz.
    requested_.store(std::clamp(hertz, 0, format_.sampleRate * 2 / 5), std::memory_order_release);
}

qint64 SineGenerator::bytesAvailable() const {
    // Always a second's worth more: the stream never ends.
    return QIODevice::bytesAvailable() +
           static_cast<qint64>(format_.BytesPerFrame()) * format_.sampleRate;
}

qint64 SineGenerator::readData(char* data, qint64 maxSize) {
    const int frameBytes = format_.BytesPerFrame();
    // A partial frame is never written: maxSize 7 with 2-byte frames gives 3 frames, or 6 bytes.
    const qint64 frames = maxSize / frameBytes;
    for (qint64 i = 0; i < frames; ++i)
        WriteFrame(data + i * frameBytes, NextSample());
    return frames * frameBytes;
}

qint64 SineGenerator::writeData(const char*, qint64) {
    // The device is read-only, so every write fails with -1.
    return -1;
}

double SineGenerator::NextSample() {
    int sounding = sounding_.load(std::memory_order_relaxed);
    // From silence, a request starts at once at phase 0, since there is no running wave to wait
    // for.
    if (sounding == 0) {
        sounding = RequestedFrequency();
        if (sounding == 0) return 0.0;
        sounding_.store(sounding, std::memory_order_release);
        phase_ = 0.0;
    }
    const double sample = kAmplitude * std::sin(2.0 * std::numbers::pi * phase_);
    // At 500 Hz and 48000 Hz, each step is 1/96 of a period, so the phase wraps every 96 samples.
    phase_ += static_cast<double>(sounding) / format_.sampleRate;
    if (phase_ >= 1.0) {
        // The wave rises through zero between this sample and the next: the moment to take up
        // a new frequency or fall silent without a jump.
        phase_ -= std::floor(phase_);
        const int requested = RequestedFrequency();
        if (requested != sounding) {
            sounding_.store(requested, std::memory_order_release);
            // On silence the phase goes back to 0, so the next tone starts from zero; a frequency
            // change carries the phase on.
            if (requested == 0) phase_ = 0.0;
        }
    }
    return sample;
}

void SineGenerator::WriteFrame(char* frame, double sample) const {
    if (format_.sample == SineFormat::Sample::Int16) {
        // At the 0.25 amplitude the peak is lround(8191.75) = 8192.
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0));
        for (int c = 0; c < format_.channels; ++c)
            std::memcpy(frame + 2 * c, &value, sizeof value);
    } else {
        const auto value = static_cast<float>(sample);
        for (int c = 0; c < format_.channels; ++c)
            std::memcpy(frame + 4 * c, &value, sizeof value);
    }
}

}  // namespace gaugix
