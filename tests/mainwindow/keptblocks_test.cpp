// Blocks of kinds this version does not know (a newer version's) are
// kept where they stood and saved again, so that opening and saving a project never loses
// instruments. A project the program fully understands is not touched by this.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "appcore/appcore.h"
#include "editmode/editmode.h"
#include "instruments/framework/gxelement.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "project/projectfile.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "support/findpart.h"

namespace gaugix {

using testing::FindPart;
namespace {

// Two sheets with instruments and a UDP port, as the program writes it (canonical: loaded
// and saved once by the program itself).
constexpr const char* kSeed =
    "GXUDPPORT\r\n"
    "GXSHEET\r\nname \"Eins\"\r\n"
    "GXNUMERICDISP\r\ndenom \"A\"\r\nsource \"#5\"\r\n"
    "GXNUMERICDISP\r\ndenom \"B\"\r\nsource \"#6\"\r\n"
    "GXSHEET\r\nname \"Zwei\"\r\n"
    "GXNUMERICOUT\r\ndenom \"C\"\r\nsource \"#9\"\r\n";

constexpr const char* kLed =
    "GXOLDLAMP\r\ndenom \"Lampe\"\r\nposition x=10 y=20\r\nsource \"#3\"\r\n";
// An instrument kind of a newer version, with the keys every instrument has.
constexpr const char* kDial = "GXROUNDDIAL\r\ndenom \"Regler\"\r\nsource \"#1\"\r\n";
constexpr const char* kFuture = "GXFUTUREKIND\r\nsomething new 1\r\n";

class KeptBlocksTest : public ::testing::Test {
  protected:
    KeptBlocksTest() {
        FindPart<FileHandling>(window).showError = [this](const QString& text) { errors << text; };
        canonical = SaveOf(kSeed);
    }

