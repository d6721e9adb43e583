// The switch bar's property page: its rows, and the caption rows following the number of
// switches typed on the page.
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/switchbar/gxswitch.h"
#include "instruments/switchbar/switchkey.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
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

// PageRig supplies the editor, hub and window. As a base class it is constructed before the bar
// member initializer that uses them.
class SwitchPageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    SwitchPageTest() : PageRig(700) {}
    // The destructor body runs before PageRig's destructor, so the bar is deleted while its window
    // still exists.
    ~SwitchPageTest() override { delete bar; }

    // The listing is looked up anew on each call, by the bar's file section name.
    const PropertyListing& Listing() { return *editor.Listing(GXSwitch::kFileSection); }

    GXSwitch* bar = new GXSwitch(hub, &window);
};

TEST_F(SwitchPageTest, RowsInOrder) {
    std::vector<ExpectedRow> expected = {
        {&typeid(ActiveTitleRow), "Schalterleiste"},
        {&typeid(LineRow), ""},
        {&typeid(TextCheckRow), "Name"},
        {&typeid(OutputCheckRow), "Ausgang"},
        {&typeid(ChoiceRow), "Ausrichtung"},
        {&typeid(ChoiceRow), "Modus"},
        {&typeid(LineRow), ""},
        {&typeid(IntPairRow), "Position"},
        {&typeid(IntPairRow), "Abmaße"},
        {&typeid(LineRow), ""},
        {&typeid(IntRow), "Schaltflächen"},
    };
    // The page carries one caption row for each possible switch, labelled "Beschriftung (=0)" to
    // "(=9)". They sit between the count row and the tail, whether shown or not.
    for (int i = 0; i < GXSwitch::kMaxSwitches; ++i)
        expected.push_back({&typeid(TextRow), QStringLiteral("Beschriftung (=%1)").arg(i)});
    const std::vector<ExpectedRow> tail = {
        {&typeid(LineRow), ""},
        {&typeid(CheckRow), "Sendeanimation"},
        {&typeid(FontRow), "Schriftart"},
        {&typeid(ColorRow), "Hintergrundfarbe"},
        {&typeid(ColorRow), "Rahmenfarbe"},
        {&typeid(IntRow), "Rahmenbreite"},
        {&typeid(LineRow), ""},
        {&typeid(DescriptionRow), ""},
        {&typeid(LineRow), ""},
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    // The cast is not checked. This is sound only because the ExpectRows assertion above already
    // stopped the test if "Modus" were not a ChoiceRow.
    const QComboBox* modes = dynamic_cast<ChoiceRow*>(Listing().Entry("Modus"))->List();
    ASSERT_EQ(modes->count(), 3);
    EXPECT_EQ(modes->itemText(0), "XOR - Radioleiste");
}

// The number typed is held to 1..10, and as many caption rows as switches are shown, each
// editing its own switch.
TEST_F(SwitchPageTest, CaptionRowsFollowTheNumberOfSwitches) {
    // The bar must be open in the editor for the typed values to reach it.
    ASSERT_TRUE(EditElement(editor, bar));
    RowField* count = dynamic_cast<IntRow*>(Listing().Entry("Schaltflächen"))->Field();
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"5", 5}, {"0", 1}, {"11", 10}, {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        count->setText(c.typed);
        QTest::keyClick(count, Qt::Key_Return);
        // Return commits the value. Processing events lets any queued update of the rows and the
        // bar happen before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->SwitchCount(), c.count);
        EXPECT_EQ(count->text().toInt(), c.count);
        // A caption row is visible only below the count; after the last case only rows 0 and 1 are
        // left.
        for (int i = 0; i < GXSwitch::kMaxSwitches; ++i) {
            EXPECT_EQ(Listing().Entry(QStringLiteral("Beschriftung (=%1)").arg(i))->isVisible(),
                      i < c.count)
                << i;
        }
    }
    RowField* second =
        dynamic_cast<TextRow*>(Listing().Entry(QStringLiteral("Beschriftung (=1)")))->Field();
    // Row 1 shows switch 1's default caption. Committing a new text with Return writes it to that
    // switch's key.
    EXPECT_EQ(second->text(), "Ein");
    second->setText("Halb");
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(bar->SwitchAt(1).Caption(), "Halb");
}

}  // namespace
}  // namespace gaugix
