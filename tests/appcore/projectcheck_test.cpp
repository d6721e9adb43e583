// The window-less project check: one line per instrument after loading, compiling and feeding.
// This binary does not link the main window at all: the check runs on the core and sheets alone.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "appcore/appcore.h"
#include "appcore/projectcheck.h"
#include "comm/terminal.h"
#include "formula/dynafunctionmanager.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "support/scratchworkdir.h"

namespace gaugix {
namespace {

// Each test gets a fresh temporary directory. Files put there by Write are read back by Check,
// whose output and error text stay in out and err for the assertions.
class ProjectCheckTest : public ::testing::Test {
  protected:
    // Binary mode keeps the "\r\n" line ends of the project texts byte for byte, and the returned
    // full path is what Check takes.
    std::string Write(const char* name, const std::string& text) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int Check(const std::string& project, const std::string& feed, const std::string& record = {}) {
        // A new AppCore per call, so no loaded project, stored hub value or recorder carries over
        // from one Check to the next within a test.
        AppCore core;
        std::ostringstream outStream, errStream;
        const int code = ProjectCheck(core).Run(project, feed, outStream, errStream, record);
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    QTemporaryDir dir;
    // Members are built in declaration order, so dir already exists when scratch is built from its
    // path.
    test::ScratchWorkDir scratch{dir.path()};
    std::string out, err;
};

// Two sheets holding every state the check lists: ok, an error from a formula cut short, empty,
// disabled, a division by zero, a power beyond double range, and an output instrument. The tab
// inside "Tab\there" tests escaping.
constexpr const char* kPanel =
    "GXSHEET\r\nname \"Eins\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Summe\"\r\nsource \"#5+#3\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Tab\there\"\r\nsource \"#7\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Kaputt\"\r\nsource \"#5+\"\r\n"
    "GXSHEET\r\nname \"Zwei\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Leer\"\r\nsource \"\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Aus\"\r\ndisabled true\r\nsource \"#5+\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Teiler\"\r\nsource \"#8/0\"\r\n"
    "GXNUMERICDISP\r\ndenom \"Gross\"\r\nsource \"#8^400\"\r\n"
    "GXNUMERICOUT\r\ndenom \"Soll\"\r\nsource \"#9\"\r\n";

TEST_F(ProjectCheckTest, FeedsTheHubAndListsEveryInstrumentInSheetOrder) {
    const std::string project = Write("panel.gaux", kPanel);
    // A silent update of #3 does not recalculate; the later #5 does, with #3 already stored.
    const std::string feed =
        Write("feed.txt", "/#3F2;\r\n\n#5F1.5;\nnoise without a hash\n#7F-0.25;\n#8F10;\n");
    // Kaputt alone fails to compile, and that decides the exit code even though the whole feed
    // ran.
    EXPECT_EQ(Check(project, feed), ProjectCheck::kCompileErrors);
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line))
        got.push_back(line);
    ASSERT_EQ(got.size(), 8u) << out;
    // Summe = #5+#3 = 1.5+2 = 3.5: the silently stored #3 is used when #5 triggers the
    // recalculation.
    EXPECT_EQ(got[0], "1\tGXNUMERICDISP\tSumme\tok\t3.5");
    // The tab in the name comes out as a backslash and t, so each instrument stays one
    // tab-separated line.
    EXPECT_EQ(got[1], "1\tGXNUMERICDISP\tTab\\there\tok\t-0.25");
    // Only the prefix is fixed; after it comes the parser's message, which is only checked to be
    // non-empty.
    EXPECT_EQ(got[2].rfind("1\tGXNUMERICDISP\tKaputt\terror\t0\t", 0), 0u) << got[2];
    EXPECT_GT(got[2].size(), std::string("1\tGXNUMERICDISP\tKaputt\terror\t0\t").size());
    EXPECT_EQ(got[3], "2\tGXNUMERICDISP\tLeer\tempty\t0");
    EXPECT_EQ(got[4], "2\tGXNUMERICDISP\tAus\tdisabled\t0");
    // With #8 = 10, #8/0 is listed as nan and #8^400 = 10^400 as inf; both stay in state ok.
    EXPECT_EQ(got[5], "2\tGXNUMERICDISP\tTeiler\tok\tnan");
    EXPECT_EQ(got[6], "2\tGXNUMERICDISP\tGross\tok\tinf");
    // An output instrument has no displayed value, so its value field is "-".
    EXPECT_EQ(got[7], "2\tGXNUMERICOUT\tSoll\tok\t-");
}

// As after opening a project, the first sheet is the one shown, whatever sheet was read last.
TEST_F(ProjectCheckTest, FormulasSeeTheFirstSheetShown) {
    const std::string project =
        Write("sheets.gaux",
              "GXSHEET\r\nname \"Eins\"\r\n"
              "GXNUMERICDISP\r\ndenom \"Blatt\"\r\nsource \"#5*0+sheet(0)\"\r\n"
              "GXSHEET\r\nname \"Zwei\"\r\n"
              "GXSHEET\r\nname \"Drei\"\r\n");
    // #5*0 is 0, so the listed 1 comes from sheet(0) alone, evaluated with the first of the three
    // sheets as the shown one.
    EXPECT_EQ(Check(project, Write("feed.txt", "#5F1;\n")), ProjectCheck::kAllCompiled) << err;
    EXPECT_EQ(out, "1\tGXNUMERICDISP\tBlatt\tok\t1\n");
}

// A capture and a project give the recorders' files without a display: each recorder writes
// to the record file (the second to "-2" before the suffix), its time column from the capture's
// first column, its date line the capture's.
TEST_F(ProjectCheckTest, RecordersWriteWhileACaptureIsFed) {
    const std::string project =
        Write("rec.gaux",
              "GXSHEET\r\nname \"Eins\"\r\n"
              "GXFILEREC\r\ndenom \"A\"\r\nsource \"#5\"\r\nordinal false\r\ntimestamp true\r\n"
              "GXFILEREC\r\ndenom \"B\"\r\nsource \"#6*2\"\r\nordinal true\r\ntimestamp false\r\n");
    const std::string capture =
        Write("run.txt",
              "// Gaugix-Mitschnitt\tProjekt: rec\tBeginn: 2026-12-17T21:30:00.000Z\n"
              "0.250\t1\t#5F1;\n"
              "1.500\t1\t#6F2;\n"
              "61.000\t2\t#5F3;\n"
              "61.010\t2\t/#6F5;\n");
    const std::string record = dir.filePath("out.txt").toStdString();
    // Both recorders get only this one path; the second derives out-2.txt beside it.
    EXPECT_EQ(Check(project, capture, record), ProjectCheck::kAllCompiled) << err;
    EXPECT_TRUE(err.empty()) << err;
    auto rows = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Decimal commas from the system locale become dots, so the expected rows hold in any
            // locale.
            std::replace(line.begin(), line.end(), ',', '.');
            lines.push_back(line);
        }
        return lines;
    };
    const std::vector<std::string> a = rows(record);
    // A's date line plus one row per #5 update, at 0.250 and 61.000; the #6 lines do not touch A's
    // source.
    ASSERT_EQ(a.size(), 3u);
    // The capture's day, not today's.
    const QDate day = QDateTime::fromMSecsSinceEpoch(1797543000000).toLocalTime().date();
    EXPECT_TRUE(a[0].starts_with(
        "--- " + QLocale::system().toString(day, QLocale::ShortFormat).toStdString()))
        << a[0];
    // The time comes from the capture's first column, followed by #5.
    EXPECT_EQ(a[1], "0.25 1");
    EXPECT_EQ(a[2], "61.00 3");
    const std::vector<std::string> b = rows(dir.filePath("out-2.txt").toStdString());
    ASSERT_EQ(b.size(), 2u);
    // B numbers its rows and has no time: row 1 holds #6*2 = 4, and the silent /#6F5 adds no row.
    EXPECT_EQ(b[1], "1 4");
    // The dot in the directory name is not taken for a suffix, so -3 goes at the very end; number
    // 1 leaves the name unchanged.
    EXPECT_EQ(ProjectCheck::NumberedFile("/a.b/rec", 3), "/a.b/rec-3");
    EXPECT_EQ(ProjectCheck::NumberedFile("/a/rec.csv", 1), "/a/rec.csv");
    // A record file that cannot be written is told, and the exit code says so.
    EXPECT_EQ(Check(project, capture, dir.filePath("no/such/dir/out.txt").toStdString()),
              ProjectCheck::kUnreadable);
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    // A project without recorders records nothing, and says so.
    const std::string none = dir.filePath("none.txt").toStdString();
    // kPanel has no recorder; its Kaputt formula still makes the code kCompileErrors, and the
    // record file is never created.
    EXPECT_EQ(Check(Write("norec.gaux", kPanel), capture, none), ProjectCheck::kCompileErrors);
    EXPECT_NE(err.find("no file recorder"), std::string::npos) << err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
}

