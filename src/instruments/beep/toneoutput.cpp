#include "instruments/beep/toneoutput.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>

#include "instruments/beep/audiotoneoutput.h"

namespace gaugix {

void BeepToneOutput::Start(int) {
    QApplication::beep();
}

bool HasSoundDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<ToneOutput> MakeToneOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return std::make_unique<BeepToneOutput>();
    return std::make_unique<AudioToneOutput>(device);
}

}  // namespace gaugix
