// Edit mode as a user works it: selecting with clicks and Ctrl-clicks, the frames, dragging
// with and without crossing the threshold, arrow keys on the grid, stacking, deleting and the
// context menus.
#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "editmode/editmenus.h"
#include "editmode/editmodefixture.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {
namespace {

// Adds helpers that read the overlay's selection frames and the instruments' names in sheet order.
class EditModeTest : public EditModeFixture {
  protected:
    // The selection frames on the current sheet's overlay, in creation order.
    std::vector<QWidget*> Frames() {
        std::vector<QWidget*> frames;
        for (QWidget* child : Overlay().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<EditStandIn*>(child) == nullptr && child->isVisible()) {
                frames.push_back(child);
            }
        }
        return frames;
    }
    // Element order is the stacking and save order, so this list shows that order by name.
    std::vector<std::string> Denoms() {
        std::vector<std::string> denoms;
        for (GXElement* element : Elements())
            denoms.push_back(element->Denom);
        return denoms;
    }
};

TEST_F(EditModeTest, CtrlClickSelectsSeveralInOrderAndAPlainClickStartsAgain) {
    GXElement* a = Add({10, 10});
    GXElement* b = Add({10, 100});
    GXElement* c = Add({10, 200});

    Click(a);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{a});
    EXPECT_TRUE(Editor().IsOpen()) << "one selected instrument opens its properties";
    CtrlClick(c);
    CtrlClick(b);
    // Ctrl-clicking an already selected instrument keeps it where it is in the order, giving a, c,
    // b.
    CtrlClick(a);  // Ctrl-click never deselects
    EXPECT_EQ(Edit().Selection(), (std::vector<GXElement*>{a, c, b}));
    EXPECT_FALSE(Editor().IsOpen()) << "several selected: no properties";

    // One 3-pixel ring per selected instrument; the inside stays see-through.
    const std::vector<QWidget*> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (QWidget* frame : frames) {
        const QRect ring = frame->geometry();
        // Each frame reaches 3 pixels beyond its instrument on every side.
        const bool around = ring == a->geometry().adjusted(-3, -3, 3, 3) ||
                            ring == b->geometry().adjusted(-3, -3, 3, 3) ||
                            ring == c->geometry().adjusted(-3, -3, 3, 3);
        EXPECT_TRUE(around) << "frame at " << ring.x() << "," << ring.y();
        // The mask keeps only the 3-pixel ring: (1, 1) and a point on the right edge are in it,
        // while (3, 3) and the centre, over the instrument itself, are not.
        EXPECT_TRUE(frame->mask().contains(QPoint(1, 1)));
        EXPECT_TRUE(frame->mask().contains(QPoint(ring.width() - 2, ring.height() / 2)));
        EXPECT_FALSE(frame->mask().contains(QPoint(3, 3)));
        EXPECT_FALSE(frame->mask().contains(QPoint(ring.width() / 2, ring.height() / 2)));
    }

    // A plain click drops the others, leaving one frame and opening b's properties.
    Click(b);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{b});
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Editor().CurrentObject(), b);
}

TEST_F(EditModeTest, SelectionStopsAtOneHundred) {
    std::vector<GXElement*> elements;
    // Twenty per row, 50 pixels apart, so the 101st lands at (0, 250).
    for (int i = 0; i < 101; ++i)
        elements.push_back(Add({(i % 20) * 50, (i / 20) * 50}));
    for (GXElement* element : elements)
        CtrlClick(element);
    const std::vector<GXElement*> selection = Edit().Selection();
    // The 101st Ctrl-click is ignored: the selection keeps the first hundred in click order.
    ASSERT_EQ(selection.size(), 100u);
    EXPECT_EQ(selection.back(), elements[99]);
    EXPECT_EQ(Frames().size(), 100u);
}

struct DragCase {
    const char* name;
    QPoint from;
    QPoint by;
    Qt::KeyboardModifiers modifiers;
    QPoint landsAt;
    bool propertiesOpen;
};

