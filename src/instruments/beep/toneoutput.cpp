/*
 * Implements the beep fallback, which ignores the frequency, and makes the threaded sine output
 * the default.
 */
#include "instruments/beep/toneoutput.h"

#include <QApplication>

#include "instruments/beep/threadedtoneoutput.h"

namespace gaugix {

void BeepToneOutput::Start(int) {
    QApplication::beep();
}

std::unique_ptr<ToneOutput> MakeToneOutput() {
    return std::make_unique<ThreadedToneOutput>();
}

}  // namespace gaugix
