// Undo and redo of every kind of edit, judged by the saved project file: undone, it is the
// file before the edit byte for byte; redone, the file after it.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "editmode/editmenus.h"
#include "editmode/editmodefixture.h"
#include "editmode/freespot.h"
#include "editmode/history/edithistory.h"
#include "instruments/framework/gxelement.h"
#include "project/filenames.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "sheets/backgroundlisting.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {
namespace {

// Each test gets its own fixture instance, so `based_` starts false in every test, and the first
// `LoadProject` of each test builds and saves the base project anew.
class HistoryTest : public EditModeFixture {
  protected:
    // Registers the sheet's own property page, which the picture-mode case opens with
    // `OpenBackgroundListing` and reads through `RowOf<ChoiceRow>("GXSHEET", ...)`.
    HistoryTest() { BuildBackgroundListing(editor, core.Project()); }

    // Two sheets; on the first a numeric display, a time chart (with its curves) and a bar
    // graph, in that stacking order; on the second one display. Saved once, then read again
    // for each use.
    void LoadProject() {
        // The first call adds the instruments and saves them as base.gaux; every later call
        // reloads that file, so each case starts from the same saved bytes. The first sheet gets
        // four top-level instruments, and the blink LED at stack index 3 is the one the colour
        // case clicks.
        if (!based_) {
            Add({20, 20}, "1");
            Add({300, 20}, "2", "GXTimeChart");
            Add({20, 200}, "3", "GXBargraph");
            Add({600, 300}, "5", "GXBlinkLED");
            NewSheet();
            Add({40, 40}, "4");
            based_ = true;
            // `ASSERT_TRUE` inside a void helper returns only from `LoadProject`, not from the
            // calling test.
            ASSERT_TRUE(SaveAndReload("base.gaux"));
        } else {
            // This repeats the reload half of `SaveAndReload` without saving first, so base.gaux
            // is never rewritten after the first build.
            edit.ClearSelection();
            editor.Close();
            core.ClearProject();
            const std::string file = Path(QStringLiteral("base.gaux")).toStdString();
            core.Project().SetProjectFileName(file);
            core.Project().SetProjectPath(ExtractPath(file));
            ASSERT_TRUE(core.LoadProject());
            sheets.Strip().SelectIndex(0);
            edit.RefreshAll();
        }
        // Loading must not count as an edit: the cases assert exactly one step and an undo that
        // leaves the history unmodified, and both depend on an empty history here.
        history.Clear();
    }
    bool based_ = false;

    // Writes the project to probe.gaux and then restores the project file name, so that taking a
    // snapshot never overwrites base.gaux. The returned bytes are compared whole, so any
    // difference in the file counts as a change.
    std::string Saved() {
        const QString file = Path(QStringLiteral("probe.gaux"));
        const std::string keepName = core.Project().ProjectFileName();
        core.Project().SetProjectFileName(file.toStdString());
        EXPECT_TRUE(core.SaveProject());
        core.Project().SetProjectFileName(keepName);
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll().toStdString();
    }

    // Counts only top-level instruments and skips sub-elements such as a chart's curves, so stack
    // indices stay stable whatever sub-elements a kind carries. If the sheet has fewer
    // instruments, it returns nullptr.
    GXElement* On(int sheet, int stackIndex) {
        int index = 0;
        for (GXElement* element : Sheets().At(sheet).Elements().Elements()) {
            if (element->IsSubElement) continue;
            if (index++ == stackIndex) return element;
        }
        return nullptr;
    }

    // Types into a field of the open property page and ends the edit with Enter.
    static void TypeInto(QLineEdit* field, const QString& text) {
        // Ctrl+A selects the field's old text, so the typed text replaces it instead of being
        // added to it; Enter then ends the edit.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Enter);
    }

