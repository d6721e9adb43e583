/*
 * Runs CaptureWriter against real files in a scratch folder: Start opens the file and writes the
 * header, Take hands over commands from any thread, and Stop finishes. The file is then read back
 * line by line and checked with CaptureLine::Parse. On Stop the state moves from Running to Off,
 * but Failed and Full stay after Stop. Some tests busy-wait on Lines() or GetState() because lines
 * reach the file after Take has returned.
 */
#include "comm/capturewriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "comm/captureline.h"
#include "support/filesizelimit.h"
#include "support/scratchdir.h"

namespace gaugix {
namespace {

// Reads in binary so a carriage return stays part of its line; getline drops the line feeds.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class CaptureWriterTest : public ::testing::Test {
  protected:
    testing::ScratchDir dir;
    std::filesystem::path file = dir.Path() / "capture.txt";
    CaptureWriter writer;
};

// Four port threads at once, more commands than the ring holds: every command is either in
// the file, in the order its thread took it, or counted as dropped; lines never go back in
// time; the header comes first.
TEST_F(CaptureWriterTest, PortThreadsTakeAtOnceAndEveryLineIsWholeAndInOrder) {
    std::string error;
    ASSERT_TRUE(writer.Start(file.string(), "Kessel", CaptureWriter::kDefaultLimit, error))
        << error;
    // 20000 commands in all; those with n divisible by 7 are taken as not forwarded, which each
    // line's '/' mark must match.
    constexpr int kThreads = 4;
    constexpr int kEach = 5000;
    std::vector<std::thread> ports;
    for (int port = 1; port <= kThreads; ++port) {
        ports.emplace_back([this, port] {
            for (int n = 0; n < kEach; ++n) {
                const std::string command =
                    "#" + std::to_string(port) + "F" + std::to_string(n) + ";";
                writer.Take(port, command, n % 7 != 0);
            }
        });
    }
    for (std::thread& t : ports)
        t.join();
    writer.Stop();
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Off);

    const std::vector<std::string> lines = Lines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].starts_with("// Gaugix-Mitschnitt\tProjekt: Kessel\tBeginn: "));
    EXPECT_EQ(lines.size() - 1, writer.Lines());
    // Nothing may vanish: each Take either became a line or was counted as dropped.
    EXPECT_EQ(writer.Lines() + writer.Dropped(), static_cast<std::uint64_t>(kThreads * kEach));
    std::map<int, int> lastOfPort;
    std::uint64_t lastMs = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CaptureLine line;
        ASSERT_EQ(CaptureLine::Parse(lines[i], line), CaptureLine::Kind::Command) << lines[i];
        EXPECT_GE(line.ms, lastMs);
        lastMs = line.ms;
        const std::string command(line.command);
        const int value = std::stoi(command.substr(command.find('F') + 1));
        EXPECT_EQ(command, "#" + std::to_string(line.port) + "F" + std::to_string(value) + ";");
        EXPECT_EQ(line.forwarded, value % 7 != 0) << lines[i];
        // Drops can skip values, so each port only needs a strict rise, not consecutive numbers.
        auto [it, first] = lastOfPort.try_emplace(line.port, value);
        if (!first) {
            EXPECT_GT(value, it->second) << lines[i];
            it->second = value;
        }
    }
}

TEST_F(CaptureWriterTest, NothingIsTakenWhileOffAndAStopKeepsTheFile) {
    // Taken before Start and after Stop, so neither may reach the file; the file is read without
    // waiting, so Stop has already written the line taken in between.
    writer.Take(1, "#1F1;", true);
    std::string error;
    ASSERT_TRUE(writer.Start(file.string(), "p", CaptureWriter::kDefaultLimit, error));
    writer.Take(1, "#1F2;", true);
    writer.Stop();
    writer.Take(1, "#1F3;", true);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].ends_with("\t1\t#1F2;")) << lines[1];
}

TEST_F(CaptureWriterTest, AFileThatCannotBeMadeFailsTheStartWithItsReason) {
    std::string error;
    EXPECT_FALSE(writer.Start((dir.Path() / "no-such-folder" / "c.txt").string(), "p",
                              CaptureWriter::kDefaultLimit, error));
    // The error is the system's message for the missing folder.
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Failed);
    EXPECT_EQ(writer.Error(), error);
    writer.Take(1, "#1F1;", true);  // ignored, nothing to write to
}

// The disk fills up while capturing: the capture ends with the system's reason and the whole
// lines written before stay.
TEST_F(CaptureWriterTest, AFailedWriteEndsTheCaptureAndKeepsWhatWasWritten) {
    std::string error;
    ASSERT_TRUE(writer.Start(file.string(), "p", CaptureWriter::kDefaultLimit, error));
    writer.Take(1, "#1F1;", true);
    // Waits until the first command is on disk, so the size cap below is set just past it.
    while (writer.Lines() == 0)
        std::this_thread::yield();
    {
        // Holds the file to its current size for this block, so writing the next line fails.
        testing::FileSizeLimit full(static_cast<long long>(std::filesystem::file_size(file)));
        writer.Take(1, "#1F2;", true);
        while (writer.GetState() == CaptureWriter::State::Running)
            std::this_thread::yield();
    }
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Failed);
    EXPECT_EQ(writer.Error(), "File too large");
    writer.Take(1, "#1F3;", true);
    writer.Stop();
    // Stop after a failure leaves the state Failed rather than Off, and the Take before it adds
    // nothing.
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Failed);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].ends_with("#1F1;"));
}

// A limit too small for the header refuses the capture with the reason; nothing is taken.
TEST_F(CaptureWriterTest, ALimitBelowTheHeaderRefusesTheCapture) {
    std::string error;
    // 10 bytes cannot hold even the header, so Start refuses with the file-too-large message
    // before any command is taken.
    EXPECT_FALSE(writer.Start(file.string(), "p", 10, error));
    EXPECT_EQ(error, std::strerror(EFBIG));
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Failed);
    writer.Take(1, "#1F1;", true);
    EXPECT_EQ(writer.Lines(), 0u);
}

TEST_F(CaptureWriterTest, TheSizeLimitEndsTheCaptureOnAWholeLine) {
    std::string error;
    constexpr std::uint64_t kLimit = 400;
    ASSERT_TRUE(writer.Start(file.string(), "p", kLimit, error));
    for (int n = 0; n < 100; ++n)
        writer.Take(1, "#1F" + std::to_string(n) + ";", true);
    while (writer.GetState() == CaptureWriter::State::Running)
        std::this_thread::yield();
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Full);
    writer.Stop();
    EXPECT_EQ(writer.GetState(), CaptureWriter::State::Full);
    // The capture stops on the last whole line that fits: the file stays at or under 400 bytes and
    // lies within one longest line of it.
    const auto size = std::filesystem::file_size(file);
    EXPECT_LE(size, kLimit);
    EXPECT_GT(size, kLimit - CaptureLine::kMaxFormatted);
    const std::vector<std::string> lines = Lines(file);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CaptureLine line;
        EXPECT_EQ(CaptureLine::Parse(lines[i], line), CaptureLine::Kind::Command) << lines[i];
        // Consecutive numbers from 0 show that no line before the limit was skipped or cut.
        EXPECT_EQ(line.command, "#1F" + std::to_string(i - 1) + ";");
    }
    // A new start begins a new file.
    ASSERT_TRUE(writer.Start(file.string(), "p", kLimit, error));
    writer.Stop();
    EXPECT_EQ(Lines(file).size(), 1u);
}

}  // namespace
}  // namespace gaugix
