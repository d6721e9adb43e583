// The property editor as the user drives it: listings on a real panel, typed input, the
// colour and font dialogs answered by the test, sub-listings, docking and closing.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "project/accessor.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/colorswatch.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/sublistrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {
namespace {

// A plain edited object for the field kinds no instrument listing uses yet.
struct Probe : Persistent {
    // Seven is the value the number loop restores before each case, so an input that is refused
    // shows up as an unchanged 7.
    std::int32_t number = 7;
    double real = 1.0;
    std::string text = "alt";
    // Counts calls of the Text row's setter, so a test can tell whether an edit was applied once
    // or twice.
    int textWrites = 0;
    // Edited one element at a time through the sub-listing. at() throws for an index outside 0..4.
    std::array<double, 5> items{};
    FontSpec font;
};

// Selects the field's text and types over it, as a user would; Enter ends the edit if asked.
void TypeInto(QLineEdit* field, const QString& text, bool enter = true) {
    // Ctrl+A selects everything and Backspace clears it, so the typed text replaces what the row
    // showed instead of being appended.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Without Enter the text stays pending in the field, which the Close and object-switch tests
    // rely on.
    if (enter) QTest::keyClick(field, Qt::Key_Enter);
}

// A main window 1200 pixels wide with a sheet on the left and the 400-pixel panel at the right.
class PropertyEditorTest : public ::testing::Test {
  protected:
    // The panel spans x 800 to 1200, so the docking test expects panel x 0 on the left side and
    // 800 on the right.
    PropertyEditorTest() {
        window.resize(1200, 800);
        sheet->setGeometry(0, 0, 1200, 800);
        panel->setGeometry(800, 0, 400, 800);
        window.show();
    }
    // The instruments are deleted while the editor still exists. A deleted child leaves its
    // parent, so window does not delete them a second time. A test that deletes display itself
    // sets it to nullptr, and deleting nullptr does nothing.
    ~PropertyEditorTest() override {
        delete display;
        delete output;
    }

    template <class Entry>
    Entry* Row(const char* key, const QString& caption) {
        PropertyListing* listing = editor.Listing(key);
        if (listing == nullptr) return nullptr;
        // The result is nullptr when the listing is missing or when the entry is not of type
        // Entry, since dynamic_cast gives null for a wrong type.
        return dynamic_cast<Entry*>(listing->Entry(caption));
    }

    // A listing "PROBE" of the kinds the instruments do not use, with a sub-listing opened
    // for item 3.
    PropertyListing& BuildProbeListing() {
        // The listing has five entries: title, three plain rows, and the opener row. The
        // sub-listing's rows are added between BeginSubListing and EndSubListing and take an index
        // in their accessors. The retranslation test counts these entries.
        PropertyListing& listing = editor.BeginListing("PROBE");
        editor.Add<TitleRow>({"Probe"});
        editor.Add<IntRow>({"Zahl"}, Field(&Probe::number));
        editor.Add<RealRow>({"Wert"}, Field(&Probe::real));
        // The setter moves the new text in and counts the write.
        editor.Add<TextRow>({"Text"},
                            Access<Probe, std::string>([](const Probe& p) { return p.text; },
                                                       [](Probe& p, std::string v) {
                                                           p.text = std::move(v);
                                                           ++p.textWrites;
                                                       }));
        PropertySubListing& sub = editor.BeginSubListing();
        editor.Add<IndexTitleRow>({"Element "});
        editor.Add<RealRow>(
            {"Elementwert"},
            Access<Probe, double>([](const Probe& p, int i) { return p.items.at(i); },
                                  [](Probe& p, int i, double v) { p.items.at(i) = v; }));
        editor.EndSubListing();
        // Index 3 is what the sub-listing edits, and its title becomes "Element 3".
        editor.Add<SubListRow>({"Element"}, sub).SetIndex(3);
        editor.EndListing();
        return listing;
    }

