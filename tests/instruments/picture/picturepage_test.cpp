// The picture's property page: its rows in order, the file rows following the number of
// pictures, the size fields each view mode leaves to the user, and a file chosen beside the
// project.
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/picture/gxpicture.h"
#include "picturetesting.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

using testing::PictureFiles;

// Fixture for the picture's property page: it points the editor's project path at the temporary
// picture files and owns one picture. Tests may swap that picture for a new one.
class PicturePageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    PicturePageTest() {
        // Names given to the picture resolve against this directory, which ends in a separator.
        // The chosen-file test relies on this to reduce a full path to its bare name.
        editor.Dialogs().projectPath = [this] { return files.Project(); };
    }
    // Deletes whichever picture is current, since the view-mode test deletes and replaces it in
    // every case.
    ~PicturePageTest() override { delete picture; }

    // Dereferenced without a check, so the picture's listing must exist under its file section.
    const PropertyListing& Listing() { return *editor.Listing(GXPicture::kFileSection); }
    template <class Row>
    Row& RowAt(std::size_t i) {
        return testing::RowAt<Row>(Listing(), i);
    }
    static void Type(RowField* field, const QString& text) { testing::TypeInto(field, text); }

    // Indices into the row order checked in RowsInOrder. Index 4 is "Bildmodus", 7 "Abmaße", 9
    // "Anzahl Bilder" and 10 the first "Bilddatei". They must move whenever that order changes.
    static constexpr std::size_t kModeRow = 4;
    static constexpr std::size_t kSizeRow = 7;
    static constexpr std::size_t kCountRow = 9;
    static constexpr std::size_t kFirstFileRow = 10;

    PictureFiles files;
    // Bases are built before members, so the rig's hub and window already exist when this runs.
    GXPicture* picture = new GXPicture(hub, &window);
};

TEST_F(PicturePageTest, RowsInOrder) {
    // Ten fixed rows come first, then one file row per possible picture, then eight closing rows.
    std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Bildanzeige"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(InputCheckRow), "Eingang"},
        {typeid(ChoiceRow), "Bildmodus"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(IntRow), "Anzahl Bilder"},
    };
    for (int n = 1; n <= GXPicture::kMaxPictures; ++n)
        expected.push_back({typeid(PictureFileRow), QString("Bilddatei (=%1)").arg(n)});
    for (const ExpectedRow& row : std::vector<ExpectedRow>{
             {typeid(RealRow), "Anfangswert"},
             {typeid(LineRow), ""},
             {typeid(FontRow), "Schriftart"},
             {typeid(ColorRow), "Rahmenfarbe"},
             {typeid(IntRow), "Rahmenbreite"},
             {typeid(LineRow), ""},
             {typeid(DescriptionRow), ""},
             {typeid(LineRow), ""},
         }) {
        expected.push_back(row);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    // The list order must match the mode constants, because the view-mode test uses kFit through
    // kOriginal directly as list indices.
    QComboBox* modes = RowAt<ChoiceRow>(kModeRow).List();
    QStringList words;
    for (int i = 0; i < modes->count(); ++i)
        words << modes->itemText(i);
    EXPECT_EQ(words, QStringList(
                         {"Einpassen", "Strecken", "Feste Breite", "Feste Höhe", "Originalgröße"}));
}

// The typed count is clamped to 1 through kMaxPictures, so "0" gives 1 and "12" gives 10. The
// field is rewritten to the clamped value. All cases run on one picture in sequence, so the final
// "1" after "12" checks that rows hide again as the count shrinks.
TEST_F(PicturePageTest, FileRowsFollowTheNumberOfPictures) {
    ASSERT_TRUE(EditElement(editor, picture));
    QCoreApplication::processEvents();
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"3", 3}, {"10", 10}, {"0", 1}, {"12", 10}, {"1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(RowAt<IntRow>(kCountRow).Field(), c.typed);
        EXPECT_EQ(picture->PicCount(), c.count);
        EXPECT_EQ(RowAt<IntRow>(kCountRow).Field()->text(), QString::number(c.count));
        for (int n = 1; n <= GXPicture::kMaxPictures; ++n) {
            // Entry kFirstFileRow + n - 1 is file row n: n = 1 is entry 10, n = 10 is entry 19.
            EXPECT_EQ(Listing().Entries()[kFirstFileRow + n - 1]->isVisible(), n <= c.count)
                << "file row " << n;
        }
    }
}

