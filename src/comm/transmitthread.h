#pragma once

#include <atomic>
#include <thread>

#include "comm/buffers.h"
#include "comm/hubinterfaces.h"

namespace gaugix {

// Empties the hub's send queue every 10 ms and hands each (text, channel) to the port list, in
// the order the commands were queued. Exists from connect to disconnect.
// Threads: constructed, started and destroyed on the user-interface thread; the loop is the
// queue's single reader. The destructor stops the loop and joins it.
class TransmitThread {
  public:
    TransmitThread(StringIntExtendBuffer& queue, PortsControl& ports);
    ~TransmitThread();
    TransmitThread(const TransmitThread&) = delete;
    TransmitThread& operator=(const TransmitThread&) = delete;

    void Start();

    static constexpr int kCycleMs = 10;

  private:
    void Run();

    StringIntExtendBuffer& queue_;
    PortsControl& ports_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace gaugix
