/*
 * Owns the project's ports and runs connect, send and supervision over all of them for the hub.
 * Adding a port sets its back-pointer to the list and then tells the observer. Removing a port
 * disconnects it, tells the observer while the port still exists, and then frees it. A failed
 * connect or a lost connection raises the hub's ConnectionLost warning, and the connection test
 * reuses ConnectAll and DisconnectAll, guarded by testRunning_.
 */
#include "portlist.h"

#include <algorithm>
#include <cstring>

#include "terminal.h"

namespace gaugix {

PortList::~PortList() {
    FreeAll();
}

GXPort& PortList::Add(std::unique_ptr<GXPort> port) {
    port->SetList(this);
    ports_.push_back(std::move(port));
    // The observer is told only after the port is in the list, so Count already includes it.
    if (observer_ != nullptr) observer_->PortAdded(*ports_.back());
    return *ports_.back();
}

void PortList::Remove(GXPort& port) {
    port.Disconnect();
    if (observer_ != nullptr) observer_->PortRemoving(port);
    // Erasing destroys the port, which is why the observer call comes first. A port that is not in
    // this list is still disconnected and reported, but nothing is freed.
    ports_.erase(std::remove_if(ports_.begin(), ports_.end(),
                                [&port](const auto& p) { return p.get() == &port; }),
                 ports_.end());
}

void PortList::FreeAll() {
    while (!ports_.empty()) {
        ports_.back()->Disconnect();
        if (observer_ != nullptr) observer_->PortRemoving(*ports_.back());
        ports_.pop_back();
    }
}

bool PortList::ConnectAll() {
    bool any = false;
    bool all = true;
    for (auto& port : ports_) {
        if (port->Disabled) continue;
        const bool connected = port->Connect();
        if (!connected) hub_.SetWarning(Warning::ConnectionLost);
        any = any || connected;
        all = all && connected;
    }
    // Fails only when no enabled port connected while at least one was tried. Example: of two
    // enabled ports, one fails, so any is true and the result is true. If both fail, the result is
    // false and every port is disconnected again. With no enabled port, all stays true, so the
    // call succeeds with nothing connected.
    const bool result = any || all;
    if (!result) DisconnectAll();
    return result;
}

void PortList::DisconnectAll() {
    for (auto& port : ports_)
        port->Disconnect();
}

void PortList::StartAll() {
    for (auto& port : ports_) {
        if (!port->Disabled && port->Connected.load()) port->Start();
    }
}

void PortList::HideIndicators() {
    for (auto& port : ports_) {
        if (port->Indicator() != nullptr) port->Indicator()->Hide();
    }
}

void PortList::SendToAll(int channel, std::string_view text) {
    for (auto& port : ports_) {
        if (!port->Connected.load() || !port->Filter.Passes(channel)) continue;
        port->Send(text);
        if (port->IsTerminalPort.load() && hub_.Monitor() != nullptr) {
            // The monitor copy wraps the text in single quotes and cuts it to kMaxCommandLength
            // characters. The buffer therefore needs at most 255 + 2 bytes.
            char quoted[kMaxCommandLength + 2];
            const std::size_t n = std::min(text.size(), kMaxCommandLength);
            quoted[0] = '\'';
            std::memcpy(quoted + 1, text.data(), n);
            quoted[n + 1] = '\'';
            hub_.Monitor()->AddSent(std::string_view(quoted, n + 2));
        }
    }
}

bool PortList::CanSend(int channel) const {
    return std::any_of(ports_.begin(), ports_.end(), [channel](const auto& port) {
        return port->Connected.load() && port->Filter.Passes(channel);
    });
}

bool PortList::CheckLost() {
    bool lost = false;
    for (auto& port : ports_) {
        if (port->Connected.load() && port->IsLost()) {
            hub_.SetWarning(Warning::ConnectionLost);
            port->Disconnect();
            lost = true;
        }
    }
    return lost;
}

bool PortList::AnyConnected() const {
    return std::any_of(ports_.begin(), ports_.end(),
                       [](const auto& port) { return port->Connected.load(); });
}

void PortList::SetTerminalPort(int n) {
    // An n of 0, or one above Count, marks no port.
    for (int i = 0; i < Count(); ++i)
        At(i).IsTerminalPort.store(i + 1 == n);
}

void PortList::ConnectionTest() {
    if (hub_.Connected.load() || testRunning_) return;
    testRunning_ = true;
    HideIndicators();
    // Events are processed once after hiding the indicators, so they repaint before the blocking
    // connect attempts begin.
    if (processEvents_) processEvents_();
    ConnectAll();
    DisconnectAll();
    testRunning_ = false;
}

void PortList::ProcessEventsDuringTest() {
    if (testRunning_ && processEvents_) processEvents_();
}

}  // namespace gaugix
