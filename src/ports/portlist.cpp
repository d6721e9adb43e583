/*
 * Keeps the project's ports, numbered from 1 in list order, and runs connect, start, send, flush
 * and loss checks over them. A port that is lost, or fails to connect, and has AutoReconnect and
 * CanReconnect gets a Retry record. Each later CheckLost call starts that record's next attempt on
 * its own thread or collects a finished one, doubling the wait after each failure. Retrying ports
 * count as connected through their Retrying flag. lostForGood_ records a port given up since the
 * last ConnectAll and keeps the restored callback from firing.
 */
#include "ports/portlist.h"

#include <algorithm>
#include <cstring>

#include "comm/terminal.h"

namespace gaugix {

PortList::~PortList() {
    // Ends every retry first, joining running attempts, before the ports they point at are freed.
    FreeAll();
}

void PortList::StopRetries(const DevicePort* port) {
    for (auto it = retries_.begin(); it != retries_.end();) {
        Retry& retry = **it;
        // With a null port every retry matches; otherwise only that port's are ended.
        if (port != nullptr && retry.port != port) {
            ++it;
            continue;
        }
        // The attempt thread uses the Retry and the port, so it is joined before either is touched
        // or the record erased.
        if (retry.attempt.joinable()) retry.attempt.join();
        retry.port->Retrying.store(false);
        // A port that came back just now is closed again with the rest.
        retry.port->Disconnect();
        if (retry.port->Indicator() != nullptr) retry.port->Indicator()->Hide();
        it = retries_.erase(it);
    }
}

DevicePort& PortList::Add(std::unique_ptr<DevicePort> port) {
    port->SetList(this);
    // The number is set before the push, so it is the 1-based position: the first port gets 1.
    port->SetNumber(Count() + 1);
    ports_.push_back(std::move(port));
    if (observer_ != nullptr) observer_->PortAdded(*ports_.back());
    return *ports_.back();
}

void PortList::Remove(DevicePort& port) {
    StopRetries(&port);
    port.Disconnect();
    if (observer_ != nullptr) observer_->PortRemoving(port);
    ports_.erase(std::remove_if(ports_.begin(), ports_.end(),
                                [&port](const auto& p) { return p.get() == &port; }),
                 ports_.end());
    // Numbers are given out again from 1 so they stay positions: removing the second of three
    // makes the third number 2.
    for (int i = 0; i < Count(); ++i)
        ports_[static_cast<std::size_t>(i)]->SetNumber(i + 1);
}

void PortList::FreeAll() {
    StopRetries(nullptr);
    while (!ports_.empty()) {
        ports_.back()->Disconnect();
        if (observer_ != nullptr) observer_->PortRemoving(*ports_.back());
        ports_.pop_back();
    }
}

bool PortList::ConnectAll() {
    StopRetries(nullptr);
    lostForGood_ = false;
    bool any = false;
    bool all = true;
    for (auto& port : ports_) {
        if (port->Disabled) continue;
        const bool connected = port->Connect();
        if (!connected) {
            hub_.SetWarning(Warning::ConnectionLost);
            // A board or broker that starts after the panel: with "Automatisch neu verbinden"
            // it is retried like a lost port (never during a connection test).
            if (!testRunning_ && port->AutoReconnect && port->CanReconnect()) {
                // A retried port skips the all check and counts towards any, so it alone is enough
                // for ConnectAll to succeed.
                StartRetrying(*port);
                any = true;
                continue;
            }
            lostForGood_ = true;
        }
        any = any || connected;
        all = all && connected;
    }
    // With no enabled port, any stays false and all stays true, so the call succeeds; it fails
    // only when nothing connected or went into retry and some port failed, and then every port is
    // disconnected again.
    const bool result = any || all;
    if (!result) DisconnectAll();
    return result;
}

void PortList::DisconnectAll() {
    StopRetries(nullptr);
    for (auto& port : ports_)
        port->Disconnect();
}

void PortList::StartAll() {
    for (auto& port : ports_) {
        if (!port->Disabled && port->Connected.load()) port->Start();
    }
}

void PortList::StreamsStarted() {
    for (auto& port : ports_) {
        if (!port->Disabled && port->Connected.load()) port->StreamsStarted();
    }
}

void PortList::HideIndicators() {
    for (auto& port : ports_) {
        // A port being retried keeps showing so, with the reason.
        if (port->Indicator() != nullptr && !port->Retrying.load()) port->Indicator()->Hide();
    }
}

void PortList::SendToAll(int channel, std::string_view text) {
    for (auto& port : ports_) {
        if (!port->Connected.load() || !port->Filter.Passes(channel)) continue;
        port->Send(text);
        if (port->IsTerminalPort.load() && hub_.Monitor() != nullptr) {
            // The copy holds at most kMaxCommandLength characters between two quotes, so the
            // buffer needs two more; text abc reaches the monitor as 'abc', five characters.
            char quoted[kMaxCommandLength + 2];
            const std::size_t n = std::min(text.size(), kMaxCommandLength);
            quoted[0] = '\'';
            std::memcpy(quoted + 1, text.data(), n);
            quoted[n + 1] = '\'';
            hub_.Monitor()->AddSent(std::string_view(quoted, n + 2));
        }
    }
}

void PortList::FlushAll() {
    for (auto& port : ports_) {
        if (port->Connected.load()) port->Flush();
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
        // A retry in flight already set Connected; a send failing meanwhile must not start a
        // second retry of the same port.
        if (port->Retrying.load() || !port->Connected.load() || !port->IsLost()) continue;
        hub_.SetWarning(Warning::ConnectionLost);
        port->Disconnect();
        lost = true;
        if (!port->AutoReconnect || !port->CanReconnect()) {
            lostForGood_ = true;
            continue;
        }
        StartRetrying(*port);
    }
    // Every tick also drives the retries; the restored callback runs only when RetryLost reports
    // the last retried port back.
    if (RetryLost() && onRestored_) onRestored_();
    return lost;
}

void PortList::StartRetrying(DevicePort& port) {
    // Counts as connected from now on while it is retried.
    port.Retrying.store(true);
    if (port.Indicator() != nullptr) port.Indicator()->ShowRetrying();
    auto retry = std::make_unique<Retry>();
    retry->port = &port;
    retry->next = std::chrono::steady_clock::now() + kFirstRetry;
    retries_.push_back(std::move(retry));
}

bool PortList::RetryLost() {
    if (retries_.empty()) return false;
    const auto now = std::chrono::steady_clock::now();
    bool reopened = false;
    for (auto it = retries_.begin(); it != retries_.end();) {
        Retry& retry = **it;
        // A joinable thread is a started attempt; it is joined only once done says it ended, so
        // the tick never waits on a slow open.
        if (retry.attempt.joinable()) {
            if (!retry.done.load(std::memory_order_acquire)) {
                ++it;
                continue;
            }
            retry.attempt.join();
            if (retry.reopened) {
                DevicePort& port = *retry.port;
                port.Retrying.store(false);
                if (port.Indicator() != nullptr) port.Indicator()->ShowResult(true);
                port.Start();
                reopened = true;
                it = retries_.erase(it);
                continue;
            }
            // After each failure the wait doubles up to kLongestRetry: 500 ms before the first
            // attempt, then 1000, 2000, 4000, and 5000 ms from then on.
            retry.delay = std::min(retry.delay * 2, kLongestRetry);
            retry.next = now + retry.delay;
            // The reason of this attempt's failure.
            if (retry.port->Indicator() != nullptr) retry.port->Indicator()->ShowRetrying();
        } else if (now >= retry.next) {
            retry.done.store(false);
            // The thread captures the Retry by reference; each record is held by unique_ptr, so
            // its address stays put while retries_ grows or loses other entries.
            retry.attempt = std::thread([&retry] {
                retry.reopened = retry.port->ConnectQuietly();
                retry.done.store(true, std::memory_order_release);
            });
        }
        ++it;
    }
    // True only if a port came back on this call, none is still being retried, and none was given
    // up since ConnectAll.
    return reopened && retries_.empty() && !lostForGood_;
}

bool PortList::AnyConnected() const {
    return std::any_of(ports_.begin(), ports_.end(), [](const auto& port) {
        return port->Connected.load() || port->Retrying.load();
    });
}

void PortList::SetTerminalPort(int n) {
    for (int i = 0; i < Count(); ++i)
        At(i).IsTerminalPort.store(i + 1 == n);
}

void PortList::ConnectionTest() {
    // testRunning_ keeps ConnectAll from starting retries, and keeps this from running again
    // inside its own processEvents_ call.
    if (hub_.Connected.load() || testRunning_) return;
    testRunning_ = true;
    HideIndicators();
    if (processEvents_) processEvents_();
    ConnectAll();
    DisconnectAll();
    testRunning_ = false;
}

void PortList::ProcessEventsDuringTest() {
    // Outside a test, calls do nothing.
    if (testRunning_ && processEvents_) processEvents_();
}

}  // namespace gaugix
