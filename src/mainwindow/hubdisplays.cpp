/*
 * Passes each display call of the hub to one of its three parts: the instrument walks, the
 * terminal page's port monitor or the console monitor. Only RefreshChanged adds a step, running
 * the optional hook before the instruments refresh.
 */
#include "mainwindow/hubdisplays.h"

#include "instruments/framework/elementwalks.h"
#include "monitor/consolemonitor.h"
#include "monitor/porttrafficmonitor.h"

namespace gaugix {

void HubDisplays::RefreshChanged() {
    if (beforeRefresh_) beforeRefresh_();
    instruments_.RefreshChanged();
}

void HubDisplays::StreamStartAll() {
    instruments_.StreamStartAll();
}

void HubDisplays::StreamStopAll() {
    instruments_.StreamStopAll();
}

void HubDisplays::HideAllCompileStates() {
    instruments_.HideAllCompileStates();
}

void HubDisplays::TerminalUpdateStatus() {
    terminal_.UpdateStatus();
}

void HubDisplays::TerminalRefresh() {
    // A terminal monitor that is not active skips the refresh.
    if (terminal_.Active()) terminal_.Refresh();
}

void HubDisplays::ConsoleStartRecording() {
    console_.StartRecording();
}

void HubDisplays::ConsoleStopRecording() {
    console_.StopRecording();
}

void HubDisplays::ConsoleRefresh() {
    console_.Refresh();
}

}  // namespace gaugix
