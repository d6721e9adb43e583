// The file recorder: the lines values from a real UDP port write, creating and appending across
// connects, "Werte löschen", where the file goes, rows lost between two ticks, files that cannot
// be written, and the compile state.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "filerectesting.h"
#include "instruments/filerec/recordercolumn.h"

namespace gaugix {
namespace {

using testing::RecorderRig;
using testing::SystemSeparatorScope;

const char* const kDateLine = "--- .+ [0-9]{1,2}:[0-9]{2}:[0-9]{2}.* ---";

void ExpectLinesMatch(const std::vector<std::string>& lines,
                      const std::vector<std::string>& patterns) {
    ASSERT_EQ(lines.size(), patterns.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(patterns[i])))
            << "line " << i << ": \"" << lines[i] << "\" against " << patterns[i];
    }
}

// The seconds of a time-stamped line "n t ..." (t with a comma).
double StampOf(const std::string& line) {
    std::string stamp = line.substr(line.find(' ') + 1);
    stamp = stamp.substr(0, stamp.find(' '));
    std::replace(stamp.begin(), stamp.end(), ',', '.');
    return std::stod(stamp);
}

class FileRecTest : public ::testing::Test {
  protected:
    RecorderRig r;
    GXFileRec*& recorder = r.recorder;
};