TEST_F(EditModeTest, DraggingMovesAcrossTheThresholdAndSnapsWithCtrl) {
    // Moves of 3 and 4 pixels stay clicks, which keep the properties open, while 5 pixels already
    // move. With Ctrl the end position is truncated to tens: (23, 47) + (15, 8) = (38, 55) gives
    // (30, 50), and (23, 47) + (-9, -20) = (14, 27) gives (10, 20). (20, 30) + (-50, -10) would
    // put x at -30, which the sheet's edge holds at 0.
    const DragCase cases[] = {
        {"a 3-pixel drag is a click", {100, 100}, {3, -3}, {}, {100, 100}, true},
        {"4 pixels are still a click", {100, 100}, {4, 4}, {}, {100, 100}, true},
        {"5 pixels move", {100, 100}, {5, 0}, {}, {105, 100}, false},
        {"a plain drag", {100, 100}, {15, 8}, {}, {115, 108}, false},
        {"Ctrl truncates to tens", {23, 47}, {15, 8}, Qt::ControlModifier, {30, 50}, false},
        {"Ctrl truncates upward moves too",
         {23, 47},
         {-9, -20},
         Qt::ControlModifier,
         {10, 20},
         false},
        {"the sheet's edge stops the drag", {20, 30}, {-50, -10}, {}, {0, 20}, false},
    };
    for (const DragCase& test : cases) {
        SCOPED_TRACE(test.name);
        GXElement* element = Add(test.from);
        const QSize size = element->size();
        Drag(element, test.by, test.modifiers);
        EXPECT_EQ(element->pos(), test.landsAt);
        EXPECT_EQ(element->size(), size);
        EXPECT_EQ(Comp(element)->geometry(), element->geometry());
        EXPECT_EQ(Editor().IsOpen(), test.propertiesOpen);
        ASSERT_EQ(Frames().size(), 1u);
        EXPECT_EQ(Frames()[0]->geometry(), element->geometry().adjusted(-3, -3, 3, 3));
        // Each case removes its instrument so the next one starts alone, with one frame.
        Current().DeleteElement(element);
    }
}

