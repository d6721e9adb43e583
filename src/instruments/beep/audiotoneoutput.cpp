/*
 * Plays tones on a Qt audio device through a QAudioSink that pulls samples from the base class's
 * sine generator. The format is settled before the base is built, since the base is constructed
 * with it, and the sink is then opened with that same format. Start and Stop set the generator's
 * tone, then resume or start the sink or arm the suspend timer. CheckState watches the sink's
 * errors and turns the output silent.
 */
#include "instruments/beep/audiotoneoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>

#include <algorithm>

namespace gaugix {

namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferMs = 100;   // latency of a start, a stop or a switch
constexpr int kSuspendMs = 250;  // after a stop, well past the last period of the wave

// Mono 16-bit at 48 kHz where the device takes it, else the device's own rate and channel
// count in a sample type the generator writes.
SineFormat FormatFor(const QAudioDevice& device) {
    QAudioFormat wanted;
    wanted.setSampleRate(kSampleRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(wanted)) return {};
    const QAudioFormat preferred = device.preferredFormat();
    SineFormat format;
    // A device that reports no rate falls back to 48000. Float is kept, and any other sample type
    // is written as Int16.
    format.sampleRate = preferred.sampleRate() > 0 ? preferred.sampleRate() : kSampleRate;
    format.channels = std::max(1, preferred.channelCount());
    format.sample = preferred.sampleFormat() == QAudioFormat::Float ? SineFormat::Sample::Float
                                                                    : SineFormat::Sample::Int16;
    return format;
}

QAudioFormat ToAudioFormat(const SineFormat& format) {
    QAudioFormat audio;
    audio.setSampleRate(format.sampleRate);
    audio.setChannelCount(format.channels);
    audio.setSampleFormat(format.sample == SineFormat::Sample::Float ? QAudioFormat::Float
                                                                     : QAudioFormat::Int16);
    return audio;
}

}  // namespace

AudioToneOutput::AudioToneOutput(const QAudioDevice& device, std::function<void()> onFailed)
    : SineToneOutput(FormatFor(device)), onFailed_(std::move(onFailed)) {
    const SineFormat& format = Generator().Format();
    sink_ = std::make_unique<QAudioSink>(device, ToAudioFormat(format));
    // The buffer holds 100 ms of audio: at 2 bytes per frame and 48000 Hz that is 9600 bytes. The
    // product is formed in qsizetype.
    sink_->setBufferSize(static_cast<qsizetype>(format.BytesPerFrame()) * format.sampleRate *
                         kBufferMs / 1000);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this] { CheckState(); });
    idle_.setSingleShot(true);
    idle_.setInterval(kSuspendMs);
    // Suspends only if nothing sounds, nothing has failed and the sink is running. A Start within
    // the delay stops the timer first.
    QObject::connect(&idle_, &QTimer::timeout, &idle_, [this] {
        if (!failed_ && Generator().SoundingFrequency() == 0 &&
            sink_->state() == QAudio::ActiveState) {
            sink_->suspend();
        }
    });
}

AudioToneOutput::~AudioToneOutput() {
    idle_.stop();
    if (sink_) {
        // Disconnected before stop, so the state change caused by stopping does not reach
        // CheckState during destruction.
        QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
        sink_->stop();
    }
}

void AudioToneOutput::Start(int frequency) {
    if (failed_) return;
    // The generator gets the tone before the sink resumes or starts pulling from it. An active
    // sink needs nothing more.
    SineToneOutput::Start(frequency);
    idle_.stop();
    switch (sink_->state()) {
        case QAudio::SuspendedState:
            sink_->resume();
            break;
        case QAudio::StoppedState:
            sink_->start(&Generator());
            break;
        default:
            break;
    }
}

void AudioToneOutput::Stop() {
    SineToneOutput::Stop();
    if (!failed_) idle_.start();
}

void AudioToneOutput::CheckState() {
    const QAudio::Error error = sink_->error();
    // Only open and fatal errors count. Once failed_ is set, later state changes are ignored, so
    // onFailed_ runs at most once.
    if (failed_ || (error != QAudio::OpenError && error != QAudio::FatalError)) return;
    // The device is gone or never opened: whoever made the output takes over.
    failed_ = true;
    idle_.stop();
    if (onFailed_) onFailed_();
}

}  // namespace gaugix
