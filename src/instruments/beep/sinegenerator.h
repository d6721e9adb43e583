#pragma once

#include <QIODevice>

#include <atomic>

namespace gaugix {

// The shape of the samples a SineGenerator writes: interleaved frames of `channels` equal
// samples, signed 16-bit or 32-bit float, in the machine's byte order.
struct SineFormat {
    enum class Sample { Int16, Float };
    int sampleRate = 48000;
    int channels = 1;
    Sample sample = Sample::Int16;

    int BytesPerFrame() const { return channels * (sample == Sample::Int16 ? 2 : 4); }
};

// An endless stream of samples: a sine of the requested frequency, or silence. Whoever reads
// it hears the tone: the audio sink in the program, the tests directly.
//
// A change never makes the wave jump: a tone starts at phase 0, and a new frequency (or the
// silence after a stop) takes over where the sounding wave next rises through zero, with the
// phase carried on. So consecutive samples never differ by more than one step of the faster
// wave, and no click is heard.
//
// Threads: SetFrequency from any thread; reading from one thread at a time (the audio sink's).
// The device opens itself for reading.
class SineGenerator : public QIODevice {
    Q_OBJECT
  public:
    static constexpr double kAmplitude = 0.25;  // of full scale: a signal, not an alarm siren

    explicit SineGenerator(SineFormat format, QObject* parent = nullptr);

    const SineFormat& Format() const { return format_; }
    // The tone to play, in Hz; 0 for silence. Held to 0 .. 40 % of the sample rate, where
    // the samples still draw a wave.
    void SetFrequency(int hertz);
    int RequestedFrequency() const { return requested_.load(std::memory_order_acquire); }
    // The tone in the samples written last (0 while silent): lags the request by at most one
    // period of the old wave.
    int SoundingFrequency() const { return sounding_.load(std::memory_order_acquire); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    // The next sample, -1 .. 1 times the amplitude.
    double NextSample();
    void WriteFrame(char* frame, double sample) const;

    const SineFormat format_;
    std::atomic<int> requested_{0};
    std::atomic<int> sounding_{0};
    double phase_ = 0.0;  // in periods, 0 .. 1
};

}  // namespace gaugix
