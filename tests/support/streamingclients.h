#pragma once

#include "comm/hubinterfaces.h"
#include "instruments/framework/elementwalks.h"

namespace gaugix::testing {

// The connect sequence's calls into the instruments, as the main window makes them; the
// console and terminal are not there.
struct StreamingClients : DisplayClients {
    explicit StreamingClients(ElementWalks& walks) : walks(walks) {}
    void RefreshChanged() override { walks.RefreshChanged(); }
    void StreamStartAll() override { walks.StreamStartAll(); }
    void StreamStopAll() override { walks.StreamStopAll(); }
    void HideAllCompileStates() override { walks.HideAllCompileStates(); }
    void TerminalUpdateStatus() override {}
    void TerminalRefresh() override {}
    void ConsoleStartRecording() override {}
    void ConsoleStopRecording() override {}
    void ConsoleRefresh() override {}
    ElementWalks& walks;
};

}  // namespace gaugix::testing
