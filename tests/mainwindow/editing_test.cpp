// Editing in the program's window: adding from the sheet's context menu, the undo shortcuts
// and what the ribbon and the title say about the history.
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <QCheckBox>

#include <functional>
#include <utility>

#include "editmode/editmenus.h"
#include "editmode/history/edithistory.h"
#include "mainwindow/windoweditfixture.h"
#include "monitor/interfacesheet.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "ribbon/ribbonbutton.h"
#include "ribbon/ribbonpages.h"

namespace gaugix {
namespace {

class EditingTest : public WindowEditFixture {
  protected:
    // The window is activated and awaited before anything else so that the key clicks sent later
    // with QTest reach it; every test in this file then starts in edit mode.
    EditingTest() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->SelectMode(MainForm::kEdit);
    }
    // Reads the title from the native window handle, where the modified mark '*' appears after a
    // change.
    QString Title() const { return window->windowHandle()->title(); }
};

TEST_F(EditingTest, AnInstrumentAddedFromTheSheetMenuLandsWhereItWasOpened) {
    // A right click on the overlay at (430, 270) opens the sheet's context menu; the fixture
    // records whichever menu opened in openedMenu, so the check below fails if another menu came
    // up.
    QTest::mouseClick(&Overlay(), Qt::RightButton, {}, QPoint(430, 270));
    ASSERT_EQ(openedMenu, Edit().Menus().sheet);
    QMenu* add = Edit().Menus().sheetAdd;
    ASSERT_FALSE(add->actions().isEmpty());
    // The first entry of the add menu is itself a submenu holding a group of instruments with a
    // non-empty title; its first action adds one instrument.
    QMenu* group = add->actions().front()->menu();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->title().isEmpty());
    group->actions().front()->trigger();

    ASSERT_EQ(Elements().size(), 1u);
    GXElement* added = Elements().front();
    // The new instrument's top-left corner is exactly the point of the right click, (430, 270),
    // and it becomes the only selection with the property editor open.
    EXPECT_EQ(added->pos(), QPoint(430, 270));
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{added});
    EXPECT_TRUE(Editor().IsOpen());

    // The place was for that one entry: the ribbon's menus add where there is room again.
    GXElement* next = Create("GXNumericDisp");
    // Create goes through the ribbon, so a geometry that does not overlap the first display shows
    // the right-click point was not used a second time.
    EXPECT_FALSE(next->geometry().intersects(added->geometry()));
}

TEST_F(EditingTest, ShortcutsWalkTheHistoryInEditModeOnlyAndTheTitleFollows) {
    auto& ribbon = FindPart<RibbonPages>(*window);
    // With an empty history undo starts disabled; the clean title is kept so it can be compared
    // after the add is undone.
    EXPECT_FALSE(ribbon.undo->isEnabled());
    const QString clean = Title();
    Create("GXNumericDisp");
    Editor().Close();
    EXPECT_TRUE(ribbon.undo->isEnabled());
    // The tooltip names the step that undo would take back; only its start is fixed here, so
    // startsWith is used and the full text is printed on failure.
    EXPECT_TRUE(ribbon.undo->toolTip().startsWith("Rückgängig: Hinzufügen ("))
        << ribbon.undo->toolTip().toStdString();
    EXPECT_NE(Title(), clean);
    EXPECT_TRUE(Title().contains(u'*')) << Title().toStdString();

    // Ctrl+Z in run mode must leave the history alone: the one display stays.
    window->SelectMode(MainForm::kRun);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 1u) << "undo in run mode";

    window->SelectMode(MainForm::kEdit);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Elements().empty());
    // Undoing back to the saved point restores exactly the clean title, not only the title without
    // '*'.
    EXPECT_EQ(Title(), clean) << "the undo cancels the edit";
    EXPECT_TRUE(ribbon.redo->isEnabled());
    // Both redo shortcuts, Ctrl+Y and Ctrl+Shift+Z, are tried; each redo is undone again, so every
    // round starts from an empty sheet with redo available.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> redoKeys[] = {
        {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : redoKeys) {
        QTest::keyClick(window.get(), key, modifiers);
        ASSERT_EQ(Elements().size(), 1u);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Elements().empty());
    }
}

// What has no undo step still changes the project: a port added on the interface page, the
// compile-state switch, and text typed into a property field that was never confirmed.
TEST_F(EditingTest, ChangesWithoutAStepAreStillAskedAbout) {
    auto& files = FindPart<FileHandling>(*window);
    EditHistory& history = files.History();
    QStringList asked;
    // The save question is replaced by a lambda that records the project it was asked about and
    // answers Cancel, so no dialog opens and nothing is written.
    files.askSave = [&asked](const QString& project) {
        asked << project;
        return FileHandling::SaveAnswer::kCancel;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a port added", [this] { FindPart<InterfaceSheet>(*window).AddUdpPort(); }},
        {"the compile-state switch",
         [this] {
             QCheckBox* box = FindPart<RibbonPages>(*window).compileState;
             box->setChecked(!box->isChecked());
         }},
        {"a name typed but not confirmed",
         [this, &history] {
             // Adding and clicking a display opens its property listing, whose Name row is a
             // TextCheckRow; the cast fails if the row has another type.
             GXElement* display = Add({500, 400});
             Click(display);
             auto* name = dynamic_cast<TextCheckRow*>(
                 Editor().Listing("GXNUMERICDISP")->Entry(QStringLiteral("Name")));
             ASSERT_NE(name, nullptr);
             name->Field()->setFocus();
             // The text is typed without Enter, so it stays unconfirmed in the field and no undo
             // step is made.
             QTest::keyClicks(name->Field(), QStringLiteral("Kessel"));
             history.MarkSaved();  // the display itself is not the change asked about
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Every case starts from a history marked as saved, so the Modified() seen afterwards
        // comes from that case's change alone.
        history.MarkSaved();
        asked.clear();
        change();
        // Cancel from askSave makes SaveChangesFirst return false, and exactly one question must
        // have been asked for each change.
        EXPECT_FALSE(files.SaveChangesFirst()) << "Abbrechen keeps the project";
        EXPECT_EQ(asked.size(), 1);
        EXPECT_TRUE(history.Modified());
    }
}

}  // namespace
}  // namespace gaugix
