// The TCP and MQTT ports on the interface page, "Automatisch neu verbinden" as the user sees it
// (a yellow mark with the reason while a port is retried, the hub staying connected), and the
// list of serial devices with what the system says they are.
#include <QLineEdit>
#include <QTableWidget>

#include <cerrno>
#include <system_error>

#include "mainwindow/monitorwindowfixture.h"
#include "monitor/mqttportpage.h"
#include "monitor/serialportpage.h"
#include "monitor/tcpportpage.h"
#include "monitor/udpportpage.h"
#include "ports/mqttport.h"
#include "ports/tcpport.h"
#include "support/porttesting.h"
#include "support/tcpserver.h"

namespace gaugix {
namespace {

using testing::Click;
using testing::TcpServer;
using testing::WaitWithEvents;

class NetworkPortsTest : public testing::MonitorWindowTest {
  protected:
    bool LabelLit(Warning warning) {
        return Ribbon().warnings[static_cast<std::size_t>(warning)]->isEnabled();
    }
};

TEST_F(NetworkPortsTest, TcpAndMqttPortsAreAddedAndSetOnTheirPages) {
    auto& tcp = AddPort<TcpPort>(Ribbon().addTcp);
    auto& mqtt = AddPort<MqttPort>(Ribbon().addMqtt);
    EXPECT_EQ(BoxOf(tcp)->TitleLabel()->text(), "TCP-Verbindung");
    EXPECT_EQ(BoxOf(tcp)->DetailLabel()->text(), "192.168.4.1:23");
    EXPECT_EQ(BoxOf(mqtt)->TitleLabel()->text(), "MQTT-Broker");
    EXPECT_EQ(BoxOf(mqtt)->DetailLabel()->text(), "localhost:1883 | gaugix/in");

    Select(tcp);
    TcpPortPage* page = Interface().TcpPage();
    ASSERT_EQ(Interface().ShownPage(), page);
    TypeInto(page->Host(), " board.local ");
    // Port numbers outside 1..65535 and words are ignored; the field shows the one kept.
    const struct {
        const char* typed;
        int port;
    } cases[] = {{"8023", 8023}, {"70000", 8023}, {"0", 8023}, {"telnet", 8023}, {"24", 24}};
    for (const auto& c : cases) {
        TypeInto(page->PortNumber(), c.typed);
        EXPECT_EQ(tcp.Settings().port, c.port) << c.typed;
        EXPECT_EQ(page->PortNumber()->text(), QString::number(c.port)) << c.typed;
    }
    EXPECT_EQ(tcp.Settings().host, "board.local");
    EXPECT_EQ(BoxOf(tcp)->DetailLabel()->text(), "board.local:24");
    EXPECT_EQ(tcp.Name(), "TCP board.local:24");
    ASSERT_FALSE(page->ReconnectBox()->isHidden());
    Click(page->ReconnectBox());
    EXPECT_TRUE(tcp.AutoReconnect);

    Select(mqtt);
    MqttPortPage* mqttPage = Interface().MqttPage();
    ASSERT_EQ(Interface().ShownPage(), mqttPage);
    EXPECT_FALSE(mqttPage->ReconnectBox()->isChecked()) << "each port keeps its own choice";
    EXPECT_EQ(mqttPage->Password()->echoMode(), QLineEdit::Password);
    TypeInto(mqttPage->Host(), "127.0.0.1");
    TypeInto(mqttPage->PortNumber(), "1884");
    TypeInto(mqttPage->UserName(), "anna");
    TypeInto(mqttPage->Password(), "geheim");
    TypeInto(mqttPage->SubscribeTopic(), "halle/+/aus");
    TypeInto(mqttPage->PublishTopic(), "halle/1/ein");
    const MqttPort::Config c = mqtt.Settings();
    EXPECT_EQ(c.host, "127.0.0.1");
    EXPECT_EQ(c.port, 1884);
    EXPECT_EQ(c.clientId, "");
    EXPECT_EQ(c.userName, "anna");
    EXPECT_EQ(c.password, "geheim");
    EXPECT_EQ(c.subscribeTopic, "halle/+/aus");
    EXPECT_EQ(c.publishTopic, "halle/1/ein");
    EXPECT_EQ(BoxOf(mqtt)->DetailLabel()->text(), "127.0.0.1:1884 | halle/+/aus");
    // Every row fits into the settings panel.
    QWidget* panel = mqttPage->SettingsPanel();
    const QRect bottom(mqttPage->PublishTopic()->mapTo(panel, QPoint(0, 0)),
                       mqttPage->PublishTopic()->size());
    EXPECT_LE(bottom.bottom(), panel->height());

    // A UDP port is never lost: its page offers no reconnecting.
    auto& udp = AddPort<UdpPort>(Ribbon().addUdp);
    Select(udp);
    EXPECT_TRUE(Interface().UdpPage()->ReconnectBox()->isHidden());
}

// The board behind the only port restarts: the hub stays "Verbunden", the box turns yellow and
// "Verbindungsabbruch" lights; once the board answers again the box is green, the warning is
// gone and commands arrive again.
TEST_F(NetworkPortsTest, LostPortIsRetriedWhileTheHubStaysConnected) {
    TcpServer board;
    auto& tcp = AddPort<TcpPort>(Ribbon().addTcp);
    tcp.SetSettings({"127.0.0.1", board.Port()});
    Select(tcp);
    Click(Interface().TcpPage()->ReconnectBox());
    ASSERT_TRUE(tcp.AutoReconnect);
    Click(Ribbon().connect);
    ASSERT_TRUE(Hub().Connected);
    ASSERT_TRUE(board.Accept());
    board.Send("#60F1;");
    ASSERT_TRUE(WaitWithEvents([&] { return Hub().Value(60) == 1.0; }));

    board.Stop();
    ASSERT_TRUE(WaitWithEvents([&] {
        return BoxOf(tcp)->IndicatorShown() && BoxOf(tcp)->IndicatorColor() == PortBox::kRetrying &&
               LabelLit(Warning::ConnectionLost);
    }));
    EXPECT_TRUE(Hub().Connected);
    EXPECT_EQ(Hub().State(), ConnectionState::Connected);

    board.Restart();
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            return BoxOf(tcp)->IndicatorColor() == PortBox::kConnected &&
                   !LabelLit(Warning::ConnectionLost);
        },
        10000));
    ASSERT_TRUE(board.Accept());
    board.Send("#60F2;");
    ASSERT_TRUE(WaitWithEvents([&] { return Hub().Value(60) == 2.0; }));
    Click(Ribbon().disconnect);
    EXPECT_FALSE(Hub().Connected);
}

