// The terminal page: the character grid, the two command lists, the port choice and the
// "Terminal aktiv" status, fed by real ports through the monitor's buffers.
#include <QComboBox>

#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/monitorwindowfixture.h"
#include "monitor/characterarea.h"
#include "monitor/monitorpages.h"
#include "monitor/porttrafficmonitor.h"
#include "monitor/statusframe.h"
#include "monitor/termsheet.h"
#include "support/findpart.h"
#include "support/porttesting.h"

namespace gaugix {

using testing::FindPart;
namespace {

using testing::Click;
using testing::LoopbackPeer;
using testing::PseudoTerminal;
using testing::WaitWithEvents;

// Copies every grid character into a string, each cut to a char, so the grid can be compared with
// literal text.
std::string Chars(const CharacterView& box) {
    std::string chars;
    for (int i = 0; i < box.CharCount(); ++i)
        chars.push_back(static_cast<char>(box.CharAt(i)));
    return chars;
}

class TerminalSheetTest : public testing::MonitorWindowTest {
  protected:
    // Each accessor looks its part up again through the window's monitor pages.
    CharacterView& Box() { return FindPart<MonitorPages>(*window).TerminalPage().Box(); }
    CommandList& Received() { return FindPart<MonitorPages>(*window).TerminalPage().Received(); }
    CommandList& Sent() { return FindPart<MonitorPages>(*window).TerminalPage().Sent(); }
    PortTrafficMonitor& Monitor() { return FindPart<MonitorPages>(*window).PortMonitor(); }

    // Shows the terminal page, ticks "Terminal aktiv" and chooses the n-th port (0-based).
    void WatchPort(int index) {
        window->SelectMode(MainForm::kTerminal);
        // Clicks only while unticked, since a second click would switch the terminal off.
        if (!Ribbon().terminalActive->isChecked()) Click(Ribbon().terminalActive);
        QComboBox* choice = Ribbon().terminalPort;
        choice->setFocus();
        // Only moves down, so `index` must not be below the current choice.
        while (choice->currentIndex() < index)
            QTest::keyClick(choice, Qt::Key_Down);
        // The port monitor must follow the combo box to the chosen port.
        ASSERT_EQ(Monitor().SelectedPort(), index);
    }
};

TEST_F(TerminalSheetTest, SerialBytesFillTheGridAndFramedCommandsTheList) {
    // A display reading channel 1, so that commands for channel 1 count as forwarded.
    auto* reader = static_cast<GXNumericDisp*>(window->AddInstrument("GXNumericDisp"));
    reader->SetSource("#1");
    PseudoTerminal line;
    SerialPort& com = AddSerial(line);
    WatchPort(0);
    // Ports are listed 1-based, as "1: " followed by the port's name.
    EXPECT_EQ(Ribbon().terminalPort->itemText(0).toStdString(), "1: " + com.Name());
    EXPECT_EQ(Monitor().StatusColor(), kStatusDisconnected);
    Click(Ribbon().pageConnect[1]);
    ASSERT_TRUE(Hub().Connected);
    EXPECT_EQ(Monitor().StatusColor(), kStatusConnected);

    // Two frames with a carriage return between: 6 + 1 + 5 = 12 characters in the grid and two
    // rows in the list.
    line.Write("#1F10;\r#2F1;");
    ASSERT_TRUE(WaitWithEvents([&] { return Received().Rows() == 2 && Box().CharCount() == 12; }));
    const unsigned char expected[] = {0x23, 0x31, 0x46, 0x31, 0x30, 0x3B, 0x0D};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Box().CharAt(i), expected[i]) << i;
    EXPECT_EQ(CharacterArea::Symbol(Box().CharAt(6)), QString(QChar(0x240D)));
    // A list row is the running number, a bar, and the frame in quotes.
    EXPECT_EQ(Received().Text(0), "1 | '#1F10;'");
    EXPECT_TRUE(Received().Forwarded(0)) << "an instrument reads channel 1";
    EXPECT_EQ(Received().Text(1), "2 | '#2F1;'");
    EXPECT_FALSE(Received().Forwarded(1)) << "nobody reads channel 2";
    // Column 1 of the received view marks a forwarded command with "x".
    EXPECT_EQ(FindPart<MonitorPages>(*window)
                  .TerminalPage()
                  .ReceivedView()
                  ->model()
                  ->index(0, 1)
                  .data()
                  .toString(),
              "x");

    Hub().Send(1, "#7STest;");
    ASSERT_TRUE(WaitWithEvents([&] { return Sent().Rows() == 1; }));
    EXPECT_EQ(Sent().Text(0), "1 | '#7STest;'");

