// The pages of the three bitmap instruments: their rows in order, the text and number rows
// following the mode, the size shown but left to the main picture, and a file typed into a
// file row.
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/bmpslider/gxbmpslider.h"
#include "instruments/bmpswitch/gxbmpswitch.h"
#include "instruments/framework/commandtext.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/picture/picturetesting.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/filepickerrow.h"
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

// PageRig supplies the editor, hub and window used below. files supplies the pictures beside the
// project.
class BmpPagesTest : public ::testing::Test, protected testing::PageRig {
  protected:
    BmpPagesTest() {
        // Picture names typed into a file row are resolved against this project path.
        editor.Dialogs().projectPath = [this] { return files.Project(); };
    }

    // This dereferences without a check, so the section's page must be open in the editor.
    const PropertyListing& Listing(const char* section) { return *editor.Listing(section); }
    // Types into a field as the user does and finishes with Enter; the page is read again on
    // the next turn of the event loop.
    static void Type(RowField* field, const QString& text) { testing::TypeInto(field, text); }
    // Picks `mode` in the "Modus" list with the keys, from the top.
    void PickMode(const char* section, int mode) {
        // Home goes to the first item and each Down moves one on, so the mode number must equal
        // its index in the list. processEvents lets the change reach the instrument and the page.
        QComboBox* modes = dynamic_cast<ChoiceRow*>(Listing(section).Entry("Modus"))->List();
        QTest::keyClick(modes, Qt::Key_Home);
        for (int i = 0; i < mode; ++i)
            QTest::keyClick(modes, Qt::Key_Down);
        QCoreApplication::processEvents();
    }

    testing::PictureFiles files;
};

// These are the rows every bitmap page starts with, "Abmaße" being the size row tested as
// read-only further down.
std::vector<ExpectedRow> Head(const QString& title) {
    return {{typeid(ActiveTitleRow), title}, {typeid(LineRow), ""},
            {typeid(TextCheckRow), "Name"},  {typeid(OutputCheckRow), "Ausgang"},
            {typeid(LineRow), ""},           {typeid(IntPairRow), "Position"},
            {typeid(IntPairRow), "Abmaße"},  {typeid(LineRow), ""}};
}

std::vector<ExpectedRow> Tail() {
    return {{typeid(LineRow), ""},
            {typeid(CheckRow), "Sendeanimation"},
            {typeid(FontRow), "Schriftart"},
            {typeid(ColorRow), "Rahmenfarbe"},
            {typeid(IntRow), "Rahmenbreite"},
            {typeid(LineRow), ""},
            {typeid(DescriptionRow), ""},
            {typeid(LineRow), ""}};
}

// A whole page is Head, then the instrument's own rows, then Tail, in that order.
std::vector<ExpectedRow> Page(const QString& title, const std::vector<ExpectedRow>& own) {
    std::vector<ExpectedRow> rows = Head(title);
    rows.insert(rows.end(), own.begin(), own.end());
    const std::vector<ExpectedRow> tail = Tail();
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

// The slider has no "Modus" row and no output text or value rows. Its own rows are the
// orientation, four pictures and its scale.
TEST_F(BmpPagesTest, RowsInOrder) {
    const struct {
        const char* section;
        std::vector<ExpectedRow> rows;
    } pages[] = {
        {GXBmpButton::kFileSection,
         Page("Bitmap-Taster", {{typeid(ChoiceRow), "Modus"},
                                {typeid(TextRow), "Ausgabetext (S)"},
                                {typeid(RealRow), "Ausgabewert (F)"},
                                {typeid(SubTitleRow), "Bitmapdateien für Instrumentendarstellung"},
                                {typeid(PictureFileRow), "Taster ungedrückt"},
                                {typeid(PictureFileRow), "Taster gedrückt"},
                                {typeid(PictureFileRow), "Taster markiert"}})},
        {GXBmpSwitch::kFileSection,
         Page("Bitmap-Schalter",
              {{typeid(ChoiceRow), "Modus"},
               {typeid(TextRow), "Ausgabetext (S)"},
               {typeid(RealRow), "Ausgabewert (F)"},
               {typeid(SubTitleRow), "Bitmapdateien für Instrumentendarstellung"},
               {typeid(PictureFileRow), "Schaltstellung 0"},
               {typeid(PictureFileRow), "Schaltstellung 1"},
               {typeid(PictureFileRow), "Stellung 0 markiert"},
               {typeid(PictureFileRow), "Stellung 1 markiert"}})},
        {GXBmpSlider::kFileSection,
         Page("Bitmap-Schieberegler", {{typeid(ChoiceRow), "Ausrichtung"},
                                       {typeid(PictureFileRow), "Hintergrund"},
                                       {typeid(PictureFileRow), "Schieber"},
                                       {typeid(PictureFileRow), "Hintergrund markiert"},
                                       {typeid(PictureFileRow), "Schieber markiert"},
                                       {typeid(IntPairRow), "Versatz Anschlag"},
                                       {typeid(IntRow), "Achsenversatz"},
                                       {typeid(IntRow), "Schritte Schieber"},
                                       {typeid(RealPairRow), "Skalenbereich"},
                                       {typeid(IntRow), "Nachkommastellen"},
                                       {typeid(CheckRow), "Feste Kommastellen"}})},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.section);
        ExpectRows(Listing(page.section), page.rows);
    }
    // The switch lists three modes, as many as it has cases in the next test, and Standard comes
    // first.
    QComboBox* modes =
        dynamic_cast<ChoiceRow*>(Listing(GXBmpSwitch::kFileSection).Entry("Modus"))->List();
    ASSERT_EQ(modes->count(), 3);
    EXPECT_EQ(modes->itemText(0), "Standard (F)");
}