    Terminal hub;
    QWidget window;
    QWidget* sheet = new QWidget(&window);
    QWidget* panel = new QWidget(&window);
    // Members are built in declaration order, so panel already exists when the editor is given it,
    // and hub exists before the instruments.
    PropertyEditor editor{panel};
    GXNumericDisp* display = new GXNumericDisp(hub, sheet);
    GXNumericOut* output = new GXNumericOut(hub, sheet);
    Probe probe;
};

// Building the pages alone leaves the panel hidden. Editing an element shows the panel and that
// kind's scroll box. Close hides them again and clears the current object.
TEST_F(PropertyEditorTest, PanelIsHiddenUntilAnObjectIsShownAndAfterClose) {
    BuildInstrumentPages(editor);
    EXPECT_TRUE(panel->isHidden());
    ASSERT_TRUE(EditElement(editor, display));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(editor.Listing("GXNUMERICDISP")->ScrollBox()->isVisible());
    EXPECT_EQ(editor.CurrentObject(), display);
    editor.Close();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(editor.CurrentObject(), nullptr);
}

TEST_F(PropertyEditorTest, NameAndPlacementRowsEditTheInstrument) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* name = Row<TextCheckRow>("GXNUMERICDISP", "Name");
    auto* position = Row<IntPairRow>("GXNUMERICDISP", "Position");
    auto* size = Row<IntPairRow>("GXNUMERICDISP", "Abmaße");
    ASSERT_TRUE(name && position && size);

    // Enter applies the name. Clicking the Show box then puts the name into the caption as
    // "Kessel=".
    TypeInto(name->Field(), "Kessel");
    EXPECT_EQ(display->Denom, "Kessel");
    QTest::mouseClick(name->Box(), Qt::LeftButton);
    EXPECT_TRUE(display->ShowName());
    EXPECT_EQ(display->CaptionText(), "Kessel=");

    TypeInto(position->Field(0), "120");
    TypeInto(position->Field(1), "-30");
    EXPECT_EQ(display->pos(), QPoint(120, -30));
    TypeInto(size->Field(0), "250");
    TypeInto(size->Field(1), "60");
    EXPECT_EQ(display->size(), QSize(250, 60));
    // Beyond 9000 the instrument ignores the value.
    TypeInto(position->Field(0), "9001");
    EXPECT_EQ(display->x(), 120);
}

// The refused texts are the same ones ParseInteger refuses. Each leaves Decimals at 2, with the
// text still in the field. "-12" is accepted, but the display clamps it to 0, and the field is
// rewritten with what the instrument took.
TEST_F(PropertyEditorTest, IntegerFieldRefusesAnythingButSignAndDigits) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* decimals = Row<IntRow>("GXNUMERICDISP", "Nachkommastellen");
    ASSERT_NE(decimals, nullptr);
    for (const char* refused : {"abc", "12 ", " 12", "1.5", "", "-", "+3"}) {
        SCOPED_TRACE(refused);
        TypeInto(decimals->Field(), refused);
        EXPECT_EQ(display->Decimals(), 2);
        EXPECT_EQ(decimals->Field()->text(), refused);  // kept until read again
    }
    TypeInto(decimals->Field(), "5");
    EXPECT_EQ(display->Decimals(), 5);
    // -12 is accepted; the display clamps it to 0 and the field shows what it took.
    TypeInto(decimals->Field(), "-12");
    EXPECT_EQ(display->Decimals(), 0);
    EXPECT_EQ(decimals->Field()->text(), "0");
}

