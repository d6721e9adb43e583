// Saving and loading whole project files through the registry: block order, header matching,
// the line rules, the edge cases of hand-edited files, and a save that cannot be completed.

#include "project/projectfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testkinds.h"

namespace gaugix::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory. file_ is built from dir_, which works only because
// dir_ is declared first and members are initialized in declaration order.
class ProjectFileTest : public ::testing::Test {
  protected:
    // Loads `text` as a project file into `ws`.
    bool Load(TestWorkspace& ws, const std::string& text) {
        // The same path is rewritten on each call, so a loop can load many texts through one file.
        WriteText(file_, text);
        ws.load.SetProjectFileName(file_.string());
        return ws.load.LoadProject();
    }

    TempDir dir_;
    fs::path file_ = dir_ / "project.gaux";
};

TEST_F(ProjectFileTest, SavedProjectLoadsBackIntoTheSameBlocks) {
    TestWorkspace saved;
    saved.sheets[0]->name = "Kessel";
    saved.sheets[0]->picMode = 2;
    saved.sheets.push_back(std::make_unique<TestSheet>());
    saved.sheets[1]->name = "Pumpen";
    saved.sheets[1]->bckColor = 0x00123456;
    // Gauges go to sheets 0, 1, 1. Loading assigns a gauge to the sheet whose block it follows, so
    // the saved block order must carry these indexes back.
    for (std::size_t s : {0u, 1u, 1u}) {
        saved.gauges.push_back(std::make_unique<TestGauge>());
        saved.gauges.back()->sheet = s;
        saved.gauges.back()->denom = "gauge " + std::to_string(saved.gauges.size());
        // Values come from the count so far. Gauge 1 gets x=10 and factor 0.1; gauge 3 gets x=30
        // and 0.1*3, which is not exactly 0.3 in binary, hence EXPECT_DOUBLE_EQ below.
        saved.gauges.back()->position = {static_cast<int>(10 * saved.gauges.size()), -3};
        saved.gauges.back()->factor = 0.1 * static_cast<double>(saved.gauges.size());
        saved.gauges.back()->font.italic = true;
    }
    saved.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(saved.load.SaveProject(saved.Blocks()));

    TestWorkspace loaded;
    loaded.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(loaded.load.LoadProject());
    ASSERT_EQ(loaded.sheets.size(), 2u);
    ASSERT_EQ(loaded.gauges.size(), 3u);
    EXPECT_EQ(loaded.sheets[0]->name, "Kessel");
    EXPECT_EQ(loaded.sheets[0]->picMode, 2);
    EXPECT_EQ(loaded.sheets[1]->name, "Pumpen");
    EXPECT_EQ(loaded.sheets[1]->bckColor, 0x00123456u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.gauges[i]->sheet, saved.gauges[i]->sheet);
        EXPECT_EQ(loaded.gauges[i]->denom, saved.gauges[i]->denom);
        EXPECT_EQ(loaded.gauges[i]->position, saved.gauges[i]->position);
        EXPECT_DOUBLE_EQ(loaded.gauges[i]->factor, saved.gauges[i]->factor);  // 15 digits
        EXPECT_EQ(loaded.gauges[i]->font, saved.gauges[i]->font);
    }
    // Saving the loaded project again gives the same bytes.
    const std::string first = ReadText(file_);
    // A second save from the loaded workspace must match byte for byte, so nothing read was lost
    // or reformatted.
    ASSERT_TRUE(loaded.load.SaveProject(loaded.Blocks()));
    EXPECT_EQ(ReadText(file_), first);
}

TEST_F(ProjectFileTest, WrittenFileHasCrLfNoBomNoBlankLinesAndNoTrailingBlanks) {
    TestWorkspace ws;
    ws.sheets[0]->name = "";
    ws.gauges.push_back(std::make_unique<TestGauge>());
    ws.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
    const std::string text = ReadText(file_);
    // The workspace's sheet comes first. An empty name is written as empty quotes rather than
    // dropped, and the default picMode as the word fit.
    ASSERT_TRUE(text.starts_with("GXSHEET\r\nname \"\"\r\npicMode fit\r\n")) << text;
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find(" \r\n"), std::string::npos);
    // text[i - 1] is valid because the check above puts 'G' at index 0, so no newline sits there.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << "at " << i;
        }
    }
}

// 7 is outside picMode's words, so the key is written alone with no trailing blank. A key without
// a blank changes nothing on load (see HandEditedFiles), so a reload keeps the default.
TEST_F(ProjectFileTest, EnumOutsideItsWordsIsWrittenAsKeyAlone) {
    TestWorkspace ws;
    ws.sheets[0]->picMode = 7;
    ws.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
    EXPECT_NE(ReadText(file_).find("\r\npicMode\r\n"), std::string::npos);
}

