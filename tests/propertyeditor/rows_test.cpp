// The row kinds that the instrument listings built so far do not use, on a listing of a plain
// test object: choice list, file names with their dialogs, input with colour and sub-listing,
// value table, the double fields, the real pair, the input and output rows, hidden rows.
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/accessor.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorswatch.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/sublistrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "propertyeditor/rows/valuetablerow.h"

namespace gaugix {
namespace {

// The plain object that every row of the listing edits. Its start values are what the tests read
// first: choice 1 shows "eckig", the second of the three choices after the caption "Art".
struct Sample : Persistent {
    std::int32_t choice = 1;
    std::string file;
    std::string picture;
    std::string formula = "#1";
    Color color = 0x00FF00;
    std::int32_t low = 1;
    std::int32_t high = 2;
    double a = 0.5;
    double b = 0.25;
    // Two values give the value table two grid rows, and 1.5 shows as "1.5" under the C locale the
    // fixture sets.
    std::vector<double> values{1.5, 2.0};
};

// Replaces the whole text of a field and commits it. Ctrl+A selects everything so that Backspace
// empties the field, and the Return key makes the row apply the text to the object.
void TypeInto(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

class RowsTest : public ::testing::Test {
  protected:
    // Builds one listing whose entry order the tests index by: 0 choice, 1 file, 2 picture, 3
    // input with colour, 4 integer twin, 5 real pair, 6 input, 7 value table.
    RowsTest() {
        panel->resize(400, 700);
        window.resize(400, 700);
        window.show();
        // Makes number text use a dot, so the table shows "1.5" on any machine. The destructor
        // puts the system locale back so later tests are not affected.
        QLocale::setDefault(QLocale::c());
        editor.BeginListing("SAMPLE");
        editor.Add<ChoiceRow>({"Art", "rund", "eckig", "flach"}, Field(&Sample::choice));
        editor.Add<FilePickerRow>({"Datei"}, Field(&Sample::file));
        editor.Add<PictureFileRow>({"Bild"}, Field(&Sample::picture));
        // The sub-listing is built between the main rows, but its title row takes no index in the
        // main listing. That is why the colour row is entry 3.
        sub = &editor.BeginSubListing();
        editor.Add<TitleRow>({"Kurve"});
        editor.EndSubListing();
        // With no captions given, the row still shows "Eingang", as the test on entry 3 checks.
        editor.Add<InputColorSubListRow>({}, Field(&Sample::formula), Field(&Sample::color), *sub);
        editor.Add<IntTwinRow>({"Grenzen", "bis", ""}, Field(&Sample::low), Field(&Sample::high));
        // The setter for b also writes a as twice b, so a test can see the row read both fields
        // back after one write. Typing 1,5 leaves a at 3.
        editor.Add<RealPairRow>({"Faktoren", "a =", "b ="}, Field(&Sample::a),
                                Access<Sample, double>([](const Sample& s) { return s.b; },
                                                       [](Sample& s, double v) {
                                                           s.b = v;
                                                           s.a = v * 2;  // couples the pair
                                                       }));
        editor.Add<InputRow>({}, Field(&Sample::formula));
        // 200 is the table's height, checked in the value table test. The callback ignores its int
        // argument and returns the sample's values.
        editor.Add<ValueTableRow>({}, 200, ValueTableRow::Values([](const Persistent& p, int) {
                                      return dynamic_cast<const Sample&>(p).values;
                                  }));
        editor.EndListing();
        // Show reads the sample into the rows, so each row starts from the sample's current
        // values.
        listing = editor.Listing("SAMPLE");
        editor.Show(*listing, sample);
    }
    ~RowsTest() override { QLocale::setDefault(QLocale::system()); }

    // Casts entry i to the row kind the test expects. A wrong index or kind throws instead of
    // yielding a bad reference.
    template <class Entry>
    Entry& At(std::size_t i) {
        return dynamic_cast<Entry&>(*listing->Entries().at(i));
    }

    // The window owns the panel through its parent. Members are destroyed in reverse order, so the
    // editor goes before the window while the panel still exists.
    QWidget window;
    QWidget* panel = new QWidget(&window);
    PropertyEditor editor{panel};
    PropertyListing* listing = nullptr;
    PropertySubListing* sub = nullptr;
    Sample sample;
};

// Key_Down moves the choice from index 1 to 2, and the row writes the index at once, with no
// Return needed.
TEST_F(RowsTest, ChoiceListShowsAndWritesTheIndex) {
    auto& choice = At<ChoiceRow>(0);
    EXPECT_EQ(choice.List()->count(), 3);
    EXPECT_EQ(choice.List()->currentText(), "eckig");
    QTest::keyClick(choice.List(), Qt::Key_Down);
    EXPECT_EQ(sample.choice, 2);
}

// A file chosen inside the project directory is stored by its bare name, "log.txt", while one
// elsewhere keeps its full path. An empty answer counts as a cancel: the picture name stays as it
// was, although the dialog was still asked.
TEST_F(RowsTest, FileRowsStoreNamesInTheProjectDirectoryBare) {
    std::vector<EditorDialogs::FileRequest> requests;
    QString answer = "/data/projekt/log.txt";
    editor.Dialogs().projectPath = [] { return std::string("/data/projekt/"); };
    editor.Dialogs().file = [&](QWidget*, const EditorDialogs::FileRequest& request) {
        requests.push_back(request);
        return answer;
    };
    auto& file = At<FilePickerRow>(1);
    QTest::mouseClick(file.Button(), Qt::LeftButton);
    EXPECT_EQ(sample.file, "log.txt");
    EXPECT_EQ(file.Field()->text(), "log.txt");

    answer = "/anderswo/bild.png";
    QTest::mouseClick(At<PictureFileRow>(2).Button(), Qt::LeftButton);
    EXPECT_EQ(sample.picture, "/anderswo/bild.png");
    answer.clear();  // cancelled
    QTest::mouseClick(At<PictureFileRow>(2).Button(), Qt::LeftButton);
    EXPECT_EQ(sample.picture, "/anderswo/bild.png");

    // There are three requests: the save dialog for the file row, then two open dialogs with an
    // image filter for the picture row, the cancelled one included.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].mode, EditorDialogs::FileMode::Save);
    EXPECT_EQ(requests[0].title, "Dateiname");
    EXPECT_EQ(requests[0].directory, "/data/projekt/");
    EXPECT_EQ(requests[1].mode, EditorDialogs::FileMode::Open);
    EXPECT_EQ(requests[1].title, "Bilddatei auswählen");
    EXPECT_TRUE(requests[1].filter.startsWith("Bildformate"));
    EXPECT_TRUE(requests[1].filter.contains("*.jpeg"));

    // A name typed by hand is written without any dialog.
    TypeInto(file.Field(), "von_hand.csv");
    EXPECT_EQ(sample.file, "von_hand.csv");
}

TEST_F(RowsTest, InputWithColourAndSubListing) {
    auto& row = At<InputColorSubListRow>(3);
    EXPECT_EQ(row.Caption()->text(), "Eingang");
    EXPECT_EQ(row.Swatch()->Shown(), QColor(0, 0xFF, 0));
    TypeInto(row.Field(), "#2*3");
    EXPECT_EQ(sample.formula, "#2*3");
    editor.Dialogs().color = [](QWidget*, const QColor&) { return QColor(0x12, 0x34, 0x56); };
    QTest::mouseClick(row.Swatch(), Qt::LeftButton);
    // The dialog's red 0x12 lands in the low byte and its blue 0x56 in the high byte of the stored
    // value.
    EXPECT_EQ(sample.color, 0x563412u);
    // The button opens the sub-listing and records this row as its opener.
    QTest::mouseClick(row.Button(), Qt::LeftButton);
    EXPECT_EQ(editor.CurrentSubListing(), sub);
    EXPECT_EQ(sub->Opener(), &row);
}

TEST_F(RowsTest, DoubleFieldsApplySeparatelyAndTheRealPairReadsBoth) {
    auto& limits = At<IntTwinRow>(4);
    // Each field of the twin applies on its own. "40" writes high, while "x" is rejected and
    // leaves low at 1 without undoing the write to high.
    TypeInto(limits.Field(1), "40");
    TypeInto(limits.Field(0), "x");
    EXPECT_EQ(sample.low, 1);
    EXPECT_EQ(sample.high, 40);

    auto& factors = At<RealPairRow>(5);
    // The field takes a comma as the decimal separator even under the C locale.
    TypeInto(factors.Field(1), "1,5");
    EXPECT_EQ(sample.b, 1.5);
    EXPECT_EQ(factors.Field(0)->text(), "3");  // read back after the coupled write
}

TEST_F(RowsTest, InputRowIsCaptionedAndWritesTheFormula) {
    auto& input = At<InputRow>(6);
    // Same default caption as the colour row; both rows edit the same formula field.
    EXPECT_EQ(input.Caption()->text(), "Eingang");
    TypeInto(input.Field(), "#7");
    EXPECT_EQ(sample.formula, "#7");
}

TEST_F(RowsTest, ValueTableListsIndexAndValue) {
    auto& table = At<ValueTableRow>(7);
    EXPECT_EQ(table.Caption()->text(), "Wertetabelle");
    QTableWidget* grid = table.Grid();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Index");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Wert");
    ASSERT_EQ(grid->rowCount(), 2);
    // The index column counts from 0, so the second grid row shows "1".
    EXPECT_EQ(grid->item(1, 0)->text(), "1");
    EXPECT_EQ(grid->item(0, 1)->text(), "1.5");
    // The table sits 40 pixels below the input row, the height of one ordinary row.
    EXPECT_EQ(table.y(), listing->Entries()[6]->y() + 40);
    EXPECT_EQ(table.height(), 200);
}

TEST_F(RowsTest, HiddenRowsTakeNoSpace) {
    // Rows move only when Layout runs after hide or show. With entry 1 hidden, entry 2 moves up to
    // 40; shown again, it returns to 80, below two 40-pixel rows.
    listing->Entries()[1]->hide();
    listing->Layout();
    EXPECT_EQ(listing->Entries()[2]->y(), 40);
    listing->Entries()[1]->show();
    listing->Layout();
    EXPECT_EQ(listing->Entries()[2]->y(), 80);
}

// A row with a rule follows the object: choosing "flach" hides the file row on the next
// reading of the page, and the rows below move up; choosing again brings it back.
TEST_F(RowsTest, RowsWithARuleFollowTheObject) {
    // The rule shows the file row only while choice is not 2.
    listing->Entries()[1]->SetShownWhen(
        [](const Persistent& object) { return dynamic_cast<const Sample&>(object).choice != 2; });
    auto& choice = At<ChoiceRow>(0);
    QTest::keyClick(choice.List(), Qt::Key_Down);
    // The rule is applied on a later event, so events must run before the row hides and the rows
    // below it move.
    QCoreApplication::processEvents();
    EXPECT_TRUE(listing->Entries()[1]->isHidden());
    EXPECT_EQ(listing->Entries()[2]->y(), 40);
    QTest::keyClick(choice.List(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_FALSE(listing->Entries()[1]->isHidden());
    EXPECT_EQ(listing->Entries()[2]->y(), 80);
}

}  // namespace
}  // namespace gaugix
