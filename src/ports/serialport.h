#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ports/deviceport.h"
#include "ports/serialdevice.h"

namespace gaugix {

// A port on a serial line. Its receive thread reads in 10 ms attempts and frames the stream;
// Send writes the command from the transmit thread, or queues it while the line is busy. A device
// that disappears while connected (unplugged adapter, closed pseudo-terminal) makes IsLost true;
// the hub's supervision then disconnects the port.
//
// Threads: see DevicePort. Settings are changed on the user-interface thread while disconnected.
// Design name: SerialPort.
class SerialPort : public DevicePort {
  public:
    explicit SerialPort(Terminal& hub);
    ~SerialPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    bool IsLost() const override { return lost_.load(); }
    void Send(std::string_view text) override;
    void Flush() override;
    // A lost line is reopened under the same device name (a board reset, a re-plugged cable).
    bool CanReconnect() const override { return true; }
    // "<device> | <baud>", for example "/dev/ttyUSB0 | 115200".
    std::string Name() const override;

    // The devices present, or the single entry "-" when there is none.
    static std::vector<std::string> ListPorts();

    SerialSettings Settings;
    // Time the device gets to settle after opening (boards that reset on open).
    int SettleMs = 100;

    static constexpr int kReadAttemptMs = 10;

  private:
    void Run();

    SerialDevice device_;
    std::atomic<bool> lost_{false};
};

}  // namespace gaugix
