// The interface page as a user drives it: adding, selecting, configuring and removing ports,
// the channel filter edits, the enabled box, the connection test, and what is refused or kept
// while the ports are connected.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cerrno>
#include <cstring>

#include "instruments/framework/gxelement.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/monitorwindowfixture.h"
#include "monitor/portpage.h"
#include "monitor/serialportpage.h"
#include "monitor/udpportpage.h"
#include "monitor/urlportpage.h"
#include "support/findpart.h"
#include "support/porttesting.h"
#include "support/testhttpserver.h"

namespace gaugix {

using testing::FindPart;
namespace {

using testing::Click;
using testing::LoopbackPeer;
using testing::TestHttpServer;
using testing::WaitWithEvents;

// Adds no members of its own; the tests use the helpers of MonitorWindowTest through this name.
class InterfaceSheetTest : public testing::MonitorWindowTest {
  protected:
};

TEST_F(InterfaceSheetTest, ToolbarAddsPortsAndDeleteRemovesTheSelectedOne) {
    // AddPort clicks the given ribbon button and returns the new port, so each box can be checked
    // against its kind's default settings.
    auto& com = AddPort<SerialPort>(Ribbon().addSerial);
    auto& udp = AddPort<UdpPort>(Ribbon().addUdp);
    auto& url = AddPort<UrlPort>(Ribbon().addUrl);
    ASSERT_EQ(Interface().Boxes().size(), 3u);
    EXPECT_EQ(BoxOf(com)->TitleLabel()->text(), "Serielle Schnittstelle");
    EXPECT_EQ(BoxOf(com)->DetailLabel()->text(), "/dev/ttyUSB0 | 115200");
    EXPECT_EQ(BoxOf(udp)->TitleLabel()->text(), "IP/UDP Socket");
    // The UDP detail shows two addresses with ports separated by "|"; the later check after the
    // peer port changes shows the peer comes after the bar.
    EXPECT_EQ(BoxOf(udp)->DetailLabel()->text(), "192.168.4.2 /15005 | 192.168.4.1 /15005");
    EXPECT_EQ(BoxOf(url)->TitleLabel()->text(), "URL-Anfrage");
    // A URL box shows no filter text while its filter is off.
    EXPECT_EQ(BoxOf(url)->FilterLabel()->text(), "");
    EXPECT_EQ(Interface().Selected(), nullptr) << "a new port is not selected";
    EXPECT_FALSE(Interface().SettingsShown());
    // The column stands at the left edge before any selection and stays there after one.
    const auto columnLeft = [this] {
        QCoreApplication::processEvents();
        return Interface().Column()->mapTo(&Interface(), QPoint(0, 0)).x();
    };
    const int leftBefore = columnLeft();
    EXPECT_LT(leftBefore, 5);

    // Selecting highlights the box with kSelected and shows the settings page of its kind;
    // selecting another resets the first to kNormal without moving the column.
    Select(udp);
    EXPECT_EQ(columnLeft(), leftBefore);
    EXPECT_EQ(Interface().Selected(), BoxOf(udp));
    EXPECT_EQ(BoxOf(udp)->palette().color(QPalette::Window), PortBox::kSelected);
    EXPECT_EQ(Interface().ShownPage(), Interface().UdpPage());
    Select(url);
    EXPECT_EQ(BoxOf(udp)->palette().color(QPalette::Window), PortBox::kNormal);
    EXPECT_EQ(Interface().ShownPage(), Interface().UrlPage());

    // Delete on a box removes that port; the others keep their order, so udp is still at index 1
    // after the URL port is gone.
    QTest::keyClick(BoxOf(url), Qt::Key_Delete);
    ASSERT_EQ(Ports().Count(), 2);
    EXPECT_EQ(&Ports().At(1), &udp);
    EXPECT_FALSE(Interface().SettingsShown());
    EXPECT_EQ(Interface().Selected(), nullptr);

    Select(com);
    // The ribbon's delete acts on the selected port, after which the remaining udp box moves up to
    // y 0.
    Click(Ribbon().interfaceDelete);
    ASSERT_EQ(Ports().Count(), 1);
    EXPECT_EQ(BoxOf(udp)->y(), 0) << "the remaining boxes close up";

    // A click on the column's background deselects and hides the settings.
    Select(udp);
    // A point low in the column, away from the single remaining box, counts as a click on the
    // background.
    QTest::mouseClick(Interface().Column(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 300));
    EXPECT_EQ(Interface().Selected(), nullptr);
    EXPECT_FALSE(Interface().SettingsShown());
}

TEST_F(InterfaceSheetTest, ConnectedRefusesChangesToTheListButKeepsAnOpenPageEditable) {
    LoopbackPeer device;
    LoopbackPeer other;
    UdpPort& udp = AddLoopbackUdp(device.Port());
    auto& url = AddPort<UrlPort>(Ribbon().addUrl);
    // A disabled port is skipped by connect, so the connection rests on the loopback UDP port.
    url.Disabled = true;
    Select(udp);
    Click(Ribbon().pageConnect[2]);  // "Verbinden" of the interface page
    ASSERT_TRUE(Hub().Connected);

    // While connected all three add buttons and both ways of deleting are refused: the count stays
    // at two.
    Click(Ribbon().addSerial);
    Click(Ribbon().addUdp);
    Click(Ribbon().addUrl);
    EXPECT_EQ(Ports().Count(), 2);
    Select(url);  // only highlights
    EXPECT_EQ(Interface().Selected(), BoxOf(url));
    // The shown page stays the UDP one, so the selected port's settings remain editable.
    EXPECT_EQ(Interface().ShownPage(), Interface().UdpPage());
    QTest::keyClick(BoxOf(url), Qt::Key_Delete);
    Click(Ribbon().interfaceDelete);
    EXPECT_EQ(Ports().Count(), 2);

    // The open page still edits the UDP port: the next command goes to the new peer.
    TypeInto(Interface().UdpPage()->PeerPort(), QString::number(other.Port()));
    EXPECT_EQ(udp.PeerPort(), std::to_string(other.Port()));
    EXPECT_TRUE(Hub().Send(1, "#1F1;"));
    const auto datagram = other.Receive();
    ASSERT_TRUE(datagram.has_value());
    EXPECT_EQ(*datagram, "#1F1;");
    EXPECT_EQ(BoxOf(udp)->DetailLabel()->text().toStdString(),
              "127.0.0.1 /0 | 127.0.0.1 /" + other.PortText());

    window->SelectMode(MainForm::kEdit);  // disconnects
    // Once disconnected, selecting the URL box shows the URL page again.
    Select(url);
    EXPECT_EQ(Interface().ShownPage(), Interface().UrlPage());
}

TEST_F(InterfaceSheetTest, UrlChangedWhileConnectedIsUsedByTheNextRequest) {
    // The server answers every request with a default reply and records what it received.
    TestHttpServer server([](const TestHttpServer::Request&) { return TestHttpServer::Reply{}; });
    auto& url = AddPort<UrlPort>(Ribbon().addUrl);
    Select(url);
    UrlPortPage* page = Interface().UrlPage();
    TypeInto(page->Url(), QString::fromStdString(server.Url("/first")));
    // Connecting makes a first request to the URL set before, the reachability test, and the URL
    // is then changed while connected.
    Hub().Connect();
    ASSERT_TRUE(Hub().Connected);
    TypeInto(page->Url(), QString::fromStdString(server.Url("/second")));
    Hub().Send(1, "#1F1;");
    // Waits with events running until both requests are recorded, failing instead of hanging if
    // they never arrive.
    ASSERT_TRUE(WaitWithEvents([&] { return server.Requests().size() >= 2; }));
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].target, "/first") << "the reachability test at connect";
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/second");
    EXPECT_EQ(requests[1].body, "#1F1;");
}

