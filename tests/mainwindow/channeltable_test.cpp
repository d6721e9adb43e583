// The channel table in the main window: the sorted lists of read and written channels after
// a fresh compile, their layout and colours, and selecting instruments from them.
#include <QApplication>
#include <QEnterEvent>
#include <QPalette>

#include "appcore/appcore.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/windoweditfixture.h"
#include "monitor/channeltable.h"
#include "propertyeditor/propertyeditor.h"
#include "ribbon/ribbonpages.h"
#include "support/findpart.h"

namespace gaugix {

using testing::FindPart;
namespace {

using Kind = ChannelTable::Kind;

// Each helper looks the table up again through FindPart, so a check always reads the rows built by
// the latest showing.
class ChannelTableTest : public WindowEditFixture {
  protected:
    ChannelTable& Table() { return FindPart<ChannelTable>(*window); }
    // Clicking this ribbon button shows the table and builds its lists from a fresh compile. A
    // test must call it again after it changes instruments before Inputs or Outputs reflect the
    // change.
    void ShowTable() { FindPart<RibbonPages>(*window).channelList->clicked(); }  // "Kanalliste"
    std::vector<int> Inputs() { return Table().Channels(Kind::Input); }
    std::vector<int> Outputs() { return Table().Channels(Kind::Output); }
    // The ASSERT here only leaves this helper. If the row is missing, the calling test goes on and
    // its following expectations fail on their own.
    void ClickRow(Kind kind, int channel) {
        QWidget* row = Table().Row(kind, channel);
        ASSERT_NE(row, nullptr) << "no row for #" << channel;
        // (50, 10) lies inside a row, since rows are 400 wide and 25 high, as the layout test
        // checks.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(50, 10));
    }
    // Row colours are read from the Window role of the palette, which is where the hover and
    // selection tests look.
    static QColor Fill(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
};

// Each channel is listed once and the list is sorted. #5+#3, #7 and 2*#7+#5 give {3, 5, 7}, and
// the 2 in 2*#7 is a constant, not a channel. #30 adds 30.
TEST_F(ChannelTableTest, ListsTheChannelsOfCompiledInstrumentsOnceAndSorted) {
    Add({10, 10}, "#5+#3");
    Add({10, 100}, "#7");
    Add({10, 200}, "2*#7+#5");
    // #12 and #40/#41 appear in the text, yet they are absent from the lists because these
    // formulas fail to compile.
    Add({10, 300}, "#12+");      // does not compile: contributes nothing
    Add({10, 400}, "#40*(#41");  // neither does this
    Add({300, 10}, "#9", "GXNumericOut");
    // This formula is rejected, so 9 comes only from the output above.
    Add({300, 100}, "#9+1", "GXNumericOut");  // an output needs exactly one channel
    GXElement* switchedOff = Add({300, 200}, "#30");
    ShowTable();
    EXPECT_TRUE(Table().IsShown());
    EXPECT_EQ(Inputs(), (std::vector<int>{3, 5, 7, 30}));
    EXPECT_EQ(Outputs(), std::vector<int>{9});
    // The disabled instrument drops out only when the table is shown again.
    switchedOff->SetDisabled(true);  // a disabled instrument is not compiled
    ShowTable();
    EXPECT_EQ(Inputs(), (std::vector<int>{3, 5, 7}));

    // The table is rebuilt from scratch by every showing.
    Elements()[0]->SetSource("#600");
    // Instrument 0 read #5+#3 and now reads #600. Channel 3 goes, but 5 stays because the third
    // instrument still reads it.
    ShowTable();
    EXPECT_EQ(Inputs(), (std::vector<int>{5, 7, 600}));
}

// Rows are 25 high on a 26-pixel pitch under the title. Row 3 starts at y=26 and row 5 at y=52.
TEST_F(ChannelTableTest, LaysOutTitlesAndRowsWithTheirColours) {
    Add({10, 10}, "#5+#3");
    Add({300, 10}, "#9", "GXNumericOut");
    ShowTable();
    QWidget* three = Table().Row(Kind::Input, 3);
    QWidget* five = Table().Row(Kind::Input, 5);
    QWidget* nine = Table().Row(Kind::Output, 9);
    ASSERT_TRUE(three && five && nine);
    EXPECT_EQ(three->geometry(), QRect(0, 26, 400, 25));
    EXPECT_EQ(five->geometry(), QRect(0, 52, 400, 25));
    // The output title 2 pixels below the last input row, its rows from 26 below it.
    EXPECT_EQ(nine->geometry(), QRect(0, 52 + 25 + 2 + 26, 400, 25));
    EXPECT_EQ(Fill(five), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(Table().Area().width(), 400);
    // The area keeps its fixed width of 400 and its right edge is flush with the central widget's
    // right edge.
    EXPECT_EQ(Table().Area().geometry().right(), window->centralWidget()->width() - 1);

    // The events are sent straight to the row instead of moving the real mouse, so hovering can be
    // tested without a pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), five->mapToGlobal(QPointF(5, 5)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(five, &enter);
    EXPECT_EQ(Fill(five), QColor(0xE7, 0xEF, 0xFE)) << "under the mouse";
    QApplication::sendEvent(five, &leave);
    EXPECT_EQ(Fill(five), QColor(0xE0, 0xE0, 0xE0));

    ClickRow(Kind::Input, 5);
    // A click selects the row and also sets its selected colour.
    EXPECT_EQ(Fill(five), QColor(0xAA, 0xC7, 0xFB)) << "selected";
    QApplication::sendEvent(five, &enter);
    QApplication::sendEvent(five, &leave);
    EXPECT_EQ(Fill(five), QColor(0xAA, 0xC7, 0xFB)) << "the selected row keeps its colour";
    // Only one row is selected at a time: clicking 3 returns 5 to its plain colour.
    ClickRow(Kind::Input, 3);
    EXPECT_EQ(Fill(five), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(Fill(three), QColor(0xAA, 0xC7, 0xFB));
    EXPECT_EQ(Table().SelectedRow(), three);

    // Without inputs the output title sits at 27.
    Elements()[0]->SetSource("");
    ShowTable();
    ASSERT_NE(Table().Row(Kind::Output, 9), nullptr);
    EXPECT_EQ(Table().Row(Kind::Output, 9)->y(), 27 + 26);
    EXPECT_EQ(Table().SelectedRow(), nullptr);
}

// An input row selects every instrument that reads the channel, in the order they were added. An
// output row selects its writer.
TEST_F(ChannelTableTest, ClickingAChannelSelectsItsReadersOrWriters) {
    GXElement* first = Add({10, 10}, "#7");
    GXElement* second = Add({10, 100}, "#7*2");
    GXElement* other = Add({10, 200}, "#8");
    GXElement* output = Add({300, 10}, "#9", "GXNumericOut");
    ShowTable();
    ClickRow(Kind::Input, 7);
    EXPECT_EQ(Edit().Selection(), (std::vector<GXElement*>{first, second}));
    ClickRow(Kind::Output, 9);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{output});
    ClickRow(Kind::Input, 8);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{other});
    EXPECT_TRUE(Table().IsShown()) << "selecting from the table keeps it open";
}

// The owner is added without a formula of its own, so 20 is the only input. The click selects the
// owner, not the hidden curve.
TEST_F(ChannelTableTest, APartOfAnInstrumentIsReplacedByItsOwner) {
    GXElement* owner = Add({10, 10});
    // A hidden sub-element reading channel 20, as a chart's curve is.
    auto* curve = new GXNumericDisp(core->Hub(), owner);
    curve->IsSubElement = true;
    curve->SetSource("#20");
    Current().AddElement(curve);
    ShowTable();
    EXPECT_EQ(Inputs(), std::vector<int>{20});
    ClickRow(Kind::Input, 20);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{owner});
}

// Two readers of #7 are deleted. Their row stays until the next showing, but clicking it selects
// nothing.
TEST_F(ChannelTableTest, DeletedInstrumentsCannotBeReachedFromTheTable) {
    Add({10, 10}, "#7");
    Add({10, 100}, "#7+1");
    GXElement* kept = Add({10, 200}, "#8");
    Add({300, 10}, "#9", "GXNumericOut");
    ShowTable();
    ClickRow(Kind::Input, 7);
    ASSERT_EQ(Edit().Selection().size(), 2u);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Elements().size(), 2u);
    ClickRow(Kind::Input, 7);  // the rows stay until the table is shown again
    EXPECT_TRUE(Edit().Selection().empty());

