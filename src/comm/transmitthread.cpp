#include "comm/transmitthread.h"

#include <chrono>
#include <string>

namespace gaugix {

TransmitThread::TransmitThread(StringIntExtendBuffer& queue, PortsControl& ports, Wakeup& wakeup)
    : queue_(queue), ports_(ports), wakeup_(wakeup) {}

TransmitThread::~TransmitThread() {
    stop_.store(true);
    wakeup_.Notify();
    if (thread_.joinable()) thread_.join();
}

void TransmitThread::Start() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void TransmitThread::Run() {
    std::string text;
    int channel = 0;
    while (!stop_.load()) {
        wakeup_.WaitFor(std::chrono::milliseconds(kCycleMs));
        ports_.FlushAll();
        if (!queue_.BeginRead()) continue;
        // The whole batch is read even when a stop arrives, so the half is left empty.
        while (queue_.Read(channel, text)) {
            if (!stop_.load(std::memory_order_relaxed)) ports_.SendToAll(channel, text);
        }
    }
}

}  // namespace gaugix