    // "Anzeige Löschen" empties everything and numbers start again.
    Click(Ribbon().terminalClear);
    EXPECT_EQ(Box().CharCount(), 0);
    EXPECT_EQ(Received().Rows(), 0);
    EXPECT_EQ(Sent().Rows(), 0);
    line.Write("#3F3;");
    ASSERT_TRUE(WaitWithEvents([&] { return Received().Rows() == 1; }));
    // After clearing, the numbering starts again at 1.
    EXPECT_EQ(Received().Text(0), "1 | '#3F3;'");

    Click(Ribbon().pageDisconnect[1]);
    EXPECT_EQ(Monitor().StatusColor(), kStatusDisconnected);
    Click(Ribbon().terminalActive);
    // Unticking "Terminal aktiv" turns the status off and releases the port as terminal port.
    EXPECT_EQ(Monitor().StatusColor(), kStatusOff);
    EXPECT_FALSE(com.IsTerminalPort);
}

TEST_F(TerminalSheetTest, UdpDatagramsEndWithABarAndAnotherChoiceClearsThePage) {
    LoopbackPeer device;
    UdpPort& first = AddLoopbackUdp(device.Port());
    UdpPort& second = AddLoopbackUdp(device.Port());
    WatchPort(0);
    Hub().Connect();
    ASSERT_TRUE(Hub().Connected);
    EXPECT_TRUE(first.IsTerminalPort);
    // Two UDP ports share one peer; only the first is watched.
    device.SendTo(first.BoundPort(), "#2F1;");
    device.SendTo(first.BoundPort(), "x/#3F2;");
    device.SendTo(second.BoundPort(), "#4F4;");  // not the terminal port
    // Each datagram ends in the grid with a bar; the text before the frame in the second one shows
    // in the grid, while the list holds only the frame, and the datagram to the second port shows
    // nowhere.
    ASSERT_TRUE(WaitWithEvents([&] { return Chars(Box()) == "#2F1;|x/#3F2;|"; })) << Chars(Box());
    ASSERT_EQ(Received().Rows(), 2);
    EXPECT_EQ(Received().Text(1), "2 | '#3F2;'");
    EXPECT_FALSE(Received().Forwarded(1)) << "a silent update is never forwarded";

    // Choosing the next port moves the terminal role to it and empties the grid and the list.
    WatchPort(1);
    EXPECT_FALSE(first.IsTerminalPort);
    EXPECT_TRUE(second.IsTerminalPort);
    EXPECT_EQ(Box().CharCount(), 0);
    EXPECT_EQ(Received().Rows(), 0);
    device.SendTo(second.BoundPort(), "#5F5;");
    ASSERT_TRUE(WaitWithEvents([&] { return Chars(Box()) == "#5F5;|"; })) << Chars(Box());
}

TEST_F(TerminalSheetTest, AFloodedPortKeepsTheViewBoundedAndRaisesTheLossWarning) {
    LoopbackPeer device;
    UdpPort& udp = AddLoopbackUdp(device.Port());
    WatchPort(0);
    Hub().Connect();
    ASSERT_TRUE(Hub().Connected);
    // The device sends far more than a tick can show, until the grid is full.
    const std::string datagram = std::string(40, 'a') + "#9F1;";
    // Each poll sends 200 datagrams of 45 bytes, until the grid has its largest number of rows and
    // more than twice as many commands arrived as the list keeps, within 20 seconds.
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            for (int i = 0; i < 200; ++i)
                device.SendTo(udp.BoundPort(), datagram);
            return Box().Rows() == CharacterView::kMaxRows &&
                   Received().Count() > 2 * CommandList::kMaxRows;
        },
        20000));
    EXPECT_LE(Box().CharCount(), CharacterView::kMaxChars);
    EXPECT_LE(Box().Rows(), CharacterView::kMaxRows);
    // The list keeps only its last kMaxRows rows.
    EXPECT_EQ(Received().Rows(), CommandList::kMaxRows);
    // The last row's number equals the total received, so rows dropped from the list are still
    // counted.
    EXPECT_EQ(Received().Text(CommandList::kMaxRows - 1).toStdString(),
              std::to_string(Received().Count()) + " | '#9F1;'");
    // The receive-loss warning on the ribbon must become enabled under the flood.
    ASSERT_TRUE(WaitWithEvents(
        [&] { return Ribbon().warnings[static_cast<int>(Warning::ReceiveLoss)]->isEnabled(); }));
}

}  // namespace
}  // namespace gaugix
