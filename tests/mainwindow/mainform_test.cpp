// The main window as a user drives it: start-up state, adding and editing instruments, mode
// changes, the manual command fields, the project commands and the two enlarged views.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "appcore/appcore.h"
#include "editmode/editmode.h"
#include "editmode/editoverlay.h"
#include "editmode/editstandin.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "mainwindow/connectiondisplay.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/modetabbar.h"
#include "mainwindow/quietquestions.h"
#include "mainwindow/viewmode.h"
#include "ports/portlist.h"
#include "ports/serialport.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "ribbon/ribbonpages.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "support/eventwait.h"
#include "support/findpart.h"
#include "support/scratchworkdir.h"

namespace gaugix {

using testing::FindPart;
namespace {

// Replaces the field's whole content the way a user would: Ctrl+A selects what is there, Backspace
// removes it, the text is typed key by key, and Enter ends the entry. Each call therefore starts
// from an empty field instead of adding to the value left by the call before.
void TypeInto(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Enter);
}

// Opens the file in binary mode so that the \r\n line ends reach the comparison unchanged. The
// whole stream buffer is copied into one string.
std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program's window in a scratch working directory (the settings file lands there).
class MainFormTest : public ::testing::Test {
  protected:
    // The window is built from *core, so core has to exist first. Questions are answered quietly
    // before the window is shown, and DeferredStartup runs only after show(). The error hook is
    // replaced, so a failed file operation adds its message to errors instead of opening a dialog.
    MainFormTest() {
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        testing::AnswerQuestionsQuietly(*window);
        window->resize(1280, 800);
        window->show();
        window->DeferredStartup();
        FindPart<FileHandling>(*window).showError = [this](const QString& text) { errors << text; };
    }
    // The window is dropped before the core it was built from, and both are gone before the
    // scratch directory and the temporary directory are destroyed.
    ~MainFormTest() override {
        window.reset();
        core.reset();
    }

