// The property panel never hides the instrument it edits: on a real sheet in a 1200-pixel
// window, the panel docks where the instrument stays in view, and the sheet scrolls when
// neither side leaves it visible (an instrument under both sides, one scrolled out of view).
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "comm/terminal.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "propertyeditor/propertyeditor.h"
#include "sheets/sheet.h"

namespace gaugix {
namespace {

class SheetDockingTest : public ::testing::Test {
  protected:
    SheetDockingTest() {
        window.resize(1200, 800);
        sheet->setGeometry(0, 0, 1200, 800);
        sheet->show();  // the sheet list shows the current sheet
        panel->setGeometry(800, 0, 400, 800);
        window.show();
        BuildInstrumentPages(editor);
    }

    // The instrument's rectangle as the window shows it.
    QRect Shown(const QWidget& instrument) const {
        return {instrument.mapTo(&window, QPoint(0, 0)), instrument.size()};
    }

    Terminal hub;
    QWidget window;
    Sheet* sheet = new Sheet(hub, &window);
    QWidget* panel = new QWidget(&window);
    PropertyEditor editor{panel};
};

TEST_F(SheetDockingTest, TheEditedInstrumentStaysVisibleBesideThePanel) {
    struct Case {
        const char* name;
        QRect instrument;  // on the sheet
        QPoint scrolled;   // the sheet's scroll bars before opening
        PanelSide side;
        bool scrolls;
    };
    const Case cases[] = {
        {"left", {100, 100, 200, 50}, {0, 0}, PanelSide::Right, false},
        {"right", {900, 100, 200, 50}, {0, 0}, PanelSide::Left, false},
        {"wide, under both sides", {350, 100, 650, 50}, {0, 0}, PanelSide::Right, true},
        {"far right, under the right side", {1300, 100, 200, 50}, {0, 0}, PanelSide::Left, true},
        {"scrolled out to the left", {100, 100, 200, 50}, {900, 0}, PanelSide::Right, true},
        {"scrolled out below", {100, 1500, 200, 50}, {0, 0}, PanelSide::Right, true},
        {"scrolled out above", {100, 100, 200, 50}, {0, 1000}, PanelSide::Right, true},
    };
    std::vector<PanelSide> docked;
    QObject::connect(&editor, &PropertyEditor::docked, &window,
                     [&docked](PanelSide side) { docked.push_back(side); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docked.clear();
        auto* display = new GXNumericDisp(hub, nullptr);
        display->setGeometry(c.instrument);
        sheet->AddElement(display);
        // Room to scroll to the starting point, as other instruments far away would give.
        auto* far = new GXNumericDisp(hub, nullptr);
        far->setGeometry(2200, 1900, 50, 50);
        sheet->AddElement(far);
        sheet->ScrollArea()->horizontalScrollBar()->setValue(c.scrolled.x());
        sheet->ScrollArea()->verticalScrollBar()->setValue(c.scrolled.y());
        const QPoint before(sheet->ScrollArea()->horizontalScrollBar()->value(),
                            sheet->ScrollArea()->verticalScrollBar()->value());

        ASSERT_TRUE(EditElement(editor, display));
        EXPECT_EQ(editor.Side(), c.side);
        EXPECT_EQ(docked, std::vector<PanelSide>{c.side});
        const QRect shown = Shown(*display);
        EXPECT_FALSE(shown.intersects(panel->geometry()))
            << "under the panel at " << shown.x() << "," << shown.y();
        EXPECT_TRUE(QRect(sheet->ScrollArea()->viewport()->mapTo(&window, QPoint(0, 0)),
                          sheet->ScrollArea()->viewport()->size())
                        .contains(shown))
            << "out of view at " << shown.x() << "," << shown.y();
        const QPoint after(sheet->ScrollArea()->horizontalScrollBar()->value(),
                           sheet->ScrollArea()->verticalScrollBar()->value());
        EXPECT_EQ(after != before, c.scrolls);

        editor.Close();
        sheet->DeleteElement(display);
        sheet->DeleteElement(far);
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace gaugix
