// The sheet list on a real host widget: the first sheet, sheet geometry, instruments owned by
// sheets (and unregistered from the hub when they go), the edit overlay, strip colouring, the
// reset for a new project, the "GXSHEET" set with its save order and reuse of the first sheet,
// and the `sheet` switch called from a port thread.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "comm/terminal.h"
#include "formula/formulaengine.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "project/projectfile.h"
#include "sheets/sheet.h"
#include "sheets/sheetfileset.h"
#include "sheets/sheetlist.h"
#include "sheets/sheetswitcher.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "sheets/tabstrip/tab.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

// What the main window wires up: a hub, a shown sheet host and the sheet list on it.
struct SheetRig {
    // The host is shown before any test, so the sheet list lays out on a visible widget.
    SheetRig() {
        host.resize(900, 500);
        host.show();
    }
    // Places a 120 by 40 display on the sheet. The sheet deletes it when it is removed, as the
    // removal test shows.
    GXNumericDisp* AddDisplay(Sheet& sheet, int x = 10, int y = 10) {
        auto* display = new GXNumericDisp(*hub, nullptr);
        display->setGeometry(x, y, 120, 40);
        sheet.AddElement(display);
        return display;
    }
    // True while the element is among the inputs of that hub channel.
    bool Registered(const GXElement* element, int channel) const {
        const auto& inputs = hub->Channel(channel).Inputs;
        return std::find(inputs.begin(), inputs.end(), element) != inputs.end();
    }

    // The hub is declared before host and sheets, so it outlives both. The sheet list, built on
    // the hub and the host, is destroyed first.
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    QWidget host;
    SheetList sheets{*hub, host};
};

