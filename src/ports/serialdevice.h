#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ports/outputbacklog.h"

namespace gaugix {

// Settings of a serial line as the port keeps them.
struct SerialSettings {
    std::string portName;
    int baud = 115200;
    int dataBits = 8;   // 7 or 8
    char parity = 'N';  // N none, E even, O odd, M mark, S space
    int stopBits = 0;   // 0: one stop bit, 2: two stop bits
};

// A serial device opened raw, without flow control (POSIX terminal interface).
//
// Threads: Open/Close on the user-interface thread; Read in the port's receive thread only;
// Write in the transmit thread. Close must not run while a Read is in progress (the port
// joins its receive thread first); Write and Close are serialised by an internal lock.
class SerialDevice {
  public:
    SerialDevice() = default;
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens and configures the device. Returns false on failure, with the system's reason in
    // `error` (strerror text: "No such file or directory", "Inappropriate ioctl for device").
    bool Open(const SerialSettings& settings, std::string& error);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    enum class ReadResult { Data, Timeout, Lost };
    // Waits up to `timeoutMs` for input and reads what is there (at most `size` bytes).
    ReadResult Read(char* buffer, std::size_t size, int timeoutMs, std::size_t& received);
    using WriteResult = OutputBacklog::Result;
    // Writes `text` or queues it behind what the line has not taken yet; never waits. The
    // queue holds about a quarter of a second of the line's time. Blocked: the queue is full
    // and `text` is lost whole; Broken: the device is gone.
    WriteResult Write(std::string_view text);
    // Writes what is still queued. False when the device is gone.
    bool Flush();

    // Serial devices present on this machine, by the name Open takes (at most 100).
    static std::vector<std::string> ListPorts();
    static std::string DefaultPortName();

  private:
    int fd_ = -1;
    std::mutex writeLock_;
    OutputBacklog backlog_{0};
};

// Sets a baud rate that has no standard constant (7200, 14400, 250000, ...). Linux only;
// returns false elsewhere.
bool SetCustomBaud(int fd, int baud);

}  // namespace gaugix
