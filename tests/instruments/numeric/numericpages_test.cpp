// The listings of the numeric display and the numeric output: their rows in order, and the
// rows only the output has, driven through the widgets.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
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

// Checks the property listings of the numeric display and the numeric output: the row types and
// captions in order, how the rows stack, and that the output's own rows write through to a
// GXNumericOut. The fixture owns that output, built on the rig's hub and window. Tests that drive
// widgets first bind it to the editor with EditElement, so that the "GXNUMERICOUT" listing edits
// it. OutputRow finds a row by caption in that listing and casts it, giving nullptr when the row
// has another type, which is why the tests assert the pointers before using them.
class NumericPagesTest : public ::testing::Test, protected testing::PageRig {
  protected:
    NumericPagesTest() : PageRig(700) {}
    ~NumericPagesTest() override { delete output; }

    template <class Entry>
    Entry* OutputRow(const QString& caption) {
        return dynamic_cast<Entry*>(editor.Listing("GXNUMERICOUT")->Entry(caption));
    }

    // Created in the member initializer and deleted in the destructor, so each test gets a new
    // output.
    GXNumericOut* output = new GXNumericOut(hub, &window);
};

TEST_F(NumericPagesTest, DisplayRowsInOrder) {
    // Each pair is a row's dynamic type and its caption, checked in order; LineRow separators have
    // no caption. The display's own rows, "Nachkommastellen" and "Feste Kommastellen", sit between
    // the third and fourth separators.
    const auto& line = typeid(LineRow);
    ExpectRows(*editor.Listing("GXNUMERICDISP"),
               {{&typeid(ActiveTitleRow), "Numerische Digitalanzeige"},
                {&line, ""},
                {&typeid(TextCheckRow), "Name"},
                {&typeid(InputCheckRow), "Eingang"},
                {&typeid(TextCheckRow), "Einheit"},
                {&line, ""},
                {&typeid(IntPairRow), "Position"},
                {&typeid(IntPairRow), "Abmaße"},
                {&line, ""},
                {&typeid(IntRow), "Nachkommastellen"},
                {&typeid(CheckRow), "Feste Kommastellen"},
                {&line, ""},
                {&typeid(FontRow), "Schriftart"},
                {&typeid(ColorRow), "Hintergrundfarbe"},
                {&typeid(ColorRow), "Rahmenfarbe"},
                {&typeid(IntRow), "Rahmenbreite"},
                {&line, ""},
                {&typeid(DescriptionRow), ""},
                {&line, ""}});
}

TEST_F(NumericPagesTest, OutputRowsInOrder) {
    // Same frame as the display listing, with OutputCheckRow in place of InputCheckRow, a single
    // check row after Abmaße, and "Sendeanimation" opening the appearance block ahead of the font.
    const auto& line = typeid(LineRow);
    ExpectRows(*editor.Listing("GXNUMERICOUT"), {{&typeid(ActiveTitleRow), "Numerische Ausgabe"},
                                                 {&line, ""},
                                                 {&typeid(TextCheckRow), "Name"},
                                                 {&typeid(OutputCheckRow), "Ausgang"},
                                                 {&typeid(TextCheckRow), "Einheit"},
                                                 {&line, ""},
                                                 {&typeid(IntPairRow), "Position"},
                                                 {&typeid(IntPairRow), "Abmaße"},
                                                 {&line, ""},
                                                 {&typeid(CheckRow), "Nur Ganzzahlen"},
                                                 {&line, ""},
                                                 {&typeid(CheckRow), "Sendeanimation"},
                                                 {&typeid(FontRow), "Schriftart"},
                                                 {&typeid(ColorRow), "Hintergrundfarbe"},
                                                 {&typeid(ColorRow), "Rahmenfarbe"},
                                                 {&typeid(IntRow), "Rahmenbreite"},
                                                 {&line, ""},
                                                 {&typeid(DescriptionRow), ""},
                                                 {&line, ""}});
}

TEST_F(NumericPagesTest, RowsAreStackedWithoutGapsAndDescribed) {
    const PropertyListing& listing = *editor.Listing("GXNUMERICDISP");
    int top = 0;
    // Rows must tile the listing from top to bottom: each sits at x 0, is 380 wide and starts
    // where the previous one ended, so one wrong height shifts every row below it.
    for (PropertyRow* entry : listing.Entries()) {
        EXPECT_EQ(entry->geometry(), QRect(0, top, 380, entry->height()));
        top += entry->height();
    }
    // Index 17 is the DescriptionRow in the display order above, counting the title as 0; the cast
    // also catches a change in that order.
    auto* description = dynamic_cast<DescriptionRow*>(listing.Entries()[17]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 140);
    // The text must mention a display setting and wrap inside the fixed 140-pixel row.
    EXPECT_TRUE(description->Text()->text().contains("Nachkommastellen"));
    EXPECT_TRUE(description->Text()->wordWrap());
}

TEST_F(NumericPagesTest, OutputRowsEditTheOutput) {
    // The rows are looked up only after the output is bound to the editor.
    ASSERT_TRUE(EditElement(editor, output));
    auto* source = OutputRow<OutputCheckRow>("Ausgang");
    auto* unit = OutputRow<TextCheckRow>("Einheit");
    auto* intOnly = OutputRow<CheckRow>("Nur Ganzzahlen");
    auto* anim = OutputRow<CheckRow>("Sendeanimation");
    ASSERT_TRUE(source && unit && intOnly && anim);

    // Typed text is committed by Return, after which Source holds it.
    QTest::keyClicks(source->Field(), "#5");
    QTest::keyClick(source->Field(), Qt::Key_Return);
    EXPECT_EQ(output->Source, "#5");
    QTest::keyClicks(unit->Field(), "Volt");
    QTest::keyClick(unit->Field(), Qt::Key_Return);
    // Text and check box are set separately: Return stores the unit text, and the click switches
    // ShowUnit on.
    QTest::mouseClick(unit->Box(), Qt::LeftButton);
    EXPECT_EQ(output->UnitText(), "Volt");
    EXPECT_TRUE(output->ShowUnit());

    // Check rows start from the output's values, integers only off and the send animation on with
    // the box labelled "Zeigen"; each click flips the matching property.
    EXPECT_FALSE(intOnly->Box()->isChecked());
    QTest::mouseClick(intOnly->Box(), Qt::LeftButton);
    EXPECT_TRUE(output->IntOnly());
    EXPECT_TRUE(anim->Box()->isChecked());
    EXPECT_EQ(anim->Box()->text(), "Zeigen");
    QTest::mouseClick(anim->Box(), Qt::LeftButton);
    EXPECT_FALSE(output->ShowAnim);
}

TEST_F(NumericPagesTest, EveryEditMovesTheEditFrame) {
    ASSERT_TRUE(EditElement(editor, output));
    int moves = 0;
    // Counts editFrameChanged emissions; each edit below must emit exactly once, so the count
    // rises by one per click.
    QObject::connect(output, &GXElement::editFrameChanged, [&moves] { ++moves; });
    const PropertyListing& listing = *editor.Listing("GXNUMERICOUT");
    QTest::mouseClick(OutputRow<CheckRow>("Nur Ganzzahlen")->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 1);
    QTest::mouseClick(OutputRow<CheckRow>("Sendeanimation")->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 2);
    // Entry 0 of the output listing is the ActiveTitleRow; its box toggles Disabled and, like the
    // other rows, moves the edit frame.
    auto* title = dynamic_cast<ActiveTitleRow*>(listing.Entries()[0]);
    QTest::mouseClick(title->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 3);
    EXPECT_TRUE(output->Disabled);
}

}  // namespace
}  // namespace gaugix
