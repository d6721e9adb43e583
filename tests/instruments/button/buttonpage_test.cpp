// The button's property page: its rows, the text and number rows following the mode, and the
// text row refusing what would break the command it sends.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

#include "comm/terminal.h"
#include "instruments/button/gxbutton.h"
#include "instruments/framework/commandtext.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

// The fixture joins gtest with the page rig. The button is built on the rig's hub and window and
// deleted in the destructor.
class ButtonPageTest : public ::testing::Test, protected testing::PageRig {
  protected:
    ButtonPageTest() : PageRig(700) {}
    ~ButtonPageTest() override { delete button; }

    // Listing dereferences what the editor returns for the button's file section, so it needs that
    // section's page to exist.
    const PropertyListing& Listing() { return *editor.Listing(GXButton::kFileSection); }
    template <class Row>
    Row* Find(const QString& caption) {
        // Gives null when no row has the caption, or when the row is of another type.
        return dynamic_cast<Row*>(Listing().Entry(caption));
    }

    GXButton* button = new GXButton(hub, &window);
};

TEST_F(ButtonPageTest, RowsInOrder) {
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Taster"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(OutputCheckRow), "Ausgang"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(ChoiceRow), "Modus"},
        {typeid(TextRow), "Ausgabetext (S)"},
        {typeid(RealRow), "Ausgabewert (F)"},
        {typeid(LineRow), ""},
        {typeid(CheckRow), "Sendeanimation"},
        {typeid(FontRow), "Schriftart"},
        {typeid(ColorRow), "Rahmenfarbe"},
        {typeid(IntRow), "Rahmenbreite"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    // ASSERT_NO_FATAL_FAILURE ends the test when the rows differ, before Find below could hand
    // back a null row.
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    const QComboBox* modes = Find<ChoiceRow>("Modus")->List();
    ASSERT_EQ(modes->count(), 4);
    EXPECT_EQ(modes->itemText(1), "Ein-Aus-Signal (F1+F0)");
}

// The mode is picked in its list as the user does; the page is read again on the next turn of
// the event loop.
TEST_F(ButtonPageTest, TextRowInModeFreeTextNumberRowInModeFreeNumber) {
    ASSERT_TRUE(EditElement(editor, button));
    QComboBox* modes = Find<ChoiceRow>("Modus")->List();
    // Both rows are looked up once; only their visibility changes as the mode changes.
    PropertyRow* text = Listing().Entry("Ausgabetext (S)");
    PropertyRow* number = Listing().Entry("Ausgabewert (F)");
    const struct {
        Qt::Key key;
        int mode;
        bool text;
        bool number;
    } cases[] = {
        {Qt::Key_Home, GXButton::kStandard, false, false},
        {Qt::Key_Down, GXButton::kOnOff, false, false},
        {Qt::Key_Down, GXButton::kFreeText, true, false},
        {Qt::Key_Down, GXButton::kFreeNumber, false, true},
    };
    // The keys walk the list in order: Home to the first mode, then Down one item at a time. The
    // expected modes therefore follow the list order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTest::keyClick(modes, c.key);
        // Without this turn of the loop, the visibility checks would still see the rows of the
        // previous mode.
        QCoreApplication::processEvents();
        EXPECT_EQ(button->ButtonMode(), c.mode);
        EXPECT_EQ(text->isVisible(), c.text);
        EXPECT_EQ(number->isVisible(), c.number);
    }
}

// ";" and "#" do not go into the text, neither typed nor pasted, and the text stops where the
// command would grow too long.
TEST_F(ButtonPageTest, TextRowRefusesWhatWouldBreakTheCommand) {
    // The mode is set before the page is built, so the text row is in use.
    button->SetButtonMode(GXButton::kFreeText);
    ASSERT_TRUE(EditElement(editor, button));
    RowField* field = Find<TextRow>("Ausgabetext (S)")->Field();
    field->setFocus();
    QTest::keyClicks(field, "Licht;#5F0 an");
    // The typed ';' and '#' are dropped one by one; every other character stays.
    EXPECT_EQ(field->text(), "Licht5F0 an");
    QApplication::clipboard()->setText("aus;#7F1;");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "Licht5F0 an") << "the paste is refused whole";
    // Return hands the field's text to the button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(button->FreeText(), "Licht5F0 an");

    field->clear();
    QTest::keyClicks(field, QString(kMaxCommandText + 10, u'x'));
    EXPECT_EQ(field->text().size(), static_cast<qsizetype>(kMaxCommandText));
    field->clear();
    for (std::size_t i = 0; i < kMaxCommandText; ++i) {
        QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, "ä");
        QApplication::sendEvent(field, &umlaut);
    }
    // The limit counts UTF-8 bytes, not characters: each "ä" takes two bytes, so the field stops
    // at the last whole pair that fits.
    EXPECT_EQ(field->text().toUtf8().size(), static_cast<qsizetype>(kMaxCommandText - 1))
        << "two bytes each; one more would not fit";
}

}  // namespace
}  // namespace gaugix
