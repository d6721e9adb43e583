// The listings of the numeric display and the numeric output: their rows in order, and the
// rows only the output has, driven through the widgets.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "eeeauswahlfeld.h"
#include "eeefarbe.h"
#include "eeefont.h"
#include "eeeintfeld.h"
#include "eeeintpaar.h"
#include "eeetitel.h"
#include "eeetitelactive.h"
#include "eeezeichenuauswahl.h"
#include "eefield.h"
#include "gxnumericdisp.h"
#include "gxnumericout.h"
#include "listingsnumeric.h"
#include "propertyeditor.h"
#include "terminal.h"

namespace gaugix {
namespace {

// Checks each numeric listing's entries, by dynamic type and caption text, against an expected
// table, and drives the numeric output's rows with keys and clicks. Members are built in
// declaration order. The Terminal exists before the GXNumericOut bound to it, and the panel exists
// before the PropertyEditor placed on it. The fixture constructor then lays out the window with
// the panel as a 400-pixel strip on its right, shows it and builds the numeric listings into the
// editor. OutputRow looks up a row of the output listing by caption and casts it, giving null when
// the row has another type.
struct Row {
    const std::type_info* kind;
    QString caption;  // "" for rows without one
};

// A row with no Caption label is recorded with an empty caption.
std::vector<Row> RowsOf(const EEListing& listing) {
    std::vector<Row> rows;
    for (EEEintrag* entry : listing.Entries())
        rows.push_back({&typeid(*entry), entry->Caption() ? entry->Caption()->text() : ""});
    return rows;
}

void ExpectRows(const EEListing& listing, const std::vector<Row>& expected) {
    const std::vector<Row> rows = RowsOf(listing);
    // ASSERT stops here on a count mismatch, so the loop below never indexes past expected.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A failure is labelled with the row's index.
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].kind->name(), expected[i].kind->name());
        EXPECT_EQ(rows[i].caption, expected[i].caption);
    }
}

class NumericListingsTest : public ::testing::Test {
  protected:
    NumericListingsTest() {
        window.resize(1200, 700);
        panel->setGeometry(800, 0, 400, 700);
        window.show();
        BuildNumericListings(editor);
    }
    // output is deleted in the destructor body, which runs before any member, including window, is
    // destroyed.
    ~NumericListingsTest() override { delete output; }

    template <class Entry>
    Entry* OutputRow(const QString& caption) {
        return dynamic_cast<Entry*>(editor.Listing("GXNUMERICOUT")->Entry(caption));
    }

    Terminal hub;
    QWidget window;
    QWidget* panel = new QWidget(&window);
    PropertyEditor editor{panel};
    GXNumericOut* output = new GXNumericOut(hub, &window);
};

TEST_F(NumericListingsTest, DisplayRowsInOrder) {
    // Separator rows are EEELinie and carry no caption.
    const auto& line = typeid(EEELinie);
    ExpectRows(*editor.Listing("GXNUMERICDISP"),
               {{&typeid(EEETitelActive), "Numerische Digitalanzeige"},
                {&line, ""},
                {&typeid(EEEZeichenUAuswahl), "Name"},
                {&typeid(EEEEingangUAuswahl), "Eingang"},
                {&typeid(EEEZeichenUAuswahl), "Einheit"},
                {&line, ""},
                {&typeid(EEEIntPaar), "Position"},
                {&typeid(EEEIntPaar), "Abmaße"},
                {&line, ""},
                {&typeid(EEEIntFeld), "Nachkommastellen"},
                {&typeid(EEEAuswahlFeld), "Feste Kommastellen"},
                {&line, ""},
                {&typeid(EEEFont), "Schriftart"},
                {&typeid(EEEFarbe), "Hintergrundfarbe"},
                {&typeid(EEEFarbe), "Rahmenfarbe"},
                {&typeid(EEEIntFeld), "Rahmenbreite"},
                {&line, ""},
                {&typeid(EEEBeschreibung), ""},
                {&line, ""}});
}