TEST_F(ProjectCheckTest, ExitCodes) {
    std::string good = kPanel;
    // Cutting the one broken block leaves a panel that compiles whole; the empty feed path is
    // accepted, unlike the missing feed file below.
    good.erase(good.find("GXNUMERICDISP\r\ndenom \"Kaputt\""),
               std::string("GXNUMERICDISP\r\ndenom \"Kaputt\"\r\nsource \"#5+\"\r\n").size());
    EXPECT_EQ(Check(Write("good.gaux", good), ""), ProjectCheck::kAllCompiled) << out;
    EXPECT_EQ(Check(dir.filePath("missing.gaux").toStdString(), ""), ProjectCheck::kUnreadable);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(Check(Write("good2.gaux", good), dir.filePath("nofeed").toStdString()),
              ProjectCheck::kUnreadable);
    // Over the block cap (unknown blocks count too): refused whole, nothing listed.
    std::string crowded = good;
    // Appended after valid blocks, so the refusal happens even though every block before them
    // would load.
    for (int i = 0; i < 10000; ++i)
        crowded += "GXLED\r\n";
    EXPECT_EQ(Check(Write("crowded.gaux", crowded), ""), ProjectCheck::kUnreadable);
    EXPECT_TRUE(out.empty());
}

// An instrument that shows, sends or both is judged by the sources its mode uses, and the exit
// code says the same as the listed state.
TEST_F(ProjectCheckTest, ModeDecidesWhichSourcesCount) {
    const std::string parserError = "Parser: Statement incomplete";
    const std::string channelError = DynaFunctionManager::kSingleChannelError;
    // One instrument per row: the key of its input, its mode, its input and output formulas, the
    // expected state and, for state error only, the expected message.
    const struct {
        const char* section;
        const char* inputKey;
        const char* mode;
        const char* input;
        const char* output;
        const char* state;
        std::string error;
    } cases[] = {
        {"GXANALOGDISP", "source", "in", "#5", "#6+", "ok", ""},
        {"GXANALOGDISP", "source", "out", "#5+", "#6", "ok", ""},
        {"GXANALOGDISP", "source", "out", "#5", "#6+", "error", channelError},
        {"GXANALOGDISP", "source", "out", "#5+", "", "empty", ""},
        {"GXANALOGDISP", "source", "inOut", "#5", "#6+", "error", channelError},
        {"GXANALOGDISP", "source", "inOut", "#5+", "#6", "error", parserError},
        {"GXANALOGDISP", "source", "inOut", "", "#6", "ok", ""},
        {"GXANALOGDISP", "source", "inOut", "", "", "empty", ""},
        {"GXBarGraph", "inSource", "out", "#5+", "#6", "ok", ""},
        {"GXBarGraph", "inSource", "in", "#5", "#6+", "ok", ""},
        {"GXBarGraph", "inSource", "in", "#5+", "#6", "error", parserError},
        {"GXBarGraph", "inSource", "out", "#5", "", "empty", ""},
        {"GXBarGraph", "inSource", "inOut", "#5", "#6+", "error", channelError},
    };
    // In the second row, mode out ignores the broken input "#5+", so the state is ok. In the
    // third, the output "#6+" in mode out fails with the single-channel message, not the parser's.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.mode + " " + c.input + " " + c.output);
        // Every pass writes the same file name; the stream truncates it, so each case loads only
        // its own instrument.
        const std::string project = Write(
            "modes.gaux", std::string("GXSHEET\r\nname \"Eins\"\r\n") + c.section +
                              "\r\ndenom \"M\"\r\n" + c.inputKey + " \"" + c.input +
                              "\"\r\noutSource \"" + c.output + "\"\r\nmode " + c.mode + "\r\n");
        const bool failing = std::string(c.state) == "error";
        EXPECT_EQ(Check(project, ""),
                  failing ? ProjectCheck::kCompileErrors : ProjectCheck::kAllCompiled);
        const std::string line = std::string("1\t") + c.section + "\tM\t" + c.state + "\t";
        EXPECT_EQ(out.rfind(line, 0), 0u) << out;
        // After the value: the error, only in state error.
        const std::string rest = out.substr(std::min(out.size(), line.size()));
        const std::size_t tab = rest.find('\t');
        // The value field ends at the next tab; after it come the error and a line end in state
        // error, and nothing otherwise.
        EXPECT_EQ(tab == std::string::npos ? "" : rest.substr(tab + 1),
                  failing ? c.error + "\n" : "")
            << out;
    }
}

