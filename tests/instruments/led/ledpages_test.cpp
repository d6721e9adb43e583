// The property pages of the three lamp instruments: their rows in order, and the LED's
// colour rows following its number of colours.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/led/gxblinkled.h"
#include "instruments/led/gxled.h"
#include "instruments/led/gxmultiled.h"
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

// The fixture joins the test framework to the page rig, whose editor, hub and window the tests
// use; Listing dereferences the editor's listing for a section directly, so each test expects the
// section to have a page.
class LedPagesTest : public ::testing::Test, protected testing::PageRig {
  protected:
    LedPagesTest() : PageRig(700) {}

    const PropertyListing& Listing(const char* section) { return *editor.Listing(section); }
};

// Title, name and input (and the rows `head` below them), placement, the kind's own rows,
// look, description.
std::vector<ExpectedRow> Framed(const QString& title, const std::vector<ExpectedRow>& head,
                                const std::vector<ExpectedRow>& own,
                                const std::vector<ExpectedRow>& look) {
    // The rows start with the title, a separator line, the name and the input. For the plain LED
    // with no head rows, its twelve colour rows and three look rows, the list comes to 4 + 0 + 4 +
    // 12 + 1 + 3 + 3 = 27 rows.
    std::vector<ExpectedRow> rows = {
        {&typeid(ActiveTitleRow), title},
        {&typeid(LineRow), ""},
        {&typeid(TextCheckRow), "Name"},
        {&typeid(InputCheckRow), "Eingang"},
    };
    // Head rows sit between the input and the separator before placement; of the three kinds, only
    // the LED bar passes any.
    rows.insert(rows.end(), head.begin(), head.end());
    rows.insert(rows.end(), {{&typeid(LineRow), ""},
                             {&typeid(IntPairRow), "Position"},
                             {&typeid(IntPairRow), "Abmaße"},
                             {&typeid(LineRow), ""}});
    // The kind's own rows are framed by separator lines on both sides, so they stay apart from
    // placement and look.
    rows.insert(rows.end(), own.begin(), own.end());
    rows.push_back({&typeid(LineRow), ""});
    // Look rows come last before the description, which is enclosed by two more separator lines.
    rows.insert(rows.end(), look.begin(), look.end());
    rows.insert(rows.end(),
                {{&typeid(LineRow), ""}, {&typeid(DescriptionRow), ""}, {&typeid(LineRow), ""}});
    return rows;
}

// The rows are compared in order against each kind's file section listing, which catches a
// missing, extra or moved row as well as a wrong row type.
TEST_F(LedPagesTest, RowsInOrder) {
    std::vector<ExpectedRow> ledColours = {
        {&typeid(IntRow), "Anzahl Farben"},
        {&typeid(ColorRow), "Nachtfarbe (=0)"},
    };
    // The LED's page always lists ten lit colours, one to ten, however many are in use; the next
    // test checks that the colours beyond the count are hidden rather than left out.
    for (int n = 1; n <= 10; ++n)
        ledColours.push_back({&typeid(ColorRow), QString("Leuchtfarbe (=%1)").arg(n)});
    // The LED and the blink LED share this look; the LED bar's look adds a background colour row
    // after the font.
    const std::vector<ExpectedRow> lampLook = {
        {&typeid(FontRow), "Schriftart"},
        {&typeid(ColorRow), "Rahmenfarbe"},
        {&typeid(IntRow), "Rahmenbreite"},
    };
    {
        // SCOPED_TRACE tags any failure in this block with the instrument kind, since all three
        // blocks use the same helper.
        SCOPED_TRACE("LED");
        ExpectRows(Listing(GXLED::kFileSection), Framed("LED-Anzeige", {}, ledColours, lampLook));
    }
    {
        SCOPED_TRACE("blink LED");
        // The blink LED has a fixed pair of colours instead of a count, plus its switch-on time as
        // a real number.
        ExpectRows(Listing(GXBlinkLED::kFileSection),
                   Framed("Blink-LED", {},
                          {{&typeid(ColorRow), "Nachtfarbe (=0)"},
                           {&typeid(ColorRow), "Leuchtfarbe (=1)"},
                           {&typeid(RealRow), "Einschaltdauer (s)"}},
                          lampLook));
    }
    {
        SCOPED_TRACE("LED bar");
        // Only the LED bar has a head row, and its colour rows carry no "(=n)" suffix.
        ExpectRows(Listing(GXMultiLED::kFileSection),
                   Framed("LED-Leiste", {{&typeid(CheckRow), "Numerischen Wert"}},
                          {{&typeid(IntRow), "Bitbreite"},
                           {&typeid(ColorRow), "Nachtfarbe"},
                           {&typeid(ColorRow), "Leuchtfarbe"}},
                          {{&typeid(FontRow), "Schriftart"},
                           {&typeid(ColorRow), "Hintergrundfarbe"},
                           {&typeid(ColorRow), "Rahmenfarbe"},
                           {&typeid(IntRow), "Rahmenbreite"}}));
    }
}

