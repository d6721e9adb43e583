#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "gxport.h"
#include "hubinterfaces.h"

namespace gaugix {

class Terminal;

// Told when a port joins or leaves the list: the interface page keeps one box per port.
// User-interface thread; PortRemoving runs while the port still exists (already disconnected).
class PortListObserver {
  public:
    virtual ~PortListObserver() = default;
    virtual void PortAdded(GXPort& port) = 0;
    virtual void PortRemoving(GXPort& port) = 0;
};

// The project's ports in creation order (the order of the project file), and the operations
// the hub runs over all of them. One per program, created at start-up.
//
// Threads: the list is changed only on the user-interface thread while the hub is
// disconnected. SendToAll runs in the transmit thread, CanSend in any sending thread; both only
// read the list and the ports' atomics.
class PortList : public PortsControl {
  public:
    explicit PortList(Terminal& hub) : hub_(hub) {}
    ~PortList() override;

    GXPort& Add(std::unique_ptr<GXPort> port);
    // Disconnects and frees one port.
    void Remove(GXPort& port);
    // Frees every port, last first (new project).
    void FreeAll();
    int Count() const { return static_cast<int>(ports_.size()); }
    Terminal& Hub() const { return hub_; }
    GXPort& At(int index) const { return *ports_[static_cast<std::size_t>(index)]; }

    // At most one observer; null to detach. It is not told about ports already listed.
    void SetObserver(PortListObserver* observer) { observer_ = observer; }

    bool ConnectAll() override;
    void DisconnectAll() override;
    void StartAll() override;
    void HideIndicators() override;
    void SendToAll(int channel, std::string_view text) override;
    bool CanSend(int channel) const override;
    bool CheckLost() override;
    bool AnyConnected() const override;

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

  private:
    Terminal& hub_;
    std::vector<std::unique_ptr<GXPort>> ports_;
    bool testRunning_ = false;
    std::function<void()> processEvents_;
    PortListObserver* observer_ = nullptr;
};

}  // namespace gaugix
