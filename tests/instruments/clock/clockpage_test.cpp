// The clocked output's property page: its rows in order, the decimals only while the value is
// shown, following the box ticked on the page itself.
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

#include "comm/terminal.h"
#include "instruments/clock/gxclock.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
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
using ClockPage = testing::PageTest;

TEST_F(ClockPage, RowsInOrderWithTheDecimalsWhileTheValueIsShown) {
    // Nineteen rows, title first and a line row last; the two decimal rows follow "Ausgabewert".
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Getaktete Ausgabe"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(OutputCheckRow), "Ausgang"},
        {typeid(InputCheckRow), "Wert"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(RealRow), "Takt (s)"},
        {typeid(CheckRow), "Ausgabewert"},
        {typeid(IntRow), "Nachkommastellen"},
        {typeid(CheckRow), "Feste Kommastellen"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Beim Ausführen"},
        {typeid(CheckRow), "Sendeanimation"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // The page is looked up by the clock's file section name, and the same listing is reused for
    // each element edited.
    PropertyListing& page = *editor.Listing(GXClock::kFileSection);
    ASSERT_NO_FATAL_FAILURE(ExpectRows(page, expected));

    // The clock is parented to the window, but it is deleted by hand after the editor closes, so
    // the page is no longer editing it when it goes.
    auto* clock = new GXClock(hub, &window);
    ASSERT_TRUE(EditElement(editor, clock));
    auto* showValue = dynamic_cast<CheckRow*>(page.Entry("Ausgabewert"));
    ASSERT_NE(showValue, nullptr);
    // The box starts unticked, so the clicks tick, untick and tick again, and the value is
    // expected shown, hidden, shown.
    for (bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        QTest::mouseClick(showValue->Box(), Qt::LeftButton);
        // Lets the page react to the toggled box before its rows and the clock are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(clock->ShowValue(), shown);
        // Both decimal rows are shown exactly while the value is shown.
        EXPECT_EQ(!page.Entry("Nachkommastellen")->isHidden(), shown);
        EXPECT_EQ(!page.Entry("Feste Kommastellen")->isHidden(), shown);
    }
    editor.Close();
    delete clock;
}

}  // namespace
}  // namespace gaugix
