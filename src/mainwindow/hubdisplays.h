#pragma once

#include <functional>
#include <utility>

#include "comm/hubinterfaces.h"

namespace gaugix {

class ConsoleMonitor;
class ElementWalks;
class PortTrafficMonitor;

// The displays the hub drives while connected: the instruments (through the walks over every
// sheet), the terminal page's monitor and the console. The hub calls it from its ticks and from
// Connect and Disconnect, all on the user-interface thread. The three parts outlive it.
class HubDisplays : public DisplayClients {
  public:
    HubDisplays(ElementWalks& instruments, PortTrafficMonitor& terminal, ConsoleMonitor& console)
        : instruments_(instruments), terminal_(terminal), console_(console) {}

    // Runs `beforeRefresh` (the quick view's tick), then refreshes the changed instruments.
    void RefreshChanged() override;
    void SetBeforeRefresh(std::function<void()> beforeRefresh) {
        beforeRefresh_ = std::move(beforeRefresh);
    }
    void StreamStartAll() override;
    void StreamStopAll() override;
    void HideAllCompileStates() override;
    void TerminalUpdateStatus() override;
    void TerminalRefresh() override;
    void ConsoleStartRecording() override;
    void ConsoleStopRecording() override;
    void ConsoleRefresh() override;

  private:
    ElementWalks& instruments_;
    PortTrafficMonitor& terminal_;
    ConsoleMonitor& console_;
    std::function<void()> beforeRefresh_;
};

}  // namespace gaugix
