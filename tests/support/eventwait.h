#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace gaugix::testing {

// Runs the event loop (timers, posted events, painting) until `done` holds or `timeoutMs`
// passed; true when it held. For widgets and for what the window's timers bring in.
inline bool WaitWithEvents(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace gaugix::testing
