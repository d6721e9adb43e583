// The clocked output's property page: its rows in order, the decimals only while the value is
// shown, following the box ticked on the page itself.
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

#include "activetitlerow.h"
#include "checkrow.h"
#include "gxclock.h"
#include "instrumentcatalogue.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "propertylisting.h"
#include "terminal.h"
#include "textcheckrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

TEST(ClockPage, RowsInOrderWithTheDecimalsWhileTheValueIsShown) {
    Terminal hub;
    QWidget window;
    window.resize(1200, 900);
    auto* panel = new QWidget(&window);
    panel->setGeometry(800, 0, 400, 900);
    window.show();
    PropertyEditor editor(panel);
    BuildInstrumentPages(editor);
    const struct {
        const std::type_info& kind;
        QString caption;
    } expected[] = {
        {typeid(ActiveTitleRow), "Getaktete Ausgabe"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(OutputCheckRow), "Ausgang"},
        {typeid(InputCheckRow), "Wert"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(RealRow), "Takt in Sekunden"},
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
    PropertyListing& page = *editor.Listing(GXClock::kFileSection);
    const std::vector<PropertyRow*>& rows = page.Entries();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*rows[i]).name(), expected[i].kind.name());
        EXPECT_EQ(rows[i]->Caption() ? rows[i]->Caption()->text() : "", expected[i].caption);
    }

    auto* clock = new GXClock(hub, &window);
    ASSERT_TRUE(editor.ShowFor(clock));
    auto* showValue = dynamic_cast<CheckRow*>(page.Entry("Ausgabewert"));
    ASSERT_NE(showValue, nullptr);
    for (bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        QTest::mouseClick(showValue->Box(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(clock->ShowValue(), shown);
        EXPECT_EQ(!page.Entry("Nachkommastellen")->isHidden(), shown);
        EXPECT_EQ(!page.Entry("Feste Kommastellen")->isHidden(), shown);
    }
    editor.Close();
    delete clock;
}

}  // namespace
}  // namespace gaugix
