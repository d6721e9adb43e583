#include "ports/replay/replayreader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratchdir.h"

namespace gaugix {
namespace {

class ReplayReaderTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    // The commands the reader hands out, as "ms port command" (a "/" for a silent one).
    std::vector<std::string> ReadAll() {
        std::vector<std::string> read;
        CaptureLine line;
        while (reader.Next(line)) {
            read.push_back(std::to_string(line.ms) + " " + std::to_string(line.port) + " " +
                           (line.forwarded ? "" : "/") + std::string(line.command));
        }
        return read;
    }

    testing::ScratchDir dir;
    std::filesystem::path file = dir.Path() / "capture.txt";
    ReplayReader reader;
};

// Garbage, lines without a time or a port, times that go backwards, a 100 KiB and a 10 MB line
// are skipped and counted; comments and empty lines are skipped quietly; a last line without
// LF counts.
TEST_F(ReplayReaderTest, SkipsAndCountsBadLinesAndReadsTheRest) {
    const std::string content =
        "// Gaugix-Mitschnitt\tProjekt: p\tBeginn: 2026-12-17T21:30:00.125Z\n"
        "0.010\t1\t#1F1;\n"
        "\n"
        "garbage\x01\xff\n"
        "#2F2;\n"
        "0.020\t2\t/#2F2;\r\n"
        "0.015\t1\t#1F9;\n" +
        std::string(10 * 1024 * 1024, 'x') +
        "\n"
        "// a note\n" +
        std::string(100 * 1024, 'z') +
        "\n"
        "1.5\t1\t#1F3;\n"
        "2\t1\t#3STail;";
    std::string error;
    ASSERT_TRUE(reader.Open(Write(content), error)) << error;
    EXPECT_EQ(reader.StartEpochMs(), 1797543000125);
    EXPECT_EQ(reader.DurationMs(), 2000u);
    const std::vector<std::string> expected = {"10 1 #1F1;", "20 2 /#2F2;", "1500 1 #1F3;",
                                               "2000 1 #3STail;"};
    EXPECT_EQ(ReadAll(), expected);
    EXPECT_EQ(reader.BadLines(), 5u);
    // Once more from the start: the same, and the count starts over.
    ASSERT_TRUE(reader.Rewind());
    EXPECT_EQ(ReadAll(), expected);
    EXPECT_EQ(reader.BadLines(), 5u);
}

TEST_F(ReplayReaderTest, AMissingFileFailsWithItsReasonAndAnEmptyOneHasNothing) {
    std::string error;
    EXPECT_FALSE(reader.Open((dir.Path() / "missing.txt").string(), error));
    EXPECT_EQ(error, "No such file or directory");
    ASSERT_TRUE(reader.Open(Write(""), error));
    EXPECT_EQ(reader.DurationMs(), 0u);
    EXPECT_TRUE(ReadAll().empty());
}

// A file that ends inside an over-long line (no LF after it): counted, and nothing of it read.
TEST_F(ReplayReaderTest, AFileEndingInAnOverLongLineCountsIt) {
    for (const std::size_t tail : {std::size_t{100 * 1024}, std::size_t{300 * 1024}}) {
        std::string error;
        ASSERT_TRUE(
            reader.Open(Write("0.010\t1\t#1F1;\n0.020\t1\t#1S" + std::string(tail, 'x')), error));
        EXPECT_EQ(ReadAll(), std::vector<std::string>{"10 1 #1F1;"}) << tail;
        EXPECT_EQ(reader.BadLines(), 1u) << tail;
    }
}

// The duration comes from the file's end, also when its last lines are not commands, and
// without reading the file through.
TEST_F(ReplayReaderTest, FindsTheLastTimeAtTheEnd) {
    std::string content;
    char line[64];
    for (int n = 0; n < 100000; ++n) {
        std::snprintf(line, sizeof line, "%d.%03d\t1\t#1F1;\n", n / 1000, n % 1000);
        content += line;
    }
    content += "// end\n\n";
    std::string error;
    ASSERT_TRUE(reader.Open(Write(content), error));
    EXPECT_EQ(reader.DurationMs(), 99999u);
}

// A file cut while it is read ends where it was cut; the reader neither hangs nor fails.
TEST_F(ReplayReaderTest, AFileCutWhileReadingEndsThere) {
    std::string content;
    for (int n = 0; n < 50000; ++n)
        content += std::to_string(n) + ".000\t1\t#1F" + std::to_string(n) + ";\n";
    std::string error;
    ASSERT_TRUE(reader.Open(Write(content), error));
    CaptureLine line;
    ASSERT_TRUE(reader.Next(line));
    std::filesystem::resize_file(file, content.size() / 2 + 3);
    std::uint64_t count = 1;
    std::uint64_t last = 0;
    while (reader.Next(line)) {
        ++count;
        last = line.ms;
    }
    EXPECT_GT(count, 1000u);
    EXPECT_LT(count, 50000u);
    EXPECT_GT(last, 0u);
}

// A line break that a text brought was written as 0x1F and reads back as a line feed; a file
// without the header (or with a broken one) starts at the moment it was opened.
TEST_F(ReplayReaderTest, LineBreaksComeBackAndAHeaderlessFileStartsWhenOpened) {
    for (const char* first : {"", "// Gaugix-Mitschnitt\tProjekt: p\tBeginn: gestern\n"}) {
        SCOPED_TRACE(first);
        const auto now = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
        const std::int64_t before = now();
        std::string error;
        ASSERT_TRUE(reader.Open(Write(std::string(first) + "0.5\t1\t#13SZwei\x1fZeilen;\n"), error))
            << error;
        const std::int64_t after = now();
        EXPECT_GE(reader.StartEpochMs(), before);
        EXPECT_LE(reader.StartEpochMs(), after);
        EXPECT_EQ(ReadAll(), std::vector<std::string>{"500 1 #13SZwei\nZeilen;"});
        reader.Close();
    }
}

}  // namespace
}  // namespace gaugix
