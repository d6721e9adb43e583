// The in/out channel's property page: its rows in order.
#include <gtest/gtest.h>

#include <typeinfo>

#include "activetitlerow.h"
#include "checkrow.h"
#include "gxinout.h"
#include "instrumentcatalogue.h"
#include "numberpairrow.h"
#include "pagetesting.h"
#include "propertyeditor.h"
#include "propertylisting.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

TEST(InOutPage, RowsInOrder) {
    QWidget window;
    PropertyEditor editor{new QWidget(&window)};
    BuildInstrumentPages(editor);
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
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*editor.Listing(GXInOut::kFileSection), expected));
}

}  // namespace
}  // namespace gaugix