// Each row sets the recorder up, connects, lets the device send and reads the file. The rows
// give the latest value of every column at the moment column 1 received its value.
TEST_F(FileRecTest, LinesForWhatArrives) {
    const struct {
        const char* what;
        char mark;
        std::vector<std::string> sources;  // column 1, 2, ...
        bool csv, ordinal, timestamp;
        std::vector<std::string> arriving;
        std::vector<std::string> lines;  // after the date line (and "sep=;"), as patterns
    } cases[] = {
        {"number and text, German",
         ',',
         {"#5"},
         false,
         true,
         false,
         {"#5F1,5;", "#5SHallo;"},
         {"1 1,5", "2 Hallo"}},
        {"the system's point",
         '.',
         {"#5"},
         false,
         true,
         false,
         {"#5F1,5;", "#5F-2.25;"},
         {"1 1\\.5", "2 -2\\.25"}},
        {"general format, 15 digits",
         ',',
         {"#5"},
         false,
         false,
         false,
         {"#5F1e20;", "#5F0,1;", "#5F1,23456789012345678;", "#5F-1e-7;"},
         {"1E20", "0,1", "1,23456789012346", "-1E-7"}},
        {"a formula as column 1", ',', {"#5*2"}, false, true, false, {"#5F2;"}, {"1 4"}},
        {"csv, time stamp, latest of column 2",
         ',',
         {"#1", "#2"},
         true,
         true,
         true,
         {"#2F7;", "#2F8;", "#1F3;"},
         {"1;[0-9]+,[0-9]{2};3;8"}},
        {"an empty column",
         ',',
         {"#1", "", "#3"},
         false,
         true,
         false,
         {"#3F5;", "#1F3;"},
         {"1 3  5"}},
        {"texts in further columns",
         '.',
         {"#1", "#2", "#3"},
         false,
         true,
         false,
         {"#2SAbc;", "#3F0,5;", "#1F1;", "#3SX y;", "#1SEnde;"},
         {"1 1 Abc 0\\.5", "2 Ende Abc X y"}},
        {"line breaks in a text",
         '.',
         {"#5"},
         false,
         true,
         false,
         {"#5SA\nB;", "#5SC\rD;"},
         {"1 A B", "2 C D"}},
        {"only values of column 1 write",
         '.',
         {"#1", "#2"},
         true,
         false,
         false,
         {"#2F1;", "#2F2;", "#1F9;", "#2F3;", "#1F9;"},
         {"9;2", "9;3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SystemSeparatorScope separator(c.mark);
        r.rig.hub->Disconnect();
        recorder->ResetValue();
        recorder->SetChannelCount(static_cast<int>(c.sources.size()));
        for (std::size_t i = 0; i < c.sources.size(); ++i)
            recorder->SetColumnSource(static_cast<int>(i) + 1, c.sources[i]);
        recorder->SetCsv(c.csv);
        recorder->SetOrdinal(c.ordinal);
        recorder->SetTimestamp(c.timestamp);
        r.Connect();
        for (const std::string& command : c.arriving)
            r.Arrive(command);
        std::vector<std::string> expected = {kDateLine};
        if (c.csv) expected.insert(expected.begin(), "sep=;");
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        ExpectLinesMatch(r.WaitForLines(expected.size()), expected);
    }
}

// Values for further columns alone, or for a recorder without a column 1 source, write no line.
TEST_F(FileRecTest, NoLineWithoutAValueInColumnOne) {
    const struct {
        const char* what;
        std::vector<std::string> sources;
        int count;
        bool columnTakesIt;
    } cases[] = {
        {"column 2 only", {"#1", "#2"}, 2, true},
        {"column 1 empty", {"", "#2"}, 2, true},
        {"a column out of use", {"#1", "#2"}, 1, false},
    };
    int sent = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.rig.hub->Disconnect();
        recorder->ResetValue();
        recorder->SetChannelCount(2);
        recorder->SetColumnSource(1, c.sources[0]);
        recorder->SetColumnSource(2, c.sources[1]);
        recorder->SetChannelCount(c.count);
        r.Connect();
        ++sent;
        r.Arrive("#2F" + std::to_string(sent) + ";");
        // Commands are handled in order: once #7 is stored, #2 was delivered.
        r.Arrive("#7F" + std::to_string(sent) + ";");
        ASSERT_TRUE(RecorderRig::WaitUntil([&] { return r.rig.hub->Value(7) == sent; }));
        r.rig.hub->Disconnect();
        ExpectLinesMatch(r.Lines(), {kDateLine});
        EXPECT_EQ(recorder->Column(2).GetValue() == sent, c.columnTakesIt);
    }
}

// One run that connects several times writes one file; line numbers and time stamps go on.
// "Werte löschen" makes the next connect start the file afresh, even while connected.
TEST_F(FileRecTest, ConnectsAppendUntilValuesAreReset) {
    SystemSeparatorScope separator(',');
    recorder->SetTimestamp(true);
    r.Connect();
    r.Arrive("#5F1;");
    ASSERT_EQ(r.WaitForLines(2).size(), 2u);
    // Time passes in the first connection; the second goes on from there.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    r.rig.hub->Disconnect();
    EXPECT_FALSE(recorder->FileOpen());
    r.Connect();
    r.Arrive("#5F2;");
    std::vector<std::string> lines = r.WaitForLines(4);
    ExpectLinesMatch(lines, {kDateLine, "1 [0-9]+,[0-9]{2} 1", kDateLine, "2 [0-9]+,[0-9]{2} 2"});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_GE(StampOf(lines[3]), StampOf(lines[1]) + 0.3);

    // Reset while connected: the file stays open and goes on.
    r.rig.walks.ResetAllValues();
    EXPECT_TRUE(recorder->FileOpen());
    r.Arrive("#5F3;");
    EXPECT_EQ(r.WaitForLines(5).size(), 5u);
    r.rig.hub->Disconnect();

    // The next connect overwrites it; numbers and time start again.
    r.Connect();
    r.Arrive("#5F4;");
    ExpectLinesMatch(r.WaitForLines(2), {kDateLine, "1 [0-9]+,[0-9]{2} 4"});
}

// A bare name lies in the project directory, a name with a directory is used as it is, an
// empty one gives "record.dat" in the project directory.
TEST_F(FileRecTest, WhereTheFileGoes) {
    const QString elsewhere = QDir(r.project.path()).filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const struct {
        std::string name;
        std::string path;
    } cases[] = {
        {"log.txt", r.InProject("log.txt")},
        {"", r.InProject("record.dat")},
        {(elsewhere + "/abs.txt").toStdString(), (elsewhere + "/abs.txt").toStdString()},
        {"elsewhere\\win.txt", r.InProject("elsewhere/win.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        r.rig.hub->Disconnect();
        recorder->ResetValue();
        recorder->SetFileName(c.name);
        EXPECT_EQ(recorder->RecordPath(), c.path);
        EXPECT_EQ(recorder->FileLabel().text, QString::fromStdString(c.name));
        r.Connect();
        r.Arrive("#5F1;");
        ExpectLinesMatch(r.WaitForLines(2), {kDateLine, "1 1"});
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(c.path)));
    }
}

// More rows than the buffer holds between two ticks: the first 101 are written, the rest are
// lost and the receive-loss warning lights.
TEST_F(FileRecTest, RowsBeyondTheBufferAreLostWithAWarning) {
    recorder->SetOrdinal(false);
    r.Connect();
    EXPECT_FALSE(r.rig.hub->WarningPending(Warning::ReceiveLoss));
    for (int i = 1; i <= 150; ++i)
        r.Arrive("#5F" + std::to_string(i) + ";");
    ASSERT_TRUE(RecorderRig::WaitUntil([&] { return recorder->GetValue() == 150.0; }));
    EXPECT_TRUE(r.rig.hub->WarningPending(Warning::ReceiveLoss));
    r.Refresh();
    std::vector<std::string> lines = r.Lines();
    ASSERT_EQ(lines.size(), 1u + 101u);
    for (int i = 1; i <= 101; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], std::to_string(i));
    // The next values are written again.
    r.Arrive("#5F151;");
    EXPECT_EQ(r.WaitForLines(103).back(), "151");
}

