// The string sender's property page: its rows in order.
#include <gtest/gtest.h>

#include <typeinfo>

#include "activetitlerow.h"
#include "checkrow.h"
#include "colorrow.h"
#include "fontrow.h"
#include "gxstringsend.h"
#include "instrumentcatalogue.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "pagetesting.h"
#include "propertyeditor.h"
#include "terminal.h"
#include "textcheckrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

TEST(StringSendPage, RowsInOrder) {
    QWidget window;
    PropertyEditor editor{new QWidget(&window)};
    BuildInstrumentPages(editor);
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
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*editor.Listing(GXStringSend::kFileSection), expected));
}

}  // namespace
}  // namespace gaugix
