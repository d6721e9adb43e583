#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "comm/hubinterfaces.h"
#include "ports/deviceport.h"

namespace gaugix {

class Terminal;

// Told when a port joins or leaves the list: the interface page keeps one box per port.
// User-interface thread; PortRemoving runs while the port still exists (already disconnected).
class PortListObserver {
  public:
    virtual ~PortListObserver() = default;
    virtual void PortAdded(DevicePort& port) = 0;
    virtual void PortRemoving(DevicePort& port) = 0;
};

// The project's ports in creation order (the order of the project file), and the operations
// the hub runs over all of them. One per program, created at start-up.
//
// Threads: the list is changed only on the user-interface thread while the hub is
// disconnected. SendToAll and FlushAll run in the transmit thread, CanSend in any sending
// thread; they only
// read the list and the ports' atomics.
class PortList : public PortsControl {
  public:
    explicit PortList(Terminal& hub) : hub_(hub) {}
    ~PortList() override;

    DevicePort& Add(std::unique_ptr<DevicePort> port);
    // Disconnects and frees one port.
    void Remove(DevicePort& port);
    // Frees every port, last first (new project).
    void FreeAll();
    int Count() const { return static_cast<int>(ports_.size()); }
    Terminal& Hub() const { return hub_; }
    DevicePort& At(int index) const { return *ports_[static_cast<std::size_t>(index)]; }

    // At most one observer; null to detach. It is not told about ports already listed.
    void SetObserver(PortListObserver* observer) { observer_ = observer; }

    bool ConnectAll() override;
    void DisconnectAll() override;
    void StartAll() override;
    void StreamsStarted() override;
    void HideIndicators() override;
    void SendToAll(int channel, std::string_view text) override;
    void FlushAll() override;
    bool CanSend(int channel) const override;
    // Asks every connected port whether it is lost; a lost port raises the connection-lost
    // warning and is disconnected, and with AutoReconnect it is retried from then on: each
    // call (the supervision tick) starts or collects the next attempt. Returns whether a port
    // was lost just now.
    bool CheckLost() override;
    // (A port with AutoReconnect whose connect fails is retried the same way from the start,
    // and counts as connected meanwhile.)
    // Connected ports and lost ones being retried.
    bool AnyConnected() const override;

    // Told when the last retried port came back and no other was lost for good since the
    // connect: the connection-lost warning may go out. User-interface thread.
    void SetOnRestored(std::function<void()> restored) { onRestored_ = std::move(restored); }

    // Marks the n-th port (1-based) as terminal port; 0 clears all.
    void SetTerminalPort(int n);
    // Connects and disconnects every enabled port at once so each indicator shows whether it
    // works. Does nothing while the hub is connected or a test is running.
    void ConnectionTest();
    bool TestRunning() const { return testRunning_; }

    // Lets the user interface paint the indicators during a connection test.
    void SetProcessEvents(std::function<void()> processEvents) {
        processEvents_ = std::move(processEvents);
    }
    void ProcessEventsDuringTest();

    // Back-off between two attempts to reopen a lost port: doubles from the first to the
    // longest.
    static constexpr std::chrono::milliseconds kFirstRetry{500};
    static constexpr std::chrono::milliseconds kLongestRetry{5000};

  private:
    void StartRetrying(DevicePort& port);

    // One lost port being retried. An attempt runs on its own thread so that a slow open (a
    // board's settle time, a host that does not answer within its second) never holds the
    // window; the supervision tick starts attempts and collects their results.
    struct Retry {
        DevicePort* port = nullptr;
        std::chrono::steady_clock::time_point next;
        std::chrono::milliseconds delay = kFirstRetry;
        std::thread attempt;
        std::atomic<bool> done{false};
        bool reopened = false;  // written by the attempt before `done`
    };
    // Starts due attempts and takes the results of finished ones. Returns true when a port
    // came back and nothing else is lost any more.
    bool RetryLost();
    // Ends the retries of `port` (all when null), waiting for a running attempt.
    void StopRetries(const DevicePort* port);

    Terminal& hub_;
    std::vector<std::unique_ptr<DevicePort>> ports_;
    bool testRunning_ = false;
    std::function<void()> processEvents_;
    PortListObserver* observer_ = nullptr;
    std::vector<std::unique_ptr<Retry>> retries_;
    std::function<void()> onRestored_;
    // A port failed at connect or was lost without retrying since the last ConnectAll: the
    // connection-lost warning stays even when every retried port came back.
    bool lostForGood_ = false;
};

}  // namespace gaugix
