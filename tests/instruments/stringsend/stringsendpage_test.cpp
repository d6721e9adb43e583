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
#include "propertyeditor.h"
#include "terminal.h"
#include "textcheckrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

TEST(StringSendPage, RowsInOrder) {
    QWidget window;
    PropertyEditor editor{new QWidget(&window)};
    BuildInstrumentPages(editor);
    const struct {
        const std::type_info& kind;
        QString caption;
    } expected[] = {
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
    const std::vector<PropertyRow*>& rows = editor.Listing(GXStringSend::kFileSection)->Entries();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*rows[i]).name(), expected[i].kind.name());
        EXPECT_EQ(rows[i]->Caption() ? rows[i]->Caption()->text() : "", expected[i].caption);
    }
}

}  // namespace
}  // namespace gaugix