// The count is typed into its row as the user does; the page is read again on the next turn
// of the event loop and shows the rows of the colours in use, each editing its own colour.
TEST_F(LedPagesTest, LedColourRowsFollowTheCount) {
    auto* led = new GXLED(hub, &window);
    // ASSERT rather than EXPECT: if the editor refuses the element, the page rows below would not
    // belong to this LED.
    ASSERT_TRUE(EditElement(editor, led));
    const PropertyListing& listing = Listing(GXLED::kFileSection);
    // dynamic_cast gives nullptr if the entry is missing or is not an integer row; the ASSERT
    // stops the test before that pointer is used.
    auto* count = dynamic_cast<IntRow*>(listing.Entry("Anzahl Farben"));
    ASSERT_NE(count, nullptr);
    // Index 0 maps to the night colour row and 1 to 10 to the lit colours; the loops below
    // dereference the result without a check.
    const auto colourRow = [&](int n) {
        return dynamic_cast<ColorRow*>(listing.Entry(n == 0 ? QString("Nachtfarbe (=0)")
                                                            : QString("Leuchtfarbe (=%1)").arg(n)));
    };
    const struct {
        const char* typed;
        int shown;
    } cases[] = {{"3", 3}, {"12", 10}, {"1", 1}, {"0", 1}, {"-4", 1}, {"7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Selecting everything first makes the typed text replace the current count; without it,
        // typing "12" after a 3 would give "312".
        count->Field()->selectAll();
        QTest::keyClicks(count->Field(), c.typed);
        QTest::keyClick(count->Field(), Qt::Key_Return);
        // Without this turn of the loop, the visibility checks would still see the rows for the
        // previous count.
        QCoreApplication::processEvents();
        EXPECT_EQ(led->ColorCount(), c.shown);
        // The field is rewritten to the clamped value, not to the typed text: after "12" it reads
        // 10.
        EXPECT_EQ(count->Field()->text().toInt(), c.shown);
        // Row n is visible exactly when n ≤ shown; with shown 3, rows 0 to 3 are visible and rows
        // 4 to 10 are hidden.
        for (int n = 0; n <= 10; ++n)
            EXPECT_EQ(colourRow(n)->isVisible(), n <= c.shown) << n;
    }
    // The count is 7 after the last case, so the fifth lit colour row is visible and editable.
    ColorRow* fifth = colourRow(5);
    fifth->Field()->selectAll();
    // The text typed with a leading dollar sign is read as the hex value checked next.
    QTest::keyClicks(fifth->Field(), "$000000FF");
    QTest::keyClick(fifth->Field(), Qt::Key_Return);
    EXPECT_EQ(led->LedColor(5), 0x000000FFu);
    // Colour 4 keeps its default, which shows that editing row 5 touched only its own colour.
    EXPECT_EQ(led->LedColor(4), GXLED::kDefaultColors[4]);
    editor.Close();
    delete led;
}

}  // namespace
}  // namespace gaugix