TEST_F(PropertyEditorTest, NumberFieldsOfAProbeListing) {
    BuildProbeListing();
    editor.Show(*editor.Listing("PROBE"), probe);
    auto* number = Row<IntRow>("PROBE", "Zahl");
    auto* real = Row<RealRow>("PROBE", "Wert");
    ASSERT_TRUE(number && real);

    struct Case {
        const char* typed;
        std::optional<std::int32_t> applied;
    };
    // Integer input follows ParseInteger: "0042" gives 42 and an overflow clamps to 2147483647.
    // Refused text leaves the restored 7.
    for (const Case& c : {Case{"-12", -12}, Case{"abc", {}}, Case{"12 ", {}}, Case{"0042", 42},
                          Case{"99999999999", 2147483647}}) {
        SCOPED_TRACE(c.typed);
        probe.number = 7;
        TypeInto(number->Field(), c.typed);
        EXPECT_EQ(probe.number, c.applied.value_or(7));
    }

    struct RealCase {
        const char* typed;
        std::optional<double> applied;
    };
    // Both separators are accepted. A second comma or a trailing space is refused and leaves the
    // restored 1.0.
    for (const RealCase& c :
         {RealCase{"2,5", 2.5}, RealCase{"2.5", 2.5}, RealCase{"-1,5E-7", -1.5e-7},
          RealCase{"2,5,1", {}}, RealCase{"2,5 ", {}}, RealCase{"x", {}}, RealCase{"", {}}}) {
        SCOPED_TRACE(c.typed);
        probe.real = 1.0;
        TypeInto(real->Field(), c.typed);
        EXPECT_EQ(probe.real, c.applied.value_or(1.0));
    }
}

TEST_F(PropertyEditorTest, RealsAreShownWithTheSystemDecimalSeparator) {
    BuildProbeListing();
    auto* real = Row<RealRow>("PROBE", "Wert");
    ASSERT_NE(real, nullptr);
    // A default-constructed QLocale copies the current default, which is restored at the end so
    // later tests see the usual separator.
    const QLocale saved;
    for (const auto& [locale, shown] :
         {std::pair{QLocale::German, "2,5"}, std::pair{QLocale::English, "2.5"}}) {
        QLocale::setDefault(QLocale(locale));
        editor.Show(*editor.Listing("PROBE"), probe);
        // The same typed "2,5" is shown back as "2.5" under the English locale, because the field
        // is rewritten with the locale's separator after it is applied.
        TypeInto(real->Field(), "2,5");
        EXPECT_EQ(real->Field()->text(), shown);
    }
    QLocale::setDefault(saved);
}

TEST_F(PropertyEditorTest, CloseAppliesTheFieldStillBeingEdited) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* name = Row<TextCheckRow>("GXNUMERICDISP", "Name");
    auto* decimals = Row<IntRow>("GXNUMERICDISP", "Nachkommastellen");
    TypeInto(name->Field(), "Pumpe", false);
    TypeInto(decimals->Field(), "4", false);
    // Typing without Enter has not applied anything yet. Close then applies both pending fields.
    EXPECT_EQ(display->Denom, "");
    editor.Close();
    EXPECT_EQ(display->Denom, "Pumpe");
    EXPECT_EQ(display->Decimals(), 4);
}

// With the window active and the text field focused, Close must still write the pending text.
// textWrites staying 1 shows that the text is not written a second time when the focused field
// gives up its edit.
TEST_F(PropertyEditorTest, CloseInAnActiveWindowAppliesOnceThroughTheFocus) {
    BuildProbeListing();
    editor.Show(*editor.Listing("PROBE"), probe);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* text = Row<TextRow>("PROBE", "Text");
    text->Field()->setFocus();
    ASSERT_TRUE(text->Field()->hasFocus());
    TypeInto(text->Field(), "neu", false);
    editor.Close();
    EXPECT_EQ(probe.text, "neu");
    EXPECT_EQ(probe.textWrites, 1);
}

// The pending "Erste" goes to the first display, not to the one shown next.
TEST_F(PropertyEditorTest, ShowingAnotherObjectAppliesPendingTextToTheFirst) {
    BuildInstrumentPages(editor);
    auto* other = new GXNumericDisp(hub, sheet);
    ASSERT_TRUE(EditElement(editor, display));
    TypeInto(Row<TextCheckRow>("GXNUMERICDISP", "Name")->Field(), "Erste", false);
    ASSERT_TRUE(EditElement(editor, other));
    EXPECT_EQ(display->Denom, "Erste");
    EXPECT_EQ(other->Denom, "");
    delete other;
}

