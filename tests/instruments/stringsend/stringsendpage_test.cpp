// The string sender's property page: its rows in order.
#include <gtest/gtest.h>

#include <typeinfo>

#include "comm/terminal.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/stringsend/gxstringsend.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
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
using StringSendPage = testing::PageTest;

// Each ExpectedRow pairs a row's type, taken with typeid, with the German label the page gives it.
// Separator LineRows and the DescriptionRow carry an empty label, so only their type and place in
// the list identify them.
TEST_F(StringSendPage, RowsInOrder) {
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Zeichenausgabe"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(OutputCheckRow), "Ausgang"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Sendeanimation"},
        {typeid(FontRow), "Schriftart"},
        {typeid(ColorRow), "Hintergrundfarbe"},
        {typeid(ColorRow), "Farbe Schriftfeld"},
        {typeid(ColorRow), "Rahmenfarbe"},
        {typeid(IntRow), "Rahmenbreite"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // The listing is looked up under the instrument's file section name and dereferenced, so the
    // page must have registered it. ASSERT_NO_FATAL_FAILURE makes a fatal failure inside
    // ExpectRows end this test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*editor.Listing(GXStringSend::kFileSection), expected));
}

}  // namespace
}  // namespace gaugix
