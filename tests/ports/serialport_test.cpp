#include "ports/serialport.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/porttesting.h"
#include "support/pseudoterminal.h"
#include "support/recording.h"

namespace gaugix {
namespace {

using testing::PseudoTerminal;
using testing::RecordingCalc;
using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::RecordingUser;
using testing::RecordingView;
using testing::WaitFor;

// The test plays the device on the master side of a pseudo-terminal; the port opens the other
// side by its path, like a USB serial adapter.
class SerialPortTest : public ::testing::Test {
  protected:
    SerialPortTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->SetMonitor(&monitor);
        hub->SetView(&view);
        hub->SetPorts(&ports);
        // As the main window does: the warning goes out when every lost port is back.
        ports.SetOnRestored([this] { view.EnableWarningLabel(Warning::ConnectionLost, false); });
        hub->RegisterInput(5, &r5);
        port = &static_cast<SerialPort&>(ports.Add(std::make_unique<SerialPort>(*hub)));
        port->SetIndicator(&indicator);
        testing::SetDeviceName(*port, device->Name());
        port->SettleMs = 0;
    }
    ~SerialPortTest() override {
        hub->Disconnect();
        ports.FreeAll();
    }

    void DeviceWrites(const std::string& bytes) const { device->Write(bytes); }
    std::string DeviceReads(std::size_t count) const { return device->Read(count); }

    std::unique_ptr<PseudoTerminal> device = std::make_unique<PseudoTerminal>();
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingMonitor monitor;
    RecordingView view;
    RecordingUser r5{5};
    PortList ports{*hub};
    RecordingIndicator indicator;
    SerialPort* port = nullptr;
};

TEST_F(SerialPortTest, FramesTheStreamAcrossPieces) {
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    EXPECT_EQ(view.states.back(), ConnectionState::Connected);
    DeviceWrites("noise#5F1");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    DeviceWrites("2,5;xx/#6F3;");
    DeviceWrites("#7S" + std::string(300, 'y') + ";#8F4;");  // over-long, then the next one
    ASSERT_TRUE(WaitFor([&] { return hub->Value(8) == 4.0; }));
    EXPECT_EQ(hub->Value(5), 12.5);
    {
        auto lock = hub->LockReceive();  // the port thread writes the readers' records
        EXPECT_EQ(r5.numbers, std::vector<double>{12.5});
    }
    EXPECT_EQ(hub->Value(6), 3.0);
    EXPECT_EQ(hub->TextCopy(7), "");
}

TEST_F(SerialPortTest, SendsCommandsOutOnTheLine) {
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    port->Send("#5F12;");
    EXPECT_EQ(DeviceReads(6), "#5F12;");
    // Through the hub: the transmit thread hands it to the port within a cycle or two.
    EXPECT_TRUE(hub->Send(60, "#60F1,5;"));
    EXPECT_EQ(DeviceReads(8), "#60F1,5;");
}

// A device that stops reading: Send never waits for the line, the commands it cannot take are
// lost whole (send-loss warning), and once the device reads again it gets whole commands.
TEST_F(SerialPortTest, LineThatIsNotReadLosesWholeCommandsWithoutWaiting) {
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int i = 0; !hub->WarningPending(Warning::SendLoss); ++i) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "stuck after " << i << " commands";
        port->Send(testing::FillerCommand(i));
    }
    EXPECT_FALSE(port->IsLost());
    const std::string stream = device->Read(std::size_t{1} << 24, 300);
    EXPECT_GT(testing::LastOfWholeFillerCommands(stream), 0);
}