    template <class Row>
    Row* RowOf(const char* key, const QString& caption) {
        // `dynamic_cast` yields nullptr when the caption names a row of another type. For this
        // reason several cases check the pointer with `ASSERT_NE` before using it.
        return dynamic_cast<Row*>(editor.Listing(key)->Entry(caption));
    }
};

// One undoable edit, with a label for the trace and the undo text that the single recorded step
// must carry.
struct EditCase {
    const char* what;
    const char* stepName;
    std::function<void()> edit;
    // Run before the file is taken as "before" (not part of the step).
    std::function<void()> setup = {};
};

// Each case reloads the base project, snapshots the file, performs one edit and then checks undo,
// redo and a second undo against the snapshots byte for byte.
TEST_F(HistoryTest, EveryEditUndoesAndRedoesToTheSameFile) {
    const EditCase cases[] = {
        {"size typed into the property page", "Abmaße",
         [this] {
             Click(On(0, 0));
             TypeInto(RowOf<IntPairRow>("GXNUMERICDISP", "Abmaße")->Field(0), "150");
         }},
        {"name typed into the property page", "Name",
         [this] {
             Click(On(0, 0));
             auto* name = RowOf<TextCheckRow>("GXNUMERICDISP", "Name");
             ASSERT_NE(name, nullptr);
             TypeInto(name->Field(), "Kesseldruck");
         }},
        {"drag of two instruments", "Verschieben",
         [this] {
             Click(On(0, 0));
             CtrlClick(On(0, 2));
             // Both selected instruments move together, yet the case still expects one history
             // step.
             Drag(On(0, 0), {37, 52});
         }},
        {"arrow keys, three presses", "Verschieben",
         [this] {
             Click(On(0, 1));
             // Three key presses must merge into one step, because the loop below asserts a stack
             // count of 1.
             for (int i = 0; i < 3; ++i)
                 Key(Qt::Key_Right);
         }},
        {"new instrument", "Hinzufügen",
         [this] { Edit().TakeNew(*core.Factory().Create("GXLED")); }},
        {"copy and paste", "Einfügen",
         [this] {
             Edit().Copy(*On(0, 1));
             // `Paste` returns the new instrument or nullptr. A nullptr would leave nothing
             // changed, and the later not-equal check would also catch that.
             ASSERT_NE(Edit().Paste(), nullptr);
         }},
        {"delete from the middle of the stack", "Löschen",
         [this] {
             Click(On(0, 1));
             // The chart at index 1 sits between two other instruments, so undo has to put it back
             // at its old stack position for the file to match.
             Key(Qt::Key_Delete);
         }},
        {"delete two", "Löschen",
         [this] {
             Click(On(0, 2));
             CtrlClick(On(0, 0));
             // Both selected instruments go in one call, and the case requires a single step for
             // them.
             Edit().DeleteSelection();
         }},
        {"bring to front", "Nach Vorne", [this] { Edit().BringToFront(On(0, 0)); }},
        {"send to back", "Nach Hinten", [this] { Edit().SendToBack(On(0, 2)); }},
        {"new sheet", "Neues Blatt", [this] { sheets.Strip().NewTab(); }},
        {"delete the sheet with three instruments", "Blatt löschen",
         [this] { sheets.Strip().DeleteTab(0); }},
        {"move a sheet", "Blatt verschieben", [this] { sheets.Strip().MoveRight(0); }},
        {"rename a sheet", "Blatt umbenennen",
         [this] {
             // Renaming runs through the tab strip's own edit field; emitting `returnPressed` by
             // hand ends the rename as Enter would.
             SheetTabStrip& strip = sheets.Strip();
             strip.StartRename(1);
             strip.RenameField()->setText(QStringLiteral("Kessel"));
             emit strip.RenameField()->returnPressed();
         }},
        {"light colour of a blink LED, whose setter also sets its night colour", "Leuchtfarbe (=1)",
         [this] {
             // Only the light colour is edited. The case relies on its setter also changing the
             // night colour, so that undo must bring both back.
             auto* light = RowOf<ColorRow>("GXBLINKLED", "Leuchtfarbe (=1)");
             ASSERT_NE(light, nullptr);
             TypeInto(light->Field(), "#FF8000");
         },
         [this] {
             // The setup first gives the night colour a distinct value and commits it. The loop
             // then clears the history, so this colour is part of the "before" file and not part
             // of the step.
             Click(On(0, 3));
             auto* night = RowOf<ColorRow>("GXBLINKLED", "Nachtfarbe (=0)");
             ASSERT_NE(night, nullptr);
             TypeInto(night->Field(), "#123456");
         }},
        {"sheet background picture mode", "Bildmodus",
         [this] {
             OpenBackgroundListing(editor, sheets.Current());
             auto* mode = RowOf<ChoiceRow>("GXSHEET", "Bildmodus");
             ASSERT_NE(mode, nullptr);
             // In Qt, `setCurrentIndex` alone does not emit `activated`, which fires on user
             // interaction, so the signal is emitted by hand for the row to act on it.
             mode->List()->setCurrentIndex(2);
             emit mode->List()->activated(2);
         }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadProject();
        if (c.setup) {
            c.setup();
            // Queued events from the setup are processed before the history is cleared, so none of
            // the setup's effects can arrive later as part of the measured step.
            QApplication::processEvents();
            history.Clear();
        }
        const std::string before = Saved();
        c.edit();
        // The page is closed and queued events are run before the "after" snapshot, just as they
        // are before each undo and redo snapshot.
        editor.Close();
        QApplication::processEvents();
        const std::string after = Saved();
        // This is an `ASSERT`, so a case that changes nothing stops the test instead of passing
        // its undo checks trivially.
        ASSERT_NE(after, before) << "the edit changed nothing";
        ASSERT_EQ(history.Stack().count(), 1) << "one edit, one step";
        EXPECT_EQ(history.Stack().undoText(), QString::fromUtf8(c.stepName));
        EXPECT_TRUE(history.Modified());

        edit.Undo();
        QApplication::processEvents();
        EXPECT_EQ(Saved(), before) << "undo";
        // Undoing the only step must bring the history back to its unmodified state.
        EXPECT_FALSE(history.Modified()) << "an edit and its undo cancel out";
        edit.Redo();
        QApplication::processEvents();
        EXPECT_EQ(Saved(), after) << "redo";
        // A second undo after redo shows that the step can be replayed in both directions more
        // than once.
        edit.Undo();
        QApplication::processEvents();
        EXPECT_EQ(Saved(), before) << "undo after redo";
    }
}

// Steps name objects, not pointers: an instrument brought back by undo is found by the steps
// recorded before it was deleted.
TEST_F(HistoryTest, StepsBeforeADeletionStillReachTheInstrumentItBroughtBack) {
    // Four steps follow: the arrow-key move, bring to front, the delete and the sheet delete. The
    // undo loop must run back through all of them to the start file.
    LoadProject();
    const std::string start = Saved();
    GXElement* display = On(0, 0);
    Click(display);
    Key(Qt::Key_Down);
    Edit().BringToFront(display);
    Click(display);
    Key(Qt::Key_Delete);
    // After this, the instrument the earlier steps touched has been deleted with its sheet. Undo
    // has to restore it before the first two steps can find it again.
    sheets.Strip().DeleteTab(0);
    ASSERT_EQ(history.Stack().count(), 4);
    while (history.CanUndo())
        edit.Undo();
    EXPECT_EQ(Saved(), start);
    while (history.CanRedo())
        edit.Redo();
    // After redoing everything, the first sheet is gone and the remaining sheet holds only its one
    // display.
    EXPECT_EQ(sheets.Count(), 1);
    EXPECT_EQ(sheets.Current().Elements().Elements().size(), 1u);
}

TEST_F(HistoryTest, MenusNameTheStepAndShowTheirShortcuts) {
    LoadProject();
    EditMenus& menus = edit.Menus();
    // The history was cleared when the project loaded, so there is nothing to undo yet.
    EXPECT_FALSE(menus.undo->isEnabled());
    Click(On(0, 0));
    Key(Qt::Key_Right);
    EXPECT_TRUE(menus.undo->isEnabled());
    EXPECT_EQ(menus.undo->text(), "Rückgängig: Verschieben");
    edit.Undo();
    EXPECT_EQ(menus.redo->text(), "Wiederholen: Verschieben");
    // Each listed action, including the sheet-menu copies, must carry a keyboard shortcut. On
    // failure the action's text names which one does not.
    for (QAction* action : {menus.copy, menus.paste, menus.remove, menus.undo, menus.redo,
                            menus.sheetPaste, menus.sheetUndo}) {
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
    }
}

TEST_F(HistoryTest, NewInstrumentsTakeFreePlacesInViewSelectedWithTheirProperties) {
    // No base project is loaded here: two instruments at x 0 and 200 already take space, and the
    // new ones must avoid them.
    Add({0, 0});
    Add({200, 0});
    std::vector<GXElement*> added;
    for (const char* kind : {"GXNumericDisp", "GXLED", "GXBargraph", "GXNumericDisp", "GXLED",
                             "GXAnalogDisp", "GXNumericDisp", "GXButton"}) {
        GXElement* element = core.Factory().Create(kind);
        ASSERT_NE(element, nullptr) << kind;
        edit.TakeNew(*element);
        added.push_back(element);
        // Each `TakeNew` selects only the new instrument and opens its property page.
        ASSERT_EQ(edit.Selection(), std::vector<GXElement*>{element});
        EXPECT_TRUE(editor.IsOpen());
        EXPECT_EQ(editor.CurrentObject(), element);
    }
    const QRect view(QPoint(0, 0), sheets.Current().ScrollArea()->viewport()->size());
    const auto& all = Elements();
    // Every pair of top-level instruments is checked once (j > i), so an overlap is reported a
    // single time.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->IsSubElement) continue;
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (all[j]->IsSubElement) continue;
            EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry()))
                << all[i]->FileSection() << " and " << all[j]->FileSection() << " overlap";
        }
    }
    // Every added instrument must lie wholly inside the visible viewport, not just overlap it.
    for (GXElement* element : added)
        EXPECT_TRUE(view.contains(element->geometry())) << element->FileSection();
}