// The output listing has Ausgang where the display has Eingang. It replaces the two decimal-place
// rows with Nur Ganzzahlen and adds a Sendeanimation row after its own separator.
TEST_F(NumericListingsTest, OutputRowsInOrder) {
    const auto& line = typeid(EEELinie);
    ExpectRows(*editor.Listing("GXNUMERICOUT"), {{&typeid(EEETitelActive), "Numerische Ausgabe"},
                                                 {&line, ""},
                                                 {&typeid(EEEZeichenUAuswahl), "Name"},
                                                 {&typeid(EEEAusgangUAuswahl), "Ausgang"},
                                                 {&typeid(EEEZeichenUAuswahl), "Einheit"},
                                                 {&line, ""},
                                                 {&typeid(EEEIntPaar), "Position"},
                                                 {&typeid(EEEIntPaar), "Abmaße"},
                                                 {&line, ""},
                                                 {&typeid(EEEAuswahlFeld), "Nur Ganzzahlen"},
                                                 {&line, ""},
                                                 {&typeid(EEEAuswahlFeld), "Sendeanimation"},
                                                 {&typeid(EEEFont), "Schriftart"},
                                                 {&typeid(EEEFarbe), "Hintergrundfarbe"},
                                                 {&typeid(EEEFarbe), "Rahmenfarbe"},
                                                 {&typeid(EEEIntFeld), "Rahmenbreite"},
                                                 {&line, ""},
                                                 {&typeid(EEEBeschreibung), ""},
                                                 {&line, ""}});
}

// Every entry starts where the previous one ended, at x 0 and 380 wide. The height of each entry
// is its own.
TEST_F(NumericListingsTest, RowsAreStackedWithoutGapsAndDescribed) {
    const EEListing& listing = *editor.Listing("GXNUMERICDISP");
    int top = 0;
    for (EEEintrag* entry : listing.Entries()) {
        EXPECT_EQ(entry->geometry(), QRect(0, top, 380, entry->height()));
        top += entry->height();
    }
    // Index 17 is the EEEBeschreibung row in the display table, counting from 0.
    auto* description = dynamic_cast<EEEBeschreibung*>(listing.Entries()[17]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 140);
    EXPECT_TRUE(description->Text()->text().contains("Nachkommastellen"));
    EXPECT_TRUE(description->Text()->wordWrap());
}

TEST_F(NumericListingsTest, OutputRowsEditTheOutput) {
    // ShowFor binds the output listing to output, so the rows below write into it.
    ASSERT_TRUE(editor.ShowFor(output));
    auto* source = OutputRow<EEEAusgangUAuswahl>("Ausgang");
    auto* unit = OutputRow<EEEZeichenUAuswahl>("Einheit");
    auto* intOnly = OutputRow<EEEAuswahlFeld>("Nur Ganzzahlen");
    auto* anim = OutputRow<EEEAuswahlFeld>("Sendeanimation");
    ASSERT_TRUE(source && unit && intOnly && anim);

    // The typed text reaches Source only once Return is pressed.
    QTest::keyClicks(source->Field(), "#5");
    QTest::keyClick(source->Field(), Qt::Key_Return);
    EXPECT_EQ(output->Source, "#5");
    QTest::keyClicks(unit->Field(), "Volt");
    QTest::keyClick(unit->Field(), Qt::Key_Return);
    // Clicking the unit row's box turns ShowUnit on; the unit text was already applied by Return.
    QTest::mouseClick(unit->Box(), Qt::LeftButton);
    EXPECT_EQ(output->UnitText(), "Volt");
    EXPECT_TRUE(output->ShowUnit());

    // Nur Ganzzahlen starts unchecked and Sendeanimation starts checked, labelled "zeigen"; each
    // click flips the matching property.
    EXPECT_FALSE(intOnly->Box()->isChecked());
    QTest::mouseClick(intOnly->Box(), Qt::LeftButton);
    EXPECT_TRUE(output->IntOnly());
    EXPECT_TRUE(anim->Box()->isChecked());
    EXPECT_EQ(anim->Box()->text(), "zeigen");
    QTest::mouseClick(anim->Box(), Qt::LeftButton);
    EXPECT_FALSE(output->ShowAnim);
}

TEST_F(NumericListingsTest, EveryEditMovesTheEditFrame) {
    ASSERT_TRUE(editor.ShowFor(output));
    int moves = 0;
    // moves counts editFrameChanged signals, one per edit.
    QObject::connect(output, &GXElement::editFrameChanged, [&moves] { ++moves; });
    const EEListing& listing = *editor.Listing("GXNUMERICOUT");
    QTest::mouseClick(OutputRow<EEEAuswahlFeld>("Nur Ganzzahlen")->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 1);
    QTest::mouseClick(OutputRow<EEEAuswahlFeld>("Sendeanimation")->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 2);
    // The title row at index 0 has a box; clicking it sets Disabled and also moves the edit frame.
    auto* title = dynamic_cast<EEETitelActive*>(listing.Entries()[0]);
    QTest::mouseClick(title->Box(), Qt::LeftButton);
    EXPECT_EQ(moves, 3);
    EXPECT_TRUE(output->Disabled);
}

}  // namespace
}  // namespace gaugix