// A file that cannot be created, opened or written records nothing and shows why in the
// frame, the tool tip and the main window's message; no directory is created; the next
// connect tries again.
TEST_F(FileRecTest, FileThatCannotBeWrittenShowsWhy) {
    ASSERT_TRUE(QDir(r.project.path()).mkdir("adir"));
    const struct {
        const char* what;
        std::string name;
        std::string shown;  // in the tool tip
    } cases[] = {
        {"missing directory", "nodir/log.txt", "log.txt"},
        {"a directory", "adir", "adir"},
        {"disk full", "/dev/full", "/dev/full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.rig.hub->Disconnect();
        recorder->ResetValue();
        recorder->SetFileName(c.name);
        r.Connect();
        EXPECT_FALSE(recorder->FileOpen());
        EXPECT_EQ(recorder->PenColor(), GXFileRec::kStoppedColor) << "not a compile error's red";
        EXPECT_TRUE(recorder->toolTip().contains(QString::fromStdString(c.shown)))
            << recorder->toolTip().toStdString();
        // The system's reason follows the name.
        const QString tip = recorder->toolTip();
        EXPECT_FALSE(tip.mid(tip.lastIndexOf(QStringLiteral("“: ")) + 3).trimmed().isEmpty());
        // Nothing piles up meanwhile: more values than the buffer holds raise no warning.
        for (int i = 1; i <= 150; ++i)
            r.Arrive("#5F" + std::to_string(i) + ";");
        ASSERT_TRUE(RecorderRig::WaitUntil([&] { return recorder->GetValue() == 150.0; }));
        r.Refresh();
        EXPECT_FALSE(r.rig.hub->WarningPending(Warning::ReceiveLoss));
        recorder->StoreValue(0);
        // Disconnected, the failure stays on show, also after the compile state was.
        r.rig.hub->Disconnect();
        r.rig.walks.ShowAllCompileStates(true, false, false);
        EXPECT_EQ(recorder->PenColor(), GXElement::kCompiledColor);
        r.rig.walks.HideAllCompileStates();
        EXPECT_EQ(recorder->PenColor(), GXFileRec::kStoppedColor);
        EXPECT_EQ(recorder->toolTip(), tip);
        // The main window's message names the file and the reason too.
        EXPECT_TRUE(r.view.Label(Warning::RecordingStopped));
        EXPECT_NE(r.view.Detail(Warning::RecordingStopped).find(tip.toStdString()),
                  std::string::npos);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(r.project.path()).filePath("nodir")));

    // Mended, the next connect records and the frame is its own again.
    recorder->SetFileName("nodir/log.txt");
    ASSERT_TRUE(QDir(r.project.path()).mkdir("nodir"));
    r.Connect();
    EXPECT_TRUE(recorder->FileOpen());
    EXPECT_EQ(recorder->PenColor(), recorder->FrameColor());
    EXPECT_TRUE(recorder->toolTip().isEmpty());
    r.Arrive("#5F2;");
    ExpectLinesMatch(r.WaitForLines(2), {kDateLine, "1 2"});
}