TEST_F(HistoryTest, PasteLandsBesideTheOriginalOrWhereTheMenuWasOpened) {
    GXElement* original = Add({100, 100});
    edit.Copy(*original);
    GXElement* first = edit.Paste();
    GXElement* second = edit.Paste();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // Each paste lands 20 pixels right and down from the one before it: 100 gives 120, then 140.
    EXPECT_EQ(first->pos(), QPoint(120, 120));
    EXPECT_EQ(second->pos(), QPoint(140, 140));
    EXPECT_EQ(edit.Selection(), std::vector<GXElement*>{second});

    // The right click lands on the overlay. The fixture's `openMenu` hook records the menu instead
    // of showing it, so the test can check which menu opened and trigger its entry.
    QTest::mouseClick(&Overlay(), Qt::RightButton, {}, QPoint(400, 300));
    ASSERT_EQ(openedMenu, edit.Menus().sheet);
    edit.Menus().sheetPaste->trigger();
    // A paste from the sheet menu uses the clicked point itself, with no offset.
    EXPECT_EQ(Elements().back()->pos(), QPoint(400, 300));
}

struct SpotCase {
    const char* what;
    QRect area;
    QSize size;
    std::vector<QRect> taken;
    QPoint expected;
};

// Each case checks the first point that keeps a size clear of the taken rectangles. In the beside
// case the taken rectangle ends at x 200, and the result is 210. In the row-full case the second
// rectangle ends at y 60, giving y 70 beside the taller first one.
TEST(FreeSpotTest, FirstPlaceThatOverlapsNothing) {
    const SpotCase cases[] = {
        {"empty sheet", {0, 0, 800, 600}, {100, 50}, {}, {0, 0}},
        {"beside the first", {0, 0, 800, 600}, {100, 50}, {{0, 0, 200, 100}}, {210, 0}},
        {"below the shorter one when the row is full",
         {0, 0, 400, 600},
         {100, 50},
         {{0, 0, 200, 100}, {200, 0, 200, 60}},
         {210, 70}},
        {"scrolled view", {300, 500, 400, 300}, {100, 50}, {}, {300, 500}},
        {"below the view when it is full",
         {0, 0, 300, 200},
         {100, 50},
         {{0, 0, 300, 200}},
         {0, 210}},
        {"wider than the view", {0, 0, 100, 400}, {300, 50}, {{0, 0, 50, 50}}, {0, 60}},
    };
    // `SCOPED_TRACE` attaches the case label, so a failure names the case that failed.
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindFreeSpot(c.area, c.size, c.taken, 10, 10, 9000), c.expected);
    }
}

}  // namespace
}  // namespace gaugix
