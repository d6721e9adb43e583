/*
 * Runs a serial line as a hub port. Connect opens the SerialDevice with a copy of the settings
 * taken under their lock. Start launches a receive thread that feeds each chunk read to a Framer,
 * and Send writes through the device's backlog. The receive thread only sets lost_; taking the
 * port down is left to the hub's supervision.
 */
#include "ports/serialport.h"

#include <chrono>

#include "comm/framer.h"
#include "comm/terminal.h"

namespace gaugix {

SerialPort::SerialPort(Terminal& hub) : DevicePort(hub) {
    settings_.portName = SerialDevice::DefaultPortName();
}

SerialPort::Config SerialPort::Settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void SerialPort::SetSettings(Config config) {
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(config);
}

SerialPort::~SerialPort() {
    Disconnect();
}

bool SerialPort::Connect() {
    if (Connected.load()) return true;
    lost_.store(false);
    std::string error;
    const bool opened = device_.Open(Settings(), error);
    // The pause runs only after a successful open, before the port counts as connected.
    if (opened && SettleMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    Connected.store(opened);
    return ConnectTail(std::move(error));
}

void SerialPort::Disconnect() {
    // Connected goes false first so Send stops writing. The receive thread is joined before the
    // device closes, since Close must not run during a Read.
    Connected.store(false);
    StopThread();
    device_.Close();
}

void SerialPort::Start() {
    if (!Connected.load()) return;
    StartThread([this] { Run(); });
}

void SerialPort::Send(std::string_view text) {
    // A line that does not take data loses the command; loss of the device is noticed by the
    // receive thread.
    if (Connected.load() && device_.Write(text) == SerialDevice::WriteResult::Blocked)
        Hub().SetWarning(Warning::SendLoss);
}

void SerialPort::Flush() {
    if (Connected.load()) device_.Flush();
}

std::string SerialPort::Name() const {
    const Config config = Settings();
    return config.portName + " | " + std::to_string(config.baud);
}

std::vector<std::string> SerialPort::ListPorts() {
    std::vector<std::string> names = SerialDevice::ListPorts();
    // The list is never empty; a lone "-" stands for no device.
    if (names.empty()) names.emplace_back("-");
    return names;
}

void SerialPort::Run() {
    Framer framer(Hub(), &Filter);
    framer.SetPortNumber(Number());
    char buffer[512];
    // Each Read waits at most kReadAttemptMs, so a stop request is seen within about 10 ms.
    while (!StopRequested()) {
        std::size_t received = 0;
        const auto result = device_.Read(buffer, sizeof buffer, kReadAttemptMs, received);
        if (result == SerialDevice::ReadResult::Lost) {
            // A partly received command cannot be trusted; the supervision tick takes the
            // port down.
            framer.Reset();
            lost_.store(true);
            break;
        }
        if (result == SerialDevice::ReadResult::Data) {
            TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
            framer.FeedStream(std::string_view(buffer, received), monitor);
        }
    }
}

}  // namespace gaugix