// Deleting the shown instrument closes the editor. The later Close must not try to apply the
// pending "weg". display is reset so the fixture's destructor does not delete it again.
TEST_F(PropertyEditorTest, DeletingTheShownInstrumentClosesTheEditor) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    TypeInto(Row<TextCheckRow>("GXNUMERICDISP", "Name")->Field(), "weg", false);
    delete display;
    display = nullptr;
    EXPECT_EQ(editor.CurrentObject(), nullptr);
    EXPECT_TRUE(panel->isHidden());
    editor.Close();  // nothing left to apply to
}

TEST_F(PropertyEditorTest, RefreshReadsWhatTheInstrumentChangedItself) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    display->SetPositionX(333);
    // Refresh rereads the rows from the instrument, so the Position field shows 333.
    editor.Refresh();
    EXPECT_EQ(Row<IntPairRow>("GXNUMERICDISP", "Position")->Field(0)->text(), "333");
}

// Clicking the opener shows the sub-listing for index 3 together with a visible "Zurück" button.
// The element row reads items[3], and typing writes it back. Going back hides the sub-listing and
// rereads the outer rows, so the 99 set behind the editor's back appears.
TEST_F(PropertyEditorTest, SubListingOpensForItsIndexAndZurueckReturnsWithFreshValues) {
    BuildProbeListing();
    PropertyListing& listing = *editor.Listing("PROBE");
    ASSERT_EQ(listing.SubListings().size(), 1u);
    PropertySubListing& sub = *listing.SubListings()[0];
    probe.items[3] = 4.5;
    editor.Show(listing, probe);
    auto* opener = dynamic_cast<SubListRow*>(listing.Entry("Element"));
    ASSERT_NE(opener, nullptr);
    QTest::mouseClick(opener->Button(), Qt::LeftButton);

    EXPECT_EQ(editor.CurrentSubListing(), &sub);
    EXPECT_TRUE(sub.ScrollBox()->isVisible());
    ASSERT_NE(editor.BackButton(), nullptr);
    EXPECT_TRUE(editor.BackButton()->isVisible());
    EXPECT_EQ(editor.BackButton()->text(), "Zurück");
    EXPECT_EQ(sub.Entries()[0]->Caption()->text(), "Element 3");
    auto* item = dynamic_cast<RealRow*>(sub.Entry("Elementwert"));
    ASSERT_NE(item, nullptr);
    // The expected text is built with the default locale's separator, since the field shows reals
    // with it.
    EXPECT_EQ(item->Field()->text(), QString("4") + QLocale().decimalPoint() + "5");
    TypeInto(item->Field(), "7,25");
    EXPECT_EQ(probe.items[3], 7.25);

    probe.number = 99;  // changed meanwhile: the outer listing shows it after "Zurück"
    QTest::mouseClick(editor.BackButton(), Qt::LeftButton);
    EXPECT_EQ(editor.CurrentSubListing(), nullptr);
    EXPECT_FALSE(sub.ScrollBox()->isVisible());
    EXPECT_FALSE(editor.BackButton()->isVisible());
    EXPECT_EQ(dynamic_cast<IntRow*>(listing.Entry("Zahl"))->Field()->text(), "99");
}