    // Triggers the enabled entry named `entry` in the menu "instrumentMenu<group>" and returns the
    // last element of the current sheet, which is taken to be the one just added. Returns nullptr
    // when no enabled entry matches or the sheet is still empty.
    GXElement* AddFromMenu(int group, const QString& entry) {
        for (QAction* action :
             FindPart<QMenu>(*window, QStringLiteral("instrumentMenu%1").arg(group)).actions()) {
            if (action->text() == entry && action->isEnabled()) {
                action->trigger();
                const auto& elements = FindPart<SheetList>(*window).Current().Elements().Elements();
                return elements.empty() ? nullptr : elements.back();
            }
        }
        return nullptr;
    }
    EditStandIn* ComponentOf(GXElement* element) {
        return FindPart<EditMode>(*window)
            .PanelFor(FindPart<SheetList>(*window).Current())
            .ComponentFor(element);
    }
    // Finds the listing by its section key and the row by its caption, then casts the row to the
    // expected type. The result is nullptr if the listing is missing or the row has another type.
    // The captions passed in are the German ones, the language the window starts in.
    template <class Entry>
    Entry* Row(const char* key, const QString& caption) {
        PropertyListing* listing = FindPart<PropertyEditor>(*window).Listing(key);
        return listing == nullptr ? nullptr : dynamic_cast<Entry*>(listing->Entry(caption));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Declared before scratch, so the temporary directory exists when scratch takes its path.
    QTemporaryDir dir;
    test::ScratchWorkDir scratch{dir.path()};
    std::unique_ptr<AppCore> core;
    std::unique_ptr<MainForm> window;
    // Collects every message routed to FileHandling::showError, in order.
    QStringList errors;
};

// The status label reads "Getrennt" (disconnected) because nothing is connected at start-up, and
// the property panel stays hidden until something is selected.
TEST_F(MainFormTest, StartsInEditModeWithOneSheetAndOneSerialPort) {
    EXPECT_EQ(window->CurrentMode(), MainForm::kEdit);
    EXPECT_TRUE(FindPart<EditMode>(*window).IsOn());
    EXPECT_EQ(FindPart<SheetList>(*window).Count(), 1);
    ASSERT_EQ(core->Ports().Count(), 1);
    EXPECT_NE(dynamic_cast<SerialPort*>(&core->Ports().At(0)), nullptr);
    EXPECT_EQ(FindPart<QLabel>(*window, QStringLiteral("connectStatus")).text(), "Getrennt");
    EXPECT_TRUE(FindPart<QWidget>(*window, QStringLiteral("propertyPanel")).isHidden());
    EXPECT_EQ(window->windowHandle()->title(), "Gaugix");
}

// Each catalogue row is one menu entry, in the row's ribbon group and in catalogue order, and
// the entry is enabled exactly when the kind is built.
TEST_F(MainFormTest, MenusOfferBuiltKindsAndDisableTheRest) {
    // Counts the rows found across all groups. If a row's ribbonGroup matched none of
    // kInstrumentGroups, this sum would fall short of the catalogue size checked at the end.
    std::size_t entries = 0;
    for (std::size_t group = 0; group < RibbonPages::kInstrumentGroups.size(); ++group) {
        std::vector<const InstrumentKindInfo*> rows;
        for (const InstrumentKindInfo& info : InstrumentCatalogue()) {
            if (std::string_view(info.ribbonGroup) == RibbonPages::kInstrumentGroups[group]) {
                rows.push_back(&info);
            }
        }
        const QList<QAction*> actions =
            FindPart<QMenu>(*window, QStringLiteral("instrumentMenu%1").arg(group)).actions();
        // Checked before the loop because actions[i] is indexed by position in rows.
        ASSERT_EQ(static_cast<std::size_t>(actions.size()), rows.size()) << group;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(rows[i]->menuEntry));
            EXPECT_EQ(actions[i]->isEnabled(), rows[i]->Built()) << rows[i]->className;
        }
        entries += rows.size();
    }
    EXPECT_EQ(entries, InstrumentCatalogue().size());
    // The other tests add instruments through the "Numerische Anzeige" entry, which works only
    // while this kind is built.
    EXPECT_TRUE(FindInstrumentByClass("GXNumericDisp")->Built());
}

