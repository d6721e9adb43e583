// The tone generator's property page: its rows in order, the on time only in the modes that
// use it, the height field closed to typing, and "Name zeigen" switching the height.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/beep/gxbeep.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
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

// Fixture whose beep is built on the rig's hub and window; every test reads the page through the
// editor that PageRig provides.
class BeepPageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    BeepPageTest() : PageRig(700) {}
    // The fixture owns the beep it created with new, so it deletes it here.
    ~BeepPageTest() override { delete beep; }

    // Each test reads the rows of the beep's own file section, found by GXBeep::kFileSection.
    const PropertyListing& Listing() { return *editor.Listing(GXBeep::kFileSection); }

    // Member initializers run after the PageRig base, so hub and window exist when the beep is
    // made.
    GXBeep* beep = new GXBeep(hub, &window);
};

TEST_F(BeepPageTest, RowsInOrder) {
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Signalton"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(InputRow), "Eingang"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(ChoiceRow), "Modus"},
        {typeid(RealRow), "Signaldauer (s)"},
        {typeid(IntRow), "Tonfrequenz (Hz)"},
        {typeid(CheckRow), "Beim Ausführen"},
        {typeid(CheckRow), "Tonausgabe"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // The test stops here if the order differs, so the fixed indexes used below (8, 11, 12, 14)
    // only run against a confirmed layout.
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    const std::vector<PropertyRow*>& rows = Listing().Entries();
    // Rows 11 and 12 are the two CheckRows; the text is read from the box beside the tick, not
    // from the row label.
    EXPECT_EQ(dynamic_cast<CheckRow*>(rows[11])->Box()->text(), "Ausblenden");
    EXPECT_EQ(dynamic_cast<CheckRow*>(rows[12])->Box()->text(), "Zeigen");
    auto* modes = dynamic_cast<ChoiceRow*>(rows[8]);
    ASSERT_NE(modes, nullptr);
    // The count is asserted first so that itemText never reads past the list.
    ASSERT_EQ(modes->List()->count(), 3);
    EXPECT_EQ(modes->List()->itemText(0), "Dauerton");
    EXPECT_EQ(modes->List()->itemText(1), "Intervallton");
    EXPECT_EQ(modes->List()->itemText(2), "Einzelimpuls");
    // Row 14 is the DescriptionRow.
    EXPECT_EQ(rows[14]->height(), 240);
}

// The mode is picked in its list as the user does; the page is read again on the next turn of
// the event loop.
TEST_F(BeepPageTest, OnTimeRowOnlyInTheModesThatUseIt) {
    // The page must be loaded with this beep before its rows reflect its mode and flags.
    ASSERT_TRUE(EditElement(editor, beep));
    auto* modes = dynamic_cast<ChoiceRow*>(Listing().Entry("Modus"));
    PropertyRow* onTime = Listing().Entry("Signaldauer (s)");
    ASSERT_TRUE(modes && onTime);
    // Home selects item 0 whatever the mode was; each Down moves one item, so the list order (0
    // continuous, 1 interval, 2 pulse) gives the expected modes.
    const struct {
        Qt::Key key;
        int mode;
        bool onTimeShown;
    } cases[] = {
        {Qt::Key_Home, GXBeep::kContinuous, false},
        {Qt::Key_Down, GXBeep::kInterval, true},
        {Qt::Key_Down, GXBeep::kPulse, true},
        {Qt::Key_Home, GXBeep::kContinuous, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTest::keyClick(modes->List(), c.key);
        // Without this turn of the event loop, the visibility would still show the previous mode.
        QCoreApplication::processEvents();
        EXPECT_EQ(beep->ToneMode(), c.mode);
        EXPECT_EQ(onTime->isVisible(), c.onTimeShown);
    }
}

// The width can be typed, the height not: it follows "Name zeigen", ticked on the page.
TEST_F(BeepPageTest, HeightFollowsTheNameFlagAndCannotBeTyped) {
    ASSERT_TRUE(EditElement(editor, beep));
    auto* size = dynamic_cast<IntPairRow*>(Listing().Entry("Abmaße"));
    auto* name = dynamic_cast<TextCheckRow*>(Listing().Entry("Name"));
    ASSERT_TRUE(size && name);
    EXPECT_TRUE(size->Field(0)->isEnabled());
    EXPECT_FALSE(size->Field(1)->isEnabled());
    // Each click toggles the flag, starting from a shown name: the first click gives ShowName
    // false and height 20, the second gives true and 40.
    for (int height : {20, 40}) {
        SCOPED_TRACE(height);
        QTest::mouseClick(name->Box(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(beep->ShowName(), height == 40);
        EXPECT_EQ(beep->height(), height);
        // The height field cannot be typed into, but it still shows the new height as text.
        EXPECT_EQ(size->Field(1)->text(), QString::number(height));
    }
}

}  // namespace
}  // namespace gaugix