// The side whose 400-pixel strip covers less of the instrument wins, and a tie goes right. For x
// 300 width 800, the left strip covers 100 and the right covers 300, so the panel docks left. For
// x 100 width 1000, each strip covers 300, and the panel docks right. For x 401 width 400, only
// the right strip covers a single pixel, so it docks left.
TEST_F(PropertyEditorTest, PanelDocksWhereItDoesNotCoverTheInstrument) {
    BuildInstrumentPages(editor);
    struct Case {
        QRect instrument;
        PanelSide side;
        int panelX;
    };
    // Without a scroll area the side that covers less of a wide instrument wins.
    for (const Case& c : {Case{{900, 100, 200, 50}, PanelSide::Left, 0},
                          Case{{100, 100, 200, 50}, PanelSide::Right, 800},
                          Case{{450, 100, 200, 50}, PanelSide::Right, 800},
                          Case{{300, 100, 800, 50}, PanelSide::Left, 0},
                          Case{{100, 100, 1000, 50}, PanelSide::Right, 800},
                          Case{{401, 100, 400, 50}, PanelSide::Left, 0}}) {
        SCOPED_TRACE(c.instrument.x());
        display->setGeometry(c.instrument);
        ASSERT_TRUE(EditElement(editor, display));
        EXPECT_EQ(editor.Side(), c.side);
        EXPECT_EQ(panel->x(), c.panelX);
        // Dock, given the instrument's rectangle and the window width, must give the same side
        // that EditElement chose.
        EXPECT_EQ(editor.Dock(c.instrument, 1200), c.side);
    }
}

// The test replaces the colour dialog with a lambda that records the colour offered and returns
// the answer. Red (255,0,0) is stored as 0x000000FF. A nullopt answer counts as cancelled and
// leaves the colour as it was. Clicking the swatch opens the same dialog.
TEST_F(PropertyEditorTest, ColourRowShowsHexAndAnswersTheDialog) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* back = Row<ColorRow>("GXNUMERICDISP", "Hintergrundfarbe");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Field()->text(), "#FFFFFF");
    EXPECT_EQ(back->Swatch()->Shown(), QColor(255, 255, 255));

    std::optional<QColor> answer = QColor(255, 0, 0);
    QColor offered;
    editor.Dialogs().color = [&](QWidget*, const QColor& initial) {
        offered = initial;
        return answer;
    };
    QTest::mouseClick(back->Button(), Qt::LeftButton);
    EXPECT_EQ(offered, QColor(255, 255, 255));
    EXPECT_EQ(display->BackColor(), 0x000000FFu);  // the file's order: red in the low byte
    EXPECT_EQ(back->Field()->text(), "#FF0000");
    EXPECT_EQ(back->Swatch()->Shown(), QColor(255, 0, 0));

    answer.reset();  // cancelled
    QTest::mouseClick(back->Swatch(), Qt::LeftButton);
    EXPECT_EQ(display->BackColor(), 0x000000FFu);
}