TEST_F(EditModeTest, DuringADragOnlyTheImagesMoveAndTheWholeSelectionFollows) {
    GXElement* a = Add({100, 100});
    GXElement* b = Add({300, 50});
    Click(a);
    ASSERT_TRUE(Editor().IsOpen());
    CtrlClick(b);
    // A press without Ctrl would select `a` alone: Ctrl goes down with the button and is let
    // go before moving, so that the drag does not snap.
    EditStandIn* comp = Comp(a);
    QTest::mousePress(comp, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    // Each move aims at that press point plus the offset, so after the second one the selection
    // stands (40, 30) from where it began.
    for (const QPoint by : {QPoint(20, 10), QPoint(40, 30)}) {
        QTest::mouseEvent(QTest::MouseMove, comp, Qt::NoButton, {},
                          comp->mapFrom(&Overlay(), QPoint(105, 105) + by));
    }
    EXPECT_EQ(a->pos(), QPoint(100, 100)) << "the instrument waits for the release";
    EXPECT_EQ(Comp(a)->pos(), QPoint(140, 130));
    EXPECT_EQ(Comp(b)->pos(), QPoint(340, 80));
    EXPECT_TRUE(Frames().empty()) << "frames are hidden while dragging";
    QTest::mouseRelease(comp, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(a->pos(), QPoint(140, 130));
    EXPECT_EQ(b->pos(), QPoint(340, 80));
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Edit().Selection(), (std::vector<GXElement*>{a, b}));
}

struct ArrowCase {
    QPoint from;
    Qt::Key key;
    QPoint to;
};

TEST_F(EditModeTest, ArrowKeysStepToTheNextGridLine) {
    // Each key moves along its axis to the next multiple of 10: 25 goes right to 30 and left to
    // 20, 47 goes up to 40 and down to 50, and 40, already on a line, goes up to 30. At 0, Left
    // and Up stay at 0.
    const ArrowCase cases[] = {
        {{20, 20}, Qt::Key_Right, {30, 20}}, {{20, 20}, Qt::Key_Left, {10, 20}},
        {{0, 0}, Qt::Key_Left, {0, 0}},      {{0, 0}, Qt::Key_Up, {0, 0}},
        {{25, 47}, Qt::Key_Right, {30, 47}}, {{25, 47}, Qt::Key_Left, {20, 47}},
        {{25, 47}, Qt::Key_Up, {25, 40}},    {{25, 47}, Qt::Key_Down, {25, 50}},
        {{25, 40}, Qt::Key_Up, {25, 30}},    {{25, 0}, Qt::Key_Down, {25, 10}},
    };
    for (const ArrowCase& test : cases) {
        SCOPED_TRACE(::testing::Message()
                     << test.from.x() << "," << test.from.y() << " key " << test.key);
        GXElement* element = Add(test.from);
        Click(element);
        Key(test.key);
        EXPECT_EQ(element->pos(), test.to);
        EXPECT_EQ(Comp(element)->pos(), test.to);
        // Frames()[0] is the only frame, since each case deletes its instrument after the check.
        EXPECT_EQ(Frames()[0]->geometry(), element->geometry().adjusted(-3, -3, 3, 3));
        Current().DeleteElement(element);
    }
}

TEST_F(EditModeTest, ArrowKeysMoveEverySelectedInstrument) {
    GXElement* a = Add({20, 20});
    GXElement* b = Add({300, 33});
    GXElement* c = Add({40, 400});
    GXElement* other = Add({600, 600});
    Click(a);
    CtrlClick(b);
    CtrlClick(c);
    Key(Qt::Key_Right);
    EXPECT_EQ(a->pos(), QPoint(30, 20));
    EXPECT_EQ(b->pos(), QPoint(310, 33));
    EXPECT_EQ(c->pos(), QPoint(50, 400));
    // An unselected instrument keeps its place.
    EXPECT_EQ(other->pos(), QPoint(600, 600));
}

struct FollowCase {
    const char* what;
    // change alters the instrument in one way; x, y and width are the texts the fields must show
    // afterwards.
    std::function<void()> change;
    QString x, y, width;
};

// The open properties show what the instrument did itself, so Enter in a field applies what
// it shows; text typed into another field and not applied yet stays as typed.
TEST_F(EditModeTest, OpenPropertiesFollowTheInstrument) {
    GXElement* element = Add({20, 20});
    Click(element);
    ASSERT_TRUE(Editor().IsOpen());
    // X and Y are the two fields of the Position row, the width the first field of the size row.
    PropertyListing& listing = *Editor().Listing("GXNUMERICDISP");
    auto* position = dynamic_cast<IntPairRow*>(listing.Entry("Position"));
    auto* size = dynamic_cast<IntPairRow*>(listing.Entry("Abmaße"));
    ASSERT_TRUE(position != nullptr && size != nullptr);
    // Ctrl+A selects the field's text so that the typed text replaces it.
    const auto typeInto = [](QLineEdit* field, const QString& text) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };

    // Right moves x from 20 to 30 and Down moves y from 20 to 30; a direct setter call shows 77; a
    // width of 9500 is refused, so the field goes back to 200.
    const FollowCase cases[] = {
        {"right arrow", [this] { Key(Qt::Key_Right); }, "30", "20", "200"},
        {"down arrow", [this] { Key(Qt::Key_Down); }, "30", "30", "200"},
        {"a setter called by the program", [element] { element->SetPositionX(77); }, "77", "30",
         "200"},
        {"a width the setter refuses",
         [&] {
             typeInto(size->Field(0), "9500");
             QTest::keyClick(size->Field(0), Qt::Key_Enter);
         },
         "77", "30", "200"},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Lets the queued updates reach the property rows before they are read.
        QApplication::processEvents();
        EXPECT_EQ(position->Field(0)->text(), c.x);
        EXPECT_EQ(position->Field(1)->text(), c.y);
        EXPECT_EQ(size->Field(0)->text(), c.width);
        const QPoint before = element->pos();
        // Enter in a field that shows the current value must leave the position as it is.
        QTest::keyClick(position->Field(0), Qt::Key_Enter);
        EXPECT_EQ(element->pos(), before) << "Enter in X moved the instrument";
    }

    typeInto(position->Field(1), "55");
    // Left from x 77 goes to the grid line at 70, while the Y field still holds the unapplied 55.
    Key(Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(position->Field(0)->text(), "70");
    EXPECT_EQ(position->Field(1)->text(), "55") << "typing was overwritten";
    QTest::keyClick(position->Field(1), Qt::Key_Enter);
    // Enter in Y applies the typed 55 together with the x the field shows.
    EXPECT_EQ(element->pos(), QPoint(70, 55));
}

// Keys typed after deleting with the properties open still reach the sheet: closing the
// property editor must not leave the focus on some control of the window.
TEST_F(EditModeTest, KeysReachTheSheetAfterDeletingWithThePropertiesOpen) {
    // The window must be active for QApplication::focusWidget to return a widget; type sends keys
    // there, not straight to the sheet as Key does.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto type = [](int key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    };
    GXElement* kept = Add({200, 10});
    GXElement* deleted = Add({10, 10});
    Click(kept);
    type(Qt::Key_C, Qt::ControlModifier);
    Click(deleted);
    ASSERT_TRUE(Editor().IsOpen());
    // Deletes with the properties open; afterwards the focus must still lead to the sheet, or the
    // paste below would not arrive.
    type(Qt::Key_Delete);
    ASSERT_EQ(Elements().size(), 1u);
    // Pastes the copy of kept made before the delete.
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 2u) << "the paste went elsewhere";
}