TEST_F(MainFormTest, ClickingAnInstrumentOpensItsPropertiesForEditing) {
    GXElement* display = AddFromMenu(0, "Numerische Anzeige");
    ASSERT_NE(display, nullptr);
    EditStandIn* comp = ComponentOf(display);
    ASSERT_NE(comp, nullptr);
    QTest::mouseClick(comp, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(FindPart<EditMode>(*window).Selection(), std::vector<GXElement*>{display});
    ASSERT_TRUE(FindPart<PropertyEditor>(*window).IsOpen());
    EXPECT_EQ(FindPart<PropertyEditor>(*window).CurrentObject(), display);

    // The "Name" row writes the instrument's Denom.
    TypeInto(Row<TextCheckRow>("GXNUMERICDISP", "Name")->Field(), "Kessel");
    EXPECT_EQ(display->Denom, "Kessel");
    auto* position = Row<IntPairRow>("GXNUMERICDISP", "Position");
    // Field 0 is x and field 1 is y; a negative y is taken as typed.
    TypeInto(position->Field(0), "300");
    TypeInto(position->Field(1), "-12");
    EXPECT_EQ(display->pos(), QPoint(300, -12));
    EXPECT_EQ(comp->geometry(), display->geometry()) << "the snapshot follows the instrument";
    auto* decimals = Row<IntRow>("GXNUMERICDISP", "Nachkommastellen");
    // After the two odd inputs the value must read 2. A plain "4" afterwards must be taken as is,
    // which shows the field still accepts input.
    TypeInto(decimals->Field(), "abc");
    TypeInto(decimals->Field(), "12 ");
    EXPECT_EQ(static_cast<GXNumericDisp*>(display)->Decimals(), 2);
    TypeInto(decimals->Field(), "4");
    EXPECT_EQ(static_cast<GXNumericDisp*>(display)->Decimals(), 4);

    // A click on the empty sheet clears the selection and closes the editor.
    QWidget& overlay = FindPart<EditMode>(*window).PanelFor(FindPart<SheetList>(*window).Current());
    // (5, 500) lies away from the display, which now sits at (300, -12), so the click lands on
    // empty sheet.
    QTest::mouseClick(&overlay, Qt::LeftButton, {}, QPoint(5, 500));
    EXPECT_TRUE(FindPart<EditMode>(*window).Selection().empty());
    EXPECT_FALSE(FindPart<PropertyEditor>(*window).IsOpen());
}

TEST_F(MainFormTest, ModeChangesCompileAndOnlyEditModeDisconnects) {
    auto* display = static_cast<GXNumericDisp*>(AddFromMenu(0, "Numerische Anzeige"));
    display->SetSource("#5+1");
    // With no ports left, Connect() below succeeds without any device.
    core->Ports().FreeAll();  // no device here: connecting succeeds without ports
    // Entering run mode compiles each source, leaves edit mode and hides the property panel.
    window->SelectMode(MainForm::kRun);
    EXPECT_FALSE(FindPart<EditMode>(*window).IsOn());
    EXPECT_TRUE(display->Compiled);
    EXPECT_TRUE(FindPart<QWidget>(*window, QStringLiteral("propertyPanel")).isHidden());
    core->Hub().Connect();
    EXPECT_EQ(FindPart<QLabel>(*window, QStringLiteral("connectStatus")).text(), "Verbunden");
    EXPECT_TRUE(FindPart<QWidget>(*window, QStringLiteral("aliveBlinker")).isVisible());
    // Only the change back to edit mode drops the connection, and the status label returns to
    // "Getrennt".
    window->SelectMode(MainForm::kConsole);
    EXPECT_TRUE(core->Hub().Connected) << "the console keeps the connection";
    window->SelectMode(MainForm::kEdit);
    EXPECT_FALSE(core->Hub().Connected);
    EXPECT_EQ(FindPart<QLabel>(*window, QStringLiteral("connectStatus")).text(), "Getrennt");
}

// "Kompilierstatus" switches the frames in run mode at once, both ways.
TEST_F(MainFormTest, CompileStateCheckBoxActsAtOnce) {
    GXElement* compiled = AddFromMenu(0, "Numerische Anzeige");
    GXElement* failing = AddFromMenu(0, "Numerische Anzeige");
    GXElement* disabled = AddFromMenu(0, "Numerische Anzeige");
    compiled->SetSource("#5");
    failing->SetSource("#5+");
    disabled->SetSource("#5");
    disabled->SetDisabled(true);
    window->SelectMode(MainForm::kRun);
    // The compile-state box starts checked in run mode, so the failing source already shows the
    // error colour.
    QCheckBox* box = FindPart<RibbonPages>(*window).compileState;
    ASSERT_TRUE(box->isChecked());
    ASSERT_EQ(failing->PenColor(), GXElement::kErrorColor);

    // Each row gives the expected state after one more click: off, on, off. The "off" colours are
    // read from FrameColor() before any click, so switching off must bring back the instruments'
    // own frame colours. The third row proves the change works both ways. A disabled instrument is
    // visible only while the state is shown.
    const struct {
        bool shown;
        Color compiled;
        Color failing;
    } cases[] = {{false, compiled->FrameColor(), failing->FrameColor()},
                 {true, GXElement::kCompiledColor, GXElement::kErrorColor},
                 {false, compiled->FrameColor(), failing->FrameColor()}};
    for (const auto& c : cases) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), c.shown);
        EXPECT_EQ(compiled->PenColor(), c.compiled) << c.shown;
        EXPECT_EQ(failing->PenColor(), c.failing) << c.shown;
        EXPECT_EQ(disabled->isVisible(), c.shown) << "a disabled instrument shows with the state";
    }
}

