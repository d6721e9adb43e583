#pragma once

#include <atomic>
#include <mutex>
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
// Threads: see DevicePort. The settings are read at connect and may be changed on the
// user-interface thread at any time (they are guarded by their own lock), since a retry after
// a loss connects on a worker thread.
// Design name: SerialPort.
class SerialPort : public DevicePort {
  public:
    using Config = SerialSettings;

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

    Config Settings() const;
    void SetSettings(Config config);
    // Time the device gets to settle after opening (boards that reset on open). Set before
    // connecting.
    int SettleMs = 100;

    static constexpr int kReadAttemptMs = 10;

  private:
    void Run();

    SerialDevice device_;
    std::atomic<bool> lost_{false};
    mutable std::mutex settingsLock_;
    Config settings_;
};

}  // namespace gaugix