TEST_F(EditModeTest, WithoutASelectionKeysAreLeftToTheSheet) {
    GXElement* element = Add({20, 20});
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    // With nothing selected, neither the arrow nor Delete changes the instrument.
    EXPECT_EQ(element->pos(), QPoint(20, 20));
    EXPECT_EQ(Elements().size(), 1u);
}

// A sheet builds its widgets when it is first shown; in edit mode it must then behave like a
// sheet that was there from the start: overlay on top, instruments selectable, keys and
// scrolling through the sheet.
TEST_F(EditModeTest, ASheetFirstShownInEditModeIsEditedLikeAnyOther) {
    Sheets().Strip().NewTab();
    Sheet& later = Sheets().At(1);
    // A new tab builds its widgets only when it is first selected.
    EXPECT_FALSE(later.Built());
    Sheets().Strip().SelectIndex(1);
    ASSERT_EQ(&Current(), &later);
    ASSERT_TRUE(later.Built());
    ASSERT_NE(later.Overlay(), nullptr);
    EXPECT_TRUE(later.Overlay()->isVisible());

    GXElement* element = Add({20, 20});
    // An instrument at (2000, 1500) makes the sheet larger than the view, which gives the
    // horizontal scroll bar a range.
    GXElement* far = Add({2000, 1500});
    Click(element);
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{element});
    Key(Qt::Key_Right);
    EXPECT_EQ(element->pos(), QPoint(30, 20));

    // Without a selection the arrow keys scroll the sheet towards the far instrument.
    Edit().ClearSelection();
    QScrollBar* bar = later.ScrollArea()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // With no selection the arrow scrolls the view and moves no instrument.
    Key(Qt::Key_Right);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(far->pos(), QPoint(2000, 1500));
}

