// The console page: texts from channel 0 on screen and in the record file, through real ports.
#include <QFile>

#include <fstream>
#include <sstream>

#include "appcore/appcore.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/monitorwindowfixture.h"
#include "monitor/consolemonitor.h"
#include "monitor/consolesheet.h"
#include "monitor/monitorpages.h"
#include "monitor/statusframe.h"
#include "project/settings.h"
#include "support/findpart.h"
#include "support/porttesting.h"

namespace gaugix {

using testing::FindPart;
namespace {

using testing::Click;
using testing::LoopbackPeer;
using testing::WaitWithEvents;

// Reads in binary so "\r" is not translated. A file that cannot be opened gives an empty string,
// so waits on missing text simply keep polling.
std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\n' only. A final line break adds no empty entry, while an empty line in the middle
// is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Adds a UDP port on loopback aimed at the fake device's port, and switches to console mode before
// any test clicks the console ribbon.
class ConsTest : public testing::MonitorWindowTest {
  protected:
    ConsTest() {
        udp = &AddLoopbackUdp(device.Port());
        window->SelectMode(MainForm::kConsole);
    }
    ConsoleMonitor& Console() { return FindPart<MonitorPages>(*window).Console(); }
    QStringList Shown() { return FindPart<MonitorPages>(*window).ConsolePage().Lines(); }
    // The device sends one datagram; the console shows or records it within a tick.
    void DeviceSends(const std::string& datagram) { device.SendTo(udp->BoundPort(), datagram); }

