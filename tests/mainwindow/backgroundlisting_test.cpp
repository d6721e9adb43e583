// The listing "Blatthintergrund" in the program's window: a picture chosen from the project
// folder travels with the folder, and the size pair follows the picture mode.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <stdexcept>
#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "mainwindow/startupfixture.h"
#include "propertyeditor/editordialogs.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "ribbon/ribbonpages.h"
#include "sheets/background/sheetbackground.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

// Adds to the startup fixture the current sheet's background, the opening of its listing, and
// typed row lookup.
class BackgroundListingTest : public StartupTest {
  protected:
    SheetBackground& Background() { return FindPart<SheetList>(*window).Current().Background(); }
    // "Hintergrund" of the edit page.
    void OpenListing() {
        // The ribbon's background button opens the property editor on the sheet's listing.
        FindPart<RibbonPages>(*window).background->clicked();
        ASSERT_TRUE(FindPart<PropertyEditor>(*window).IsOpen());
    }
    // Finds the row with the given caption in the "GXSHEET" listing. If the listing or the row is
    // missing, or the row is of another type, it throws with the caption instead of returning
    // null.
    template <class Entry>
    Entry& Row(const char* caption) {
        PropertyListing* listing = FindPart<PropertyEditor>(*window).Listing("GXSHEET");
        Entry* row = listing == nullptr ? nullptr : dynamic_cast<Entry*>(listing->Entry(caption));
        if (row == nullptr) throw std::runtime_error(std::string("no row ") + caption);
        return *row;
    }
    // Writes a plain picture of the given size into the working folder. Its size is the source of
    // the derived sizes in the mode test.
    void SavePicture(const std::string& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        ASSERT_TRUE(picture.save(QString::fromStdString(Path(name))));
    }
};

TEST_F(BackgroundListingTest, PictureFromTheProjectFolderMovesWithTheFolder) {
    Start();
    ASSERT_TRUE(QDir(QString::fromStdString(Cwd())).mkdir("panels"));
    SavePicture("panels/bild.png", {80, 60});
    // The save dialog is replaced, so the project is saved as panels/a.gaux beside the picture.
    FindPart<FileHandling>(*window).chooseSaveFile = [this] {
        return QString::fromStdString(Path("panels/a.gaux"));
    };
    FindPart<FileHandling>(*window).SaveProjectFileAs();
    ASSERT_TRUE(errors.isEmpty());

    std::vector<EditorDialogs::FileRequest> requests;
    // The file dialog is replaced. It records each request and answers with the picture's full
    // path.
    FindPart<PropertyEditor>(*window).Dialogs().file =
        [&](QWidget*, const EditorDialogs::FileRequest& request) {
            requests.push_back(request);
            return QString::fromStdString(Path("panels/bild.png"));
        };
    OpenListing();
    auto& picture = Row<PictureFileRow>("Bilddatei");
    QTest::mouseClick(picture.Button(), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    // The dialog starts in the project's folder, given with a trailing slash.
    EXPECT_EQ(requests[0].directory.toStdString(), Path("panels/"));
    // Only the name relative to the project folder is stored, not the full path. That lets the
    // picture be found again after the folder moves.
    EXPECT_EQ(Background().PictureFile(), "bild.png");
    EXPECT_EQ(picture.Field()->text(), "bild.png");
    EXPECT_TRUE(Background().HasPicture());
    // Saving writes that relative name into the project file, which is opened again below.
    ASSERT_TRUE(core->SaveProject());

    // The folder goes elsewhere; the picture is found beside the project again.
    ASSERT_TRUE(QDir(QString::fromStdString(Cwd())).rename("panels", "moved"));
    ASSERT_TRUE(
        FindPart<FileHandling>(*window).OpenFile(QString::fromStdString(Path("moved/a.gaux"))));
    EXPECT_EQ(Background().PictureFile(), "bild.png");
    EXPECT_TRUE(Background().HasPicture());
}

// Gives the texts and enabled states that the width and height fields must show in one picture
// mode.
struct ModeCase {
    const char* mode;
    QString width;
    bool widthEnabled;
    QString height;
    bool heightEnabled;
};

TEST_F(BackgroundListingTest, SizePairShowsAndEnablesByModeAtEveryChange) {
    Start();
    // The picture is 800 by 600 and the requested size 400 by 1000. Each mode shows a different
    // mix of these numbers.
    SavePicture("bild.png", {800, 600});
    Background().SetRequestedWidth(400);
    Background().SetRequestedHeight(1000);
    Background().SetPictureFile(Path("bild.png"));
    OpenListing();
    QComboBox& mode = *Row<ChoiceRow>("Bildmodus").List();
    auto& size = Row<IntPairRow>("Abmaße");

    // Requested sizes are shown and editable, derived ones shown and locked.
    const ModeCase cases[] = {
        {"Originalgröße", "800", false, "600", false},
        {"Strecken", "400", true, "1000", true},
        {"Feste Höhe", "1333", false, "1000", true},
        {"Feste Breite", "400", true, "300", false},
    };
    // The list is moved one arrow key at a time, as a user would move it, so every step is a
    // change that the listing must follow.
    for (const ModeCase& c : cases) {
        const int index = mode.findText(c.mode);
        ASSERT_GE(index, 0) << c.mode;
        while (mode.currentIndex() < index)
            QTest::keyClick(&mode, Qt::Key_Down);
        while (mode.currentIndex() > index)
            QTest::keyClick(&mode, Qt::Key_Up);
        // Queued updates must reach the size row before its fields are read.
        QApplication::processEvents();
        // The mode number is the list index, so the list order must match the mode numbers.
        EXPECT_EQ(Background().PictureMode(), index) << c.mode;
        EXPECT_EQ(size.Field(0)->text(), c.width) << c.mode;
        EXPECT_EQ(size.Field(0)->isEnabled(), c.widthEnabled) << c.mode;
        EXPECT_EQ(size.Field(1)->text(), c.height) << c.mode;
        EXPECT_EQ(size.Field(1)->isEnabled(), c.heightEnabled) << c.mode;
    }

    // A new width updates the derived height as well.
    QTest::keyClick(size.Field(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(size.Field(0), "200");
    QTest::keyClick(size.Field(0), Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(size.Field(1)->text(), "150");
}

}  // namespace
}  // namespace gaugix::test
