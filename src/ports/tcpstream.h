#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ports/hostlookup.h"
#include "ports/outputbacklog.h"

namespace gaugix {

// One TCP client connection to a board, as the TCP port uses it: opened with a deadline,
// read in short attempts by the receive thread, written by the transmit thread without ever
// waiting (what the board has not taken yet waits in a backlog of its own). Commands are
// small and must not wait for more to come, so Nagle's delay is off; keep-alive probes find a
// board that vanished from the network without closing the connection.
//
// Threads: Open/Close on the thread that connects; Read in the port's receive thread only;
// Write in the transmit thread. Close must not run while a Read is in progress (the port joins
// its receive thread first); Write and Close are serialised by an internal lock.
class TcpStream {
  public:
    using Clock = std::chrono::steady_clock;

    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Connects to the first of `addresses` that answers before `deadline`. Returns false with
    // the system's reason in `error` ("Connection refused", "Connection timed out").
    bool Open(const std::vector<SocketAddress>& addresses, Clock::time_point deadline,
              std::string& error);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    enum class ReadResult { Data, Timeout, Lost };
    // Waits up to `timeoutMs` for input and reads what is there (at most `size` bytes). Lost
    // when the peer closed the connection or it broke.
    ReadResult Read(char* buffer, std::size_t size, int timeoutMs, std::size_t& received);

    using WriteResult = OutputBacklog::Result;
    // Writes `text` or queues it behind what is still waiting; never waits. Blocked: the peer
    // stopped reading and the backlog is full, so `text` is lost whole; Broken: the connection
    // is gone.
    WriteResult Write(std::string_view text);
    // Writes what is still waiting. False when the connection is gone.
    bool Flush();

    // Seconds of silence before the first keep-alive probe, and probes before giving up.
    static constexpr int kKeepAliveIdleS = 5;
    static constexpr int kKeepAliveIntervalS = 2;
    static constexpr int kKeepAliveProbes = 3;
    // Room for commands the board has not taken, beyond the socket's own buffer.
    static constexpr std::size_t kBacklogBytes = 64 * 1024;

  private:
    int fd_ = -1;
    std::mutex writeLock_;
    OutputBacklog backlog_{kBacklogBytes};
};

}  // namespace gaugix