    std::string Path(const char* name) const {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }
    bool Open(const std::string& text) {
        std::ofstream(Path("in.gaux"), std::ios::binary) << text;
        return FindPart<FileHandling>(window).OpenFile(QString::fromStdString(Path("in.gaux")));
    }
    std::string Saved() {
        core.Project().SetProjectFileName(Path("out.gaux"));
        EXPECT_TRUE(core.SaveProject());
        std::ifstream in(Path("out.gaux"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string SaveOf(const std::string& text) {
        EXPECT_TRUE(Open(text));
        return Saved();
    }
    // `text` with `block` inserted before the header of the block in which `marker` stands
    // (at the end when `marker` is empty).
    static std::string Insert(std::string text, const std::string& marker,
                              const std::string& block) {
        if (marker.empty()) return text + block;
        const std::size_t found = text.find(marker);
        EXPECT_NE(found, std::string::npos) << marker;
        const std::size_t header = text.rfind("\r\nG", found);
        return text.insert(header == std::string::npos ? 0 : header + 2, block);
    }
    GXElement* Named(int sheet, const std::string& name) {
        for (GXElement* element : FindPart<SheetList>(window).At(sheet).Elements().Elements()) {
            if (element->Denom == name) return element;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    AppCore core;
    MainForm window{core};  // never shown
    QStringList errors;
    std::string canonical;
};

// A file the program wrote opens and saves again byte for byte: the bundled demo and the seed
// above, each once written by the program.
TEST_F(KeptBlocksTest, AFileTheProgramWroteSavesByteIdentical) {
    std::ifstream in(GAUGIX_SOURCE_DIR "/examples/demo.gaux", std::ios::binary);
    std::ostringstream demo;
    demo << in.rdbuf();
    ASSERT_FALSE(demo.str().empty());
    const std::string written = SaveOf(demo.str());
    EXPECT_EQ(SaveOf(written), written);
    EXPECT_EQ(SaveOf(canonical), canonical);
}

TEST_F(KeptBlocksTest, UnknownBlocksAreSavedWhereTheyStood) {
    ASSERT_NE(canonical.find("GXUDPPORT"), std::string::npos);
    // After a sheet's own block, between instruments, two in a row, and at the end.
    std::string text = Insert(canonical, "denom \"A\"", kLed);
    text = Insert(text, "denom \"B\"", kDial);
    text = Insert(text, "name \"Zwei\"", kFuture);
    text = Insert(text, "GXNUMERICOUT", std::string(kLed) + kFuture);
    text = Insert(text, "", kDial);
    ASSERT_TRUE(Open(text));
    EXPECT_EQ(Saved(), text);
    EXPECT_TRUE(errors.isEmpty());

    // Blank lines and LF line ends are read like the written form.
    std::string loose = Insert(canonical, "denom \"B\"",
                               "GXOLDLAMP\n\ndenom \"Lampe\"\n  \nposition x=10 y=20   \n");
    ASSERT_TRUE(Open(loose));
    EXPECT_EQ(Saved(), Insert(canonical, "denom \"B\"",
                              "GXOLDLAMP\r\ndenom \"Lampe\"\r\nposition x=10 y=20\r\n"));
}

TEST_F(KeptBlocksTest, BlocksBeforeTheFirstSheetFollowThePortBlocks) {
    // Between the general settings and the port, and before the general settings.
    const std::string general = canonical.substr(0, canonical.find("GXUDPPORT"));
    const std::string rest = canonical.substr(general.size());
    ASSERT_TRUE(Open(std::string(kFuture) + general + kLed + rest));
    EXPECT_EQ(Saved(), Insert(canonical, "GXSHEET", std::string(kFuture) + kLed));

    // "Neu" forgets them.
    FindPart<FileHandling>(window).NewProject();
    EXPECT_EQ(Saved().find("GXOLDLAMP"), std::string::npos);
}

TEST_F(KeptBlocksTest, DeletingAnInstrumentOrASheetAndPastingKeepTheRuleSimple) {
    std::string text = Insert(canonical, "denom \"A\"", kLed);
    text = Insert(text, "denom \"B\"", kDial);           // follows A
    text = Insert(text, "name \"Zwei\"", kFuture);       // follows B
    text = Insert(text, "", std::string(kLed) + kDial);  // on sheet two
    ASSERT_TRUE(Open(text));

    // The slider that followed A now follows the instrument before A: the sheet's own block
    // and the LED kept after it.
    Sheet& first = FindPart<SheetList>(window).At(0);
    first.DeleteElement(Named(0, "A"));
    std::string expected = Insert(canonical, "denom \"A\"", kLed);
    expected = Insert(expected, "denom \"A\"", kDial);
    const std::size_t a = expected.rfind("\r\nGX", expected.find("denom \"A\"")) + 2;
    expected.erase(a, expected.find("\r\nGX", a) + 2 - a);
    expected = Insert(expected, "name \"Zwei\"", kFuture);
    EXPECT_EQ(Saved(), expected + kLed + kDial);

    // A copy of B does not take the block kept after B along.
    FindPart<EditMode>(window).Copy(*Named(0, "B"));
    ASSERT_NE(FindPart<EditMode>(window).Paste(), nullptr);
    const std::string withCopy = Saved();
    EXPECT_EQ(withCopy.find("GXFUTUREKIND"), withCopy.rfind("GXFUTUREKIND"));

    // Deleting the second sheet deletes what was kept on it.
    FindPart<SheetList>(window).Strip().DeleteTab(1);
    const std::string oneSheet = Saved();
    EXPECT_EQ(oneSheet.find("GXOLDLAMP"), oneSheet.rfind("GXOLDLAMP"));
    EXPECT_EQ(oneSheet.find("GXROUNDDIAL"), oneSheet.rfind("GXROUNDDIAL"));
}

TEST_F(KeptBlocksTest, AFileOverTheBlockCapIsRefusedWithTheFileError) {
    std::string text = canonical;
    for (int i = 0; i < 10000; ++i)
        text += kLed;
    EXPECT_FALSE(Open(text));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Fehler beim Öffnen der Datei.");
    EXPECT_EQ(FindPart<SheetList>(window).Count(), 1);
    EXPECT_TRUE(FindPart<SheetList>(window).At(0).Elements().Elements().empty());

    // "Speichern" must not write the empty workspace over the refused project.
    int asked = 0;
    FindPart<FileHandling>(window).chooseSaveFile = [&asked] {
        ++asked;
        return QString();
    };
    FindPart<FileHandling>(window).SaveProjectFile();
    EXPECT_EQ(asked, 1);
    std::ifstream in(Path("in.gaux"), std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), text);
}

}  // namespace
}  // namespace gaugix