    LoopbackPeer device;
    // Set in the constructor, so DeviceSends can address the port it is bound to.
    UdpPort* udp = nullptr;
};

// "\\n" in the source is a backslash followed by n in the datagram, and the console turns it into
// a line break. A real "\r" breaks as well. Traced: "Eins" ends a line; "12,3", " zwei" and "A"
// join into one line; then "B" and "C" follow.
TEST_F(ConsTest, ShowsChannelZeroWithLineBreaksAndNumbersAsTyped) {
    Click(Ribbon().consoleActive);
    ASSERT_TRUE(Console().Active());
    EXPECT_EQ(Console().ActiveStatusColor(), kStatusDisconnected);
    Click(Ribbon().pageConnect[0]);
    ASSERT_TRUE(Hub().Connected);
    EXPECT_EQ(Console().ActiveStatusColor(), kStatusConnected);

    DeviceSends("#0SEins\\n;#0F12,3;");
    DeviceSends("#0S zwei;#0SA\\nB\rC;");
    // Datagrams arrive asynchronously and are shown on a tick, so the test polls.
    ASSERT_TRUE(WaitWithEvents([&] { return Shown().size() >= 4; }))
        << Shown().join('|').toStdString();
    EXPECT_EQ(Shown(), (QStringList{"Eins", "12,3 zweiA", "B", "C"}));

    Click(Ribbon().consoleClear);
    // Clearing leaves a single empty line, not an empty list.
    EXPECT_EQ(Shown(), QStringList{""});
}

// ParseCommand on channel 0 returns false while the console is inactive and true once it has been
// switched on.
TEST_F(ConsTest, InactiveConsoleTakesNothingAndTheCommandIsNotForwarded) {
    EXPECT_FALSE(Hub().ParseCommand("#0SEins;", nullptr, true));
    Click(Ribbon().consoleActive);
    EXPECT_TRUE(Hub().ParseCommand("#0SEins;", nullptr, true));
}

// 300 lines, each ending with a break. The newest 200 lines (100 to 299) plus the empty line after
// the last break make up kMaxLines.
TEST_F(ConsTest, KeepsAtMost201Lines) {
    Click(Ribbon().consoleActive);
    Hub().Connect();
    // In portions a tick can take (the buffer keeps 65 texts per tick).
    for (int i = 0; i < 300; ++i) {
        const std::string line = "Zeile " + std::to_string(i);
        EXPECT_TRUE(Hub().ParseCommand("#0S" + line + "\\n;", nullptr, true));
        // Waiting after every 50 lines keeps each tick's batch under the number of texts the
        // buffer holds per tick.
        if (i % 50 == 49) {
            ASSERT_TRUE(
                WaitWithEvents([&] { return Shown().contains(QString::fromStdString(line)); }));
        }
    }
    EXPECT_EQ(Shown().size(), ConsoleSheet::kMaxLines);
    EXPECT_EQ(Shown().last(), "");
    EXPECT_EQ(Shown().first(), "Zeile 100");
}

// 30 chunks of 100 'z' without a line break make 3000 characters. On screen the first line is cut
// at kMaxLineLength and the rest goes on a second line. The file holds the header line and then
// the whole 3000.
TEST_F(ConsTest, ALineThatNeverEndsIsBrokenOnScreenButKeptWholeInTheFile) {
    Console().SetFileName(dir.filePath("lang.txt").toStdString());
    Click(Ribbon().consoleActive);
    Click(Ribbon().consoleRecord);
    Hub().Connect();
    const std::string chunk(100, 'z');
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(Hub().ParseCommand("#0S" + chunk + ";", nullptr, true));
    ASSERT_TRUE(WaitWithEvents([&] { return Shown().join("").size() == 3000; }));
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0].size(), ConsoleSheet::kMaxLineLength);
    // Disconnecting closes the record file before it is read.
    Hub().Disconnect();
    const std::vector<std::string> lines = Lines(ReadFile(dir.filePath("lang.txt")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 3000u);
}

// The earlier content is gone afterwards: the first opening of a chosen file starts afresh and
// later openings append. Expected: header, Eins, 12,3, an empty line, header, Zwei.
TEST_F(ConsTest, RecordingAppendsAcrossConnectionsAfterTheFirstOpening) {
    const QString file = dir.filePath("konsole.txt");
    {
        std::ofstream old(file.toStdString());
        old << "from an earlier run\n";
    }
    // Stands in for the file dialog and always picks the prepared file.
    Console().chooseFileDialog = [file](QString& name) {
        name = file;
        return true;
    };
    Click(Ribbon().consoleFile);
    EXPECT_EQ(Console().RecordPath(), file.toStdString());
    Click(Ribbon().consoleRecord);
    ASSERT_TRUE(Console().Recording());
    // Switching recording on opens nothing until a connection starts.
    EXPECT_FALSE(Console().FileOpen()) << "opened at connect";
    EXPECT_EQ(Console().RecordStatusColor(), kStatusDisconnected);

    Hub().Connect();
    ASSERT_TRUE(Console().FileOpen());
    EXPECT_EQ(Console().RecordStatusColor(), kStatusConnected);
    DeviceSends("#0SEins\\n;#0F12,3;");
    // Flushed with the tick that took the lines: readable while still recording.
    ASSERT_TRUE(WaitWithEvents([&] { return ReadFile(file).find("12,3") != std::string::npos; }));
    Hub().Disconnect();
    EXPECT_FALSE(Console().FileOpen());

    Hub().Connect();
    DeviceSends("#0SZwei\\n;");
    ASSERT_TRUE(WaitWithEvents([&] { return ReadFile(file).find("Zwei") != std::string::npos; }));
    Hub().Disconnect();

    const std::vector<std::string> lines = Lines(ReadFile(file));
    ASSERT_EQ(lines.size(), 6u) << ReadFile(file);
    EXPECT_TRUE(lines[0].starts_with("--- ") && lines[0].ends_with(" ---")) << lines[0];
    EXPECT_EQ(lines[1], "Eins");
    EXPECT_EQ(lines[2], "12,3");
    EXPECT_EQ(lines[3], "") << "the second opening starts with an empty line";
    EXPECT_TRUE(lines[4].starts_with("--- ")) << lines[4];
    EXPECT_EQ(lines[5], "Zwei");
    EXPECT_TRUE(Shown().join("").isEmpty()) << "recording alone shows nothing";

    // Recording switched on while connected opens at once; off closes.
    Click(Ribbon().consoleRecord);
    Hub().Connect();
    EXPECT_FALSE(Console().FileOpen());
    Click(Ribbon().consoleRecord);
    EXPECT_TRUE(Console().FileOpen());
    Click(Ribbon().consoleRecord);
    EXPECT_FALSE(Console().FileOpen());
}

// The project path is set to the test folder, so the chosen file is stored relative as "neu.txt".
// Appending stays false until the file has been opened once.
TEST_F(ConsTest, ChosenFileIsKeptRelativeInTheProjectDirectoryAndStartsAfresh) {
    core->Project().SetProjectPath(dir.path().toStdString() + "/");
    Console().chooseFileDialog = [this](QString& name) {
        name = dir.filePath("neu.txt");
        return true;
    };
    Click(Ribbon().consoleFile);
    EXPECT_EQ(Console().FileName(), "neu.txt");
    EXPECT_EQ(Console().RecordPath(), dir.filePath("neu.txt").toStdString());
    EXPECT_FALSE(Console().Appending());

    Click(Ribbon().consoleRecord);
    Hub().Connect();
    Hub().Disconnect();
    EXPECT_TRUE(Console().Appending());
    Hub().Connect();
    EXPECT_TRUE(Console().FileOpen());
    // While recording on a connection, choosing a file is refused. This dialog fails the test if
    // it is ever asked.
    Console().chooseFileDialog = [](QString&) {
        ADD_FAILURE() << "no file choice while recording";
        return false;
    };
    Click(Ribbon().consoleFile);
    Hub().Disconnect();
    EXPECT_EQ(Console().FileName(), "neu.txt");

    // An unwritable file leaves recording off for the connection, without a message.
    Console().chooseFileDialog = [this](QString& name) {
        name = dir.filePath("fehlt/neu.txt");
        return true;
    };
    Click(Ribbon().consoleFile);
    Hub().Connect();
    EXPECT_TRUE(Hub().Connected);
    EXPECT_FALSE(Console().FileOpen());
}

// Going back to a project whose record file was written earlier in this run appends to it:
// only a newly chosen file starts afresh.
TEST_F(ConsTest, ReopeningAProjectAppendsToItsRecordFile) {
    // Writes a minimal project in CRLF text with recording active and its own record file.
    const auto project = [this](const char* name, const char* record) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString(), std::ios::binary)
            << "GXGENERAL\r\nconsoleRecActive true\r\nconsoleRecFile \""
            << dir.filePath(QString::fromLatin1(record)).toStdString()
            << "\"\r\nGXSHEET\r\nname \"S\"\r\n";
        return path;
    };
    const QString a = project("a.gaux", "a.txt");
    const QString b = project("b.gaux", "b.txt");
    // Each session opens a project, records one line and closes the file by disconnecting.
    // Reopening a.gaux must append "Drei" after "Eins", and b.txt must never get a.gaux's text.
    const auto session = [this](const QString& file, const char* text) {
        ASSERT_TRUE(FindPart<FileHandling>(*window).OpenFile(file));
        Hub().Connect();
        Hub().ParseCommand(std::string("#0S") + text + "\\n;", nullptr, true);
        Hub().Disconnect();
    };
    session(a, "Eins");
    session(b, "Zwei");
    session(a, "Drei");
    const std::string recorded = ReadFile(dir.filePath("a.txt"));
    EXPECT_NE(recorded.find("Eins"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("Drei"), std::string::npos) << recorded;
    EXPECT_EQ(ReadFile(dir.filePath("b.txt")).find("Eins"), std::string::npos);
}