// The text row shows in the mode that sends the text, the number row in the one that sends
// the number, picked in the list as the user does.
TEST_F(BmpPagesTest, TextAndNumberRowsFollowTheMode) {
    // Both instruments are parented to the window and deleted by hand after the editor is closed.
    auto* button = new GXBmpButton(hub, &window);
    auto* bmpSwitch = new GXBmpSwitch(hub, &window);
    // The button has four modes, including OnOff. The switch has three. Only free text and free
    // number each show one row.
    const struct {
        GXElement* instrument;
        const char* section;
        int mode;
        bool text;
        bool number;
    } cases[] = {
        {button, GXBmpButton::kFileSection, GXBmpButton::kStandard, false, false},
        {button, GXBmpButton::kFileSection, GXBmpButton::kOnOff, false, false},
        {button, GXBmpButton::kFileSection, GXBmpButton::kFreeText, true, false},
        {button, GXBmpButton::kFileSection, GXBmpButton::kFreeNumber, false, true},
        {bmpSwitch, GXBmpSwitch::kFileSection, GXBmpSwitch::kStandard, false, false},
        {bmpSwitch, GXBmpSwitch::kFileSection, GXBmpSwitch::kFreeText, true, false},
        {bmpSwitch, GXBmpSwitch::kFileSection, GXBmpSwitch::kFreeNumber, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.section << " " << c.mode);
        // This opens the page for this instrument, so the listing read in PickMode is the one for
        // this case.
        ASSERT_TRUE(EditElement(editor, c.instrument));
        PickMode(c.section, c.mode);
        // The mode picked in the list must have reached the instrument itself, not only the page.
        EXPECT_EQ(c.instrument == button ? button->ButtonMode() : bmpSwitch->SwitchMode(), c.mode);
        EXPECT_EQ(Listing(c.section).Entry("Ausgabetext (S)")->isVisible(), c.text);
        EXPECT_EQ(Listing(c.section).Entry("Ausgabewert (F)")->isVisible(), c.number);
    }
    // The editor is closed first, so its page is gone before the instruments it shows are deleted.
    editor.Close();
    delete button;
    delete bmpSwitch;
}

// The switch's text leaves room for the digit it sends after it.
TEST_F(BmpPagesTest, SwitchTextRowRefusesWhatWouldBreakTheCommand) {
    auto* bmpSwitch = new GXBmpSwitch(hub, &window);
    // Free-text mode makes the text row visible, so it can take keys.
    bmpSwitch->SetSwitchMode(GXBmpSwitch::kFreeText);
    ASSERT_TRUE(EditElement(editor, bmpSwitch));
    RowField* field =
        dynamic_cast<TextRow*>(Listing(GXBmpSwitch::kFileSection).Entry("Ausgabetext (S)"))
            ->Field();
    field->setFocus();
    // The field does not take the ';' and '#' keys, so only "an" stays.
    QTest::keyClicks(field, "an;#");
    EXPECT_EQ(field->text(), "an");
    field->clear();
    // Typing the full command length stops at kMaxFreeText characters.
    QTest::keyClicks(field, QString(kMaxCommandText, u'x'));
    EXPECT_EQ(field->text().size(), static_cast<qsizetype>(GXBmpSwitch::kMaxFreeText));
    // Return hands the text to the switch, which keeps the same length.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(bmpSwitch->FreeText().size(), GXBmpSwitch::kMaxFreeText);
    editor.Close();
    delete bmpSwitch;
}

// A file typed into the main picture's row sizes the instrument; the size fields show it but
// cannot be edited. The end offsets go to their ends.
TEST_F(BmpPagesTest, FileRowsLoadPicturesAndTheSizeFollows) {
    auto* slider = new GXBmpSlider(hub, &window);
    ASSERT_TRUE(EditElement(editor, slider));
    // Lets the page finish building before its rows are read.
    QCoreApplication::processEvents();
    const PropertyListing& page = Listing(GXBmpSlider::kFileSection);
    auto* size = dynamic_cast<IntPairRow*>(page.Entry("Abmaße"));
    // Both size fields are disabled, because the size comes only from the main picture.
    EXPECT_FALSE(size->Field(0)->isEnabled());
    EXPECT_FALSE(size->Field(1)->isEnabled());
    Type(dynamic_cast<PictureFileRow*>(page.Entry("Hintergrund"))->Field(), "breit.png");
    EXPECT_EQ(slider->PictureFile(GXBmpSlider::kBar), "breit.png");
    // 412x212 is breit.png, 400x200, plus the default frame of 6 on each side.
    EXPECT_EQ(slider->size(), QSize(412, 212));
    EXPECT_EQ(size->Field(0)->text(), "412");
    EXPECT_EQ(size->Field(1)->text(), "212");
    // The upper end is where the value is 1 (end offset 2), the lower one where it is 0.
    auto* ends = dynamic_cast<IntPairRow*>(page.Entry("Versatz Anschlag"));
    Type(ends->Field(0), "7");
    Type(ends->Field(1), "3");
    EXPECT_EQ(slider->EndOffset2(), 7);
    EXPECT_EQ(slider->EndOffset1(), 3);
    editor.Close();
    delete slider;
}

}  // namespace
}  // namespace gaugix
