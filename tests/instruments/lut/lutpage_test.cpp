// The lookup table's property page: its rows in order, the tinted name field, a file chosen
// beside the project stored bare, and the check button that loads the file and shows its
// status and values.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/lut/gxlut.h"
#include "instruments/lut/lutrows.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

// Drives the lookup table's property page through a PageRig editor, against a GXLUT built on the
// rig's hub and window. The fixture points both the editor's dialogs and the table at one
// temporary directory. WriteTable puts files there, so a bare name typed on the page resolves to
// them. The row constants are indices into the file section's listing and must match the order
// checked in RowsInOrder: when rows are added or moved, kNameRow, kFileRow, kGridRow and
// kInterpolateRow must move with them. The destructor closes the editor first and only then
// deletes the table it was editing.
class LutPageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    LutPageTest() {
        // The file dialog is told to open in this directory; the dialog step below checks
        // request.directory against the same string.
        editor.Dialogs().projectPath = [this] { return Project(); };
    }
    ~LutPageTest() override {
        editor.Close();
        delete table;
    }

    // The trailing slash lets callers append a bare file name directly, as in Project() +
    // "kennlinie.txt".
    std::string Project() const { return project.path().toStdString() + "/"; }
    void WriteTable(const std::string& name, const std::string& text) const {
        // Binary mode writes the text byte for byte, so "\n" line ends reach the file as written
        // on every platform.
        std::ofstream(Project() + name, std::ios::binary) << text;
    }
    // Dereferenced without a check, so the editor must already hold a listing for
    // GXLUT::kFileSection, which EditElement provides.
    const PropertyListing& Listing() { return *editor.Listing(GXLUT::kFileSection); }
    template <class Row>
    Row& RowAt(std::size_t i) {
        return testing::RowAt<Row>(Listing(), i);
    }
    static void Type(RowField* field, const QString& text) { testing::TypeInto(field, text); }

    // Counted from 0 in the order of RowsInOrder: 2 is Name, 7 Tabellendatei, 8 Tabellenwerte and
    // 10 Zwischenwerte.
    static constexpr std::size_t kNameRow = 2;
    static constexpr std::size_t kFileRow = 7;
    static constexpr std::size_t kGridRow = 8;
    static constexpr std::size_t kInterpolateRow = 10;

    QTemporaryDir project;
    // The immediately invoked lambda lets the member initializer also hand the table the same
    // project path as the dialogs. The fixture owns the table and deletes it in the destructor.
    GXLUT* table = [this] {
        auto* made = new GXLUT(hub, &window);
        made->SetProjectPath([this] { return Project(); });
        return made;
    }();
};

// ExpectRows checks each row's dynamic type and label in turn; LineRow and DescriptionRow are
// expected with an empty label.
TEST_F(LutPageTest, RowsInOrder) {
    ExpectRows(Listing(), {
                              {typeid(ActiveTitleRow), "Lookup-Tabelle"},
                              {typeid(LineRow), ""},
                              {typeid(TextCheckRow), "Name"},
                              {typeid(LineRow), ""},
                              {typeid(IntPairRow), "Position"},
                              {typeid(IntPairRow), "Abmaße"},
                              {typeid(LineRow), ""},
                              {typeid(LutFileRow), "Tabellendatei"},
                              {typeid(LutGridRow), "Tabellenwerte"},
                              {typeid(LineRow), ""},
                              {typeid(CheckRow), "Zwischenwerte"},
                              {typeid(CheckRow), "Beim Ausführen"},
                              {typeid(LineRow), ""},
                              {typeid(DescriptionRow), ""},
                              {typeid(LineRow), ""},
                          });
    // The given height, or more where the font needs more lines for the text.
    EXPECT_GE(RowAt<DescriptionRow>(13).height(), 320);
    // The name field is tinted through its palette's Base colour, which must be exactly this RGB
    // value.
    EXPECT_EQ(RowAt<TextCheckRow>(kNameRow).Field()->palette().color(QPalette::Base),
              QColor(0xFA, 0xF5, 0xA5));
}