// An instrument's further inputs count in its own listed verdict, as far as it uses them: a
// recorder's columns up to its channel count.
TEST_F(ProjectCheckTest, FurtherInputsCountInTheirInstrumentsVerdict) {
    // channelQty decides how many of source and source2 the recorder's verdict includes.
    const struct {
        int columns;
        const char* first;
        const char* second;
        std::string line;
    } cases[] = {
        {2, "#5", "#6+", "1\tGXFILEREC\tR\terror\t0\tParser: Statement incomplete\n"},
        {1, "#5", "#6+", "1\tGXFILEREC\tR\tok\t0\n"},
        {2, "", "#6", "1\tGXFILEREC\tR\tok\t0\n"},
        {2, "", "", "1\tGXFILEREC\tR\tempty\t0\n"},
    };
    // With two columns the broken source2 fails the recorder; with one column it goes unused, so
    // the same formulas give ok.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string project = Write(
            "rec.gaux", "GXSHEET\r\nname \"Eins\"\r\nGXFILEREC\r\ndenom \"R\"\r\nchannelQty " +
                            std::to_string(c.columns) + "\r\nsource \"" + c.first +
                            "\"\r\nsource2 \"" + c.second + "\"\r\n");
        const bool failing = c.line.find("\terror\t") != std::string::npos;
        EXPECT_EQ(Check(project, ""),
                  failing ? ProjectCheck::kCompileErrors : ProjectCheck::kAllCompiled);
        EXPECT_EQ(out, c.line);
    }
}

