// The bargraph's property page: its rows in order, and the input and output rows following
// the mode chosen on the page.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/bargraph/gxbargraph.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

class BargraphPageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    // The rig is handed 700 unchanged; what it does with that number is up to PageRig.
    BargraphPageTest() : PageRig(700) {}
    // The fixture owns the bargraph and deletes it in its own destructor body, which runs before
    // the rig base, and so the hub and window, is torn down.
    ~BargraphPageTest() override { delete graph; }

    // The listing is dereferenced without a check, so the editor must already hold one for the
    // bargraph's file section.
    const PropertyListing& Listing() { return *editor.Listing(GXBargraph::kFileSection); }

    // Base classes are built before members, so the hub and window that PageRig provides already
    // exist when this initializer runs.
    GXBargraph* graph = new GXBargraph(hub, &window);
};

TEST_F(BargraphPageTest, RowsInOrder) {
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Balkenanzeige"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(InputCheckRow), "Eingang"},
        {typeid(OutputRow), "Ausgang"},
        {typeid(TextCheckRow), "Einheit"},
        {typeid(ChoiceRow), "Modus"},
        {typeid(ChoiceRow), "Ausrichtung"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Skalenbeschriftung"},
        {typeid(RealPairRow), "Skalenbereich"},
        {typeid(IntRow), "Anzahl Stufen"},
        {typeid(IntRow), "Stufenabstand"},
        {typeid(IntPairRow), "Randabstand"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Sendeanimation"},
        {typeid(CheckRow), "Leuchteffekt"},
        {typeid(CheckRow), "Leuchteffekt"},
        {typeid(ColorRow), "Leuchtfarbe"},
        {typeid(ColorRow), "Schattenfarbe"},
        {typeid(ColorRow), "Balkenhintergrund"},
        {typeid(ColorRow), "Hintergrundfarbe"},
        {typeid(ColorRow), "Rahmenfarbe"},
        {typeid(IntRow), "Rahmenbreite"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // This check is fatal so that the fixed indices read below are known to exist; a row count
    // that differs stops the test here.
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    const std::vector<PropertyRow*>& rows = Listing().Entries();
    // Indices 19 and 20 are the two rows both titled Leuchteffekt. Only the text of their check
    // boxes tells the lit-effect row from the dark one.
    const auto* lit = dynamic_cast<CheckRow*>(rows[19]);
    const auto* dark = dynamic_cast<CheckRow*>(rows[20]);
    ASSERT_TRUE(lit && dark);
    EXPECT_EQ(lit->Box()->text(), "Leuchtfarbe");
    EXPECT_EQ(dark->Box()->text(), "Schattenfarbe");
}

// The mode is picked in its list as the user does (keyboard on the closed list); the page is
// read again on the next turn of the event loop.
TEST_F(BargraphPageTest, InputRowsInModesThatShowOutputRowInModesThatSend) {
    // The page is filled for this bargraph before any of its rows is looked up.
    ASSERT_TRUE(EditElement(editor, graph));
    auto* modes = dynamic_cast<ChoiceRow*>(Listing().Entry("Modus"));
    // Indices 3 and 4 are the Eingang and Ausgang rows, in the order that RowsInOrder checks.
    PropertyRow* input = Listing().Entries()[3];
    PropertyRow* output = Listing().Entries()[4];
    ASSERT_NE(modes, nullptr);
    const struct {
        Qt::Key key;
        int mode;
        bool input;
        bool output;
    } cases[] = {
        {Qt::Key_Home, kModeIn, true, false},
        {Qt::Key_Down, kModeOut, false, true},
        {Qt::Key_Down, kModeInOut, true, true},
    };
    // The cases run in sequence and each key moves on from the previous choice: Home goes to the
    // first mode, and each Down to the next one. Reordering the cases changes which mode gets
    // picked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTest::keyClick(modes->List(), c.key);
        // This lets the page's update run before the visibility of the rows is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(graph->BarMode(), c.mode);
        EXPECT_EQ(input->isVisible(), c.input);
        EXPECT_EQ(output->isVisible(), c.output);
    }
}

}  // namespace
}  // namespace gaugix