// What a colour field takes: "#RRGGBB", a colour name and the file's "$00BBGGRR"; anything
// else stays in the field unapplied.
TEST_F(PropertyEditorTest, ColourRowTakesHexNamesAndTheFileForm) {
    // A "#RRGGBB" entry is stored byte-reversed, so "#112233" gives 0x332211. A "$" entry is taken
    // in the file's order, so "$00112233" is shown as "#332211". Surrounding spaces are ignored.
    // Plain decimal is refused here even though ParseColor accepts it. Each case first resets the
    // colour to 0x00ABCDEF.
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* back = Row<ColorRow>("GXNUMERICDISP", "Hintergrundfarbe");
    ASSERT_NE(back, nullptr);
    struct Case {
        const char* typed;
        std::optional<Color> applied;
        const char* shown;  // after the page is read again
    };
    for (const Case& c :
         {Case{"#112233", 0x332211, "#112233"}, Case{"#a0b0c0", 0xC0B0A0, "#A0B0C0"},
          Case{"red", 0x0000FF, "#FF0000"}, Case{"navy", 0x800000, "#000080"},
          Case{"$00112233", 0x112233, "#332211"}, Case{" #00FF00 ", 0x00FF00, "#00FF00"},
          Case{"garbage", {}, "garbage"}, Case{"255", {}, "255"}, Case{"#12345", {}, "#12345"},
          Case{"#1234567", {}, "#1234567"}, Case{"#GG0000", {}, "#GG0000"},
          Case{"$xyz", {}, "$xyz"}, Case{"transparent", {}, "transparent"}, Case{"", {}, ""}}) {
        SCOPED_TRACE(c.typed);
        display->SetBackColor(0x00ABCDEF);
        QCoreApplication::processEvents();  // the page follows the instrument
        TypeInto(back->Field(), c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(display->BackColor(), c.applied.value_or(0x00ABCDEF));
        EXPECT_EQ(back->Field()->text().toStdString(), c.shown);
    }
}

// The size field starts at 16, and the name field shows the application font's family. The swatch
// answer blue (0,0,255) is stored as 0x00FF0000. The font dialog is offered point size 20, the
// size typed earlier. Its answer sets size and bold but keeps the colour, and the size field shows
// 11.
TEST_F(PropertyEditorTest, FontRowWritesSizeColourAndTheDialogsFont) {
    BuildInstrumentPages(editor);
    ASSERT_TRUE(EditElement(editor, display));
    auto* font = Row<FontRow>("GXNUMERICDISP", "Schriftart");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->SizeField()->text(), "16");
    EXPECT_EQ(font->NameField()->text(), QApplication::font().family());
    EXPECT_EQ(font->Swatch()->Shown(), QColor(Qt::black));  // the default colour

    TypeInto(font->SizeField(), "20");
    EXPECT_EQ(display->Font().size, 20);
    TypeInto(font->SizeField(), "zwanzig");
    EXPECT_EQ(display->Font().size, 20);

    editor.Dialogs().color = [](QWidget*, const QColor&) { return QColor(0, 0, 255); };
    QTest::mouseClick(font->Swatch(), Qt::LeftButton);
    EXPECT_EQ(display->Font().color, 0x00FF0000u);

    QFont chosen = QApplication::font();
    chosen.setPointSize(11);
    chosen.setBold(true);
    editor.Dialogs().font = [&](QWidget*, const QFont& initial) {
        EXPECT_EQ(initial.pointSize(), 20);
        return std::optional<QFont>(chosen);
    };
    QTest::mouseClick(font->Button(), Qt::LeftButton);
    EXPECT_EQ(display->Font().size, 11);
    EXPECT_TRUE(display->Font().bold);
    EXPECT_EQ(display->Font().color, 0x00FF0000u);  // the font dialog keeps the colour
    EXPECT_EQ(font->SizeField()->text(), "11");
}

// The font row shows the family and size the instrument draws with: a font stored without
// them is drawn in the application font.
TEST_F(PropertyEditorTest, FontRowShowsTheFontInEffect) {
    // The listing holds only the font row. A name of "default" or empty, or a size of 0, is shown
    // as the application font's family or point size. The cursor is checked to be at 0, so the
    // start of the name is visible.
    editor.BeginListing("PROBE");
    auto& row = editor.Add<FontRow>({"Schrift"}, Field(&Probe::font));
    editor.EndListing();
    const QFont application = QApplication::font();
    struct Case {
        const char* name;
        std::int32_t size;
        QString family;
        int points;
    };
    for (const Case& c : {Case{"default", 0, application.family(), application.pointSize()},
                          Case{"", 12, application.family(), 12},
                          Case{"Serif", 0, "Serif", application.pointSize()},
                          Case{"Monospace", 14, "Monospace", 14}}) {
        SCOPED_TRACE(c.name);
        probe.font.name = c.name;
        probe.font.size = c.size;
        editor.Show(*editor.Listing("PROBE"), probe);
        EXPECT_EQ(row.NameField()->text().toStdString(), c.family.toStdString());
        EXPECT_EQ(row.SizeField()->text().toStdString(), std::to_string(c.points));
        EXPECT_EQ(row.NameField()->cursorPosition(), 0);
    }
}

