#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "comm/channelfilter.h"
#include "project/persistent.h"

namespace gaugix {

class PortList;
class Terminal;

// The small mark on a port's box on the interface page: green after a successful connect, red
// after a failed one, hidden otherwise. User-interface thread only.
class PortIndicator {
  public:
    virtual ~PortIndicator() = default;
    virtual void ShowResult(bool connected) = 0;
    virtual void Hide() = 0;
    // The port is being retried ("Automatisch neu verbinden"): a yellow mark, with the reason
    // the last attempt failed (LastError), if one did.
    virtual void ShowRetrying() {}
};

// Base of the port kinds (serial, UDP, URL). A port owns its receive thread between Connect
// and Disconnect; the thread frames incoming bytes and hands commands to the hub.
//
// Threads: Connect, Disconnect, Start and the settings run on the user-interface thread while
// the hub is disconnected; Send runs in the transmit thread; IsLost in the supervision tick.
// Connected and IsTerminalPort are atomics because port threads read them.
// Design name: DevicePort.
class DevicePort : public Persistent {
  public:
    explicit DevicePort(Terminal& hub) : hub_(hub) {}
    virtual ~DevicePort() = default;
    DevicePort(const DevicePort&) = delete;
    DevicePort& operator=(const DevicePort&) = delete;

    // Opens the device; ends with the common tail (release on failure, indicator).
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    // Starts the receive thread of a connected port.
    virtual void Start() = 0;
    // The instruments started their streams after Start (see PortsControl::StreamsStarted).
    virtual void StreamsStarted() {}
    virtual bool IsLost() const { return false; }
    // Transmits `text` if connected, without ever waiting for the device: a port must never
    // hold up the others. A command the device cannot take is lost (send-loss warning).
    // Transmit thread.
    virtual void Send(std::string_view text) = 0;
    // Writes what an earlier Send left waiting for the device. Transmit thread, every cycle.
    virtual void Flush() {}
    // Short description for the terminal page's port choice.
    virtual std::string Name() const { return {}; }
    // Whether the kind can lose its connection and so offers AutoReconnect (serial, TCP,
    // MQTT; a UDP or URL port is never lost).
    virtual bool CanReconnect() const { return false; }

    // Connect without touching the indicator: a retry after a loss, run on a worker thread
    // while the user-interface thread leaves this port alone (see PortList::RetryLost).
    bool ConnectQuietly();

    bool Disabled = false;
    // "Automatisch neu verbinden": a lost port is retried by the supervision tick instead of
    // being given up. User-interface thread.
    bool AutoReconnect = false;
    // Lost and being retried; counts as connected for the hub. Written on the user-interface
    // thread, read by any.
    std::atomic<bool> Retrying{false};
    std::atomic<bool> Connected{false};
    std::atomic<bool> IsTerminalPort{false};
    ChannelFilter Filter;

    // Why the last Connect failed, as the system put it ("No such file or directory"); empty
    // after a successful one. Any thread.
    std::string LastError() const;

    void SetIndicator(PortIndicator* indicator) { indicator_ = indicator; }
    PortIndicator* Indicator() const { return indicator_; }
    void SetList(PortList* list) { list_ = list; }
    // The port's place in the port list, 1-based; 0 while not listed. The capture names the
    // port by it. Set by the list on the user-interface thread; read by the receive thread.
    int Number() const { return number_.load(std::memory_order_relaxed); }
    void SetNumber(int number) { number_.store(number, std::memory_order_relaxed); }
    Terminal& Hub() const { return hub_; }

  protected:
    // Common end of every Connect: keeps `error` as the last open error (cleared when the port
    // connected), releases a half-opened port and shows the result.
    bool ConnectTail(std::string error = {});

    // The port's receive thread: `body` runs until StopRequested() turns true. Starting is
    // ignored while the thread runs; StopThread asks it to stop and joins it. Subclasses stop
    // the thread in Disconnect, before the device or socket it reads goes away.
    void StartThread(std::function<void()> body);
    void StopThread();
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

  private:
    Terminal& hub_;
    PortIndicator* indicator_ = nullptr;
    PortList* list_ = nullptr;
    std::atomic<int> number_{0};
    bool quiet_ = false;  // set by ConnectQuietly, read by ConnectTail in the same thread
    mutable std::mutex errorLock_;
    std::string lastError_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

}  // namespace gaugix