// The folder appears while connected: the next row tries the file again and recording starts,
// without a reconnect.
TEST_F(FileRecTest, AMissingFolderIsTriedAgainAtTheNextRow) {
    recorder->SetFileName("later/log.txt");
    r.Connect();
    EXPECT_FALSE(recorder->FileOpen());
    r.Arrive("#5F1;");
    ASSERT_TRUE(RecorderRig::WaitUntil([&] { return recorder->GetValue() == 1.0; }));
    r.Refresh();
    EXPECT_FALSE(recorder->FileOpen()) << "still no folder";
    ASSERT_TRUE(QDir(r.project.path()).mkdir("later"));
    r.Arrive("#5F2;");
    ExpectLinesMatch(r.WaitForLines(2), {kDateLine, "1 2"});
    EXPECT_TRUE(recorder->FileOpen());
    EXPECT_EQ(recorder->PenColor(), recorder->FrameColor());
    EXPECT_TRUE(recorder->toolTip().isEmpty());
    // The message stays lit until the next connect, as a record of the gap.
    r.rig.hub->DisplayTick();
    EXPECT_TRUE(r.view.Label(Warning::RecordingStopped));
    r.rig.hub->Disconnect();
    r.Connect();
    EXPECT_FALSE(r.view.Label(Warning::RecordingStopped));
    EXPECT_EQ(r.view.Detail(Warning::RecordingStopped), "");
}

// A file that cannot grow (a full disk; here the system's file size limit): no row is ever cut
// in two, the recording stops where the user sees it, and once there is room the next row is
// written without a reconnect.
TEST_F(FileRecTest, AFullDiskNeverCutsARowAndRecordingResumesWhenThereIsRoom) {
    recorder->SetOrdinal(false);
    r.Connect();
    r.Arrive("#5F1;");
    ASSERT_EQ(r.WaitForLines(2).size(), 2u);
    const QString path = QString::fromStdString(recorder->RecordPath());
    const qint64 size = QFileInfo(path).size();
    {
        // Room for the first row ("1234567" and its line end) and half of the next.
        testing::FileSizeLimit limit(size + 8 + 4);
        r.Arrive("#5F1234567;");
        ASSERT_EQ(r.WaitForLines(3).back(), "1234567");
        for (const char* command : {"#5F7654321;", "#5F7654322;"}) {
            SCOPED_TRACE(command);
            r.Arrive(command);
            ASSERT_TRUE(RecorderRig::WaitUntil([&] { return recorder->GetValue() > 7654320; }));
            ASSERT_TRUE(RecorderRig::WaitUntil([&] {
                r.Refresh();
                return !recorder->FileOpen();
            }));
            recorder->StoreValue(0);
            EXPECT_EQ(QFileInfo(path).size(), size + 8) << "a row was cut";
            EXPECT_EQ(recorder->PenColor(), GXFileRec::kStoppedColor);
            EXPECT_TRUE(recorder->toolTip().contains(QDir::toNativeSeparators(path)))
                << recorder->toolTip().toStdString();
        }
        r.rig.hub->DisplayTick();
        EXPECT_TRUE(r.view.Label(Warning::RecordingStopped));
        EXPECT_NE(r.view.Detail(Warning::RecordingStopped).find(path.toStdString()),
                  std::string::npos);
    }
    // Room again: the next row goes in, after the whole ones before it.
    r.Arrive("#5F42;");
    const std::vector<std::string> lines = r.WaitForLines(4);
    ExpectLinesMatch(lines, {kDateLine, "1", "1234567", "42"});
    EXPECT_TRUE(recorder->toolTip().isEmpty());
    EXPECT_EQ(recorder->PenColor(), recorder->FrameColor());
}

