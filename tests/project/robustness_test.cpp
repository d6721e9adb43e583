// Damaged and hostile project files: whatever they hold, loading ends, stays within its caps
// and keeps what could be read.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "project/projectfile.h"
#include "testkinds.h"

namespace gaugix::test {
namespace {

// Each test gets its own temporary directory, and every Load call truncates and rewrites the same
// file in it, so a loop can reuse one path for all of its cases.
class RobustnessTest : public ::testing::Test {
  protected:
    // Loads through the workspace's own ProjectFile, so whatever the providers create lands in
    // that workspace; the return value is LoadProject's verdict on the whole file.
    bool Load(TestWorkspace& ws, const std::string& text) {
        WriteText(file_, text);
        ws.load.SetProjectFileName(file_.string());
        return ws.load.LoadProject();
    }

    TempDir dir_;
    // This relies on dir_ being declared before file_: members are built in declaration order, so
    // the directory exists when the path is formed from it.
    std::filesystem::path file_ = dir_ / "damaged.gaux";
};

TEST_F(RobustnessTest, OverlongLinesAreDroppedButTheRestLoads) {
    // 10u << 20 is 10,485,760 bytes of 'a' on one line, which is used as the sheet's name value,
    // glued onto the gauge header and left as an unterminated last line.
    const std::string huge(10u << 20, 'a');
    TestWorkspace ws;
    ASSERT_TRUE(Load(ws, "GXSHEET\nname \"" + huge + "\"\npicWidth 5\n" + "GXGAUGE" + huge +
                             "\ndecimal 3\n" + huge));
    // The overlong name line is dropped, so the sheet keeps TestSheet's default name, while the
    // short picWidth line after it still applies.
    EXPECT_EQ(ws.sheets[0]->name, "Blatt 1");
    EXPECT_EQ(ws.sheets[0]->picWidth, 5);
    ASSERT_EQ(ws.gauges.size(), 1u);  // an overlong header still names its set
    EXPECT_EQ(ws.gauges[0]->decimal, 3);
}

// Each tail is the file's last line with no newline after it; only a line whose value is complete
// may apply, and everything else leaves the gauge's defaults.
TEST_F(RobustnessTest, TruncatedLastLinesLoadWhatIsComplete) {
    const struct {
        const char* tail;
        std::int32_t decimal;
        std::string denom;
    } cases[] = {
        {"decimal 12", 12, "Gauge"},  {"decimal 1\r", 1, "Gauge"}, {"denom \"abc", 1, "Gauge"},
        {"position x=1", 1, "Gauge"}, {"decim", 1, "Gauge"},       {"denom \"", 1, "Gauge"},
    };
    for (const auto& c : cases) {
        TestWorkspace ws;
        ASSERT_TRUE(Load(ws, std::string("GXGAUGE\n") + c.tail)) << c.tail;
        ASSERT_EQ(ws.gauges.size(), 1u);
        EXPECT_EQ(ws.gauges[0]->decimal, c.decimal) << c.tail;
        EXPECT_EQ(ws.gauges[0]->denom, c.denom) << c.tail;
        // Position is checked in every case, so "position x=1" with no y must leave both
        // coordinates at 0 rather than set x alone.
        EXPECT_EQ(ws.gauges[0]->position, (IntXY{0, 0})) << c.tail;
    }
}

// A file beyond a cap is refused whole: loading a part of it would let the next save drop
// the rest. Blocks of unknown sets count like known ones.
TEST_F(RobustnessTest, AFileOverTheBlockCapIsRefusedWhole) {
    // With maxBlocks 50, the cases are 50 known blocks (fits exactly), 51 (one over), 40 + 10
    // unknown (50), and 40 + 11 (51), which shows unknown blocks count toward the cap.
    SetFileLimits limits;
    limits.maxBlocks = 50;
    const struct {
        int gauges;
        int unknown;
        bool loads;
    } cases[] = {
        {50, 0, true}, {51, 0, false}, {40, 10, true}, {40, 11, false}, {1000000, 0, false},
    };
    for (const auto& c : cases) {
        std::string text;
        for (int i = 0; i < c.unknown; ++i)
            text += "GXLED\ndenom \"x\"\n";
        for (int i = 0; i < c.gauges; ++i)
            text += "GXGAUGE\n";
        TestWorkspace ws(limits);
        EXPECT_EQ(Load(ws, text), c.loads) << c.gauges << " + " << c.unknown;
        // A refused file leaves no gauge behind, so nothing from the part that was read before the
        // cap survives.
        EXPECT_EQ(ws.gauges.size(), c.loads ? static_cast<std::size_t>(c.gauges) : 0u);
        EXPECT_EQ(ws.load.LeadingBlocks().size(),
                  c.loads ? static_cast<std::size_t>(c.unknown) : 0u);
    }
}

// 200,000 picWidth lines in one sheet block, each setting the value to its own index i.
TEST_F(RobustnessTest, OneBlockCannotRunItsSettersWithoutEnd) {
    std::string text = "GXSHEET\n";
    for (int i = 0; i < 200000; ++i)
        text += "picWidth " + std::to_string(i) + "\n";
    text += "GXGAUGE\ndecimal 4\n";
    TestWorkspace ws;
    ASSERT_TRUE(Load(ws, text));
    // The applied lines stop at the block's cap; the following block loads normally.
    EXPECT_EQ(ws.sheets[0]->picWidth,
              static_cast<std::int32_t>(ws.sheetSet->MaxLinesPerBlock()) - 1);
    ASSERT_EQ(ws.gauges.size(), 1u);
    EXPECT_EQ(ws.gauges[0]->decimal, 4);
}

TEST_F(RobustnessTest, AFileOverTheByteCapIsRefusedWholeEvenAnEndlessSource) {
    SetFileLimits limits;
    limits.maxFileBytes = 64;
    // "GXSHEET\n" (8) plus "picWidth 5\n" (11) is 19 bytes, and 45 newlines pad the file to
    // exactly 64, the largest size that is still accepted.
    const std::string fits = "GXSHEET\npicWidth 5\n" + std::string(64 - 19, '\n');
    ASSERT_EQ(fits.size(), 64u);
    {
        TestWorkspace ws(limits);
        ASSERT_TRUE(Load(ws, fits));
        EXPECT_EQ(ws.sheets[0]->picWidth, 5);
    }
    {
        TestWorkspace ws(limits);
        // The extra 12 bytes make 76 > 64, so the whole file is refused and picWidth keeps its
        // default of 1920 rather than the 5 read before the cap.
        EXPECT_FALSE(Load(ws, fits + "picHeight 6\n"));
        EXPECT_EQ(ws.sheets[0]->picWidth, 1920);
    }
    limits.maxFileBytes = 1u << 20;
    TestWorkspace ws(limits);
    // /dev/zero never reaches end of file, so only the 1 MiB byte cap can end this read.
    ws.load.SetProjectFileName("/dev/zero");
    EXPECT_FALSE(ws.load.LoadProject());
    EXPECT_TRUE(ws.gauges.empty());
}

// Random mixtures of valid tokens, control characters and binary junk. Fixed seeds keep any
// failure reproducible.
TEST_F(RobustnessTest, RandomDamageNeverBreaksTheLoader) {
    const char* const pieces[] = {
        "GXSHEET",
        "GXGAUGE",
        "GX",
        "G",
        "GXGAUGEGXSHEET",
        "\n",
        "\r\n",
        "\r",
        " ",
        "\"",
        "\0",
        "denom ",
        "position ",
        "x=",
        " y=",
        "-",
        "99999999999999",
        "$",
        "FFFFFFFFFF",
        "font ",
        "name=\"",
        "size=",
        "color=",
        "style=bold,",
        "factor ",
        "1,5E",
        "nan",
        "inf",
        "source2 ",
        "curves ",
        "picMode ",
        "fixWidth",
        "true",
        "\xEF\xBB\xBF",
        "\xFF\xFE",
        "decimal ",
    };
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        // The range includes std::size(pieces), one past the last index, and that extra value
        // stands for a random raw byte.
        std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces));
        std::uniform_int_distribution<int> byte(0, 255);
        std::string text;
        // Between 0 and 399 pieces, so an empty file is also covered.
        const std::size_t count = random() % 400;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t p = piece(random);
            if (p == std::size(pieces)) {
                text += static_cast<char>(byte(random));
            } else {
                // The "\0" piece is at index 10, and strlen gives 0 for it, so its length is
                // forced to 1 to put a real NUL byte into the text.
                text +=
                    std::string(pieces[p], p == 10 ? 1 : std::char_traits<char>::length(pieces[p]));
            }
        }
        // Seeds run from 1 to 300; on failure the trace prints the seed, which is enough to
        // rebuild the exact text.
        SCOPED_TRACE(seed);
        TestWorkspace ws;
        ASSERT_TRUE(Load(ws, text));
        // The +1 is the sheet the workspace creates before loading, which the first "GXSHEET"
        // block reuses.
        EXPECT_LE(ws.gauges.size() + ws.sheets.size(), ws.load.Limits().maxBlocks + 1);
        // Whatever was read can be written and read again.
        ws.load.SetProjectFileName((dir_ / "again.gaux").string());
        // Blocks() lists each sheet followed by its gauges, so the saved file rebuilds the same
        // sheet and gauge counts in a fresh workspace.
        ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
        TestWorkspace again;
        again.load.SetProjectFileName((dir_ / "again.gaux").string());
        ASSERT_TRUE(again.load.LoadProject());
        EXPECT_EQ(again.gauges.size(), ws.gauges.size());
        EXPECT_EQ(again.sheets.size(), ws.sheets.size());
    }
}

}  // namespace
}  // namespace gaugix::test