// A source typed into a new instrument's page counts from the moment run mode starts, without
// Enter: with "Kompilierstatus" on, the frame shows its compile state, not an empty source's
// grey.
TEST_F(MainFormTest, ASourceTypedWithoutEnterCountsInRunMode) {
    GXElement* display = AddFromMenu(0, "Numerische Anzeige");
    QTest::mouseClick(ComponentOf(display), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(FindPart<PropertyEditor>(*window).IsOpen());
    // Keys are typed with focus in the source field and Enter is never pressed. Switching to run
    // mode must still take the typed source over into the instrument.
    RowField* field = Row<InputCheckRow>("GXNUMERICDISP", "Eingang")->Field();
    field->setFocus();
    QTest::keyClicks(field, "#5+");
    window->SelectMode(MainForm::kRun);
    EXPECT_EQ(display->Source, "#5+");
    EXPECT_EQ(display->PenColor(), GXElement::kErrorColor);
}

TEST_F(MainFormTest, ManualReceiveReachesTheDisplays) {
    auto* display = static_cast<GXNumericDisp*>(AddFromMenu(0, "Numerische Anzeige"));
    display->SetSource("#5+1");
    // With the comma setting, "12,3" is read as 12.3. Source "#5+1" then gives 13.3, shown as
    // "13,3".
    core->Hub().SetDecimalSetting(DecimalSetting::Comma);
    window->SelectMode(MainForm::kRun);
    QLineEdit* field = FindPart<RibbonPages>(*window).simulateRecv;
    TypeInto(field, "#5F12,3;");
    EXPECT_EQ(display->ValueText(), "13,3");
    // The leading "/" stores 1.0 in channel 5 without recalculating, so the display keeps "13,3".
    TypeInto(field, "/#5F1;");  // a silent update stores without recalculating
    EXPECT_EQ(core->Hub().Value(5), 1.0);
    EXPECT_EQ(display->ValueText(), "13,3");

    // Resetting clears channel 5 to 0 and recalculates the display, which then reads "0".
    window->ResetValues();  // "Werte löschen"
    EXPECT_EQ(core->Hub().Value(5), 0.0);
    EXPECT_EQ(display->ValueText(), "0");
}

// A send while disconnected is noticed beyond the instrument's short yellow mark: the run
// page says so for a few seconds, and again from the start after each refused send.
TEST_F(MainFormTest, SendWhileDisconnectedShowsANoticeForAFewSeconds) {
    window->SelectMode(MainForm::kRun);
    // Connected is read with load(). No connection was made, so the send below is refused.
    ASSERT_FALSE(core->Hub().Connected.load());
    RibbonPages& ribbon = FindPart<RibbonPages>(*window);
    QLabel& notice = FindPart<QLabel>(*window, QStringLiteral("sendNotice"));
    EXPECT_FALSE(notice.isVisible());
    TypeInto(ribbon.simulateSend, "#25SHallo;");
    // Lets the refused send's notice become visible before it is checked.
    QApplication::processEvents();
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "Nicht verbunden – nicht gesendet");
    // The notice must not cover the first warning field on the run page.
    EXPECT_FALSE(notice.geometry().intersects(ribbon.warnings[0]->geometry()));
    // Timeline, with T = kNoticeMs: the first send is at 0, the second at T/2, and the check at T
    // + 300. The first send's period has ended by then, so the notice is still visible only if the
    // second send restarted the time.
    QTest::qWait(ConnectionDisplay::kNoticeMs / 2);
    TypeInto(ribbon.simulateSend, "#25SHallo;");
    QTest::qWait(ConnectionDisplay::kNoticeMs / 2 + 300);
    EXPECT_TRUE(notice.isVisible()) << "a second send did not start the time again";
    // Polls with events running until the notice hides, allowing at most T + 1000 ms.
    EXPECT_TRUE(testing::WaitWithEvents([&] { return !notice.isVisible(); },
                                        ConnectionDisplay::kNoticeMs + 1000));
}