    ClickRow(Kind::Output, 9);
    // The ribbon's delete button is a second way to remove the selection, and it behaves like the
    // Delete key.
    FindPart<RibbonPages>(*window).deleteSelection->clicked();  // "Entfernen"
    ClickRow(Kind::Output, 9);
    EXPECT_TRUE(Edit().Selection().empty());
    EXPECT_EQ(Elements(), std::vector<GXElement*>{kept});
    // After a new showing only the kept instrument's channel 8 is left, and there are no outputs.
    ShowTable();
    EXPECT_EQ(Inputs(), std::vector<int>{8});
    EXPECT_TRUE(Outputs().empty());
}

// The table and the property editor take turns in the same place: opening either one closes the
// other. A drag, console mode and the background page also hide the table.
TEST_F(ChannelTableTest, GivesWayToThePropertyEditorAndToOtherPages) {
    GXElement* element = Add({10, 10}, "#7");
    Click(element);
    ASSERT_TRUE(FindPart<PropertyEditor>(*window).IsOpen());
    ShowTable();
    EXPECT_FALSE(FindPart<PropertyEditor>(*window).IsOpen())
        << "the table replaces the property editor";
    EXPECT_TRUE(Table().IsShown());
    Click(element);
    EXPECT_TRUE(FindPart<PropertyEditor>(*window).IsOpen());
    EXPECT_FALSE(Table().IsShown());

    ShowTable();
    Drag(element, {30, 0});
    EXPECT_FALSE(Table().IsShown()) << "a drag closes it";
    ShowTable();
    window->SelectMode(MainForm::kConsole);
    EXPECT_FALSE(Table().IsShown());
    // Edit mode must be selected again before the table can be shown.
    window->SelectMode(MainForm::kEdit);
    ShowTable();
    FindPart<RibbonPages>(*window).background->clicked();  // "Hintergrund"
    EXPECT_FALSE(Table().IsShown());
}

}  // namespace
}  // namespace gaugix
