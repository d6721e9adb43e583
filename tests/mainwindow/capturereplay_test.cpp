// Capture and replay in the program's window: what a board sent is captured, played back at 1×
// and 10× through a replay port, and a recorder fed by the replay writes what it wrote live.
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "comm/capturewriter.h"
#include "comm/terminal.h"
#include "mainwindow/capturecontrol.h"
#include "mainwindow/replaycontrol.h"
#include "ports/replay/replayport.h"
#include "ribbon/ribbonpages.h"
#include "startupfixture.h"
#include "support/childprocess.h"
#include "support/eventwait.h"
#include "support/findpart.h"

namespace gaugix::test {
namespace {

using testing::WaitWithEvents;

// A recorder of channels 10 (the simulator's sine) and 14 (its counter), one row per value.
std::string RecorderBlock(const std::string& file) {
    // With timestamp false the rows carry no time, so the replayed rows can equal the live ones.
    return "GXFILEREC\r\ndenom \"Log\"\r\nchannelQty 2\r\nsource \"#10\"\r\nsource2 \"#14\"\r\n"
           "file \"" +
           file + "\"\r\nordinal true\r\ntimestamp false\r\n";
}

std::string Recorder(const std::string& file) {
    return "GXSHEET\r\nname \"Kessel\"\r\n" + RecorderBlock(file);
}

// loop false makes playback stop at the end of the capture, which Replay waits for through
// Finished.
std::string ReplayPanel(const std::string& capture, int speed, const std::string& record) {
    return "GXGENERAL\r\nversion \"V1.0\"\r\n"
           "GXREPLAYPORT\r\ndisabled false\r\nfile \"" +
           capture + "\"\r\nportFilter 0\r\nspeed " + std::to_string(speed) + "\r\nloop false\r\n" +
           Recorder(record);
}

class CaptureReplayTest : public StartupTest {
  protected:
    RibbonPages& Ribbon() const { return FindPart<RibbonPages>(*window); }
    Terminal& Hub() const { return core->Hub(); }
    // The recorder's rows without its date line.
    std::vector<std::string> Rows(const std::string& name) const {
        // In binary mode a trailing carriage return stays part of the row, and the row is compared
        // the same way on every platform.
        std::ifstream in(Path(name), std::ios::binary);
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("---")) rows.push_back(line);
        }
        return rows;
    }
    // Plays `capture` at `speed` into a recorder writing `record`, to the end.
    void Replay(int speed, const std::string& record) {
        // The panel connects at start to a replay port that reads capture.txt, the file written by
        // the live run.
        Write("replay.gaux", ReplayPanel("capture.txt", speed, record));
        StartWith({"replay.gaux", "-connect"});
        ASSERT_TRUE(Hub().Connected.load());
        ReplayPort* playing = FindPart<ReplayControl>(*window).Playing();
        ASSERT_NE(playing, nullptr);
        EXPECT_TRUE(Ribbon().TransportShown());
        // A replay at 1× lasts as long as the live run, so the wait allows up to 30 s.
        ASSERT_TRUE(WaitWithEvents([playing] { return playing->Finished(); }, 30000));
        // A display tick brings the state label up to date before it is read.
        Hub().DisplayTick();
        EXPECT_EQ(Ribbon().transport->StateLabel()->text(), "Wiedergabe beendet");
        Hub().Disconnect();
        EXPECT_FALSE(Ribbon().TransportShown());
    }
};

TEST_F(CaptureReplayTest, ARecorderFedByTheReplayWritesWhatItWroteLive) {
    // Zero means no free UDP port was found.
    const auto [own, device] = FreeUdpPorts();
    ASSERT_NE(own, 0);
    Write("live.gaux", UdpPanel(own, device) + RecorderBlock("live.txt"));
    // -capture writes what the board sends to capture.txt, which both replays play later.
    StartWith({"live.gaux", "-capture=capture.txt", "-connect"});
    ASSERT_TRUE(Hub().Connected.load());
    EXPECT_TRUE(Ribbon().capture->isChecked());
    {
        // The simulator sends at 400 per second for 1.5 s to the program's port. The block ends
        // only after the child has exited.
        testing::ChildProcess simulator(
            GAUGIX_DEVSIM_PATH, {"--udp", std::to_string(own), "--udp-listen",
                                 std::to_string(device), "--rate", "400", "--duration", "1.5"});
        ASSERT_TRUE(WaitWithEvents([&] { return simulator.Wait(1).has_value(); }, 15000));
    }
    // The wait lets the last datagrams be handled before the disconnect.
    QTest::qWait(200);
    Hub().Disconnect();
    // The capture is stopped so that its file is complete before the replays read it.
    FindPart<CaptureControl>(*window).Stop();
    EXPECT_FALSE(Ribbon().capture->isChecked());
    const std::vector<std::string> live = Rows("live.txt");
    // More than 50 rows shows that real data arrived from the simulator.
    ASSERT_GT(live.size(), 50u);
    const std::uint64_t captured = core->Capture().Lines();
    // The capture holds at least as many lines as the recorder has rows.
    EXPECT_GE(captured, live.size());
    Close();

    // The program is closed between runs. The 10× replay and the 1× replay must each give exactly
    // the live rows.
    Replay(10, "replay10.txt");
    EXPECT_EQ(Rows("replay10.txt"), live);
    Close();
    Replay(1, "replay1.txt");
    EXPECT_EQ(Rows("replay1.txt"), live);
}