TEST_F(EditModeTest, StackingOrderIsTheSaveOrder) {
    for (const char* name : {"A", "B", "C"}) {
        GXElement* element = Add({50, 50});  // all on top of each other
        element->SetDenom(name);
    }
    GXElement* a = Elements()[0];
    GXElement* c = Elements()[2];
    EXPECT_EQ(Overlay().childAt(60, 60), Comp(c)) << "the last created lies in front";

    Click(c, {}, Qt::RightButton);
    ASSERT_EQ(openedMenu, Edit().Menus().instrument);
    EXPECT_EQ(Edit().ContextTarget(), c);
    // To back moves C to the start of the list (C, A, B), so B is in front now.
    Edit().Menus().toBack->trigger();
    EXPECT_EQ(Denoms(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(Overlay().childAt(60, 60), Comp(Elements()[2]));

    Click(a, {}, Qt::RightButton);
    // To front moves A to the end of the list: C, B, A.
    Edit().Menus().toFront->trigger();
    EXPECT_EQ(Denoms(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(Overlay().childAt(60, 60), Comp(a)) << "the image follows its instrument";

    // Saving and reloading keeps that order.
    ASSERT_TRUE(SaveAndReload("stack.gaux"));
    EXPECT_EQ(Denoms(), (std::vector<std::string>{"C", "B", "A"}));
    EnterRunMode();
    QWidget* front = Current().Surface()->childAt(60, 60);
    // childAt may return a widget inside the instrument, so the search climbs the parents to the
    // GXElement that holds it.
    while (front != nullptr && qobject_cast<GXElement*>(front) == nullptr)
        front = front->parentWidget();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(static_cast<GXElement*>(front)->Denom, "A") << "reloaded, A is still in front";
}

TEST_F(EditModeTest, DeletingClosesThePropertiesAndLeavesNothingBehind) {
    GXElement* a = Add({10, 10}, "#7");
    GXElement* b = Add({10, 100}, "#7+#8");
    GXElement* kept = Add({10, 200}, "#7");
    // Compiling registers each instrument that reads channel 7 as one of its inputs; b also reads
    // channel 8.
    EnterRunMode();  // compiles: all three read channel 7
    EnterEditMode();
    ASSERT_EQ(core.Hub().Channel(7).Inputs.size(), 3u);

    Click(a);
    ASSERT_TRUE(Editor().IsOpen());
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Editor().IsOpen());
    EXPECT_EQ(Elements(), (std::vector<GXElement*>{b, kept}));
    EXPECT_TRUE(Edit().Selection().empty());
    EXPECT_EQ(Overlay().Components().size(), 2u) << "the image went with its instrument";

    Click(b, {}, Qt::RightButton);  // the menu's "Löschen" deletes the selection
    Edit().Menus().remove->trigger();
    EXPECT_EQ(Elements(), std::vector<GXElement*>{kept});
    const ChannelRecord& seven = core.Hub().Channel(7);
    // Deleting b removes it from channels 7 and 8, leaving kept as channel 7's only reader.
    EXPECT_EQ(seven.Inputs, std::vector<ChannelUser*>{kept}) << "no reader left behind";
    EXPECT_TRUE(core.Hub().Channel(8).Inputs.empty());
    // A command for channel 7 is still parsed after the readers were removed.
    EXPECT_TRUE(core.Hub().ParseCommand("#7F1;", nullptr, true));

    Click(kept);
    Edit().DeleteSelection();  // the ribbon's "Entfernen"
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(core.Hub().Channel(7).Inputs.empty());
    // Deleting the last instrument leaves channel 7 with no reader and the overlay with no frame.
    EXPECT_TRUE(Frames().empty());
}

TEST_F(EditModeTest, SnapshotAndFrameFollowEveryPropertyChange) {
    auto* display = static_cast<GXNumericDisp*>(Add({40, 40}));
    Click(display);
    display->SetBackColor(0x000000FF);  // red, as the editor's colour row sets it
    display->SetSizeX(260);
    QApplication::processEvents();
    const QImage image = Comp(display)->grab().toImage();
    EXPECT_EQ(image.width(), 260);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 8), QColor(Qt::red));
    EXPECT_EQ(Frames()[0]->geometry(), display->geometry().adjusted(-3, -3, 3, 3));
}

TEST_F(EditModeTest, EmptySpotClearsTheSelectionAndOffersPaste) {
    GXElement* element = Add({10, 10});
    Click(element);
    // A right-click on an empty spot of the overlay clears the selection, closes the properties
    // and opens the sheet menu.
    QTest::mouseClick(&Overlay(), Qt::RightButton, {}, QPoint(500, 500));
    EXPECT_TRUE(Edit().Selection().empty());
    EXPECT_FALSE(Editor().IsOpen());
    EXPECT_EQ(openedMenu, Edit().Menus().sheet);
}

TEST_F(EditModeTest, LeavingEditModeOrTheSheetClearsTheSelection) {
    GXElement* element = Add({10, 10});
    Click(element);
    // Entering run mode clears the selection; switching to a new sheet does so too and also closes
    // the properties.
    EnterRunMode();
    EXPECT_TRUE(Edit().Selection().empty());
    EnterEditMode();
    Click(element);
    NewSheet();
    EXPECT_TRUE(Edit().Selection().empty());
    EXPECT_FALSE(Editor().IsOpen());
}

}  // namespace
}  // namespace gaugix