TEST_F(InterfaceSheetTest, UrlPageTakesAllFourFieldsAndMasksThePassword) {
    auto& url = AddPort<UrlPort>(Ribbon().addUrl);
    Select(url);
    UrlPortPage* page = Interface().UrlPage();
    EXPECT_EQ(page->Password()->echoMode(), QLineEdit::Password);
    TypeInto(page->Url(), "http://127.0.0.1:8080/cmd");
    TypeInto(page->UserName(), "anna");
    TypeInto(page->Password(), "geheim");
    // "-2500" is shown as 2500 without its sign, and the text "bald" leaves the previous value in
    // place.
    TypeInto(page->Timeout(), "-2500");
    EXPECT_EQ(page->Timeout()->text(), "2500");
    TypeInto(page->Timeout(), "bald");
    EXPECT_EQ(page->Timeout()->text(), "2500") << "a non-number is ignored";
    // The page's fields go straight into the port's settings with no apply step; the box detail
    // shows the URL.
    const UrlPort::Config config = url.Settings();
    EXPECT_EQ(config.url, "http://127.0.0.1:8080/cmd");
    EXPECT_EQ(config.userName, "anna");
    EXPECT_EQ(config.password, "geheim");
    EXPECT_EQ(config.timeoutMs, 2500);
    EXPECT_EQ(BoxOf(url)->DetailLabel()->text(), "http://127.0.0.1:8080/cmd");
}

