// "gaugix --check": the real binary, with no display at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/instrumentcatalogue.h"
#include "scratchdirtest.h"
#include "support/childprocess.h"

namespace gaugix::testing {
namespace {

// No display of any kind: the check must not need one.
const ChildProcess::Environment kNoDisplay{{"DISPLAY", std::nullopt},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"QT_QPA_PLATFORM", std::nullopt}};

using CheckTest = ScratchDirTest;

TEST_F(CheckTest, SmallPanelWithFeed) {
    const std::string project =
        Write("panel.gaux",
              "GXSHEET\r\nname \"Kessel\"\r\n"
              "GXNUMERICDISP\r\ndenom \"Druck\"\r\nsource \"#5*2\"\r\n"
              "GXNUMERICDISP\r\ndenom \"Mittel\"\r\nsource \"(#5+#6)/2\"\r\n"
              "GXNUMERICOUT\r\ndenom \"Soll\"\r\nsource \"#20\"\r\n");
    const std::string feed = Write("feed.txt", "#5F1,25;\n#6F3;\n");
    ChildProcess check(GAUGIX_PATH, {"--check", project, "--feed", feed}, kNoDisplay);
    EXPECT_EQ(check.ReadAll(),
              "1\tGXNUMERICDISP\tDruck\tok\t2.5\n"
              "1\tGXNUMERICDISP\tMittel\tok\t2.125\n"
              "1\tGXNUMERICOUT\tSoll\tok\t-\n");
    EXPECT_EQ(check.Wait(10000), 0) << check.ErrorText();
}

TEST_F(CheckTest, ExitCodeTellsWhatWentWrong) {
    const std::string broken = Write("broken.gaux",
                                     "GXSHEET\r\nname \"A\"\r\n"
                                     "GXNUMERICDISP\r\ndenom \"X\"\r\nsource \"#5+\"\r\n");
    ChildProcess failing(GAUGIX_PATH, {"--check", broken}, kNoDisplay);
    const std::string out = failing.ReadAll();
    EXPECT_EQ(out.rfind("1\tGXNUMERICDISP\tX\terror\t0\t", 0), 0u) << out;
    EXPECT_EQ(failing.Wait(10000), 1);

    ChildProcess missing(GAUGIX_PATH, {"--check", (dir / "nothing.gaux").string()}, kNoDisplay);
    EXPECT_EQ(missing.ReadAll(), "");
    EXPECT_EQ(missing.Wait(10000), 2);
}

// A lookup table beside the project file, called by display formulas: a bare file name is
// read from the project's directory, and a table that fails its check leaves the formulas
// calling it uncompiled, with the table's reason.
TEST_F(CheckTest, LookupTableBesideTheProject) {
    const struct {
        const char* what;
        const char* table;
        const char* lines;
        int exitCode;
    } cases[] = {
        {"usable", "0 0\n10 100\n20 400\n",
         "1\tGXLUT\tKennlinie\tok\t-\n"
         "1\tGXLUT\tGlatt\tok\t-\n"
         "1\tGXNUMERICDISP\tStufen\tok\t100\n"
         "1\tGXNUMERICDISP\tLinie\tok\t250\n",
         0},
        {"not ascending", "0 0\n0 100\n",
         "1\tGXLUT\tKennlinie\terror\t-\tZeile 2: X nicht aufsteigend\n"
         "1\tGXLUT\tGlatt\terror\t-\tZeile 2: X nicht aufsteigend\n"
         "1\tGXNUMERICDISP\tStufen\terror\t0\tZeile 2: X nicht aufsteigend\n"
         "1\tGXNUMERICDISP\tLinie\terror\t0\tZeile 2: X nicht aufsteigend\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("kennlinie.txt", c.table);
        const std::string project =
            Write("tabelle.gaux",
                  "GXSHEET\r\nname \"A\"\r\n"
                  "GXLUT\r\ndenom \"Kennlinie\"\r\nfilename \"kennlinie.txt\"\r\n"
                  "GXLUT\r\ndenom \"Glatt\"\r\nfilename \"kennlinie.txt\"\r\n"
                  "interpolate true\r\n"
                  "GXNUMERICDISP\r\ndenom \"Stufen\"\r\nsource \"kennlinie(#5)\"\r\n"
                  "GXNUMERICDISP\r\ndenom \"Linie\"\r\nsource \"GLATT(#5)\"\r\n");
        const std::string feed = Write("feed.txt", "#5F15;\n");
        ChildProcess check(GAUGIX_PATH, {"--check", project, "--feed", feed}, kNoDisplay);
        const std::string out = check.ReadAll();
        EXPECT_EQ(out.rfind(c.lines, 0), 0u) << out;
        EXPECT_EQ(check.Wait(10000), c.exitCode) << check.ErrorText();
    }
}

// The example table shipped for the demo: a 10-bit ADC reading of an NTC divider in degrees
// Celsius, read through a path with its directory.
TEST_F(CheckTest, ExampleTableReadsAsASensorCharacteristic) {
    const std::string project =
        Write("ntc.gaux",
              "GXSHEET\r\nname \"A\"\r\n"
              "GXLUT\r\ndenom \"NTC\"\r\nfilename \"" GAUGIX_SOURCE_DIR
              "/examples/demo-table.txt\"\r\ninterpolate true\r\n"
              "GXNUMERICDISP\r\ndenom \"Temperatur\"\r\nsource \"ntc(#5)\"\r\n");
    const std::string feed = Write("feed.txt", "#5F500;\n");
    ChildProcess check(GAUGIX_PATH, {"--check", project, "--feed", feed}, kNoDisplay);
    EXPECT_EQ(check.ReadAll(),
              "1\tGXLUT\tNTC\tok\t-\n1\tGXNUMERICDISP\tTemperatur\tok\t26.1061946902655\n");
    EXPECT_EQ(check.Wait(10000), 0) << check.ErrorText();
}

// A recorder loads with its further columns and takes the fed values; the check never connects,
// so it writes no file.
TEST_F(CheckTest, FileRecorderChecksWithoutWriting) {
    const std::string project =
        Write("rec.gaux",
              "GXSHEET\r\nname \"A\"\r\n"
              "GXFILEREC\r\ndenom \"Log\"\r\nchannelQty 2\r\nsource \"#5\"\r\n"
              "source2 \"#6\"\r\nfile \"rec.csv\"\r\n"
              "GXFILEREC\r\ndenom \"Kaputt\"\r\nsource \"#5+\"\r\n");
    const std::string feed = Write("feed.txt", "#6F2;\n#5F1,5;\n");
    ChildProcess check(GAUGIX_PATH, {"--check", project, "--feed", feed}, kNoDisplay);
    const std::string out = check.ReadAll();
    EXPECT_NE(out.find("1\tGXFILEREC\tLog\tok\t1.5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1\tGXFILEREC\tKaputt\terror\t0\t"), std::string::npos) << out;
    EXPECT_EQ(check.Wait(10000), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "rec.csv"));
}

// Standard error carries only what the check itself reports, even where Qt would complain
// about the environment (no runtime directory), so that CI logs show the check's own lines.
TEST_F(CheckTest, StandardErrorHoldsOnlyTheChecksOwnLines) {
    ChildProcess::Environment bare = kNoDisplay;
    bare.emplace_back("XDG_RUNTIME_DIR", std::nullopt);
    const struct {
        const char* text;
        const char* err;
    } cases[] = {
        {"GXSHEET\r\nname \"A\"\r\nGXNUMERICDISP\r\nsource \"#5\"\r\n", ""},
        {"GXSHEET\r\nname \"A\"\r\nGXOLDLAMP\r\ndenom \"L\"\r\nGXNUMERICDISP\r\nsource \"#5\"\r\n"
         "GXFOO  \r\n",
         "unknown section GXOLDLAMP at line 3, kept\nunknown section GXFOO at line 7, kept\n"},
    };
    for (const auto& c : cases) {
        const std::string project = Write("quiet.gaux", c.text);
        ChildProcess check(GAUGIX_PATH, {"--check", project}, bare);
        EXPECT_EQ(check.ReadAll(), "1\tGXNUMERICDISP\t\tok\t0\n");
        EXPECT_EQ(check.Wait(10000), 0);
        EXPECT_EQ(check.ErrorText(), c.err);
    }
}

// The bundled demo must stay loadable and free of formula errors, and show every kind the program
// builds on the sheet of its ribbon group: the first sheet for the first group, and so on.
TEST(BundledDemo, ChecksCleanWithOneSheetPerRibbonGroup) {
    ChildProcess check(GAUGIX_PATH, {"--check", GAUGIX_SOURCE_DIR "/examples/demo.gaux"},
                       kNoDisplay);
    const std::string out = check.ReadAll();
    std::vector<std::string_view> groups;
    for (const InstrumentKindInfo& kind : InstrumentCatalogue()) {
        if (groups.empty() || groups.back() != kind.ribbonGroup) groups.push_back(kind.ribbonGroup);
        if (!kind.Built()) continue;
        const std::string line =
            "\n" + std::to_string(groups.size()) + "\t" + kind.fileSection + "\t";
        EXPECT_NE(("\n" + out).find(line), std::string::npos)
            << kind.className << " is missing on the demo's sheet " << groups.size() << " ("
            << kind.ribbonGroup << ")\n"
            << out;
    }
    EXPECT_EQ(check.Wait(10000), 0) << out << check.ErrorText();
}

}  // namespace
}  // namespace gaugix::testing
