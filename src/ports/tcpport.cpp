/*
 * Runs a TCP connection to a board as a hub port. Connect trims and checks the settings, then
 * resolves the host and opens a TcpStream under one shared deadline. Start runs a receive thread
 * that frames what arrives, and Send and Flush write through the stream. Both the receive thread
 * and the send path can set lost_, which the hub's supervision reads through IsLost.
 */
#include "ports/tcpport.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include "comm/framer.h"
#include "comm/terminal.h"
#include "ports/trimblanks.h"

namespace gaugix {

TcpPort::TcpPort(Terminal& hub) : DevicePort(hub) {}

TcpPort::~TcpPort() {
    Disconnect();
}

TcpPort::Config TcpPort::Settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void TcpPort::SetSettings(Config config) {
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(config);
}

std::string TcpPort::Name() const {
    const Config config = Settings();
    return "TCP " + TrimBlanks(config.host) + ":" + std::to_string(config.port);
}

bool TcpPort::Connect() {
    if (Connected.load()) return true;
    lost_.store(false);
    const Config config = Settings();
    const std::string host = TrimBlanks(config.host);
    std::string error;
    // An empty host after trimming blanks, or a port outside 1 to 65535, fails with the
    // invalid-argument text, and no lookup is tried.
    bool ok = !host.empty() && config.port > 0 && config.port <= 65535;
    if (!ok) error = std::generic_category().message(EINVAL);
    if (ok) {
        // The lookup and the connection share the one second a board gets to answer.
        const auto deadline = HostLookup::Clock::now() + std::chrono::milliseconds(kReachabilityMs);
        std::vector<SocketAddress> addresses;
        // Open runs only when the lookup succeeded, and gets whatever time the lookup left of the
        // second.
        ok = lookup_.Resolve(host, std::to_string(config.port), deadline, neverAborted_, addresses,
                             error) &&
             stream_.Open(addresses, deadline, error);
    }
    Connected.store(ok);
    return ConnectTail(std::move(error));
}

void TcpPort::Disconnect() {
    // Connected goes false before the thread is stopped and the stream closed, so Send no longer
    // writes while the socket goes away.
    Connected.store(false);
    StopThread();
    stream_.Close();
}

void TcpPort::Start() {
    if (!Connected.load()) return;
    StartThread([this] { Run(); });
}

void TcpPort::Send(std::string_view text) {
    if (!Connected.load()) return;
    switch (stream_.Write(text)) {
        case TcpStream::WriteResult::Sent:
            break;
        case TcpStream::WriteResult::Blocked:
            // The board stopped reading: the command is lost.
            Hub().SetWarning(Warning::SendLoss);
            break;
        case TcpStream::WriteResult::Broken:
            // The receive thread sees the end as well; whichever comes first reports it.
            lost_.store(true);
            break;
    }
}

void TcpPort::Flush() {
    // A false from the stream's Flush marks the port lost, as a broken Send does.
    if (Connected.load() && !stream_.Flush()) lost_.store(true);
}

void TcpPort::Run() {
    Framer framer(Hub(), &Filter);
    framer.SetPortNumber(Number());
    char buffer[16384];
    // The 10 ms read attempts let the loop notice a stop request promptly; the 16 KiB buffer takes
    // a burst in few calls.
    while (!StopRequested()) {
        std::size_t received = 0;
        const auto result = stream_.Read(buffer, sizeof buffer, kReadAttemptMs, received);
        if (result == TcpStream::ReadResult::Lost) {
            // Every command that arrived before the end has been handed on; a part of one
            // cannot be trusted.
            framer.Reset();
            lost_.store(true);
            break;
        }
        if (result == TcpStream::ReadResult::Data) {
            TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
            framer.FeedStream(std::string_view(buffer, received), monitor);
        }
    }
}

}  // namespace gaugix