// A board that starts after the panel, with "Automatisch neu verbinden": connecting succeeds, the
// port's box shows that it is being retried and why, and turns green once the board is there.
TEST_F(NetworkPortsTest, ABoardThatStartsLaterIsRetriedWithItsReasonOnTheBox) {
    const int later = testing::FreeLoopbackPort();
    auto& tcp = AddPort<TcpPort>(Ribbon().addTcp);
    tcp.SetSettings({"127.0.0.1", later});
    Select(tcp);
    Click(Interface().TcpPage()->ReconnectBox());
    Click(Ribbon().connect);
    ASSERT_TRUE(Hub().Connected);
    EXPECT_TRUE(BoxOf(tcp)->IndicatorShown());
    EXPECT_EQ(BoxOf(tcp)->IndicatorColor(), PortBox::kRetrying);
    EXPECT_EQ(BoxOf(tcp)->toolTip(),
              QString::fromStdString(std::generic_category().message(ECONNREFUSED)));

    TcpServer board(later);
    ASSERT_TRUE(
        WaitWithEvents([&] { return BoxOf(tcp)->IndicatorColor() == PortBox::kConnected; }, 10000));
    ASSERT_TRUE(board.Accept());
    board.Send("#60F3;");
    ASSERT_TRUE(WaitWithEvents([&] { return Hub().Value(60) == 3.0; }));
    Click(Ribbon().disconnect);
}

// The device list names what is plugged in with what the system knows about it, and keeps the
// project's devices that are not plugged in, marked, so the project opens unchanged.
TEST_F(NetworkPortsTest, DeviceListShowsDescriptionsAndAbsentProjectDevices) {
    auto& plugged = AddPort<SerialPort>(Ribbon().addSerial);
    testing::SetDeviceName(plugged, "/dev/ttyACM0");
    auto& unplugged = AddPort<SerialPort>(Ribbon().addSerial);
    testing::SetDeviceName(unplugged, "/dev/ttyUSB7");
    SerialPortPage* page = Interface().ComPage();
    page->listDevices = [] {
        return std::vector<SerialDeviceEntry>{{"/dev/ttyACM0", "Arduino Mega 2560", "2341:0042"},
                                              {"/dev/ttyS4", "", ""},
                                              {"/dev/ttyUSB0", "", "1a86:7523"}};
    };
    Select(unplugged);  // showing the page lists the devices afresh
    const QStringList expected = {"/dev/ttyACM0 \u2014 Arduino Mega 2560", "/dev/ttyS4",
                                  "/dev/ttyUSB0 \u2014 USB 1a86:7523",
                                  "/dev/ttyUSB7 \u2014 nicht angeschlossen"};
    ASSERT_EQ(page->Devices()->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(page->Devices()->item(row, 0)->text(), expected[row]) << row;
    EXPECT_EQ(page->Devices()->item(0, 0)->toolTip(),
              "/dev/ttyACM0 \u2014 Arduino Mega 2560\nUSB 2341:0042");
    EXPECT_EQ(page->PortName()->currentText(), "/dev/ttyUSB7") << "the project is unchanged";
    EXPECT_EQ(unplugged.Settings().portName, "/dev/ttyUSB7");

    // Clicking a row takes the device's name, not the row's text.
    const QRect mega = page->Devices()->visualItemRect(page->Devices()->item(0, 0));
    QTest::mouseClick(page->Devices()->viewport(), Qt::LeftButton, {}, mega.center());
    EXPECT_EQ(unplugged.Settings().portName, "/dev/ttyACM0");

    // "Aktualisieren" shows what changed; a name typed by hand (a pseudo-terminal) still counts.
    page->listDevices = [] { return std::vector<SerialDeviceEntry>{}; };
    Click(page->RefreshButton());
    ASSERT_EQ(page->Devices()->rowCount(), 1);
    EXPECT_EQ(page->Devices()->item(0, 0)->text(), "/dev/ttyACM0 \u2014 nicht angeschlossen");
    TypeInto(page->PortName()->lineEdit(), "/dev/pts/42");
    EXPECT_EQ(unplugged.Settings().portName, "/dev/pts/42");
}

}  // namespace
}  // namespace gaugix