// A fresh 212 x 300 picture with frame width 6 showing a 400 x 200 picture gets each mode
// picked from the list, as from its pop-up (stepping through the list would apply the modes
// in between).
TEST_F(PicturePageTest, ViewModesSizeTheInstrumentAndLockTheDerivedSizeFields) {
    const struct {
        int mode;
        QSize size;
        bool widthEditable;
        bool heightEditable;
    } cases[] = {
        {GXPicture::kFit, {212, 300}, true, true},
        {GXPicture::kStretch, {212, 300}, true, true},
        {GXPicture::kFixWidth, {212, 112}, true, false},
        {GXPicture::kFixHeight, {588, 300}, false, true},
        {GXPicture::kOriginal, {412, 212}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh picture per case keeps the size one mode produced from leaking into the next
        // case.
        delete picture;
        picture = new GXPicture(hub, &window);
        picture->show();
        picture->SetViewMode(GXPicture::kStretch);
        picture->resize(212, 300);
        picture->SetFrameWidth(6);
        // A bare name, found through files.Project().
        picture->SetPictureFile(1, "breit.png", files.Project());
        ASSERT_TRUE(EditElement(editor, picture));
        QComboBox* modes = RowAt<ChoiceRow>(kModeRow).List();
        // setCurrentIndex alone does not emit activated, because Qt emits it only on a user's
        // pick, so the test emits it itself.
        modes->setCurrentIndex(c.mode);
        emit modes->activated(c.mode);
        QCoreApplication::processEvents();
        EXPECT_EQ(picture->ViewMode(), c.mode);
        // With frame 6, the 212 x 300 instrument has a 200 x 288 inside. Fixed width gives 200 / 2
        // = 100 + 12 = 112 high. Fixed height gives 288 × 2 = 576 + 12 = 588 wide. Original size
        // gives 400 + 12 by 200 + 12.
        EXPECT_EQ(picture->size(), c.size);
        auto& size = RowAt<IntPairRow>(kSizeRow);
        EXPECT_EQ(size.Field(0)->text(), QString::number(c.size.width()));
        EXPECT_EQ(size.Field(1)->text(), QString::number(c.size.height()));
        EXPECT_EQ(size.Field(0)->isEnabled(), c.widthEditable);
        EXPECT_EQ(size.Field(1)->isEnabled(), c.heightEditable);
    }
    // In fixed width the typed width carries the height along.
    picture->SetViewMode(GXPicture::kFixWidth);
    QCoreApplication::processEvents();
    // 312 minus 12 leaves 300 inside, which is 150 high for the 2:1 picture, plus 12 gives 162.
    Type(RowAt<IntPairRow>(kSizeRow).Field(0), "312");
    EXPECT_EQ(picture->size(), QSize(312, 162));
    EXPECT_EQ(RowAt<IntPairRow>(kSizeRow).Field(1)->text(), "162");
}

// The chooser stores a file beside the project by its bare name, and the picture finds it
// there with the working directory elsewhere.
TEST_F(PicturePageTest, ChosenFileBesideTheProjectIsStoredBareAndShown) {
    // The working directory moves to an empty directory, so the bare "gruen.png" can be found only
    // through the project path.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // The dialog stub answers with the full path inside the project. The row must strip the
    // project part.
    editor.Dialogs().file = [this](QWidget*, const EditorDialogs::FileRequest&) {
        return QString::fromStdString(files.Path("gruen.png"));
    };
    // Two pictures make the second file row (entry 11) visible so it can be clicked.
    picture->SetPicCount(2);
    ASSERT_TRUE(EditElement(editor, picture));
    QCoreApplication::processEvents();
    auto& second = RowAt<PictureFileRow>(kFirstFileRow + 1);
    QTest::mouseClick(second.Button(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Restored before the checks, and before elsewhere is removed when it goes out of scope.
    QDir::setCurrent(previous);
    EXPECT_EQ(picture->PictureFile(2), "gruen.png");
    EXPECT_EQ(second.Field()->text(), "gruen.png");
    // 40 x 20 is the size PictureFiles saved gruen.png with, so the file was really loaded.
    EXPECT_EQ(picture->Picture(2).size(), QSize(40, 20));
    EXPECT_TRUE(picture->PictureFile(1).empty());
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

}  // namespace
}  // namespace gaugix