// Switched on, the capture asks for its file; a file that cannot be written turns the switch
// off and red, with the reason in its tooltip and in "Aufzeichnung gestoppt".
TEST_F(CaptureReplayTest, TheSwitchAsksForTheFileAndShowsWhyItCannotCapture) {
    Write("plain.gaux", PlainPanel("Kessel"));
    StartWith({"plain.gaux", "-runmode"});
    auto& control = FindPart<CaptureControl>(*window);
    QString proposed;
    QString folder;
    // The file request is replaced. It records the proposed name and folder, then answers with a
    // path in a folder that does not exist, so the capture cannot start.
    control.askFile = [&](const QString& proposal, const QString& in) {
        proposed = proposal;
        folder = in;
        return QString::fromStdString(Path("nowhere/c.txt"));
    };
    Ribbon().capture->click();
    // The proposal is the project's name followed by "-Mitschnitt-", and the folder is the working
    // folder with a trailing slash.
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("plain-Mitschnitt-"))) << proposed.toStdString();
    EXPECT_EQ(folder.toStdString(), Cwd() + "/");
    EXPECT_FALSE(Ribbon().capture->isChecked());
    // The tooltip carries the C library's text for a missing folder.
    EXPECT_TRUE(Ribbon().capture->toolTip().contains(QStringLiteral("No such file or directory")))
        << Ribbon().capture->toolTip().toStdString();
    EXPECT_TRUE(Hub().WarningPending(Warning::RecordingStopped));

    // The second attempt writes into the working folder, and the capture starts.
    control.askFile = [&](const QString&, const QString&) {
        return QString::fromStdString(Path("c.txt"));
    };
    Ribbon().capture->click();
    EXPECT_TRUE(Ribbon().capture->isChecked());
    EXPECT_TRUE(core->Capture().Running());
    Ribbon().capture->click();
    EXPECT_FALSE(core->Capture().Running());
    std::ifstream in(Path("c.txt"));
    std::string header;
    std::getline(in, header);
    // The first line of the capture is the header, with its fields separated by tabs.
    EXPECT_TRUE(header.starts_with("// Gaugix-Mitschnitt\tProjekt: plain\t")) << header;
}

// The transport with the mouse and the keyboard: the button and Space pause and continue, a
// click on the slider's track moves the position on, End jumps to the end, Home back.
TEST_F(CaptureReplayTest, TheTransportWorksWithTheMouseAndTheKeyboard) {
    // Line n is at n seconds and sets channel 14 to n. The 601 lines span 600 s, and the slider's
    // range is 6000.
    std::string lines = "// Gaugix-Mitschnitt\tProjekt: p\tBeginn: 2026-12-17T21:30:00.000Z\n";
    for (int n = 0; n <= 600; ++n)
        lines += std::to_string(n) + ".000\t1\t#14F" + std::to_string(n) + ";\n";
    Write("capture.txt", lines);
    Write("replay.gaux", ReplayPanel("capture.txt", 1, "r.txt"));
    StartWith({"replay.gaux", "-connect"});
    ReplayPort* playing = FindPart<ReplayControl>(*window).Playing();
    ASSERT_NE(playing, nullptr);
    ReplayTransport& transport = *Ribbon().transport;
    EXPECT_EQ(transport.Position()->maximum(), 6000);
    QTest::mouseClick(transport.PauseButton(), Qt::LeftButton);
    EXPECT_TRUE(playing->Paused());
    EXPECT_EQ(transport.PauseButton()->toolTip(), QStringLiteral("Weiter"));
    QSlider& slider = *transport.Position();
    const int before = slider.value();
    // A click near the right end of the track moves the position on, and the test waits until it
    // reaches at least 10 s.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 3, slider.height() / 2));
    ASSERT_TRUE(WaitWithEvents([&] { return playing->PositionMs() >= 10'000; }, 3000));
    EXPECT_GT(slider.value(), before);
    EXPECT_EQ(Hub().Value(14), static_cast<double>((playing->PositionMs() + 999) / 1000 - 1));
    QTest::mouseClick(transport.PauseButton(), Qt::LeftButton);
    EXPECT_FALSE(playing->Paused());
    // The button takes the focus, so the Space key clicks reach it.
    transport.PauseButton()->setFocus();
    QTest::keyClick(transport.PauseButton(), Qt::Key_Space);
    EXPECT_TRUE(playing->Paused());
    QTest::keyClick(transport.PauseButton(), Qt::Key_Space);
    EXPECT_FALSE(playing->Paused());
    transport.SpeedBox()->setFocus();
    // One step down in the speed list goes from 1× to 2×.
    QTest::keyClick(transport.SpeedBox(), Qt::Key_Down);
    EXPECT_EQ(playing->Speed(), 2);
    transport.Position()->setFocus();
    QTest::keyClick(transport.Position(), Qt::Key_End);
    ASSERT_TRUE(WaitWithEvents([playing] { return playing->Finished(); }, 5000));
    EXPECT_EQ(Hub().Value(14), 600.0);
    // Pausing keeps the playback at the start after Home, so channel 14 stays at the first line's
    // 0.
    playing->SetPaused(true);
    QTest::keyClick(transport.Position(), Qt::Key_Home);
    ASSERT_TRUE(WaitWithEvents([playing] { return !playing->Finished(); }, 5000));
    EXPECT_EQ(Hub().Value(14), 0.0);
    // A display tick updates the time label, whose last five characters show the capture's length
    // of 10:00.
    Hub().DisplayTick();
    EXPECT_EQ(transport.TimeLabel()->text().right(5), QStringLiteral("10:00"));
}

}  // namespace
}  // namespace gaugix::test
