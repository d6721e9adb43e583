// The in/out channel's property page: its rows in order.
#include <gtest/gtest.h>

#include <typeinfo>

#include "activetitlerow.h"
#include "checkrow.h"
#include "gxinout.h"
#include "instrumentcatalogue.h"
#include "numberpairrow.h"
#include "propertyeditor.h"
#include "propertylisting.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

TEST(InOutPage, RowsInOrder) {
    QWidget window;
    PropertyEditor editor{new QWidget(&window)};
    BuildInstrumentPages(editor);
    const struct {
        const std::type_info& kind;
        QString caption;
    } expected[] = {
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
    const std::vector<PropertyRow*>& rows = editor.Listing(GXInOut::kFileSection)->Entries();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*rows[i]).name(), expected[i].kind.name());
        EXPECT_EQ(rows[i]->Caption() ? rows[i]->Caption()->text() : "", expected[i].caption);
    }
}

}  // namespace
}  // namespace gaugix
