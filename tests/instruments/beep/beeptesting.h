#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "instruments/beep/sinegenerator.h"
#include "instruments/beep/sinetoneoutput.h"
#include "instruments/beep/soundmanager.h"

namespace gaugix::testing {

// `frames` frames pulled from the generator as a sound card would, the first channel of each
// as a fraction of full scale.
inline std::vector<double> PullSamples(SineGenerator& generator, int frames) {
    const SineFormat& format = generator.Format();
    const QByteArray bytes = generator.read(static_cast<qint64>(frames) * format.BytesPerFrame());
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(frames));
    for (qsizetype at = 0; at + format.BytesPerFrame() <= bytes.size();
         at += format.BytesPerFrame()) {
        if (format.sample == SineFormat::Sample::Int16) {
            std::int16_t value = 0;
            std::memcpy(&value, bytes.constData() + at, sizeof value);
            samples.push_back(value / 32767.0);
        } else {
            float value = 0;
            std::memcpy(&value, bytes.constData() + at, sizeof value);
            samples.push_back(value);
        }
    }
    return samples;
}

// How often the wave rises through zero: once per period.
inline int RisingZeroCrossings(const std::vector<double>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    return crossings;
}

// The pitch a listener hears from the generator now, in Hz (0 for silence): a short while is
// let pass for a switch to settle, then half a second is counted.
inline int HeardFrequency(SineGenerator& generator) {
    const int rate = generator.Format().sampleRate;
    PullSamples(generator, rate / 20);
    return 2 * RisingZeroCrossings(PullSamples(generator, rate / 2));
}

// The sound manager's output in tests: a real sine output that nothing but the test reads,
// writing down each start (its frequency) and each stop (0).
class RecordingToneOutput : public SineToneOutput {
  public:
    RecordingToneOutput() : SineToneOutput(SineFormat{}) {}
    void Start(int frequency) override {
        calls.push_back(frequency);
        SineToneOutput::Start(frequency);
    }
    void Stop() override {
        calls.push_back(0);
        SineToneOutput::Stop();
    }
    QString Note() const override { return note; }
    std::vector<int> calls;
    QString note;
};

// Puts a recording output and a recording error report into the program's sound manager for
// the life of the object, then the ones before them back.
class RecordingSound {
  public:
    RecordingSound() {
        auto output = std::make_unique<RecordingToneOutput>();
        recording_ = output.get();
        previousOutput_ = SoundManager::Instance().ReplaceOutput(std::move(output));
        previousReport_ = SoundManager::Instance().ReplaceErrorReport(
            [this](const QString& message) { errors.push_back(message); });
    }
    ~RecordingSound() {
        SoundManager::Instance().ReplaceOutput(std::move(previousOutput_));
        SoundManager::Instance().ReplaceErrorReport(std::move(previousReport_));
    }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    RecordingToneOutput& Output() const { return *recording_; }
    SineGenerator& Generator() const { return recording_->Generator(); }
    const std::vector<int>& Calls() const { return recording_->calls; }

    std::vector<QString> errors;

  private:
    RecordingToneOutput* recording_ = nullptr;
    std::unique_ptr<ToneOutput> previousOutput_;
    SoundManager::ErrorReport previousReport_;
};

}  // namespace gaugix::testing
