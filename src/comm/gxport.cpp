/*
 * Finishes a connect attempt by reporting its outcome, and runs a port's single worker thread,
 * whose stop flag is cleared again after each join.
 */
#include "gxport.h"

#include "portlist.h"

namespace gaugix {

bool GXPort::ConnectTail() {
    if (!Connected.load()) Disconnect();
    const bool connected = Connected.load();
    if (indicator_ != nullptr) indicator_->ShowResult(connected);
    if (list_ != nullptr) list_->ProcessEventsDuringTest();
    return connected;
}

void GXPort::StartThread(std::function<void()> body) {
    // An already running thread is kept and the new body is dropped.
    if (thread_.joinable()) return;
    stop_.store(false);
    thread_ = std::thread(std::move(body));
}

void GXPort::StopThread() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    stop_.store(false);
}

}  // namespace gaugix
