/*
 * Checks the capture file's line format from both ends: Format writes a command with its time,
 * port and forwarded mark into a fixed buffer, and Parse sorts a line into command, empty, comment
 * or bad and fills a CaptureLine. Lines reach Parse without their trailing line feed, as a file
 * reader gives them. Header and ParseHeader are checked the same way for the first line, and
 * RestoreLineBreaks undoes the escaping that Format applies to line feeds inside a command.
 */
#include "comm/captureline.h"

#include <gtest/gtest.h>

#include <string>

namespace gaugix {
namespace {

TEST(CaptureLine, FormattedLinesReadBackAsTheyWereTaken) {
    struct Case {
        std::uint64_t ms;
        int port;
        const char* command;
        bool forwarded;
        const char* text;
    };
    // Times are milliseconds written as seconds with three decimals, so 37125 becomes 37.125 and
    // 3600000001 becomes 3600000.001; a command that was not forwarded gets a '/' in front.
    const Case cases[] = {
        {37125, 1, "#5F12;", true, "37.125\t1\t#5F12;\n"},
        {0, 12, "#13SHallo Welt;", true, "0.000\t12\t#13SHallo Welt;\n"},
        {5, 2, "#7F1,5;", false, "0.005\t2\t/#7F1,5;\n"},
        {3'600'000'001, 3, "#1F0;", true, "3600000.001\t3\t#1F0;\n"},
    };
    for (const Case& c : cases) {
        char out[CaptureLine::kMaxFormatted];
        const std::size_t length = CaptureLine::Format(out, c.ms, c.port, c.command, c.forwarded);
        const std::string line(out, length);
        EXPECT_EQ(line, c.text);
        CaptureLine read;
        // Format's length counts the final line feed, so length - 1 drops it before parsing.
        ASSERT_EQ(CaptureLine::Parse(std::string_view(line).substr(0, length - 1), read),
                  CaptureLine::Kind::Command)
            << line;
        EXPECT_EQ(read.ms, c.ms);
        EXPECT_EQ(read.port, c.port);
        EXPECT_EQ(read.command, c.command);
        EXPECT_EQ(read.forwarded, c.forwarded);
    }
}

TEST(CaptureLine, ReadsLooserTimesAndRefusesWhatIsNoCaptureLine) {
    struct Case {
        const char* line;
        CaptureLine::Kind kind;
        std::uint64_t ms;
    };
    // Per these cases, a time without a fraction is whole seconds (12 gives 12000), extra decimals
    // are cut rather than rounded (1.23456 gives 1234), and text before the '#' is skipped.
    // 1000000000 seconds is the largest time accepted, and one more is bad.
    const Case cases[] = {
        {"12\t1\t#1F1;", CaptureLine::Kind::Command, 12000},
        {"1.5\t1\t#1F1;\r", CaptureLine::Kind::Command, 1500},
        {"1.23456\t1\t#1F1;", CaptureLine::Kind::Command, 1234},
        {"1.5\t1\tnoise #1F1;", CaptureLine::Kind::Command, 1500},
        {"", CaptureLine::Kind::Empty, 0},
        {"\r", CaptureLine::Kind::Empty, 0},
        {"// Gaugix-Mitschnitt\tProjekt: x", CaptureLine::Kind::Comment, 0},
        {"#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"x\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"-1\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\t0\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\tone\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\t1\t1F1;", CaptureLine::Kind::Bad, 0},
        {"99999999999999999999\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1000000001\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\t12345\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.0000000001\t1\t#1F1;", CaptureLine::Kind::Bad, 0},
        {"1.5\t1#1F1;", CaptureLine::Kind::Bad, 0},
        {"1000000000\t1\t#1F1;", CaptureLine::Kind::Command, 1'000'000'000'000},
    };
    for (const Case& c : cases) {
        CaptureLine read;
        EXPECT_EQ(CaptureLine::Parse(c.line, read), c.kind) << c.line;
        if (c.kind == CaptureLine::Kind::Command) {
            EXPECT_EQ(read.ms, c.ms) << c.line;
        }
    }
}

// A text with a line feed stays one line of the file and reads back as it came.
TEST(CaptureLine, ALineFeedInsideATextStaysOnItsLine) {
    const std::string text = "#13SZwei\nZeilen\n;";
    char out[CaptureLine::kMaxFormatted];
    const std::size_t length = CaptureLine::Format(out, 1, 1, text, true);
    std::string line(out, length);
    // The terminator is the only line feed, so Format escaped the two inside the text;
    // RestoreLineBreaks turns them back in place before parsing.
    ASSERT_EQ(line.find('\n'), length - 1);
    line.pop_back();
    CaptureLine::RestoreLineBreaks(line.data(), line.size());
    CaptureLine read;
    ASSERT_EQ(CaptureLine::Parse(line, read), CaptureLine::Kind::Command);
    EXPECT_EQ(read.command, text);
}

TEST(CaptureLine, HeaderNamesProjectAndStartAndIsNoCommandForAFeed) {
    // 2026-12-17 21:30:00.125 UTC.
    const std::int64_t start = 1797543000125;
    // The '#' and the tab in the project name both come out as spaces, which keeps the name from
    // splitting a field and leaves nothing a framer would take as a command start.
    const std::string header = CaptureLine::Header("Kessel #2\tneu", start);
    EXPECT_EQ(header,
              "// Gaugix-Mitschnitt\tProjekt: Kessel  2 neu\tBeginn: 2026-12-17T21:30:00.125Z\n");
    EXPECT_EQ(header.find('#'), std::string::npos);
    std::int64_t read = 0;
    ASSERT_TRUE(CaptureLine::ParseHeader(header.substr(0, header.size() - 1), read));
    EXPECT_EQ(read, start);
    for (const char* other : {"// something else", "// Gaugix-Mitschnitt\tBeginn: gestern",
                              "// Gaugix-Mitschnitt\tBeginn: 2026-13-01T00:00:00.000Z"}) {
        EXPECT_FALSE(CaptureLine::ParseHeader(other, read)) << other;
    }
}

}  // namespace
}  // namespace gaugix