// The strip takes the bottom 20 pixels, and the sheet stops one pixel above it. At a height of
// 500, the sheet is 479 high and the strip starts at 480.
TEST(SheetList, StartsWithOneCurrentReusableSheetAboveTheStrip) {
    SheetRig rig;
    ASSERT_EQ(rig.sheets.Count(), 1);
    Sheet& first = rig.sheets.Current();
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(rig.sheets.ReuseFirstSheet());
    EXPECT_EQ(first.geometry(), QRect(0, 0, 900, 479));
    EXPECT_EQ(rig.sheets.Strip().geometry(), QRect(0, 480, 900, 20));
    EXPECT_EQ(rig.sheets.Strip().Caption(0), "Blatt 1");
    EXPECT_EQ(first.ScrollArea()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(rig.sheets.Strip().StripColor(), SheetBackground::kDefaultEditColor);

    // Resizing the host lays out both again: at 300 high, the sheet is 279 and the strip starts at
    // 280.
    rig.host.resize(700, 300);
    EXPECT_EQ(first.geometry(), QRect(0, 0, 700, 279));
    EXPECT_EQ(rig.sheets.Strip().geometry(), QRect(0, 280, 700, 20));
}

// A new tab adds a hidden sheet with the same geometry and sends no change. Selecting it hides the
// old sheet and shows the new one. It then sends aboutToChangeSheet, then currentSheetChanged with
// the new index 1.
TEST(SheetList, NewSheetsAreHiddenUntilSelected) {
    SheetRig rig;
    QSignalSpy before(&rig.sheets, &SheetList::aboutToChangeSheet);
    QSignalSpy changed(&rig.sheets, &SheetList::currentSheetChanged);
    rig.sheets.Strip().NewTab();
    ASSERT_EQ(rig.sheets.Count(), 2);
    Sheet& second = rig.sheets.At(1);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(second.geometry(), rig.sheets.At(0).geometry());
    EXPECT_EQ(changed.count(), 0);

    rig.sheets.Strip().SelectIndex(1);
    EXPECT_EQ(&rig.sheets.Current(), &second);
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(rig.sheets.At(0).isVisible());
    EXPECT_EQ(before.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
}

// ForEach goes sheet by sheet, in sheet order, and within a sheet in the order of adding. So a1
// and a2 come before b, although b was added first. After ExchangeSheets, b comes first.
TEST(SheetList, InstrumentsAreFoundAndWalkedSheetBySheet) {
    SheetRig rig;
    rig.sheets.Strip().NewTab();
    GXNumericDisp* b = rig.AddDisplay(rig.sheets.At(1));
    GXNumericDisp* a1 = rig.AddDisplay(rig.sheets.At(0));
    GXNumericDisp* a2 = rig.AddDisplay(rig.sheets.At(0));
    // Instruments are parented to the sheet's surface widget, not to the sheet itself.
    EXPECT_EQ(a1->parentWidget(), rig.sheets.At(0).Surface());
    EXPECT_EQ(rig.sheets.IndexOfElement(b), 1);
    EXPECT_EQ(rig.sheets.IndexOfElement(a2), 0);
    std::vector<GXElement*> walked;
    rig.sheets.ForEach([&walked](GXElement& element) { walked.push_back(&element); });
    EXPECT_EQ(walked, (std::vector<GXElement*>{a1, a2, b}));

    rig.sheets.ExchangeSheets(0, 1);
    walked.clear();
    rig.sheets.ForEach([&walked](GXElement& element) { walked.push_back(&element); });
    EXPECT_EQ(walked, (std::vector<GXElement*>{b, a1, a2}));
}

// Removing instruments in any of the three ways takes them off the hub's lists first.
TEST(SheetList, RemovedInstrumentsLeaveTheHub) {
    SheetRig rig;
    rig.sheets.Strip().NewTab();
    Sheet& first = rig.sheets.At(0);
    GXNumericDisp* single = rig.AddDisplay(first);
    GXNumericDisp* cleared = rig.AddDisplay(first);
    GXNumericDisp* onDeleted = rig.AddDisplay(rig.sheets.At(1));
    QPointer<QWidget> watchSingle(single), watchCleared(cleared), watchDeleted(onDeleted);
    for (GXElement* element : {static_cast<GXElement*>(single), static_cast<GXElement*>(cleared),
                               static_cast<GXElement*>(onDeleted)})
        rig.hub->RegisterInput(5, element);

    // DeleteElement deletes the instrument, so its QPointer turns null, and unregisters it from
    // the hub. The other instruments stay registered.
    first.DeleteElement(single);
    EXPECT_TRUE(watchSingle.isNull());
    EXPECT_FALSE(rig.Registered(single, 5));
    EXPECT_TRUE(rig.Registered(cleared, 5));
    EXPECT_EQ(first.Elements().Elements().size(), 1u);

    // ClearSheet removes every instrument on the sheet in the same way.
    rig.sheets.ClearSheet(first);
    EXPECT_TRUE(watchCleared.isNull());
    EXPECT_TRUE(first.Elements().Elements().empty());

    // DeleteSheet takes its instruments with it, so channel 5 ends empty and one sheet is left.
    rig.sheets.DeleteSheet(1);
    EXPECT_TRUE(watchDeleted.isNull());
    EXPECT_TRUE(rig.hub->Channel(5).Inputs.empty());
    EXPECT_EQ(rig.sheets.Count(), 1);
}

// A chart curve's kind of sub-element.
struct Curve : GXElement {
    using GXElement::GXElement;
    // The section name the project file uses for this kind of element.
    const char* FileSection() const override { return "GXCURVE"; }
};

// A sub-element is listed after its owner but stays inside it, leaves the hub with it and is
// saved by it.
TEST(Sheet, SubElementsGoWithTheirOwner) {
    SheetRig rig;
    Sheet& sheet = rig.sheets.Current();
    GXNumericDisp* owner = rig.AddDisplay(sheet);
    auto* sub = new Curve(*rig.hub, owner);
    sub->IsSubElement = true;
    sub->hide();
    sheet.AddElement(sub);
    // After AddElement, the curve stays parented to its owner, unlike a plain instrument, which
    // sits on the surface.
    EXPECT_EQ(sub->parentWidget(), owner);
    // The curve counts as being on sheet 0 through its owner.
    EXPECT_EQ(rig.sheets.IndexOfElement(sub), 0);
    rig.hub->RegisterInput(7, sub);

    ProjectFile fileLoad;
    AddSheetFileSet(fileLoad, rig.sheets);
    // Nothing is loaded in this test, so the factory returns null.
    GXNumericDisp::AddFileSet(fileLoad, [] { return nullptr; });
    std::vector<SetBlock> blocks;
    rig.sheets.AppendSaveBlocks(fileLoad, blocks);
    // There are only two blocks and the second is the owner's, so the curve adds no block of its
    // own.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].object, owner);

    QPointer<QWidget> watchSub(sub);
    // Deleting the owner deletes the curve with it and unregisters it from channel 7, which leaves
    // the sheet's list empty.
    sheet.DeleteElement(owner);
    EXPECT_TRUE(watchSub.isNull());
    EXPECT_TRUE(sheet.Elements().Elements().empty());
    EXPECT_FALSE(rig.Registered(sub, 7));
}

TEST(Sheet, SurfaceReachesTheFarthestInstrument) {
    SheetRig rig;
    Sheet& sheet = rig.sheets.Current();
    // An empty sheet's surface is exactly the size of the viewport.
    EXPECT_EQ(sheet.Surface()->size(), sheet.ScrollArea()->viewport()->size());
    GXNumericDisp* far = rig.AddDisplay(sheet, 1500, 900);
    // The surface grows to the display's far corner: 1500 + 120 wide and 900 + 40 high.
    EXPECT_EQ(sheet.Surface()->size(), QSize(1620, 940));
    far->move(20, 20);
    // The surface shrinks back only after events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.Surface()->size(), sheet.ScrollArea()->viewport()->size());
}

TEST(Sheet, OverlayCoversTheSurfaceAboveLaterInstruments) {
    SheetRig rig;
    Sheet& sheet = rig.sheets.Current();
    // The overlay is set before the far display is added. It still covers the grown surface and
    // stays above the display: childAt at the display's centre finds the overlay.
    auto* overlay = new QWidget;
    sheet.SetOverlay(overlay);
    overlay->show();  // edit mode shows it
    GXNumericDisp* display = rig.AddDisplay(sheet, 1200, 700);
    EXPECT_EQ(overlay->geometry(), sheet.Surface()->rect());
    EXPECT_EQ(sheet.Surface()->childAt(display->geometry().center()), overlay);
}

TEST(SheetList, StripTakesTheCurrentSheetsColourForTheMode) {
    SheetRig rig;
    rig.sheets.Strip().NewTab();
    rig.sheets.At(1).Background().SetEditColor(0x00112233);
    rig.sheets.At(1).Background().SetRunColor(0x00445566);
    // In edit mode the strip takes the current sheet's edit colour: sheet 0 gives the default, and
    // selecting sheet 1 gives its own. Run mode switches to the run colour. Changing the current
    // sheet's run colour updates the strip at once.
    rig.sheets.SetEditColors();
    EXPECT_EQ(rig.sheets.Strip().StripColor(), SheetBackground::kDefaultEditColor);
    rig.sheets.Strip().SelectIndex(1);
    EXPECT_EQ(rig.sheets.Strip().StripColor(), 0x00112233u);
    rig.sheets.SetRunColors();
    EXPECT_EQ(rig.sheets.Strip().StripColor(), 0x00445566u);
    rig.sheets.Current().Background().SetRunColor(0x00778899);
    EXPECT_EQ(rig.sheets.Strip().StripColor(), 0x00778899u);
}

TEST(SheetList, NewProjectKeepsOneEmptyDefaultSheet) {
    SheetRig rig;
    Sheet* first = &rig.sheets.At(0);
    rig.sheets.SetReuseFirstSheet(false);
    rig.sheets.Strip().NewTab();
    rig.sheets.Strip().NewTab();
    rig.AddDisplay(*first);
    rig.AddDisplay(rig.sheets.At(2));
    rig.sheets.Strip().SetCaption(0, "Motor");
    first->Background().SetRunColor(0x00010203);
    rig.sheets.Strip().SelectIndex(2);

    // The reset keeps the first sheet object but empties it and restores its default colour,
    // caption and reuse flag. It also drops the other sheets and tabs and selects tab 0, although
    // tab 2 was selected.
    rig.sheets.ResetForNewProject();
    ASSERT_EQ(rig.sheets.Count(), 1);
    EXPECT_EQ(&rig.sheets.Current(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->Elements().Elements().empty());
    EXPECT_TRUE(rig.sheets.ReuseFirstSheet());
    EXPECT_EQ(first->Background().RunColor(), SheetBackground::kDefaultRunColor);
    EXPECT_EQ(rig.sheets.Strip().Count(), 1);
    EXPECT_EQ(rig.sheets.Strip().SelectedIndex(), 0);
    EXPECT_EQ(rig.sheets.Strip().Caption(0), "Blatt 1");
    EXPECT_TRUE(rig.sheets.Strip().TabAt(0)->Selected());
}

// The project file side: the sheet set and one instrument kind, registered as at start-up.
struct FileRig : SheetRig {
    // Registers the sheet set and the display kind. The factory puts each loaded display on the
    // current sheet, so loaded instruments land on the sheet whose block came before them.
    FileRig() {
        AddSheetFileSet(fileLoad, sheets);
        GXNumericDisp::AddFileSet(fileLoad,
                                  [this]() -> Persistent* { return AddDisplay(sheets.Current()); });
        fileLoad.SetProjectFileName(dir.filePath("panel.gaux").toStdString());
        // Relative picture names are looked up under this path, as the picture test shows.
        fileLoad.SetProjectPath(dir.path().toStdString() + "/");
    }
    // Collects the sheet list's blocks in order and writes them to the project file.
    bool Save() {
        std::vector<SetBlock> blocks;
        sheets.AppendSaveBlocks(fileLoad, blocks);
        return fileLoad.SaveProject(blocks);
    }
    std::string Saved() const {
        // The file is read in binary, so the CR LF line ends are compared exactly as written.
        std::ifstream in(fileLoad.ProjectFileName(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir dir;
    ProjectFile fileLoad;
};

TEST(SheetFileSet, DefaultSheetIsWrittenKeyByKey) {
    FileRig rig;
    ASSERT_TRUE(rig.Save());
    // The default requested picture size is the size of the primary screen.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const std::string expected =
        "GXSHEET\r\nname \"Blatt 1\"\r\npicFile \"\"\r\npicMode fixWidth\r\n"
        "picWidth " +
        std::to_string(screen.width()) + "\r\npicHeight " + std::to_string(screen.height()) +
        "\r\nbckColor $00E9DCD1\r\neditColor $00D2EAEC\r\n";
    // Only the start of the file is compared: the default sheet's keys in this order, each line
    // ending in CR LF.
    EXPECT_EQ(rig.Saved().substr(0, expected.size()), expected);
}

TEST(SheetFileSet, MovedSheetsSaveInTheirNewOrderAndLoadBack) {
    FileRig rig;
    rig.sheets.Strip().NewTab();
    Sheet& first = rig.sheets.At(0);
    Sheet& second = rig.sheets.At(1);
    rig.AddDisplay(first)->SetDenom("Druck");
    rig.AddDisplay(second, 40, 50)->SetDenom("Temperatur");
    rig.AddDisplay(second, 60, 70)->SetDenom("Pegel");
    rig.sheets.SetCaption(second, "Kessel");
    second.Background().SetRunColor(0x00102030);
    second.Background().SetPictureMode(SheetBackground::kOriginal);
    // Moving the first tab right swaps the sheets, so the second sheet and its instruments are
    // saved first.
    rig.sheets.Strip().MoveRight(0);  // "Nach Rechts" on the first tab
    ASSERT_EQ(&rig.sheets.At(0), &second);
    ASSERT_TRUE(rig.Save());
    const std::string saved = rig.Saved();
    EXPECT_LT(saved.find("name \"Kessel\""), saved.find("name \"Blatt 1\""));
    EXPECT_LT(saved.find("\"Pegel\""), saved.find("\"Druck\""));

    rig.sheets.ResetForNewProject();
    // After a reset, the first loaded block reuses the sheet that is already there, and loading
    // clears the reuse flag.
    Sheet* reused = &rig.sheets.At(0);
    ASSERT_TRUE(rig.fileLoad.LoadProject());
    ASSERT_EQ(rig.sheets.Count(), 2);
    EXPECT_EQ(&rig.sheets.At(0), reused);
    EXPECT_FALSE(rig.sheets.ReuseFirstSheet());
    EXPECT_EQ(rig.sheets.Strip().Caption(0), "Kessel");
    EXPECT_EQ(rig.sheets.Strip().Caption(1), "Blatt 1");
    EXPECT_EQ(rig.sheets.At(0).Background().RunColor(), 0x00102030u);
    EXPECT_EQ(rig.sheets.At(0).Background().PictureMode(), SheetBackground::kOriginal);
    const auto& onFirst = rig.sheets.At(0).Elements().Elements();
    ASSERT_EQ(onFirst.size(), 2u);
    EXPECT_EQ(onFirst[0]->Denom, "Temperatur");
    // Instruments load back in their saved order with their positions.
    EXPECT_EQ(onFirst[1]->pos(), QPoint(60, 70));
    ASSERT_EQ(rig.sheets.At(1).Elements().Elements().size(), 1u);
    EXPECT_EQ(rig.sheets.At(1).Elements().Elements()[0]->Denom, "Druck");
    // Each further block appended a sheet and made it current.
    EXPECT_EQ(rig.sheets.CurrentIndex(), 1);
    EXPECT_EQ(rig.sheets.Strip().SelectedIndex(), 1);
}

TEST(SheetFileSet, PictureNamedRelativeToTheProjectIsFound) {
    FileRig rig;
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(rig.dir.filePath("back.png")));
    {
        std::ofstream out(rig.fileLoad.ProjectFileName(), std::ios::binary);
        // Written by hand with LF line ends, a relative picture name and a width above 9000.
        out << "GXSHEET\nname \"Halle\"\npicFile \"back.png\"\npicMode orig\npicWidth 9001\n";
    }
    ASSERT_TRUE(rig.fileLoad.LoadProject());
    const SheetBackground& background = rig.sheets.Current().Background();
    EXPECT_EQ(background.PictureFile(), "back.png");  // stored as written
    EXPECT_TRUE(background.HasPicture());
    EXPECT_EQ(background.DisplayWidth(), 80);
    // 9001 is refused, so the requested width stays at its default, the screen width. kOriginal
    // shows the picture's own width of 80.
    EXPECT_EQ(background.RequestedWidth(), QGuiApplication::primaryScreen()->size().width());
}

// `sheet(2)` evaluated in a port thread while the user-interface thread holds the receive lock:
// the request must not wait for the user-interface thread, and the change happens once that
// thread runs its events.
TEST(SheetSwitcher, PortThreadRequestsWithoutWaitingForTheInterface) {
    SheetRig rig;
    rig.sheets.Strip().NewTab();
    rig.sheets.Strip().NewTab();
    SheetSwitcher switcher(rig.sheets.Strip());
    FormulaEngine engine(*rig.hub);
    engine.SetSheetSwitch(&switcher);
    Formula formula;
    // sheet(2) counts sheets from 1, so it aims at index 1.
    ASSERT_TRUE(engine.Compile("sheet(2)", formula).ok);

    double result = 0.0;
    int count = 0;
    {
        // The receive lock is held while the port thread runs and is joined. A request that waited
        // for this thread would keep the join from returning.
        auto lock = rig.hub->LockReceive();
        std::thread port([&] {
            count = switcher.SheetCount();
            result = engine.Interpret(formula.postfix, 0.0);
        });
        port.join();
        EXPECT_EQ(rig.sheets.CurrentIndex(), 0);  // not yet: posted to this thread
    }
    // The port thread saw three sheets and sheet(2) returned 2. The switcher reports sheet 2 as
    // shown before the list itself changes.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(result, 2.0);
    EXPECT_EQ(switcher.ShownSheet(), 2);
    // Running events applies the posted change: index 1, the second sheet.
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.sheets.CurrentIndex(), 1);
    EXPECT_EQ(rig.sheets.Strip().SelectedIndex(), 1);

    rig.sheets.Strip().DeleteTab(0);  // the strip's own changes reach the switch too
    EXPECT_EQ(switcher.SheetCount(), 2);
    // Deleting tab 0 moves the shown second sheet to number 1.
    EXPECT_EQ(switcher.ShownSheet(), 1);
}

}  // namespace
}  // namespace gaugix
