// The window-less project check: one line per instrument after loading, compiling and feeding.
// This binary does not link the main window at all: the check runs on the core and sheets alone.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "appcore/appcore.h"
#include "appcore/projectcheck.h"
#include "comm/terminal.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "support/scratchworkdir.h"

namespace gaugix {
namespace {

class ProjectCheckTest : public ::testing::Test {
  protected:
    std::string Write(const char* name, const std::string& text) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int Check(const std::string& project, const std::string& feed) {
        AppCore core;
        std::ostringstream outStream, errStream;
        const int code = ProjectCheck(core).Run(project, feed, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    QTemporaryDir dir;
    test::ScratchWorkDir scratch{dir.path()};
    std::string out, err;
};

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
    EXPECT_EQ(Check(project, feed), ProjectCheck::kCompileErrors);
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line))
        got.push_back(line);
    ASSERT_EQ(got.size(), 8u) << out;
    EXPECT_EQ(got[0], "1\tGXNUMERICDISP\tSumme\tok\t3.5");
    EXPECT_EQ(got[1], "1\tGXNUMERICDISP\tTab\\there\tok\t-0.25");
    EXPECT_EQ(got[2].rfind("1\tGXNUMERICDISP\tKaputt\terror\t0\t", 0), 0u) << got[2];
    EXPECT_GT(got[2].size(), std::string("1\tGXNUMERICDISP\tKaputt\terror\t0\t").size());
    EXPECT_EQ(got[3], "2\tGXNUMERICDISP\tLeer\tempty\t0");
    EXPECT_EQ(got[4], "2\tGXNUMERICDISP\tAus\tdisabled\t0");
    EXPECT_EQ(got[5], "2\tGXNUMERICDISP\tTeiler\tok\tnan");
    EXPECT_EQ(got[6], "2\tGXNUMERICDISP\tGross\tok\tinf");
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
    EXPECT_EQ(Check(project, Write("feed.txt", "#5F1;\n")), ProjectCheck::kAllCompiled) << err;
    EXPECT_EQ(out, "1\tGXNUMERICDISP\tBlatt\tok\t1\n");
}

TEST_F(ProjectCheckTest, ExitCodes) {
    std::string good = kPanel;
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
    for (int i = 0; i < 10000; ++i)
        crowded += "GXLED\r\n";
    EXPECT_EQ(Check(Write("crowded.gaux", crowded), ""), ProjectCheck::kUnreadable);
    EXPECT_TRUE(out.empty());
}

TEST(ProjectCheckFields, OneInstrumentIsAlwaysOneLine) {
    EXPECT_EQ(ProjectCheck::Escape("a\\b\tc\rd\ne\"f"), "a\\\\b\\tc\\rd\\ne\"f");
    EXPECT_EQ(ProjectCheck::Escape(""), "");
    Terminal hub;
    GXNumericDisp display(hub, nullptr);
    display.SetText("say \"hi\"\n\\");
    EXPECT_EQ(ProjectCheck::ValueText(display), "\"say \\\"hi\\\"\\n\\\\\"");
    display.SetValue(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(ProjectCheck::ValueText(display), "-inf");
    display.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ProjectCheck::ValueText(display), "nan");
}

}  // namespace
}  // namespace gaugix