TEST_F(InterfaceSheetTest, SerialPageMapsItsListsToTheSettings) {
    auto& com = AddPort<SerialPort>(Ribbon().addSerial);
    Select(com);
    SerialPortPage* page = Interface().ComPage();
    // Key_End and Key_Home on a drop-down list jump to its last and first entries.
    QTest::keyClick(page->Parity(), Qt::Key_End);  // the last entry, "Leerzeichen"
    QTest::keyClick(page->StopBits(), Qt::Key_End);
    QTest::keyClick(page->DataBits(), Qt::Key_Home);
    EXPECT_EQ(page->Parity()->currentText(), "Leerzeichen");
    // The last parity entry maps to 'S', the last stop-bits entry to 2, and the first data-bits
    // entry to 7.
    EXPECT_EQ(com.Settings().parity, 'S');
    EXPECT_EQ(com.Settings().stopBits, 2);
    EXPECT_EQ(com.Settings().dataBits, 7);

    struct Case {
        const char* typed;
        int baud;
        const char* shown;
    };
    // A plain rate, a negative one taken without its sign, text that keeps the last rate, and
    // another plain rate.
    const Case cases[] = {{"9600", 9600, "9600"},
                          {"-250000", 250000, "250000"},
                          {"schnell", 250000, "250000"},
                          {"14400", 14400, "14400"}};
    for (const Case& c : cases) {
        TypeInto(page->Baud()->lineEdit(), c.typed);
        EXPECT_EQ(com.Settings().baud, c.baud) << c.typed;
        EXPECT_EQ(page->Baud()->currentText(), c.shown) << c.typed;
    }
    // The list keeps its 15 entries: typed rates change the setting without being added.
    EXPECT_EQ(page->Baud()->count(), 15) << "typed rates are applied, not collected";

    // "Aktualisieren" lists the devices; clicking one takes it, "-" (none present) does not.
    const std::string before = com.Settings().portName;
    // With no project devices and an empty device list the table holds a single "-" row, and
    // clicking it leaves the port name unchanged.
    page->projectDevices = {};
    page->listDevices = [] { return std::vector<SerialDeviceEntry>{}; };
    Click(page->RefreshButton());
    ASSERT_EQ(page->Devices()->rowCount(), 1);
    EXPECT_EQ(page->Devices()->item(0, 0)->text(), "-");
    const QRect none = page->Devices()->visualItemRect(page->Devices()->item(0, 0));
    QTest::mouseClick(page->Devices()->viewport(), Qt::LeftButton, {}, none.center());
    EXPECT_EQ(com.Settings().portName, before);
    // A single found device becomes the port name on a click; the box detail and Name() show it
    // with 14400, the baud rate left by the last case.
    page->listDevices = [] { return std::vector<SerialDeviceEntry>{{"/dev/ttyACM3", "", ""}}; };
    Click(page->RefreshButton());
    ASSERT_EQ(page->Devices()->rowCount(), 1);
    const QRect first = page->Devices()->visualItemRect(page->Devices()->item(0, 0));
    QTest::mouseClick(page->Devices()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(com.Settings().portName, "/dev/ttyACM3");
    EXPECT_EQ(BoxOf(com)->DetailLabel()->text(), "/dev/ttyACM3 | 14400");
    EXPECT_EQ(com.Name(), "/dev/ttyACM3 | 14400");
}

TEST_F(InterfaceSheetTest, OwnAddressesAreOfferedAndTakenByAClick) {
    auto& udp = AddPort<UdpPort>(Ribbon().addUdp);
    Select(udp);
    UdpPortPage* page = Interface().UdpPage();
    // Filled as soon as the page shows, without "Aktualisieren".
    ASSERT_TRUE(page->isVisible());
    // The address list is filled when the page shows, with as many rows as ListOwnAddresses
    // returns.
    EXPECT_EQ(page->Addresses()->rowCount(), static_cast<int>(UdpPort::ListOwnAddresses().size()));
    page->listAddresses = [] { return std::vector<std::string>{"127.0.0.1"}; };
    Click(page->RefreshButton());
    const QRect row = page->Addresses()->visualItemRect(page->Addresses()->item(0, 0));
    QTest::mouseClick(page->Addresses()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(udp.OwnIP, "127.0.0.1");
    EXPECT_EQ(page->OwnIP()->text(), "127.0.0.1");
    TypeInto(page->OwnPort(), "15100");
    EXPECT_EQ(udp.OwnPort, "15100");
}

TEST_F(InterfaceSheetTest, RangeEditsTakeDigitsOnlyAndClampWhenDone) {
    auto& udp = AddPort<UdpPort>(Ribbon().addUdp);
    Select(udp);
    PortPage* page = Interface().UdpPage();
    // Ticking the filter box turns the filter on; the high edit then shows its bound with a
    // leading "#".
    Click(page->FilterBox());
    ASSERT_TRUE(udp.Filter.FilterActive);
    RangeEdit* high = page->HighEdit();
    RangeEdit* low = page->LowEdit();
    EXPECT_EQ(high->text(), "#999");

    struct Case {
        const char* typed;
        int bound;
        const char* afterEnter;
    };
    // Each row gives the text typed, the bound expected and the text after Enter: 1500 is clamped
    // to 999, 0 and empty to 1, "4a2" keeps its digits 4 and 2, and "-7" loses its sign.
    const Case cases[] = {
        {"1500", 999, "999"}, {"0", 1, "1"},  {"", 1, "1"},
        {"4a2", 42, "42"},    {"-7", 7, "7"}, {"200", 200, "200"},
    };
    for (const Case& c : cases) {
        high->setFocus();
        EXPECT_FALSE(high->text().startsWith(u'#')) << "the # goes while editing";
        // Ctrl+A and Backspace clear the field before the new text is typed.
        QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(high, Qt::Key_Backspace);
        QTest::keyClicks(high, c.typed);
        QTest::keyClick(high, Qt::Key_Return);
        EXPECT_EQ(high->text(), c.afterEnter) << c.typed;
        EXPECT_EQ(udp.Filter.High, c.bound) << c.typed;
    }
    // Navigation and editing keys keep working: "123" -> Home, Delete -> "23".
    QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(high, "123");
    QTest::keyClick(high, Qt::Key_Home);
    QTest::keyClick(high, Qt::Key_Delete);
    QTest::keyClick(high, Qt::Key_End);
    // Home and Delete turn "123" into "23"; End then Left puts the cursor between 2 and 3, so
    // Backspace removes the 2 and leaves "3".
    QTest::keyClick(high, Qt::Key_Left);
    QTest::keyClick(high, Qt::Key_Backspace);
    EXPECT_EQ(high->text(), "3");

    // Leaving the field also applies, and shows the "#" again.
    QTest::keyClicks(high, "1500");
    // Moving focus to the low edit applies 1500 as 999 and brings back the "#"; the box label
    // shows the low bound 50 and the new high 999.
    low->setFocus();
    EXPECT_EQ(high->text(), "#999");
    EXPECT_EQ(udp.Filter.High, 999);
    EXPECT_EQ(BoxOf(udp)->FilterLabel()->text(), "50 - 999");

    // A low bound above the high one is taken as it is.
    QTest::keyClick(low, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(low, "1200");
    QTest::keyClick(low, Qt::Key_Enter);
    high->setFocus();
    // 1200 comes out as 999, the same clamp as on the high edit, and is then used as the low
    // bound.
    EXPECT_EQ(udp.Filter.Low, 999);
    EXPECT_FALSE(udp.Filter.Passes(500));
    EXPECT_TRUE(udp.Filter.Passes(49));
}

TEST_F(InterfaceSheetTest, FilterBoxShowsTheRangeRowsAndTheBoxLabel) {
    auto& com = AddPort<SerialPort>(Ribbon().addSerial);
    Select(com);
    PortPage* page = Interface().ComPage();
    EXPECT_FALSE(page->RangeRowsShown());
    // PanelHeight gives the settings panel's height without and with the range rows; the two
    // differ by exactly the difference between the two panel constants.
    EXPECT_EQ(page->SettingsPanel()->height(), page->PanelHeight(false));
    Click(page->FilterBox());
    EXPECT_TRUE(page->RangeRowsShown());
    EXPECT_EQ(page->SettingsPanel()->height(), page->PanelHeight(true));
    EXPECT_EQ(page->PanelHeight(true) - page->PanelHeight(false),
              PortPage::kPanelWithFilter - PortPage::kPanelWithoutFilter);
    // While the filter is on, the box label shows the default range 50 - 999; it is empty again
    // once the filter is off.
    EXPECT_EQ(BoxOf(com)->FilterLabel()->text(), "50 - 999");
    Click(page->FilterBox());
    EXPECT_FALSE(page->RangeRowsShown());
    EXPECT_EQ(page->SettingsPanel()->height(), page->PanelHeight(false));
    EXPECT_EQ(BoxOf(com)->FilterLabel()->text(), "");
    EXPECT_FALSE(com.Filter.FilterActive);
}

// A formula written in edit mode and connected straight from the interface page must be in
// force: the page compiles before it connects.
TEST_F(InterfaceSheetTest, ConnectFromThePageCompilesFirst) {
    // The display is added directly and given a formula as its source, which only takes effect
    // once compiled.
    GXElement* display = window->AddInstrument("GXNumericDisp");
    ASSERT_NE(display, nullptr);
    display->SetSource("#6*2");
    window->SelectMode(MainForm::kInterface);
    // pageConnect.back() is the last connect button, pressed here while the interface page is
    // shown.
    Click(Ribbon().pageConnect.back());
    ASSERT_TRUE(Hub().Connected);
    Hub().ParseCommand("#6F4;", nullptr, true);
    EXPECT_EQ(display->GetValue(), 8.0);
    Hub().Disconnect();
}

TEST_F(InterfaceSheetTest, UntickedPortIsGreyedAndSkippedByConnect) {
    LoopbackPeer device;
    UdpPort& skipped = AddLoopbackUdp(device.Port());
    UdpPort& used = AddLoopbackUdp(device.Port());
    Select(skipped);
    PortPage* page = Interface().UdpPage();
    // Unticking disables the port and greys its page fields, its filter box and its box detail,
    // while the other port's box stays enabled.
    Click(page->EnabledBox());
    EXPECT_TRUE(skipped.Disabled);
    EXPECT_FALSE(Interface().UdpPage()->OwnIP()->isEnabled());
    EXPECT_FALSE(page->FilterBox()->isEnabled());
    EXPECT_FALSE(BoxOf(skipped)->DetailLabel()->isEnabled());
    EXPECT_TRUE(BoxOf(used)->DetailLabel()->isEnabled());

    // Connect succeeds with only the ticked port opened.
    Hub().Connect();
    EXPECT_TRUE(Hub().Connected);
    EXPECT_TRUE(used.Connected);
    EXPECT_FALSE(skipped.Connected);
    Hub().Disconnect();

    Click(page->EnabledBox());
    EXPECT_FALSE(skipped.Disabled);
    EXPECT_TRUE(page->FilterBox()->isEnabled());
    EXPECT_TRUE(BoxOf(skipped)->DetailLabel()->isEnabled());
}

TEST_F(InterfaceSheetTest, ConnectionTestColoursWorkingAndFailingPorts) {
    LoopbackPeer device;
    UdpPort& working = AddLoopbackUdp(device.Port());
    UdpPort& failing = AddLoopbackUdp(device.Port());
    failing.OwnPort = device.PortText();  // already taken by the device's socket
    // The connection test opens each port, colours its box green or red, and leaves neither the
    // port nor the hub connected.
    Click(Ribbon().connectionTest);
    EXPECT_TRUE(BoxOf(working)->IndicatorShown());
    EXPECT_EQ(BoxOf(working)->IndicatorColor(), PortBox::kConnected);
    EXPECT_TRUE(BoxOf(failing)->IndicatorShown());
    EXPECT_EQ(BoxOf(failing)->IndicatorColor(), PortBox::kFailed);
    EXPECT_FALSE(working.Connected);
    EXPECT_FALSE(Hub().Connected);

    // A settings change makes the last result stale.
    Select(failing);
    // Setting own port to "0" on the failing port hides only its mark; the working port's result
    // stays shown.
    TypeInto(Interface().UdpPage()->OwnPort(), "0");
    EXPECT_FALSE(BoxOf(failing)->IndicatorShown());
    EXPECT_TRUE(BoxOf(working)->IndicatorShown());
    // Another mode hides the results.
    window->SelectMode(MainForm::kRun);
    EXPECT_FALSE(BoxOf(working)->IndicatorShown());
}

TEST_F(InterfaceSheetTest, PortsThatCannotOpenShowTheSystemsReasonOnTheirBox) {
    LoopbackPeer device;
    UdpPort& working = AddLoopbackUdp(device.Port());
    UdpPort& inUse = AddLoopbackUdp(device.Port());
    inUse.OwnPort = device.PortText();  // already taken by the device's socket
    auto& missing = AddPort<SerialPort>(Ribbon().addSerial);
    // SetDeviceName points the serial port at a path that does not exist, so opening it fails with
    // ENOENT.
    testing::SetDeviceName(missing, "/dev/gaugix-no-such-device");
    Click(Ribbon().connectionTest);

    // Each case pairs a port with the system text expected on its box, built with strerror so it
    // matches the local message; an empty reason means the port opened.
    const struct {
        const DevicePort& port;
        QString reason;
    } cases[] = {{missing, QString::fromLocal8Bit(std::strerror(ENOENT))},
                 {inUse, QString::fromLocal8Bit(std::strerror(EADDRINUSE))},
                 {working, QString()}};
    for (const auto& c : cases) {
        const PortBox* box = BoxOf(c.port);
        const QLabel* error = box->ErrorLabel();
        EXPECT_EQ(box->IndicatorColor(),
                  c.reason.isEmpty() ? PortBox::kConnected : PortBox::kFailed);
        EXPECT_EQ(error->isVisible(), !c.reason.isEmpty()) << c.reason.toStdString();
        EXPECT_EQ(box->toolTip(), c.reason);
        if (c.reason.isEmpty()) continue;
        EXPECT_EQ(error->text(), c.reason);
        // Inside the box, clear of the other lines.
        EXPECT_TRUE(box->rect().contains(error->geometry()));
        EXPECT_FALSE(error->geometry().intersects(box->DetailLabel()->geometry()));
        EXPECT_FALSE(error->geometry().intersects(box->TitleLabel()->geometry()));
    }

    // The reason goes with the red mark: a settings change makes both stale.
    Select(inUse);
    // Changing the port clears its error label and tooltip together with the red mark, while the
    // serial port's error stays shown.
    TypeInto(Interface().UdpPage()->OwnPort(), "0");
    EXPECT_TRUE(BoxOf(inUse)->ErrorLabel()->isHidden());
    EXPECT_EQ(BoxOf(inUse)->toolTip(), "");
    EXPECT_FALSE(BoxOf(missing)->ErrorLabel()->isHidden());
}

TEST_F(InterfaceSheetTest, FailedConnectShowsTheInterfacePageWithRedBoxes) {
    LoopbackPeer device;
    UdpPort& failing = AddLoopbackUdp(device.Port());
    failing.OwnPort = device.PortText();
    // Connecting from run mode with a failing port leaves the hub disconnected and switches to the
    // interface page with that box marked red.
    window->SelectMode(MainForm::kRun);
    Click(Ribbon().connect);
    EXPECT_FALSE(Hub().Connected);
    EXPECT_EQ(window->CurrentMode(), MainForm::kInterface);
    EXPECT_TRUE(BoxOf(failing)->IndicatorShown());
    EXPECT_EQ(BoxOf(failing)->IndicatorColor(), PortBox::kFailed);
}

TEST_F(InterfaceSheetTest, NewProjectEmptiesTheColumnAndLoadingFillsIt) {
    LoopbackPeer device;
    UdpPort& udp = AddLoopbackUdp(device.Port());
    // A range of 100 to 200 is set so that loading can be checked by the box label.
    udp.Filter.FilterActive = true;
    udp.Filter.Low = 100;
    udp.Filter.High = 200;
    AddPort<UrlPort>(Ribbon().addUrl);
    Select(udp);
    const QString file = dir.filePath("ports.gaux");
    // chooseSaveFile returns the temporary path, so Save As writes there without a dialog.
    FindPart<FileHandling>(*window).chooseSaveFile = [file] { return file; };
    FindPart<FileHandling>(*window).SaveProjectFileAs();
    // A new project clears the ports, the selection and the settings page.
    FindPart<FileHandling>(*window).NewProject();
    EXPECT_FALSE(Interface().SettingsShown());
    EXPECT_EQ(Interface().Selected(), nullptr);
    EXPECT_TRUE(Interface().Boxes().empty());

    ASSERT_TRUE(FindPart<FileHandling>(*window).OpenFile(file));
    window->SelectMode(MainForm::kInterface);
    // After loading and returning to the interface page there is one box per port, the first UDP
    // with its range and the last URL.
    ASSERT_EQ(Interface().Boxes().size(), static_cast<std::size_t>(Ports().Count()));
    const PortBox* loaded = Interface().Boxes().front();
    EXPECT_EQ(loaded->PortKind(), PortBox::Kind::Udp);
    EXPECT_EQ(loaded->FilterLabel()->text(), "100 - 200");
    EXPECT_EQ(Interface().Boxes().back()->PortKind(), PortBox::Kind::Url);
}

}  // namespace
}  // namespace gaugix
