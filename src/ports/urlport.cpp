#include "ports/urlport.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include "comm/framer.h"
#include "comm/terminal.h"
#include "ports/trimblanks.h"

namespace gaugix {

UrlPort::UrlPort(Terminal& hub) : DevicePort(hub) {
    sendBuffer_.SetOnOverflow([this](BufferBase&) { Hub().SetWarning(Warning::SendLoss); });
}

UrlPort::~UrlPort() {
    Disconnect();
}

UrlPort::Config UrlPort::Settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void UrlPort::SetSettings(Config config) {
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(config);
    settingsVersion_.fetch_add(1);
}

std::string UrlPort::Name() const {
    return "URL " + TrimBlanks(Settings().url);
}

bool UrlPort::Connect() {
    if (Connected.load()) return true;
    Config config = Settings();
    config.url = TrimBlanks(config.url);
    if (config.url.empty()) return false;  // nothing to reach; the indicator stays as it is
    {
        std::lock_guard lock(settingsLock_);
        settings_.url = config.url;
    }
    // A command the transmit thread queued while the last connection was ending must not go
    // out on this one.
    sendBuffer_.Clear();
    HttpUrl url;
    bool ok = ParseHttpUrl(config.url, url);
    std::string error = std::generic_category().message(EINVAL);
    if (ok) {
        client_.ClearAbort();
        client_.SetCredentials(config.userName, config.password);
        // A board may have got a new address since the last connection.
        client_.ForgetAddresses();
        std::string body;
        ok = client_.Request("GET", url, {}, kReachabilityMs, 0, body);
        error = client_.LastError();
    }
    Connected.store(ok);
    return ConnectTail(std::move(error));
}

void UrlPort::Disconnect() {
    Connected.store(false);
    client_.Abort();
    StopThread();
    sendBuffer_.Clear();  // commands not yet requested are dropped with the connection
}

void UrlPort::Start() {
    if (!Connected.load()) return;
    // The thread reads the settings before its first request.
    StartThread([this, stale = settingsVersion_.load() - 1] {
        usedVersion_ = stale;
        Run();
    });
}

void UrlPort::Send(std::string_view text) {
    if (Connected.load()) sendBuffer_.Write(text);
}

void UrlPort::Refresh(Config& config, HttpUrl& url, bool& urlOk) {
    const unsigned version = settingsVersion_.load();
    if (version == usedVersion_) return;
    usedVersion_ = version;
    config = Settings();
    urlOk = ParseHttpUrl(TrimBlanks(config.url), url);
    client_.SetCredentials(config.userName, config.password);
}

void UrlPort::CommandLost() {
    // Commands cut short by a disconnect go with the connection, as queued ones do.
    if (!client_.Aborted()) Hub().SetWarning(Warning::SendLoss);
}

void UrlPort::Run() {
    Framer framer(Hub(), &Filter);
    framer.SetPortNumber(Number());
    Config config;
    HttpUrl url;
    bool urlOk = false;
    std::string text;
    std::string reply;
    while (!StopRequested()) {
        if (!sendBuffer_.BeginRead()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        Refresh(config, url, urlOk);
        TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
        while (sendBuffer_.Read(text)) {
            if (StopRequested()) continue;  // read to the end so the half is emptied
            if (!urlOk ||
                !client_.Request("POST", url, text, config.timeoutMs, kReplyBytes, reply)) {
                CommandLost();
            } else if (!reply.empty()) {
                framer.FeedDatagram(reply, monitor);
            }
        }
        if (monitor != nullptr) monitor->AddChar('|');
    }
}

}  // namespace gaugix