// A failed append never empties the file: what the first connection wrote stays.
TEST_F(FileRecTest, FailedReconnectKeepsTheRecordedLines) {
    recorder->SetFileName("sub/log.txt");
    ASSERT_TRUE(QDir(r.project.path()).mkdir("sub"));
    r.Connect();
    r.Arrive("#5F1;");
    ASSERT_EQ(r.WaitForLines(2).size(), 2u);
    r.rig.hub->Disconnect();
    // The directory moves away and comes back between two connects.
    const QString sub = QDir(r.project.path()).filePath("sub");
    const QString moved = QDir(r.project.path()).filePath("moved");
    ASSERT_TRUE(QDir().rename(sub, moved));
    r.Connect();
    EXPECT_FALSE(recorder->FileOpen());
    r.rig.hub->Disconnect();
    ASSERT_TRUE(QDir().rename(moved, sub));
    r.Connect();
    r.Arrive("#5F2;");
    ExpectLinesMatch(r.WaitForLines(4), {kDateLine, "1 1", kDateLine, "2 2"});
}

// Frame colours with the compile state shown: the columns in use count together, and a
// failing column stops the recording.
TEST_F(FileRecTest, CompileStateCombinesTheColumnsInUse) {
    const struct {
        const char* what;
        std::vector<std::string> sources;
        int count;
        bool disabled;
        Color pen;
        bool records;
    } cases[] = {
        {"all fine", {"#5", "#2"}, 2, false, GXElement::kCompiledColor, true},
        {"column 2 empty", {"#5", ""}, 2, false, GXElement::kCompiledColor, true},
        {"column 2 fails", {"#5", "#2+"}, 2, false, GXElement::kErrorColor, false},
        {"failing column out of use", {"#5", "#2+"}, 1, false, GXElement::kCompiledColor, true},
        {"column 1 fails", {"#5+", "#2"}, 2, false, GXElement::kErrorColor, false},
        {"column 1 empty", {"", "#2"}, 2, false, GXElement::kErrorColor, false},
        {"all empty", {"", ""}, 2, false, GXElement::kDefaultFrameColor, false},
        {"disabled", {"#5+", "#2+"}, 2, true, GXElement::kDefaultFrameColor, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.rig.hub->Disconnect();
        recorder->ResetValue();
        QFile::remove(QString::fromStdString(recorder->RecordPath()));
        recorder->SetDisabled(c.disabled);
        recorder->SetChannelCount(2);
        recorder->SetColumnSource(1, c.sources[0]);
        recorder->SetColumnSource(2, c.sources[1]);
        recorder->SetChannelCount(c.count);
        r.rig.manager.CompileAll();
        r.rig.walks.ShowAllCompileStates(true, false, false);
        EXPECT_EQ(recorder->PenColor(), c.pen);
        EXPECT_EQ(recorder->Compiled, c.records);
        if (c.pen == GXElement::kErrorColor && c.sources[0] != "") {
            EXPECT_FALSE(recorder->toolTip().isEmpty());
        }
        r.rig.hub->Connect();
        r.rig.walks.HideAllCompileStates();
        EXPECT_EQ(recorder->PenColor(), recorder->FrameColor());
        recorder->SetValue(1.0);
        r.rig.hub->Disconnect();
        const std::size_t lines = c.disabled ? 0u : (c.records ? 2u : 1u);
        EXPECT_EQ(r.Lines().size(), lines);
    }
}

}  // namespace
}  // namespace gaugix