// The colour dialog always returns 12 34 56. The swatch shows it as "#123456", and the saved
// project holds "$00563412", the same three bytes in reverse order after 00.
TEST_F(ConsTest, FontAndColoursGoToTheTextTheSwatchesAndTheProjectSettings) {
    Console().chooseColourDialog = [](QColor& color) {
        color = QColor(0x12, 0x34, 0x56);
        return true;
    };
    Click(Ribbon().consoleBackColor);
    QPlainTextEdit* memo = FindPart<MonitorPages>(*window).ConsolePage().Memo();
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(Ribbon().consoleBackColor->styleSheet().contains("#123456"));
    Click(Ribbon().consoleFontColor);
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0x12, 0x34, 0x56));
    // Size 21 and bold are set, but only boldness is checked on the memo.
    Console().chooseFontDialog = [](QFont& font) {
        font.setPointSize(21);
        font.setBold(true);
        return true;
    };
    Click(Ribbon().consoleFont);
    EXPECT_TRUE(memo->font().bold());

    const QString file = dir.filePath("farben.gaux");
    // The save dialog is replaced so that SaveProjectFileAs writes to a known file.
    FindPart<FileHandling>(*window).chooseSaveFile = [file] { return file; };
    FindPart<FileHandling>(*window).SaveProjectFileAs();
    const std::string saved = ReadFile(file);
    EXPECT_NE(saved.find("consoleBackColor"), std::string::npos);
    EXPECT_NE(saved.find("$00563412"), std::string::npos) << saved;
}

}  // namespace
}  // namespace gaugix
