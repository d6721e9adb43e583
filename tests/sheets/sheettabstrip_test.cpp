// The sheet strip driven with the mouse and the keyboard as the user would: selecting, the
// context menu and its commands on the sheets behind the tabs, the drag threshold, renaming in
// place, tab widths and paging through many tabs.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "comm/terminal.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "sheets/tabstrip/tab.h"
#include "sheets/tabstrip/tabarrow.h"
#include "sheets/tabstrip/tabstartmarker.h"

namespace gaugix {
namespace {

struct StripRig {
    explicit StripRig(int sheets = 1) {
        host.resize(900, 500);
        host.show();
        for (int i = 1; i < sheets; ++i)
            strip().NewTab();
    }
    SheetTabStrip& strip() { return list.Strip(); }
    std::vector<Sheet*> Order() const {
        std::vector<Sheet*> order;
        for (int i = 0; i < list.Count(); ++i)
            order.push_back(&list.At(i));
        return order;
    }
    void Click(int index, Qt::MouseButton button = Qt::LeftButton) {
        Tab* tab = strip().TabAt(index);
        QTest::mouseClick(tab, button, {}, tab->rect().center());
    }
    // Right-click on the tab, then a left click on the menu entry.
    void Choose(int index, const char* entry) {
        Click(index, Qt::RightButton);
        QMenu* menu = strip().ContextMenu();
        ASSERT_TRUE(menu->isVisible());
        for (QAction* action : menu->actions()) {
            if (action->text() != QString::fromUtf8(entry)) continue;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            EXPECT_FALSE(menu->isVisible());
            return;
        }
        FAIL() << "no menu entry " << entry;
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    QWidget host;
    SheetList list{*hub, host};
};

TEST(SheetTabStrip, LeftClickSelectsTheTabAndItsSheet) {
    StripRig rig(3);
    rig.Click(2);
    EXPECT_EQ(rig.strip().SelectedIndex(), 2);
    EXPECT_EQ(rig.strip().PreviousIndex(), 0);
    EXPECT_EQ(rig.list.CurrentIndex(), 2);
    EXPECT_TRUE(rig.strip().TabAt(2)->Selected());
    EXPECT_FALSE(rig.strip().TabAt(0)->Selected());
}

TEST(SheetTabStrip, NewSheetIsAppendedUnselected) {
    StripRig rig;
    rig.Choose(0, "Neues Blatt");
    rig.Choose(0, "Neues Blatt");
    EXPECT_EQ(rig.strip().Count(), 3);
    EXPECT_EQ(rig.list.Count(), 3);
    EXPECT_EQ(rig.strip().Caption(2), "Blatt 3");
    EXPECT_EQ(rig.strip().SelectedIndex(), 0);
    EXPECT_EQ(rig.list.CurrentIndex(), 0);
}

// A drag of more than 10 pixels with either button neither opens the menu nor selects.
TEST(SheetTabStrip, DragBeyondTheThresholdDoesNothing) {
    StripRig rig(2);
    Tab* tab = rig.strip().TabAt(1);
    const QPoint start = tab->rect().center();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QTest::mousePress(tab, button, {}, start);
        QTest::mouseMove(tab, start + QPoint(11, 0));
        QTest::mouseMove(tab, start);
        QTest::mouseRelease(tab, button, {}, start);
        EXPECT_FALSE(rig.strip().ContextMenu()->isVisible());
        EXPECT_EQ(rig.strip().SelectedIndex(), 0);
    }
    // Within the threshold it is still a click.
    QTest::mousePress(tab, Qt::RightButton, {}, start);
    QTest::mouseMove(tab, start + QPoint(10, -10));
    QTest::mouseRelease(tab, Qt::RightButton, {}, start + QPoint(10, -10));
    EXPECT_TRUE(rig.strip().ContextMenu()->isVisible());
    rig.strip().ContextMenu()->hide();
}

TEST(SheetTabStrip, DisabledMenuDoesNotOpen) {
    StripRig rig;
    rig.strip().SetContextMenuEnabled(false);
    rig.Click(0, Qt::RightButton);
    EXPECT_FALSE(rig.strip().ContextMenu()->isVisible());
}

TEST(SheetTabStrip, OnlySheetIsNeverDeleted) {
    StripRig rig;
    Sheet* only = &rig.list.At(0);
    rig.Choose(0, "Blatt Löschen");
    EXPECT_EQ(rig.strip().Count(), 1);
    ASSERT_EQ(rig.list.Count(), 1);
    EXPECT_EQ(&rig.list.At(0), only);
}

struct DeleteCase {
    int selected;
    int deleted;
    int selectedAfter;
    std::vector<int> remaining;  // former indices, in order
    int currentAfter;            // former index
};

// Tabs and sheets stay in step whichever tab is deleted; the current sheet is never deleted.
TEST(SheetTabStrip, DeletingKeepsTabsAndSheetsInStep) {
    const DeleteCase cases[] = {
        {0, 0, 0, {1, 2}, 1},  // the selected first: the former second becomes index 0
        {1, 1, 0, {0, 2}, 0},  // the selected middle one: its left neighbour
        {2, 0, 1, {1, 2}, 2},  // before the selected one
        {0, 2, 0, {0, 1}, 0},  // after the selected one
    };
    for (const DeleteCase& c : cases) {
        StripRig rig(3);
        const std::vector<Sheet*> before = rig.Order();
        rig.strip().SelectIndex(c.selected);
        rig.Choose(c.deleted, "Blatt Löschen");
        std::vector<Sheet*> expected;
        for (int former : c.remaining)
            expected.push_back(before[static_cast<std::size_t>(former)]);
        EXPECT_EQ(rig.Order(), expected) << "delete " << c.deleted << " of 3";
        EXPECT_EQ(rig.strip().SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(&rig.list.Current(), before[static_cast<std::size_t>(c.currentAfter)]);
        EXPECT_TRUE(rig.list.Current().isVisible());
        EXPECT_EQ(rig.strip().Caption(0), QString("Blatt %1").arg(c.remaining[0] + 1));
        EXPECT_TRUE(rig.strip().TabAt(c.selectedAfter)->Selected());
    }
}

TEST(SheetTabStrip, MovingSwapsNeighboursAndTheSelectionFollows) {
    StripRig rig(3);
    const std::vector<Sheet*> before = rig.Order();
    rig.Choose(0, "Nach Rechts");
    EXPECT_EQ(rig.Order(), (std::vector<Sheet*>{before[1], before[0], before[2]}));
    EXPECT_EQ(rig.strip().Caption(1), "Blatt 1");
    EXPECT_EQ(rig.strip().SelectedIndex(), 1);
    EXPECT_EQ(rig.list.CurrentIndex(), 1);

    rig.Choose(0, "Nach Links");   // first tab: nothing
    rig.Choose(2, "Nach Rechts");  // last tab: nothing
    EXPECT_EQ(rig.Order(), (std::vector<Sheet*>{before[1], before[0], before[2]}));

    rig.Choose(2, "Nach Links");
    EXPECT_EQ(rig.Order(), (std::vector<Sheet*>{before[1], before[2], before[0]}));
    EXPECT_EQ(rig.strip().SelectedIndex(), 2);
}

TEST(SheetTabStrip, RenameFieldTakesTheTypedCaption) {
    StripRig rig(2);
    rig.Choose(1, "Umbenennen");
    QLineEdit* field = rig.strip().RenameField();
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(field->geometry(), rig.strip().TabAt(1)->geometry());
    EXPECT_EQ(field->text(), "Blatt 2");
    QTest::keyClicks(field, "Kessel");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(rig.strip().Caption(1), "Kessel");
    EXPECT_EQ(rig.list.Caption(rig.list.At(1)), "Kessel");

    rig.Choose(0, "Umbenennen");  // an empty caption is accepted
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(rig.strip().Caption(0), "");
    EXPECT_EQ(rig.strip().TabAt(0)->width(), Tab::kMinWidth + rig.strip().height() / 2);
}

TEST(SheetTabStrip, TabWidthsStayWithinLimits) {
    StripRig rig(3);
    SheetTabStrip& strip = rig.strip();
    const int half = strip.height() / 2;
    strip.SetCaption(1, QString(80, QLatin1Char('W')));
    EXPECT_EQ(strip.TabAt(1)->width(), Tab::kMaxWidth);
    EXPECT_EQ(strip.TabAt(2)->width(), Tab::kMinWidth);
    // The selected tab is wider by half the strip height and reaches as far further left.
    EXPECT_EQ(strip.TabAt(0)->width(), Tab::kMinWidth + half);
    EXPECT_EQ(strip.TabAt(1)->x(), strip.TabAt(0)->geometry().right() + 1);
    EXPECT_EQ(strip.TabAt(0)->x(), strip.StartMarker()->geometry().right() + 1 - half);
    EXPECT_EQ(strip.LeftArrow()->size(), QSize(TabArrow::kWidth, 20));
    EXPECT_EQ(strip.RightArrow()->x(), strip.width() - TabArrow::kWidth);
}

TEST(SheetTabStrip, ArrowsPageThroughManyTabs) {
    StripRig rig(30);
    SheetTabStrip& strip = rig.strip();
    EXPECT_EQ(strip.FirstVisible(), 0);
    EXPECT_TRUE(strip.StartMarker()->AtStart());
    EXPECT_FALSE(strip.LeftArrow()->Active());
    ASSERT_TRUE(strip.RightArrow()->Active());
    const int last = strip.LastVisible();
    EXPECT_TRUE(strip.TabAt(last + 1)->isVisible());  // partly under the right arrow
    EXPECT_FALSE(strip.TabAt(last + 2)->isVisible());

    QTest::mouseClick(strip.RightArrow(), Qt::LeftButton);
    EXPECT_EQ(strip.FirstVisible(), last + 1);
    EXPECT_FALSE(strip.TabAt(last)->isVisible());
    EXPECT_TRUE(strip.LeftArrow()->Active());
    EXPECT_FALSE(strip.StartMarker()->AtStart());

    while (strip.RightArrow()->Active())
        QTest::mouseClick(strip.RightArrow(), Qt::LeftButton);
    EXPECT_EQ(strip.LastVisible(), 29);
    // The last page lies flush with the right end: one more tab would not fit.
    const int first = strip.FirstVisible();
    EXPECT_LE(strip.TabAt(29)->geometry().right() + 1,
              strip.RightArrow()->x() + SheetTabStrip::kOverhang);
    EXPECT_GT(strip.TabAt(29)->geometry().right() + 1 + strip.TabAt(first - 1)->width(),
              strip.RightArrow()->x() + SheetTabStrip::kOverhang);

    // The start marker selects the tab before the first visible one and shows it.
    QTest::mouseClick(strip.StartMarker(), Qt::LeftButton);
    EXPECT_EQ(strip.SelectedIndex(), first - 1);
    EXPECT_EQ(strip.LastVisible(), first - 1);
    EXPECT_EQ(rig.list.CurrentIndex(), first - 1);

    QTest::mouseClick(strip.LeftArrow(), Qt::LeftButton);
    EXPECT_LT(strip.LastVisible(), first - 1);
}

TEST(SheetTabStrip, SelectingAHiddenTabScrollsItIntoView) {
    StripRig rig(30);
    SheetTabStrip& strip = rig.strip();
    strip.SelectIndex(25);
    EXPECT_EQ(strip.LastVisible(), 25);
    EXPECT_TRUE(strip.TabAt(25)->isVisible());
    strip.SelectIndex(2);
    EXPECT_EQ(strip.FirstVisible(), 2);
    strip.SelectIndex(-1);
    strip.SelectIndex(30);
    EXPECT_EQ(strip.SelectedIndex(), 2);
}

// While a load defers the layout, selections move nothing on screen; at its end the selected
// tab is in view with the selected shape.
TEST(SheetTabStrip, ALoadShowsTheTabSelectedLastWithItsShape) {
    StripRig rig(30);
    SheetTabStrip& strip = rig.strip();
    const QRegion plain = strip.TabAt(1)->mask();
    strip.SelectIndex(1);
    const QRegion selected = strip.TabAt(1)->mask();
    ASSERT_NE(plain, selected);
    strip.SetLayoutDeferred(true);
    strip.SelectIndex(0);
    strip.SelectIndex(25);
    EXPECT_EQ(strip.FirstVisible(), 0);
    strip.SetLayoutDeferred(false);
    EXPECT_EQ(strip.LastVisible(), 25);
    ASSERT_TRUE(strip.TabAt(25)->isVisible());
    EXPECT_EQ(strip.TabAt(25)->mask(), selected);
}

}  // namespace
}  // namespace gaugix
