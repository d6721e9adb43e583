// "Globale Einstellungen" as the user reaches it from the Extras menu, what it changes, and
// the settings file around start-up and exit.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "editmode/editmode.h"
#include "editmode/editoverlay.h"
#include "editmode/editstandin.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/globalsettingsform.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

class GlobalSettingsFormTest : public StartupTest {
  protected:
    // Looks up an action in the Extras menu by its visible text and returns nullptr when none
    // matches.
    QAction* MenuEntry(const QString& text) {
        for (QAction* action : FindPart<QMenu>(*window, QStringLiteral("extrasMenu")).actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    // Opens the dialog from the Extras menu and runs `act` in it.
    void OpenSettings(const std::function<void(GlobalSettingsForm&)>& act) {
        // The entry reads "Einstellungen" in the language in effect.
        QAction* entry =
            MenuEntry(QCoreApplication::translate("gaugix::MainForm", "Einstellungen"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        // RunDialog gets a trigger that opens the dialog through the menu entry and a body that
        // runs while it is open; the form is looked up inside the window, where the in-window
        // dialog host shows it.
        RunDialog(
            FindPart<InWindowDialogHost>(*window), [entry] { entry->trigger(); },
            [this, &act] { act(FindPart<GlobalSettingsForm>(*window)); });
    }
    // Chooses `index` in a drop-down list with the keyboard.
    static void Choose(QComboBox& box, int index) {
        // Focus comes first so the arrow keys go to the list; each Down or Up press moves one
        // entry until the index matches, as a user would.
        box.setFocus();
        while (box.currentIndex() < index)
            QTest::keyClick(&box, Qt::Key_Down);
        while (box.currentIndex() > index)
            QTest::keyClick(&box, Qt::Key_Up);
    }
    // Clicks OK on the dialog host; in these tests this is the only way the choices are applied.
    void ClickOk() {
        QTest::mouseClick(&FindPart<InWindowDialogHost>(*window).OkButton(), Qt::LeftButton);
    }
    // The caption of the first sheet tab tells which project, if any, was loaded at start.
    QString FirstSheet() { return FindPart<SheetList>(*window).Strip().Caption(0); }
    // Starts in run mode on a panel whose display shows 2.5; nullptr when it does not.
    GXNumericDisp* StartShowingTwoAndAHalf() {
        // Starting with "-runmode" opens the written panel directly in run mode.
        Write("kessel.gaux", PlainPanel("Kessel"));
        StartWith({"kessel.gaux", "-runmode"});
        auto* display = dynamic_cast<GXNumericDisp*>(
            FindPart<SheetList>(*window).Current().Elements().Elements().at(0));
        // The command is parsed as if it had been received and DisplayTick makes the display take
        // the new value; nullptr is returned when the first element is not a GXNumericDisp or
        // parsing fails, and callers stop on it.
        if (display == nullptr || !core->Hub().ParseCommand("#10F2.5;", nullptr, true))
            return nullptr;
        core->Hub().DisplayTick();
        return display;
    }
};

TEST_F(GlobalSettingsFormTest, ShowsTheSettingsAndAppliesThemOnlyOnOk) {
    Start();
    GlobalSettings& g = core->Global();
    // The settings start at values the form will change later, so every way of cancelling can be
    // checked to leave them as they are.
    g.autoLoadProject = true;
    g.SetDecimalChoice(GlobalSettings::kPointSeparator);
    InWindowDialogHost& frame = FindPart<InWindowDialogHost>(*window);

    using Close = std::function<void(GlobalSettingsForm&)>;
    // Five ways to leave the dialog without OK; each one must discard all three changes made
    // inside.
    const std::pair<const char*, Close> cancels[] = {
        {"Abbrechen",
         [&frame](GlobalSettingsForm&) {
             QTest::mouseClick(&frame.CancelButton(), Qt::LeftButton);
         }},
        {"Escape in a list",
         [](GlobalSettingsForm& form) { QTest::keyClick(&form.ModeOnStart(), Qt::Key_Escape); }},
        {"Escape on OK",
         [&frame](GlobalSettingsForm&) { QTest::keyClick(&frame.OkButton(), Qt::Key_Escape); }},
        {"click beside the dialog",
         [&frame](GlobalSettingsForm&) {
             QTest::mouseClick(&frame.Backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"the form closes itself", [](GlobalSettingsForm& form) { form.close(); }},
    };
    for (const auto& [how, close] : cancels) {
        // Every round first checks the captions and the values shown, then changes all three
        // settings before closing, so any one of them leaking through would show in the checks
        // that follow.
        OpenSettings([&, close = close](GlobalSettingsForm& form) {
            EXPECT_EQ(frame.CaptionLabel().text(), "Globale Einstellungen");
            EXPECT_EQ(frame.OkButton().text(), "OK");
            EXPECT_EQ(frame.CancelButton().text(), "Abbrechen");
            EXPECT_TRUE(frame.OkButton().isVisible() && frame.CancelButton().isVisible());
            EXPECT_EQ(form.DecimalSeparator().currentText(), "Punkt");
            EXPECT_TRUE(form.LoadLastProject().isChecked());
            EXPECT_EQ(form.ModeOnStart().currentText(), "Bearbeiten");
            // Index 2 of the separator list gives the comma and index 1 of the start-mode list
            // gives run mode, as the OK case below shows.
            Choose(form.DecimalSeparator(), 2);
            QTest::mouseClick(&form.LoadLastProject(), Qt::LeftButton);
            Choose(form.ModeOnStart(), 1);
            close(form);
        });
        // After each cancel the globals still hold point, automatic load and a start in edit mode.
        EXPECT_EQ(g.DecimalChoice(), GlobalSettings::kPointSeparator) << how;
        EXPECT_EQ(g.DisplaySeparator(), '.') << how;
        EXPECT_TRUE(g.autoLoadProject) << how;
        EXPECT_FALSE(g.startInRunMode) << how;
    }

    OpenSettings([this](GlobalSettingsForm& form) {
        Choose(form.DecimalSeparator(), 2);
        QTest::mouseClick(&form.LoadLastProject(), Qt::LeftButton);
        Choose(form.ModeOnStart(), 1);
        ClickOk();
    });
    // Only OK applies the choices: comma as separator, no automatic load, and a start in run mode.
    EXPECT_EQ(g.DecimalChoice(), GlobalSettings::kCommaSeparator);
    EXPECT_EQ(g.DisplaySeparator(), ',');
    EXPECT_FALSE(g.autoLoadProject);
    EXPECT_TRUE(g.startInRunMode);
}

TEST_F(GlobalSettingsFormTest, DecimalSeparatorTakesEffectInTheDisplaysAtOnce) {
    GXNumericDisp* display = StartShowingTwoAndAHalf();
    ASSERT_NE(display, nullptr);
    // Choice 0 follows the system's decimal separator, so the expected text is built from it
    // rather than fixed.
    const QString system = QString("2") + SystemDecimalSeparator() + "5";
    EXPECT_EQ(display->ValueText(), system);

    const struct {
        int choice;
        QString shown;
    } cases[] = {{2, "2,5"}, {1, "2.5"}, {2, "2,5"}, {0, system}};
    for (const auto& c : cases) {
        OpenSettings([&](GlobalSettingsForm& form) {
            Choose(form.DecimalSeparator(), c.choice);
            ClickOk();
        });
        // Shown without waiting for a new value, and numbers are sent the same way.
        EXPECT_EQ(display->ValueText(), c.shown) << c.choice;
        // FormatNumber gives the text used for numbers the hub sends, which must follow the same
        // choice as the display.
        EXPECT_EQ(QString::fromStdString(core->Hub().FormatNumber(2.5)), c.shown) << c.choice;
    }
}

TEST_F(GlobalSettingsFormTest, EditModePicturesFollowTheDecimalSeparator) {
    GXNumericDisp* display = StartShowingTwoAndAHalf();
    ASSERT_NE(display, nullptr);
    window->SelectMode(MainForm::kEdit);
    EditStandIn* picture = FindPart<EditMode>(*window)
                               .PanelFor(FindPart<SheetList>(*window).Current())
                               .ComponentFor(display);
    ASSERT_NE(picture, nullptr);
    // Both grabs are converted to RGB32 so the comparison does not depend on the format each grab
    // produces.
    const auto look = [](QWidget* widget) {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(look(picture), look(display));

    for (const auto& [choice, shown] : {std::pair{2, "2,5"}, std::pair{1, "2.5"}}) {
        OpenSettings([&, choice = choice](GlobalSettingsForm& form) {
            Choose(form.DecimalSeparator(), choice);
            ClickOk();
        });
        ASSERT_EQ(display->ValueText(), shown);
        EXPECT_EQ(look(picture), look(display)) << shown;
    }
}

TEST_F(GlobalSettingsFormTest, DialogsWaitWhileConnected) {
    Start();
    FindPart<FileHandling>(*window).NewProject();  // no ports: connecting succeeds at once
    // Connected is read with load(), so it is an atomic flag that the hub sets.
    core->Hub().Connect();
    ASSERT_TRUE(core->Hub().Connected.load());
    bool opened = false;
    QTimer watchdog;
    // Every 500 ms the watchdog notes whether a dialog is open and closes it, so one that opens
    // after a delay is caught without blocking the event loop.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        opened = opened || FindPart<InWindowDialogHost>(*window).IsOpen();
        FindPart<InWindowDialogHost>(*window).Close();
    });
    watchdog.start(500);
    // Settings and About are both triggered while connected; neither may open at once nor during
    // the 1100 ms wait, which spans two watchdog ticks.
    MenuEntry("Einstellungen")->trigger();
    MenuEntry("Über Gaugix")->trigger();
    EXPECT_FALSE(FindPart<InWindowDialogHost>(*window).IsOpen());
    QTest::qWait(1100);
    EXPECT_FALSE(opened);
    // The separator stays the system choice, so nothing from a dialog was applied.
    EXPECT_EQ(core->Global().DecimalChoice(), GlobalSettings::kSystemSeparator);
}

// What the dialog and the language menu set survives a restart: the language at once, the
// rest at exit; the next start loads the last project and comes up in run mode.
TEST_F(GlobalSettingsFormTest, SettingsFileRoundTripThroughTheProgram) {
    Write("kessel.gaux", PlainPanel("Kessel"));
    StartWith({"kessel.gaux"});
    // The language entries sit in a submenu of the Extras menu; choosing English writes the
    // language to the settings file at once.
    for (QAction* action : FindPart<QMenu>(*window, QStringLiteral("extrasMenu")).actions()) {
        if (action->menu() == nullptr) continue;
        for (QAction* language : action->menu()->actions()) {
            if (language->text() == "English") language->trigger();
        }
    }
    EXPECT_NE(Read(ScratchWorkDir::kUserSettings).find("language \"en\"\r\n"), std::string::npos);
    OpenSettings([this](GlobalSettingsForm& form) {
        Choose(form.DecimalSeparator(), 2);
        QTest::mouseClick(&form.LoadLastProject(), Qt::LeftButton);
        Choose(form.ModeOnStart(), 1);
        ClickOk();
    });
    // The other settings are only written at exit, so the word for the comma is not yet in the
    // file.
    EXPECT_EQ(Read(ScratchWorkDir::kUserSettings).find("komma"), std::string::npos)
        << "written before exit";
    Close();
    // The exact file written at exit: the settings in a fixed order with \r\n endings, the project
    // path with a trailing slash, and the project file named relative to it.
    EXPECT_EQ(Read(ScratchWorkDir::kUserSettings),
              "GXGLOBALGENERAL\r\n"
              "gxVersion \"V1.0\"\r\n"
              "language \"en\"\r\n"
              "projectPath \"" +
                  Cwd() +
                  "/\"\r\n"
                  "lastProjectFile \"kessel.gaux\"\r\n"
                  "decimalSeparator komma\r\n"
                  "autoLoadProject true\r\n"
                  "startInRunMode true\r\n");

    // A fresh start reads everything back: the language, the comma separator also handed to the
    // hub, the last project loaded with its title, and run mode.
    Start();
    EXPECT_EQ(core->Global().Language(), "en");
    EXPECT_EQ(core->Global().DecimalChoice(), GlobalSettings::kCommaSeparator);
    EXPECT_EQ(core->Hub().GetDecimalSetting(), DecimalSetting::Comma);
    EXPECT_EQ(FirstSheet(), "Kessel");
    EXPECT_EQ(core->Project().ProjectFileName(), Cwd() + "/kessel.gaux");
    EXPECT_EQ(window->windowHandle()->title(), "kessel - Gaugix");
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(GlobalSettingsFormTest, StartUpReadsTheSettingsFileAsWritten) {
    Write("p.gaux", PlainPanel("Arbeitsverzeichnis"));
    QDir().mkpath(QString::fromStdString(Path("sub")));
    Write("sub/p.gaux", PlainPanel("Projektpfad"));
    // projectPath points at sub/, where a second p.gaux with a different sheet name tells the two
    // lookups apart.
    const std::string path = "projectPath \"" + Cwd() + "/sub/\"\r\n";
    // Each case gives the settings lines after the header and what must follow: the first sheet's
    // caption, the project file name, the start mode and the separator choice, with 1 for the word
    // point.
    const struct {
        const char* what;
        std::string settings;
        QString sheet;
        std::string fileName;  // the project file afterwards
        int mode;
        int choice;
    } cases[] = {
        {"a bare last project lies in the project path read before it",
         path + "lastProjectFile \"p.gaux\"\r\nautoLoadProject true\r\n", "Projektpfad",
         Cwd() + "/sub/p.gaux", MainForm::kEdit, 0},
        {"read before the project path it lies in the working directory",
         "lastProjectFile \"p.gaux\"\r\n" + path + "autoLoadProject true\r\n", "Arbeitsverzeichnis",
         "p.gaux", MainForm::kEdit, 0},
        // Nothing loaded: "Speichern" must ask for a name rather than write over the last one.
        {"without automatic load nothing is loaded",
         path + "lastProjectFile \"p.gaux\"\r\nstartInRunMode true\r\n", "Blatt 1", "",
         MainForm::kRun, 0},
        {"a last project that is gone fails silently",
         path + "lastProjectFile \"fehlt.gaux\"\r\nautoLoadProject true\r\n", "Blatt 1", "",
         MainForm::kEdit, 0},
        {"an unknown separator word leaves system and the rest is read",
         "decimalSeparator decimal\r\nstartInRunMode true\r\n", "Blatt 1", "", MainForm::kRun, 0},
        {"a known word", "decimalSeparator point\r\n", "Blatt 1", "", MainForm::kEdit, 1},
    };
    for (const auto& c : cases) {
        // The settings file is written again before every start, so no case depends on what an
        // earlier one left.
        Write("gaugix.settings", "GXGLOBALGENERAL\r\n" + c.settings);
        Start();
        EXPECT_EQ(FirstSheet(), c.sheet) << c.what;
        EXPECT_EQ(core->Project().ProjectFileName(), c.fileName) << c.what;
        EXPECT_EQ(window->CurrentMode(), c.mode) << c.what;
        EXPECT_EQ(core->Global().DecimalChoice(), c.choice) << c.what;
        // No case may report an error, not even the one whose last project is missing.
        EXPECT_TRUE(errors.isEmpty()) << c.what;
    }
}

TEST_F(GlobalSettingsFormTest, SavingAfterAStartWithoutAutomaticLoadAsksForAName) {
    Write("p.gaux", PlainPanel("Kessel"));
    Write("gaugix.settings",
          "GXGLOBALGENERAL\r\nprojectPath \"" + Cwd() + "/\"\r\nlastProjectFile \"p.gaux\"\r\n");
    Start();
    bool asked = false;
    // The file chooser is replaced by a lambda that records being asked and returns an empty name.
    FindPart<FileHandling>(*window).chooseSaveFile = [&asked] {
        asked = true;
        return QString();
    };
    FindPart<FileHandling>(*window).SaveProjectFile();
    EXPECT_TRUE(asked);
    // p.gaux keeps its text, so saving did not fall back to the last project file named in the
    // settings.
    EXPECT_EQ(Read("p.gaux"), PlainPanel("Kessel"));
}

// A settings file in the working directory is used there (a portable installation); without
// one the file lives in the user's configuration folder, and the working directory stays clean.
TEST_F(GlobalSettingsFormTest, SettingsFileStaysInTheWorkingDirectoryOnlyWhenOneIsThere) {
    const struct {
        const char* what;
        bool fileInWorkingDirectory;
        const char* written;
        const char* untouched;
    } cases[] = {
        {"portable", true, "gaugix.settings", ScratchWorkDir::kUserSettings},
        {"per user", false, ScratchWorkDir::kUserSettings, "gaugix.settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both possible places are cleared first, so only this case's setup decides where the file
        // goes.
        QFile::remove(QString::fromStdString(Path("gaugix.settings")));
        QFile::remove(QString::fromStdString(Path(ScratchWorkDir::kUserSettings)));
        if (c.fileInWorkingDirectory) {
            Write("gaugix.settings", "GXGLOBALGENERAL\r\nlanguage \"en\"\r\n");
        }
        Start();
        // Switching to "zh" and closing writes the file; it must land only in the expected place,
        // and a second start must read "zh" back from there.
        window->SwitchLanguage("zh");
        Close();
        EXPECT_NE(Read(c.written).find("language \"zh\""), std::string::npos);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(c.untouched))));
        Start();
        EXPECT_EQ(core->Global().Language(), "zh") << "read back from where it was written";
        Close();
    }
}

// A settings file that cannot be written is skipped without a message, at exit as after a
// language choice: a directory stands in its place in the working directory, or the user's
// configuration folder cannot be made (a plain file stands in its place).
TEST_F(GlobalSettingsFormTest, SettingsFileThatCannotBeWrittenIsSkippedSilently) {
    const struct {
        const char* blocker;
        bool blockerIsDir;
    } cases[] = {{"gaugix.settings", true}, {"config", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocker);
        const QString blocker = QString::fromStdString(Path(c.blocker));
        // A directory named gaugix.settings blocks the file in the working directory; a plain file
        // named config blocks the folder for the per-user file.
        if (c.blockerIsDir) {
            ASSERT_TRUE(QDir().mkpath(blocker));
        } else {
            Write(c.blocker, "kein Ordner");
        }
        Start();
        // Two language calls and a close all run against the blocker, and none of them may show a
        // message.
        window->SwitchLanguage("en");
        window->ApplyLanguage("zh");
        window->close();
        QApplication::processEvents();
        // Any QMessageBox among the top-level widgets would mean the failed write was reported to
        // the user.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            EXPECT_EQ(qobject_cast<QMessageBox*>(widget), nullptr) << "a message was shown";
        }
        window.reset();
        EXPECT_TRUE(errors.isEmpty());
        const QFileInfo place(blocker);
        EXPECT_EQ(place.isDir(), c.blockerIsDir);
        // The blocking directory must stay empty with no file beside it, and the blocking file
        // must keep its text and be the only file in the working directory; each blocker is
        // removed afterwards so the next case starts clean.
        if (c.blockerIsDir) {
            EXPECT_TRUE(QDir(place.filePath()).isEmpty());
            EXPECT_EQ(QDir(QString::fromStdString(Cwd())).entryList(QDir::Files), QStringList());
            ASSERT_TRUE(QDir(blocker).removeRecursively());
        } else {
            EXPECT_EQ(Read(c.blocker), "kein Ordner");
            EXPECT_EQ(QDir(QString::fromStdString(Cwd())).entryList(QDir::Files),
                      QStringList{QString::fromLatin1(c.blocker)});
            ASSERT_TRUE(QFile::remove(blocker));
        }
    }
}

}  // namespace
}  // namespace gaugix::test
