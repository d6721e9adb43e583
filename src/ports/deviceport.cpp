/*
 * Holds what every port kind shares: the last connect error under its own mutex, the common end of
 * Connect, a quiet connect for retries, and starting and stopping the receive thread.
 */
#include "ports/deviceport.h"

#include "ports/portlist.h"

namespace gaugix {

std::string DevicePort::LastError() const {
    std::lock_guard lock(errorLock_);
    return lastError_;
}

bool DevicePort::ConnectTail(std::string error) {
    // A failed open may leave the device half open; Disconnect releases it before the error is
    // kept.
    if (!Connected.load()) Disconnect();
    const bool connected = Connected.load();
    {
        std::lock_guard lock(errorLock_);
        lastError_ = connected ? std::string() : std::move(error);
    }
    if (quiet_) return connected;
    if (indicator_ != nullptr) indicator_->ShowResult(connected);
    if (list_ != nullptr) list_->ProcessEventsDuringTest();
    return connected;
}

bool DevicePort::ConnectQuietly() {
    quiet_ = true;
    const bool connected = Connect();
    quiet_ = false;
    return connected;
}

void DevicePort::StartThread(std::function<void()> body) {
    if (thread_.joinable()) return;
    stop_.store(false);
    thread_ = std::thread(std::move(body));
}

void DevicePort::StopThread() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    // Cleared after the join, so StopRequested reads false again until the next StopThread.
    stop_.store(false);
}

}  // namespace gaugix