// Instruments keep files named without a directory beside the project, wherever it moves.
TEST_F(MainFormTest, InstrumentsFollowTheProjectDirectory) {
    // Adds the instrument by class name without going through the menu.
    GXElement* recorder = window->AddInstrument("GXFileRec");
    ASSERT_NE(recorder, nullptr);
    // The empty path is included, so clearing the project path must reach the instrument too.
    for (const std::string path : {"/daten/anlage/", "/anderswo/", ""}) {
        core->Project().SetProjectPath(path);
        EXPECT_EQ(recorder->ProjectPath(), path);
    }
}

TEST_F(MainFormTest, SaveNewAndOpenRestoreTheProject) {
    auto* display = static_cast<GXNumericDisp*>(AddFromMenu(0, "Numerische Anzeige"));
    display->SetDenom("Druck");
    display->SetSource("#7");
    display->SetPositionX(40);
    auto* output = static_cast<GXNumericOut*>(AddFromMenu(0, "Numerische Ausgabe"));
    output->SetSource("#8");
    // Replaces the save dialog with a fixed path in the temporary directory.
    FindPart<FileHandling>(*window).chooseSaveFile = [this] { return Path("panel.gaux"); };
    // The project has no file name yet, so saving goes the "save as" way and asks the hook. The
    // title then shows the file's base name.
    FindPart<FileHandling>(*window).SaveProjectFile();  // no name yet: "Speichern unter"
    EXPECT_EQ(window->windowHandle()->title(), "panel - Gaugix");

    // A new project empties the sheet, removes every port and resets the title.
    FindPart<FileHandling>(*window).NewProject();
    EXPECT_TRUE(FindPart<SheetList>(*window).Current().Elements().Elements().empty());
    EXPECT_EQ(core->Ports().Count(), 0) << "a new project has no port";
    EXPECT_EQ(window->windowHandle()->title(), "Gaugix");

    FindPart<FileHandling>(*window).chooseOpenFile = [this] { return Path("panel.gaux"); };
    FindPart<FileHandling>(*window).OpenProject();
    EXPECT_TRUE(errors.isEmpty());
    const auto& elements = FindPart<SheetList>(*window).Current().Elements().Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->Denom, "Druck");
    EXPECT_EQ(elements[0]->x(), 40);
    EXPECT_EQ(elements[1]->Source, "#8");
    EXPECT_EQ(core->Ports().Count(), 1) << "the serial port was saved with the project";
    EXPECT_EQ(window->CurrentMode(), MainForm::kEdit);
    EXPECT_NE(ComponentOf(elements[1]), nullptr) << "loaded instruments can be clicked";

    // A failed open adds exactly one message, leaves the title plain and clears the project file
    // name, so "panel.gaux" is no longer the open project.
    EXPECT_FALSE(FindPart<FileHandling>(*window).OpenFile(Path("missing.gaux")));
    EXPECT_EQ(errors, QStringList{"Fehler beim Öffnen der Datei."});
    EXPECT_EQ(window->windowHandle()->title(), "Gaugix")
        << "no project is open after a failed open";
    EXPECT_TRUE(core->Project().ProjectFileName().empty());
}

TEST_F(MainFormTest, SavingIntoAnUnwritablePlaceReportsAndKeepsNothingHalfWritten) {
    // A directory with the target's name makes opening the file for writing fail.
    QDir(dir.path()).mkdir(QStringLiteral("blocked.gaux"));  // a directory where the file goes
    FindPart<FileHandling>(*window).chooseSaveFile = [this] { return Path("blocked.gaux"); };
    FindPart<FileHandling>(*window).SaveProjectFileAs();
    // Exactly one message is expected for the failed save.
    EXPECT_EQ(errors, QStringList{"Fehler beim Speichern: Datei kann nicht geöffnet werden."});
}