// The edge cases of hand-edited files, each loaded into a fresh workspace.
TEST_F(ProjectFileTest, HandEditedFiles) {
    // Puts the gauge block after the sheet block, as a saved file has it.
    const std::string kGauge = "GXSHEET\nGXGAUGE\n";
    const struct {
        const char* what;
        std::string text;
        std::function<void(const TestWorkspace&)> check;
    } cases[] = {
        {"a key twice: the later value wins", "GXSHEET\npicWidth 640\npicWidth 800\n",
         [](const TestWorkspace& ws) { EXPECT_EQ(ws.sheets[0]->picWidth, 800); }},
        {"lines in reverse order",
         "GXSHEET\nbckColor $00000001\npicHeight 7\npicWidth 6\nname \"r\"\n",
         [](const TestWorkspace& ws) {
             // Within a block, order does not matter: each line sets its own entry.
             EXPECT_EQ(ws.sheets[0]->name, "r");
             EXPECT_EQ(ws.sheets[0]->picWidth, 6);
             EXPECT_EQ(ws.sheets[0]->picHeight, 7);
             EXPECT_EQ(ws.sheets[0]->bckColor, 1u);
         }},
        {"a key never takes a longer key's line", kGauge + "showName true\n",
         [](const TestWorkspace& ws) {
             // Keys match whole: "showName true" sets showName only and leaves show false.
             EXPECT_TRUE(ws.gauges[0]->showName);
             EXPECT_FALSE(ws.gauges[0]->show);
         }},
        {"empty quotes set an empty text", kGauge + "denom \"\"\n",
         [](const TestWorkspace& ws) { EXPECT_EQ(ws.gauges[0]->denom, ""); }},
        {"a key without blank changes nothing", kGauge + "denom\n",
         [](const TestWorkspace& ws) { EXPECT_EQ(ws.gauges[0]->denom, "Gauge"); }},
        {"decimal point and comma", kGauge + "factor 2.5\nGXGAUGE\nfactor 2,5\n",
         [](const TestWorkspace& ws) {
             // Both the decimal point and the decimal comma read as 2.5.
             EXPECT_EQ(ws.gauges[0]->factor, 2.5);
             EXPECT_EQ(ws.gauges[1]->factor, 2.5);
         }},
        {"pair forms",
         kGauge + "position x=12 y=34\nGXGAUGE\nposition x=-5 y=10\nGXGAUGE\nposition x=12\n"
                  "GXGAUGE\nposition x=12y=34\n",
         [](const TestWorkspace& ws) {
             EXPECT_EQ(ws.gauges[0]->position, (IntXY{12, 34}));
             EXPECT_EQ(ws.gauges[1]->position, (IntXY{-5, 10}));
             // A pair missing y, or with no blank between its parts, changes nothing, so position
             // keeps 0,0.
             EXPECT_EQ(ws.gauges[2]->position, (IntXY{0, 0}));
             EXPECT_EQ(ws.gauges[3]->position, (IntXY{0, 0}));
         }},
        {"bool letter case", kGauge + "disabled TRUE\nGXGAUGE\ndisabled true1\n",
         [](const TestWorkspace& ws) {
             // TRUE does not count as true, yet true1 does, so the check is case-sensitive and
             // looks no further than its four letters.
             EXPECT_FALSE(ws.gauges[0]->disabled);
             EXPECT_TRUE(ws.gauges[1]->disabled);
         }},
        {"header matched by prefix", "GXSHEETX\npicWidth 5\n",
         [](const TestWorkspace& ws) { EXPECT_EQ(ws.sheets[0]->picWidth, 5); }},
        {"unknown set skipped with its lines",
         "GXSHEET\npicWidth 7\nGXNOSUCHSET\npicWidth 5\nGXGAUGE\ndecimal 4\n",
         [](const TestWorkspace& ws) {
             // picWidth 5 belongs to the unknown block and is dropped with it. decimal 4, after
             // the next known header, is read again.
             EXPECT_EQ(ws.sheets[0]->picWidth, 7);
             ASSERT_EQ(ws.gauges.size(), 1u);
             EXPECT_EQ(ws.gauges[0]->decimal, 4);
         }},
        {"empty file", "",
         [](const TestWorkspace& ws) {
             // Even an empty file leaves the workspace's first sheet in place with its defaults,
             // picWidth 1920.
             EXPECT_EQ(ws.sheets.size(), 1u);
             EXPECT_EQ(ws.sheets[0]->picWidth, 1920);
             EXPECT_TRUE(ws.gauges.empty());
         }},
        {"blank lines, LF and CR LF mixed, lines before the first header",
         "picWidth 1\n\r\nGXSHEET\r\n\r\n\npicWidth 2\r\npicHeight 3\n\n",
         [](const TestWorkspace& ws) {
             // picWidth 1 comes before any header and is ignored. Blank lines with either ending
             // are skipped.
             EXPECT_EQ(ws.sheets[0]->picWidth, 2);
             EXPECT_EQ(ws.sheets[0]->picHeight, 3);
         }},
        {"value text is untrimmed", "GXSHEET\npicWidth 5 \nname \"a\" \n",
         [](const TestWorkspace& ws) {
             // A trailing blank makes the value invalid instead of being trimmed, so both entries
             // keep their defaults, 1920 and Blatt 1.
             EXPECT_EQ(ws.sheets[0]->picWidth, 1920);
             EXPECT_EQ(ws.sheets[0]->name, "Blatt 1");
         }},
        {"byte-order mark before the first header", "\xEF\xBB\xBFGXSHEET\npicWidth 9\n",
         [](const TestWorkspace& ws) { EXPECT_EQ(ws.sheets[0]->picWidth, 9); }},
        {"second sheet takes the gauges after it",
         "GXGAUGE\nGXSHEET\nGXGAUGE\nGXSHEET\nname \"3\"\nGXGAUGE\n",
         [](const TestWorkspace& ws) {
             // The first GXSHEET loads into the existing sheet 0 rather than adding one, and the
             // leading gauge joins sheet 0 too. Only the second GXSHEET adds sheet 1.
             ASSERT_EQ(ws.sheets.size(), 2u);
             ASSERT_EQ(ws.gauges.size(), 3u);
             EXPECT_EQ(ws.gauges[0]->sheet, 0u);
             EXPECT_EQ(ws.gauges[1]->sheet, 0u);
             EXPECT_EQ(ws.gauges[2]->sheet, 1u);
             EXPECT_EQ(ws.sheets[1]->name, "3");
         }},
        {"values beyond 32 bits",
         kGauge + "decimal 99999999999\nposition x=-99999999999 y=3\nframeColor $123456789\n",
         [](const TestWorkspace& ws) {
             // Integers too large for 32 bits are clamped to 2147483647 and -2147483648. A color
             // of nine hex digits is refused and keeps the default 0x00808080.
             EXPECT_EQ(ws.gauges[0]->decimal, 2147483647);
             EXPECT_EQ(ws.gauges[0]->position, (IntXY{-2147483647 - 1, 3}));
             EXPECT_EQ(ws.gauges[0]->frameColor, 0x00808080u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh workspace per case, so no value leaks from one text into the next.
        TestWorkspace ws;
        ASSERT_TRUE(Load(ws, c.text));
        c.check(ws);
    }
}

TEST_F(ProjectFileTest, LoadingFlagIsSetExactlyWhileLoading) {
    TestWorkspace ws;
    EXPECT_FALSE(ws.load.Loading());
    ASSERT_TRUE(Load(ws, "GXSHEET\nGXSHEET\n"));
    // The provider records Loading() at each header. Two GXSHEET headers give two trues, and the
    // flag is down again once LoadProject returns.
    EXPECT_EQ(ws.loadingSeenByProvider, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ws.load.Loading());
}

TEST_F(ProjectFileTest, MissingOrEmptyNameFailsWithoutTouchingTheWorkspace) {
    // An empty name, a blank-only one, a missing file and a directory all fail before any object
    // is created: no gauges, flag still off.
    for (const std::string& name : {std::string(""), std::string(" \t"),
                                    (dir_ / "missing.gaux").string(), dir_.Path().string()}) {
        TestWorkspace ws;
        ws.load.SetProjectFileName(name);
        EXPECT_FALSE(ws.load.LoadProject()) << name;
        EXPECT_FALSE(ws.load.Loading());
        EXPECT_TRUE(ws.gauges.empty());
    }
    TestWorkspace ws;
    EXPECT_FALSE(ws.load.SaveProject(ws.Blocks()));  // no name set
}

TEST_F(ProjectFileTest, FileNameIsTrimmedOfBlanksAndControls) {
    TestWorkspace ws;
    WriteText(file_, "GXSHEET\npicWidth 3\n");
    // Leading blanks and a trailing tab and newline are cut before the file is opened.
    ws.load.SetProjectFileName("  " + file_.string() + "\t\n");
    ASSERT_TRUE(ws.load.LoadProject());
    EXPECT_EQ(ws.sheets[0]->picWidth, 3);
}

// A text holding double quotes comes back unchanged; one holding line breaks comes back with
// blanks and cannot forge a block of its own.
TEST_F(ProjectFileTest, TextsWithQuotesAndLineBreaksRoundTripSafely) {
    TestWorkspace saved;
    saved.sheets[0]->name = "Halle \"Nord\"";
    saved.gauges.push_back(std::make_unique<TestGauge>());
    // denom tries to close its quotes and start a GXGAUGE block of its own. Each line-break
    // character is written as a blank, CR LF as two, so it stays on one line.
    saved.gauges[0]->denom = "x\"\r\nGXGAUGE\ndecimal 99\n\"";
    saved.gauges[0]->font.name = "Evil\nGXSHEET";
    saved.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(saved.load.SaveProject(saved.Blocks()));

    TestWorkspace loaded;
    loaded.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(loaded.load.LoadProject());
    EXPECT_EQ(loaded.sheets.size(), 1u);
    ASSERT_EQ(loaded.gauges.size(), 1u);
    EXPECT_EQ(loaded.sheets[0]->name, "Halle \"Nord\"");
    // The text comes back on one line. decimal keeps the default 1, and only one gauge exists.
    EXPECT_EQ(loaded.gauges[0]->denom, "x\"  GXGAUGE decimal 99 \"");
    EXPECT_EQ(loaded.gauges[0]->decimal, 1);
    EXPECT_EQ(loaded.gauges[0]->font.name, "Evil GXSHEET");
}

TEST_F(ProjectFileTest, FailedSaveLeavesThePreviousFileIntact) {
    TestWorkspace ws;
    ws.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
    const std::string previous = ReadText(file_);
    ws.sheets[0]->name = "changed";

    // The temporary file cannot be created: a directory stands in its place.
    fs::create_directory(dir_ / "project.gaux.tmp");
    // The save stops before the project file is replaced, so the old text remains.
    EXPECT_FALSE(ws.load.SaveProject(ws.Blocks()));
    EXPECT_EQ(ReadText(file_), previous);
    EXPECT_TRUE(fs::is_directory(dir_ / "project.gaux.tmp"));  // not ours to remove
    fs::remove(dir_ / "project.gaux.tmp");

    // The target itself is a directory: nothing is written, nothing is left behind.
    ws.load.SetProjectFileName((dir_ / "folder.gaux").string());
    fs::create_directory(dir_ / "folder.gaux");
    EXPECT_FALSE(ws.load.SaveProject(ws.Blocks()));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.gaux"));
    // No temporary file is left beside a target that turned out unusable.
    EXPECT_FALSE(fs::exists(dir_ / "folder.gaux.tmp"));

    // A directory that does not exist.
    ws.load.SetProjectFileName((dir_ / "no" / "such.gaux").string());
    // Here the temporary file cannot even be created, since its directory is missing.
    EXPECT_FALSE(ws.load.SaveProject(ws.Blocks()));
}

TEST_F(ProjectFileTest, SaveKeepsPermissionsAndWritesThroughLinks) {
    TestWorkspace ws;
    ws.load.SetProjectFileName(file_.string());
    ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
    // A chosen mode that the check below expects to survive a save through the temporary file.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file_, dir_ / "link.gaux");
    ws.sheets[0]->name = "via link";
    ws.load.SetProjectFileName((dir_ / "link.gaux").string());
    ASSERT_TRUE(ws.load.SaveProject(ws.Blocks()));
    // Saving via the link replaces the content of the file it points to, and the link stays a
    // link.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.gaux"));
    EXPECT_NE(ReadText(file_).find("via link"), std::string::npos);
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ProjectFileRegistry, KeepsRegistrationOrderAndRefusesDuplicates) {
    ProjectFile load;
    load.AddSet("GXSHEET", nullptr);
    load.AddSet("GXSHEETS", nullptr);
    // A second GXSHEET is refused and the count stays 2.
    EXPECT_THROW(load.AddSet("GXSHEET", nullptr), std::invalid_argument);
    ASSERT_EQ(load.Sets().size(), 2u);
    EXPECT_EQ(load.Sets()[0]->Name(), "GXSHEET");
    EXPECT_EQ(load.FindSet("GXSHEETS"), load.Sets()[1].get());
    // FindSet needs the exact name, so GXSHEETSX finds nothing, although at load a header
    // GXSHEETSX would go to GXSHEET by prefix.
    EXPECT_EQ(load.FindSet("GXSHEETSX"), nullptr);
}

// Header lines go to the first registered set whose name starts them, so a set whose name
// extends an earlier one ("GXSHEETS" after "GXSHEET") is never reached, as in the file format.
TEST_F(ProjectFileTest, HeaderGoesToTheFirstRegisteredMatch) {
    int sheets = 0;
    int longer = 0;
    TestSheet object;
    ProjectFile load;
    load.AddSet("GXSHEET", [&]() -> Persistent* {
        ++sheets;
        return &object;
    });
    load.AddSet("GXSHEETS", [&]() -> Persistent* {
        ++longer;
        return &object;
    });
    WriteText(file_, "GXSHEETS\nGXSHEET\n");
    load.SetProjectFileName(file_.string());
    ASSERT_TRUE(load.LoadProject());
    // Both headers start with GXSHEET, the first registered, so its provider runs twice and the
    // longer set's never runs.
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(longer, 0);
}

// A block of an unknown set is handed on whole, with the object of the known block it
// followed, instead of being skipped; blocks before any known one become leading blocks.
TEST_F(ProjectFileTest, UnknownBlocksAreKeptWithTheBlockTheyFollowed) {
    TestWorkspace ws;
    struct Seen {
        std::vector<std::string> lines;
        Persistent* after;
    };
    std::vector<Seen> seen;
    // Returning false for a block with no known predecessor leaves it to LeadingBlocks. Returning
    // true means the callback has taken the block.
    ws.load.SetKeepBlock([&](KeptBlock& block, Persistent* after) {
        if (after == nullptr) return false;  // leave it to the leading blocks
        seen.push_back({block.lines, after});
        return true;
    });
    const std::string overlong(ws.load.Limits().maxLineLength + 1, 'x');
    // clang-format off
    const std::string text = "GXNEWKIND 2\r\nkey 1\r\n"          // lines 1-2
                             "GXSHEET\r\nname \"S\"\r\n"         // 3-4
                             "GXLED\r\ndenom \"a b\"  \r\n\r\n"  // 5-7
                             "key " + overlong + "\n"          // 8
                             "GXGAUGE\ndecimal 4\n"             // 9-10
                             "GXFOO\nGXBAR\nx\n";               // 11-13
    // clang-format on
    ASSERT_TRUE(Load(ws, text));
    ASSERT_EQ(ws.gauges.size(), 1u);
    EXPECT_EQ(ws.gauges[0]->decimal, 4);
    ASSERT_EQ(ws.load.LeadingBlocks().size(), 1u);
    EXPECT_EQ(ws.load.LeadingBlocks()[0].lines, (std::vector<std::string>{"GXNEWKIND 2", "key 1"}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].lines, (std::vector<std::string>{"GXLED", "denom \"a b\"  "}));
    EXPECT_EQ(seen[0].after, ws.sheets[0].get());
    // GXFOO has no lines of its own. It and GXBAR each follow the gauge, the last known block.
    EXPECT_EQ(seen[1].lines, (std::vector<std::string>{"GXFOO"}));
    EXPECT_EQ(seen[1].after, ws.gauges[0].get());
    EXPECT_EQ(seen[2].lines, (std::vector<std::string>{"GXBAR", "x"}));
    EXPECT_EQ(seen[2].after, ws.gauges[0].get());

    std::vector<std::pair<std::string, std::size_t>> notices;
    for (const auto& notice : ws.load.KeptNotices())
        notices.emplace_back(notice.section, notice.line);
    // Each kept block leaves a notice with its header text and its 1-based line: 1, 5, 11 and 12.
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, std::size_t>>{
                           {"GXNEWKIND 2", 1}, {"GXLED", 5}, {"GXFOO", 11}, {"GXBAR", 12}}));

    // Written back line for line, trailing blanks trimmed as every written line is.
    KeptBlock led{seen[0].lines, 5};
    // An entry with no set and no object, only a kept block, writes that block's lines after the
    // sheet's own. The sheet writes every stored entry, defaults included.
    EXPECT_EQ(RenderSetFile({{ws.sheetSet, ws.sheets[0].get()}, {nullptr, nullptr, &led}}),
              "GXSHEET\r\nname \"S\"\r\npicMode fit\r\npicWidth 1920\r\n"
              "picHeight 1080\r\nbckColor $00E9DCD1\r\nGXLED\r\ndenom \"a b\"\r\n");
}

}  // namespace
}  // namespace gaugix::test