// A name longer than its field shows its start after a read, not its end.
TEST_F(PropertyEditorTest, FieldsShowTheStartOfALongText) {
    // The name is longer than the field. The test expects the full text, the cursor at 0 and a
    // field at least 150 pixels wide.
    BuildInstrumentPages(editor);
    display->Denom = "Kesseltemperatur Vorlauf Nord, Strang 3 (Heizhaus)";
    ASSERT_TRUE(EditElement(editor, display));
    auto* name = Row<TextCheckRow>("GXNUMERICDISP", "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Field()->text(), QString::fromStdString(display->Denom));
    EXPECT_EQ(name->Field()->cursorPosition(), 0);
    EXPECT_GE(name->Field()->width(), 150);
}

// The title's box is the inverse of Disabled, so a disabled display shows it unticked. Entry 1
// stays enabled while entry 2 and the last entry are disabled. Ticking clears Disabled and enables
// entry 2, and unticking sets Disabled again.
TEST_F(PropertyEditorTest, ActiveBoxCarriesTheInvertedDisabledFlag) {
    BuildInstrumentPages(editor);
    PropertyListing& listing = *editor.Listing("GXNUMERICDISP");
    display->SetDisabled(true);
    ASSERT_TRUE(EditElement(editor, display));
    auto* title = dynamic_cast<ActiveTitleRow*>(listing.Entries()[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->Box()->isChecked());
    EXPECT_TRUE(listing.Entries()[1]->isEnabled());
    EXPECT_FALSE(listing.Entries()[2]->isEnabled());
    EXPECT_FALSE(listing.Entries().back()->isEnabled());

    QTest::mouseClick(title->Box(), Qt::LeftButton);
    EXPECT_FALSE(display->Disabled);
    EXPECT_TRUE(listing.Entries()[2]->isEnabled());
    QTest::mouseClick(title->Box(), Qt::LeftButton);
    EXPECT_TRUE(display->Disabled);
}

// Answers every text with the text and a marker, as a catalogue of another language would.
class MarkingTranslator : public QTranslator {
  public:
    // Every lookup, whatever its context, returns the source text with " [en]" appended. isEmpty
    // reports false, as a loaded catalogue would.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) + " [en]";
    }
    bool isEmpty() const override { return false; }
};

// The pages are built again while the translator is installed. The listing and its entry pointers
// must stay the same, and only the captions change. The probe listing keeps five entries and one
// sub-listing of two rather than gaining duplicates. Lookup then works by translated caption, and
// the rows still edit the instrument.
TEST_F(PropertyEditorTest, RebuildingAfterALanguageSwitchOnlyChangesCaptions) {
    BuildInstrumentPages(editor);
    BuildProbeListing();
    PropertyListing& listing = *editor.Listing("GXNUMERICDISP");
    const auto entries = listing.Entries();

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    BuildInstrumentPages(editor);
    PropertyListing& probeListing = BuildProbeListing();  // again, sub-listing included
    editor.Retranslate();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(&probeListing, editor.Listing("PROBE"));
    ASSERT_EQ(probeListing.SubListings().size(), 1u);
    EXPECT_EQ(probeListing.SubListings()[0]->Entries().size(), 2u);
    EXPECT_EQ(probeListing.Entries().size(), 5u);

    EXPECT_EQ(listing.Entries(), entries);
    auto* name = dynamic_cast<TextCheckRow*>(listing.Entry("Name [en]"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Box()->text(), "Zeigen [en]");
    EXPECT_EQ(entries[0]->Caption()->text(), "Numerische Digitalanzeige [en]");
    EXPECT_EQ(editor.BackButton()->text(), "Zurück [en]");
    ASSERT_TRUE(EditElement(editor, display));
    TypeInto(name->Field(), "Tank");
    EXPECT_EQ(display->Denom, "Tank");
}

// A second build of a key must add the same row kinds in the same order. Here an IntRow arrives
// where a TitleRow stood, so Add throws logic_error.
TEST_F(PropertyEditorTest, ARebuildWithOtherRowsIsAProgrammingError) {
    editor.BeginListing("PROBE");
    editor.Add<TitleRow>({"Probe"});
    editor.EndListing();
    editor.BeginListing("PROBE");
    EXPECT_THROW(editor.Add<IntRow>({"Zahl"}, Field(&Probe::number)), std::logic_error);
}

// Filling the registry with kMaxListings distinct keys makes a new key throw length_error.
// Beginning an existing key adds nothing, so it still works.
TEST_F(PropertyEditorTest, TheRegistryHoldsAtMostOneHundredListings) {
    for (int i = 0; i < PropertyEditor::kMaxListings; ++i) {
        editor.BeginListing("KIND" + std::to_string(i));
        editor.EndListing();
    }
    EXPECT_THROW(editor.BeginListing("ONE_TOO_MANY"), std::length_error);
    editor.BeginListing("KIND7");  // re-captioning an existing one still works
    editor.EndListing();
}

// A registered page is built when it is first asked for, once; registered again after that
// (a language switch) it is re-captioned at once. Too many kinds fail when they register.
TEST_F(PropertyEditorTest, RegisteredPagesAreBuiltOnceWhenFirstAskedFor) {
    int runs = 0;
    bool retranslating = false;
    // The builder counts its runs and records whether it runs in retranslation mode.
    const auto build = [&](PropertyEditor& building) {
        ++runs;
        building.BeginListing("PROBE");
        retranslating = building.Retranslating();
        building.Add<TitleRow>({"Probe"});
        building.EndListing();
    };
    // Register does not run the builder. The first Listing call runs it once, and the second
    // reuses the result. Registering the key again runs the builder at once, in retranslation
    // mode.
    editor.Register("PROBE", build);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(editor.Listing("UNKNOWN"), nullptr);
    PropertyListing* listing = editor.Listing("PROBE");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(editor.Listing("PROBE"), listing);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(retranslating);
    editor.Register("PROBE", build);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(retranslating);

    // PROBE already takes one slot, so KIND1 through KIND99 fill the registry and the next new key
    // throws.
    for (int i = 1; i < PropertyEditor::kMaxListings; ++i)
        editor.Register("KIND" + std::to_string(i), build);
    EXPECT_THROW(editor.Register("ONE_TOO_MANY", build), std::length_error);
}

// The panel is deleted before Close and before the editor is destroyed, and both calls are
// expected to complete.
TEST(PropertyEditorLifetime, ThePanelMayGoBeforeTheEditor) {
    auto panel = std::make_unique<QWidget>();
    auto editor = std::make_unique<PropertyEditor>(panel.get());
    BuildInstrumentPages(*editor);
    Probe probe;
    editor->Show(*editor->Listing("GXNUMERICDISP"), probe);
    panel.reset();
    editor->Close();
    editor.reset();
}

// Without BuildInstrumentPages no listing exists for the display's kind. EditElement returns
// false, passes the message to the reporter and leaves the panel hidden.
TEST_F(PropertyEditorTest, AKindWithoutListingIsReported) {
    QString reported;
    editor.SetErrorReporter([&](const QString& text) { reported = text; });
    EXPECT_FALSE(EditElement(editor, display));
    EXPECT_EQ(reported, "Für diese Objektart ist keine Eigenschaftsseite angelegt.");
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(PropertyEditorTest, ScrollBoxesFillThePanelAndFollowItsSize) {
    BuildInstrumentPages(editor);
    BuildProbeListing();
    panel->resize(400, 600);
    ASSERT_TRUE(EditElement(editor, display));
    // The box is inset 2 pixels on each side, so a 400x600 panel gives a 396x596 box at (2,2). It
    // follows a later resize.
    EXPECT_EQ(editor.Listing("GXNUMERICDISP")->ScrollBox()->geometry(), QRect(2, 2, 396, 596));
    panel->resize(400, 500);
    EXPECT_EQ(editor.Listing("GXNUMERICDISP")->ScrollBox()->geometry(), QRect(2, 2, 396, 496));
    // The sub-listing's box is 37 pixels shorter than the listing's box at the same panel height.
    EXPECT_EQ(editor.Listing("PROBE")->SubListings()[0]->ScrollBox()->geometry(),
              QRect(2, 2, 396, 459));
    // The content is 380 wide, 16 less than its 396-pixel box.
    EXPECT_EQ(editor.Listing("GXNUMERICDISP")->Content()->width(), 380);
}

}  // namespace
}  // namespace gaugix
