// The in/out channel's property page: its rows in order.
#include <gtest/gtest.h>

#include <typeinfo>

#include "instruments/inout/gxinout.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;
using InOutPage = testing::PageTest;

// Checks the in/out channel's page row by row: each expected entry pairs the row's dynamic type,
// compared through typeid, with the label the row shows, and divider lines carry an empty label.
TEST_F(InOutPage, RowsInOrder) {
    // The order in this list is the page's order, so a property added to the page needs its row
    // inserted at the same place here; LineRow entries with empty labels separate the groups.
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Eingabe/Ausgabe"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(InputRow), "Eingang"},
        {typeid(OutputRow), "Ausgang"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Beim Ausführen"},
        {typeid(CheckRow), "Sendeanimation"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // The listing is looked up by GXInOut's file section name; ASSERT_NO_FATAL_FAILURE ends the
    // test if ExpectRows hit a fatal assertion inside.
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*editor.Listing(GXInOut::kFileSection), expected));
}

}  // namespace
}  // namespace gaugix