// Each step works on the table as the steps before left it.
TEST_F(LutPageTest, CheckLoadsTheFileAndShowsStatusAndValues) {
    WriteTable("kennlinie.txt", "0 0\n10 100\n20 400\n");
    WriteTable("falsch.txt", "1 1\n1 2\n");
    // ASSERT, because every later step needs the page to be open on this table.
    ASSERT_TRUE(EditElement(editor, table));
    auto& file = RowAt<LutFileRow>(kFileRow);
    auto& grid = RowAt<LutGridRow>(kGridRow);
    EXPECT_EQ(file.StatusLabel()->text(), "");
    // status is what the table reports and shown is what the label shows; lines is the expected
    // grid row count, and lastY is the Y text in the grid's last row.
    const struct {
        const char* what;
        const char* typed;  // nullptr: chosen in the dialog
        const char* status;
        const char* shown;  // the status, and the line at fault below it
        int lines;
        const char* lastY;
    } steps[] = {
        {"nothing typed yet", "", "Keine Datei angegeben!", "Keine Datei angegeben!", 0, ""},
        {"a bare name", "kennlinie.txt", "Anforderungen erfüllt.", "Anforderungen erfüllt.", 3,
         "400"},
        {"not ascending", "falsch.txt", "Fehler: Indexwerte müssen aufsteigend sein.",
         "Fehler: Indexwerte müssen aufsteigend sein.\nZeile 2: X nicht aufsteigend", 0, ""},
        {"missing", "fehlt.txt", "Fehler beim Öffnen der Datei.", "Fehler beim Öffnen der Datei.",
         0, ""},
        {"chosen in the dialog", nullptr, "Anforderungen erfüllt.", "Anforderungen erfüllt.", 3,
         "400"},
    };
    // Stands in for the file dialog: it checks that the dialog opens in the project directory and
    // answers with a full path, which the table must then store as a bare name.
    editor.Dialogs().file = [this](QWidget*, const EditorDialogs::FileRequest& request) {
        EXPECT_EQ(request.directory.toStdString(), Project());
        return QString::fromStdString(Project() + "kennlinie.txt");
    };
    // All steps run in order on one table. After the "missing" step the grid is empty, so the
    // dialog step has to load kennlinie.txt again before it shows 3 lines.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.typed != nullptr) {
            Type(file.Field(), s.typed);
        } else {
            QTest::mouseClick(file.Button(), Qt::LeftButton);
            // Lets the events queued by the click be handled before the stored name is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(table->FileName(), "kennlinie.txt") << "stored bare";
        }
        // The check reloads whatever name the field holds, so a refused or missing file leaves the
        // grid with 0 rows.
        QTest::mouseClick(file.CheckButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(file.StatusLabel()->text(), s.shown);
        EXPECT_EQ(table->StatusText(), s.status);
        const QAbstractItemModel* model = grid.Grid()->model();
        // ASSERT, so that index lines - 1 below is never used on a model with fewer rows.
        ASSERT_EQ(model->rowCount(), s.lines);
        if (s.lines > 0) {
            // Column 1 holds Y; the last line of kennlinie.txt is "20 400", so the cell reads
            // "400".
            EXPECT_EQ(model->data(model->index(s.lines - 1, 1)).toString(), s.lastY);
            EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "X");
            EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Y");
        }
    }
    // Ticking Zwischenwerte turns interpolation on: 15 lies halfway between 10→100 and 20→400, so
    // 100 + 0.5 · 300 = 250.
    QTest::mouseClick(RowAt<CheckRow>(kInterpolateRow).Box(), Qt::LeftButton);
    EXPECT_TRUE(table->Interpolate());
    EXPECT_EQ(table->Lookup(15), 250);
}

// A name typed and not yet applied is the one checked.
TEST_F(LutPageTest, CheckAppliesATypedName) {
    WriteTable("kennlinie.txt", "0 0\n10 100\n");
    ASSERT_TRUE(EditElement(editor, table));
    auto& file = RowAt<LutFileRow>(kFileRow);
    file.Field()->setFocus();
    QTest::keyClicks(file.Field(), "kennlinie.txt");
    // A programmatic click rather than a mouse event; FileName and TableLoaded after it show that
    // the typed name was taken over and then loaded.
    file.CheckButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(table->FileName(), "kennlinie.txt");
    EXPECT_TRUE(table->TableLoaded());
}

}  // namespace
}  // namespace gaugix