// A lookup table is ok when formulas can call it, else an error with its own reason, which the
// formulas calling it show too.
TEST_F(ProjectCheckTest, LookupTablesTellWhyTheyCannotBeCalled) {
    // These files go into the project's own directory, where the relative names below are looked
    // up; in falsch.txt the third X, 5, comes after 10.
    Write("gut.txt", "0 0\n10 100\n");
    Write("falsch.txt", "0 0\n10 100\n5 50\n");
    const std::string project =
        Write("tabellen.gaux",
              "GXSHEET\r\nname \"Eins\"\r\n"
              "GXLUT\r\ndenom \"Gut\"\r\nfilename \"gut.txt\"\r\n"
              "GXLUT\r\ndenom \"Falsch\"\r\nfilename \"falsch.txt\"\r\n"
              "GXLUT\r\ndenom \"Fehlt\"\r\nfilename \"fehlt.txt\"\r\n"
              "GXLUT\r\ndenom \"Aus\"\r\ndisabled true\r\nfilename \"falsch.txt\"\r\n"
              "GXLUT\r\ndenom \"\"\r\nfilename \"falsch.txt\"\r\n"
              "GXLUT\r\ndenom \"Zwei\"\r\nfilename \"gut.txt\"\r\n"
              "GXLUT\r\ndenom \"ZWEI\"\r\nfilename \"gut.txt\"\r\n"
              "GXNUMERICDISP\r\ndenom \"A\"\r\nsource \"gut(#5)\"\r\n"
              "GXNUMERICDISP\r\ndenom \"B\"\r\nsource \"falsch(#5)\"\r\n");
    EXPECT_EQ(Check(project, Write("feed.txt", "#5F5;\n")), ProjectCheck::kCompileErrors);
    // Zwei and ZWEI are both refused, so names that differ only in case clash. B calls falsch and
    // lists falsch's own reason. The empty name is only empty, and the disabled Aus is not judged.
    EXPECT_EQ(out,
              "1\tGXLUT\tGut\tok\t-\n"
              "1\tGXLUT\tFalsch\terror\t-\tZeile 3: X nicht aufsteigend\n"
              "1\tGXLUT\tFehlt\terror\t-\tFehler beim Öffnen der Datei.\n"
              "1\tGXLUT\tAus\tdisabled\t-\n"
              "1\tGXLUT\t\tempty\t-\n"
              "1\tGXLUT\tZwei\terror\t-\tDer Name ist nicht eindeutig.\n"
              "1\tGXLUT\tZWEI\terror\t-\tDer Name ist nicht eindeutig.\n"
              "1\tGXNUMERICDISP\tA\tok\t0\n"
              "1\tGXNUMERICDISP\tB\terror\t0\tZeile 3: X nicht aufsteigend\n");
    // A table that is fine on its own counts as fine.
    EXPECT_EQ(Check(Write("gut.gaux",
                          "GXSHEET\r\nname \"Eins\"\r\n"
                          "GXLUT\r\ndenom \"Gut\"\r\nfilename \"gut.txt\"\r\n"),
                    ""),
              ProjectCheck::kAllCompiled);
    EXPECT_EQ(out, "1\tGXLUT\tGut\tok\t-\n");
}

TEST(ProjectCheckFields, OneInstrumentIsAlwaysOneLine) {
    // Backslash, tab, CR and LF are escaped, while the double quote is left as it is.
    EXPECT_EQ(ProjectCheck::Escape("a\\b\tc\rd\ne\"f"), "a\\\\b\\tc\\rd\\ne\"f");
    EXPECT_EQ(ProjectCheck::Escape(""), "");
    Terminal hub;
    GXNumericDisp display(hub, nullptr);
    display.SetText("say \"hi\"\n\\");
    // For a text value, ValueText adds surrounding quotes and also escapes the inner quotes, which
    // Escape alone leaves.
    EXPECT_EQ(ProjectCheck::ValueText(display), "\"say \\\"hi\\\"\\n\\\\\"");
    display.SetValue(-std::numeric_limits<double>::infinity());
    // Infinities and NaN print as words, matching the inf and nan lines of the panel test.
    EXPECT_EQ(ProjectCheck::ValueText(display), "-inf");
    display.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ProjectCheck::ValueText(display), "nan");
}

}  // namespace
}  // namespace gaugix
