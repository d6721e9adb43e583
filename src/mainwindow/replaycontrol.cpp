/*
 * Decides, from each connection state shown, which replay port the ribbon's transport controls.
 * StateShown picks the first ReplayPort in the port list whose Connected flag is set, attaches or
 * detaches the transport only when that choice changes, and shows or hides it. Tick passes the
 * display tick on to the transport and to the playing port's box.
 */
#include "mainwindow/replaycontrol.h"

#include "monitor/interfacesheet.h"
#include "monitor/replayportbox.h"
#include "ports/portlist.h"
#include "ports/replay/replayport.h"
#include "ribbon/ribbonpages.h"

namespace gaugix {

ReplayControl::ReplayControl(PortList& ports, RibbonPages& ribbon, InterfaceSheet& interface)
    : ports_(ports), ribbon_(ribbon), interface_(interface) {}

void ReplayControl::StateShown(ConnectionState state) {
    ReplayPort* playing = nullptr;
    if (state == ConnectionState::Connected) {
        for (int i = 0; i < ports_.Count() && playing == nullptr; ++i) {
            auto* replay = dynamic_cast<ReplayPort*>(&ports_.At(i));
            if (replay != nullptr && replay->Connected.load()) playing = replay;
        }
    }
    // An unchanged choice returns early, so the transport is attached only once per change.
    if (playing == playing_) return;
    playing_ = playing;
    if (playing_ != nullptr) {
        ribbon_.transport->Attach(*playing_);
    } else {
        ribbon_.transport->Detach();
    }
    ribbon_.ShowTransport(playing_ != nullptr);
}

void ReplayControl::Tick() {
    if (playing_ == nullptr) return;
    ribbon_.transport->Tick();
    if (auto* box = dynamic_cast<ReplayPortBox*>(interface_.BoxOf(*playing_)))
        box->UpdateBadLines();
}

}  // namespace gaugix