TEST_F(SerialPortTest, VanishedDeviceIsLostAndDisconnected) {
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    DeviceWrites("#5F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(5) == 1.0; }));
    device->Unplug();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    EXPECT_FALSE(port->Connected);
    EXPECT_FALSE(hub->Connected);
    EXPECT_EQ(view.states.back(), ConnectionState::Disconnected);
    EXPECT_TRUE(view.Label(Warning::ConnectionLost)) << "\"Verbindungsabbruch\" lights";
}

// "Automatisch neu verbinden": the board resets and its device comes back under the same name.
// The port opens a link the test re-points at a new pseudo-terminal, as udev does for a
// re-plugged adapter.
TEST_F(SerialPortTest, DeviceThatReappearsUnderItsNameIsReconnected) {
    const std::string link =
        (std::filesystem::temp_directory_path() / ("gaugix-tty-" + std::to_string(::getpid())))
            .string();
    const auto pointLinkAt = [&](const std::string& target) {
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
    };
    pointLinkAt(port->Settings().portName);
    testing::SetDeviceName(*port, link);
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    DeviceWrites("#5F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(5) == 1.0; }));

    device->Unplug();
    std::filesystem::remove(link);
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    EXPECT_TRUE(hub->Connected) << "a port being retried keeps the hub connected";
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Yellow);

    device = std::make_unique<PseudoTerminal>();
    pointLinkAt(device->Name());  // plugged in again
    // A port being retried already counts as connected: wait for the reconnect itself, which
    // may take a back-off step or two.
    ASSERT_TRUE(WaitFor(
        [&] {
            hub->SupervisionTick();
            return !port->IsLost() && indicator.shown == RecordingIndicator::Shown::Green;
        },
        15000));
    EXPECT_TRUE(port->Connected);
    DeviceWrites("#5F2;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(5) == 2.0; }));
    {
        auto lock = hub->LockReceive();
        EXPECT_EQ(r5.numbers, (std::vector<double>{1.0, 2.0}));
    }
    EXPECT_TRUE(hub->Send(60, "#60F3;"));
    EXPECT_EQ(DeviceReads(6), "#60F3;");
    hub->Disconnect();
    std::filesystem::remove(link);
}

// The settings may be edited on the page while a retry opens the line on its worker thread.
TEST_F(SerialPortTest, SettingsCanBeEditedWhileARetryRuns) {
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    const std::string name = device->Name();
    device->Unplug();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    ASSERT_TRUE(port->Retrying);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        hub->SupervisionTick();
        testing::SetDeviceName(*port, i % 2 == 0 ? name : name + "x");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(port->Retrying);
    EXPECT_TRUE(hub->Connected);
}

TEST_F(SerialPortTest, UnusableDeviceFailsRedWithTheSystemsReason) {
    const std::string line = port->Settings().portName;
    const struct {
        std::string device;
        int reason;
    } cases[] = {{"/dev/gaugix-no-such-device", ENOENT},
                 {"/dev/null", ENOTTY}};  // exists, but is no serial line
    for (const auto& c : cases) {
        testing::SetDeviceName(*port, c.device);
        indicator.shown = RecordingIndicator::Shown::Unchanged;
        EXPECT_FALSE(port->Connect()) << c.device;
        EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red) << c.device;
        EXPECT_EQ(port->LastError(), std::strerror(c.reason)) << c.device;
    }
    testing::SetDeviceName(*port, line);
    EXPECT_TRUE(port->Connect());
    EXPECT_EQ(port->LastError(), "");
}

TEST_F(SerialPortTest, LineSettingsAreAccepted) {
    const struct {
        int baud;
        int dataBits;
        char parity;
        int stopBits;
    } cases[] = {{9600, 8, 'N', 0},
                 {7200, 7, 'E', 2},
                 {921600, 8, 'O', 0},
                 {300, 7, 'M', 0},
                 {14400, 8, 'S', 2}};
    for (const auto& c : cases) {
        SerialSettings settings = port->Settings();
        settings.baud = c.baud;
        settings.dataBits = c.dataBits;
        settings.parity = c.parity;
        settings.stopBits = c.stopBits;
        port->SetSettings(settings);
        EXPECT_TRUE(port->Connect()) << c.baud;
        port->Disconnect();
    }
    SerialSettings settings = port->Settings();
    settings.baud = 0;
    port->SetSettings(settings);
    EXPECT_FALSE(port->Connect());
}

TEST_F(SerialPortTest, NameAndDeviceList) {
    port->SetSettings({"COM3", 9600});
    EXPECT_EQ(port->Name(), "COM3 | 9600");
    const auto names = SerialPort::ListPorts();
    ASSERT_FALSE(names.empty());
    EXPECT_LE(names.size(), 100u);
}

}  // namespace
}  // namespace gaugix
