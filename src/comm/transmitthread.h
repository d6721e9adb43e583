#pragma once

#include <atomic>
#include <thread>

#include "comm/buffers.h"
#include "comm/hubinterfaces.h"
#include "comm/wakeup.h"

namespace gaugix {

// Empties the hub's send queue and hands each (text, channel) to the port list, in the order
// the commands were queued: as soon as `wakeup` is called (the hub calls it for every queued
// command), and at the latest every 10 ms, when it also lets the ports write what their devices
// did not take yet. Exists from connect to disconnect.
// Threads: constructed, started and destroyed on the user-interface thread; the loop is the
// queue's single reader. The destructor stops the loop and joins it. The wake-up belongs to the
// hub and outlives the thread.
class TransmitThread {
  public:
    TransmitThread(StringIntExtendBuffer& queue, PortsControl& ports, Wakeup& wakeup);
    ~TransmitThread();
    TransmitThread(const TransmitThread&) = delete;
    TransmitThread& operator=(const TransmitThread&) = delete;

    void Start();

    static constexpr int kCycleMs = 10;

  private:
    void Run();

    StringIntExtendBuffer& queue_;
    PortsControl& ports_;
    Wakeup& wakeup_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace gaugix