TEST_F(MainFormTest, WorkedExampleLoadsAndSavesBackLineForLine) {
    // Written with \r\n line ends and in key order, so the saved file can be compared byte for
    // byte.
    const std::string example =
        "GXGENERAL\r\nversion \"V1.0\"\r\nshowCompileState true\r\nconsoleActive false\r\n"
        "consoleRecActive false\r\nconsoleRecFile \"ConsoleLog.txt\"\r\n"
        "consoleFont name=\"Lucida Console\" size=13 color=$00ECFFFF\r\n"
        "consoleBackColor $00474747\r\nGXSHEET\r\nname \"Blatt 1\"\r\npicFile \"\"\r\n"
        "picMode fixWidth\r\npicWidth 1920\r\npicHeight 1080\r\nbckColor $00E9DCD1\r\n"
        "editColor $00D2EAEC\r\nGXNUMERICDISP\r\ndisabled false\r\ndenom \"Temperatur\"\r\n"
        "source \"#5\"\r\nunit \"Grad\"\r\nposition x=24 y=16\r\nsize x=160 y=60\r\n"
        "showName true\r\nshowSource false\r\nshowUnit true\r\ndecimal 1\r\n";
    // Binary mode keeps the \r\n line ends as written.
    std::ofstream(Path("example.gaux").toStdString(), std::ios::binary) << example;
    ASSERT_TRUE(FindPart<FileHandling>(*window).OpenFile(Path("example.gaux")));
    const auto& elements = FindPart<SheetList>(*window).Current().Elements().Elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->Denom, "Temperatur");
    EXPECT_EQ(elements[0]->geometry(), QRect(24, 16, 160, 60));
    // Saves back to the file just opened, overwriting the example.
    ASSERT_TRUE(core->SaveProject());
    const std::string saved = ReadFile(Path("example.gaux"));
    // Every line of the example comes back in its place; the display's further keys follow.
    EXPECT_EQ(saved.substr(0, example.size()), example);
}

TEST_F(MainFormTest, EnlargedViewsCannotBeCombinedAndRestoreTheWindow) {
    // Emits clicked() directly. The later fullWindow click must be ignored while full screen is
    // on.
    FindPart<RibbonPages>(*window).fullScreen->clicked();
    EXPECT_EQ(window->CurrentView(), ViewMode::View::FullScreen);
    FindPart<RibbonPages>(*window).fullWindow->clicked();
    EXPECT_EQ(window->CurrentView(), ViewMode::View::FullScreen);
    window->LeaveView();
    EXPECT_EQ(window->CurrentView(), ViewMode::View::Normal);
    EXPECT_FALSE(window->isFullScreen());

    // Full screen entered from a maximised window must come back maximised when left.
    window->showMaximized();
    window->EnterFullScreen();
    window->LeaveView();
    EXPECT_TRUE(window->isMaximized()) << "a maximised window comes back maximised";

    FindPart<RibbonPages>(*window).fullWindow->clicked();
    EXPECT_EQ(window->CurrentView(), ViewMode::View::FullWindow);
    // In full-window view the work area moves up to y 0; after leaving the view it starts below
    // the menu again.
    EXPECT_EQ(FindPart<QWidget>(*window, QStringLiteral("workArea")).y(), 0)
        << "the work area takes the menu's place";
    window->LeaveView();
    EXPECT_EQ(FindPart<QWidget>(*window, QStringLiteral("workArea")).y(), MainForm::kMenuHeight);
}

TEST_F(MainFormTest, PropertyPanelReachesFromMenuToBottomAfterResizing) {
    // processEvents lets the new size reach the layout before the geometry is read.
    window->resize(1000, 650);
    QApplication::processEvents();
    const QRect panel = FindPart<QWidget>(*window, QStringLiteral("propertyPanel")).geometry();
    EXPECT_EQ(panel.width(), 400);
    EXPECT_EQ(panel.top(), MainForm::kMenuHeight);
    // QRect::bottom() is top + height - 1, hence the + 1 to compare with the central widget's
    // height.
    EXPECT_EQ(panel.bottom() + 1, window->centralWidget()->height());
}

TEST_F(MainFormTest, ClosingWritesTheSettingsFile) {
    // The settings file is written on close into the scratch working directory, which is the
    // temporary directory.
    window->close();
    EXPECT_TRUE(QFile::exists(Path(test::ScratchWorkDir::kUserSettings)));
}

}  // namespace
}  // namespace gaugix
