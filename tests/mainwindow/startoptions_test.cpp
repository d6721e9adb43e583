// The command line carried out on the program's window after the deferred start-up, and the
// real program started as a user starts it: window-less options without a display, and a
// panel named with "-connect" that comes up connected on its own.
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/viewmode.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

using View = ViewMode::View;

class StartOptionsTest : public StartupTest {
  protected:
    // Each test starts with two panel projects in the scratch directory, one at its top and one in
    // "sub", whose sheet names "Kessel" and "Anlage" show which of them was loaded.
    StartOptionsTest() {
        Write("kessel.gaux", PlainPanel("Kessel"));
        // The "sub" directory is made first because opening a file for writing does not create its
        // parent directory.
        QDir().mkpath(QString::fromStdString(Path("sub")));
        Write("sub/anlage.gaux", PlainPanel("Anlage"));
    }
    // Reads the caption of the first tab; when nothing was loaded the window's own sheet is there,
    // which the table expects as "Blatt 1".
    QString FirstSheet() { return FindPart<SheetList>(*window).Strip().Caption(0); }
};

TEST_F(StartOptionsTest, OptionTable) {
    const std::string dir = Cwd();
    // Each row gives a command line and what the window must show after it; an empty file name and
    // path mean no project was taken. The rows expect options in any letter case, a backslash path
    // resolved against the working directory, "kessel.GAUX" not opened, no project when
    // "-fullwindow" comes first, the later of "-fullwindow" and "-fullscreen" winning, and
    // "-connect" with a project giving run mode and a connection.
    const struct {
        std::vector<std::string> params;
        int mode;
        View view;
        std::string fileName;  // the project file name afterwards
        std::string path;      // and the project path
        QString sheet;         // the first sheet's name ("Blatt 1": nothing loaded)
        bool connected;
    } cases[] = {
        {{}, MainForm::kEdit, View::Normal, "", "", "Blatt 1", false},
        {{"kessel.gaux"},
         MainForm::kEdit,
         View::Normal,
         dir + "/kessel.gaux",
         dir + "/",
         "Kessel",
         false},
        {{dir + "/sub/anlage.gaux", "-runmode"},
         MainForm::kRun,
         View::Normal,
         dir + "/sub/anlage.gaux",
         dir + "/sub/",
         "Anlage",
         false},
        {{"sub\\anlage.gaux"},
         MainForm::kEdit,
         View::Normal,
         dir + "/sub/anlage.gaux",
         dir + "/sub/",
         "Anlage",
         false},
        // "-runmode" needs a first parameter that is no option; it then applies without a
        // project as well.
        {{"-runmode"}, MainForm::kEdit, View::Normal, "", "", "Blatt 1", false},
        {{"-fullwindow", "kessel.gaux", "-connect"},
         MainForm::kEdit,
         View::FullWindow,
         "",
         "",
         "Blatt 1",
         false},
        {{"kessel.GAUX", "-runmode"}, MainForm::kRun, View::Normal, "", "", "Blatt 1", false},
        {{"", "-Runmode"}, MainForm::kRun, View::Normal, "", "", "Blatt 1", false},
        {{"kessel.gaux", "-fullwindow", "-fullscreen"},
         MainForm::kEdit,
         View::FullScreen,
         dir + "/kessel.gaux",
         dir + "/",
         "Kessel",
         false},
        {{"kessel.gaux", "-FULLWINDOW", "-connect"},
         MainForm::kRun,
         View::FullWindow,
         dir + "/kessel.gaux",
         dir + "/",
         "Kessel",
         true},
    };
    for (const auto& c : cases) {
        // Builds a label such as "[kessel.gaux][-runmode]" so a failing row names its parameters;
        // an empty parameter still shows as "[]".
        std::string shown;
        for (const std::string& p : c.params)
            shown += "[" + p + "]";
        // StartWith drops the previous window and core and clears the recorded errors, so each
        // row's checks see only its own start.
        StartWith(c.params);
        EXPECT_EQ(window->CurrentMode(), c.mode) << shown;
        EXPECT_EQ(window->CurrentView(), c.view) << shown;
        EXPECT_EQ(core->Project().ProjectFileName(), c.fileName) << shown;
        EXPECT_EQ(core->Project().ProjectPath(), c.path) << shown;
        EXPECT_EQ(FirstSheet(), c.sheet) << shown;
        EXPECT_EQ(core->Hub().Connected.load(), c.connected) << shown;
        // Errors arrive through the showError hooks the fixture sets; every row, even those whose
        // file is not opened, must leave none.
        EXPECT_TRUE(errors.isEmpty()) << shown << errors.join(' ').toStdString();
    }
}

TEST_F(StartOptionsTest, ProjectReplacesTheAutomaticallyLoadedOneAndNamesTheTitle) {
    // A settings file in the program's own line format that auto-loads "anlage.gaux" from "sub"
    // and starts in run mode.
    Write("gaugix.settings", "GXGLOBALGENERAL\r\nprojectPath \"" + Cwd() +
                                 "/sub/\"\r\nlastProjectFile \"anlage.gaux\"\r\n"
                                 "autoLoadProject true\r\nstartInRunMode true\r\n");
    // No command line at all: the stored settings alone must bring up "Anlage" in run mode.
    Start();
    EXPECT_EQ(FirstSheet(), "Anlage");
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
    // The title is the project's file name without its extension, followed by the program name.
    EXPECT_EQ(window->windowHandle()->title(), "anlage - Gaugix");

    // The project of the command line wins and comes up for editing; "-runmode" alone keeps
    // the stored start-up mode.
    StartWith({"kessel.gaux"});
    EXPECT_EQ(FirstSheet(), "Kessel");
    EXPECT_EQ(window->CurrentMode(), MainForm::kEdit);
    EXPECT_EQ(window->windowHandle()->title(), "kessel - Gaugix");
    // With no project on the command line the stored last project comes back, so the first sheet
    // is "Anlage" again.
    StartWith({"-runmode"});
    EXPECT_EQ(FirstSheet(), "Anlage");
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
}

TEST_F(StartOptionsTest, FileThatCannotBeOpenedIsNamedAndLeavesAnEmptyProject) {
    // A missing file together with "-runmode": the mode option still applies although the load
    // fails.
    StartWith({"fehlt.gaux", "-runmode"});
    ASSERT_EQ(errors.size(), 1);
    // The single error names the file by its absolute path, built from the working directory.
    EXPECT_EQ(errors[0],
              QString::fromStdString("Fehler beim Öffnen der Datei \"" + Cwd() + "/fehlt.gaux\""));
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
    // The failed load leaves one sheet with no elements.
    EXPECT_EQ(FindPart<SheetList>(*window).Count(), 1);
    EXPECT_TRUE(FindPart<SheetList>(*window).Current().Elements().Elements().empty());
}

TEST_F(StartOptionsTest, LanguageCodeIsTakenAndStoredAtExitOnly) {
    const struct {
        std::vector<std::string> params;
        const char* code;
    } cases[] = {{{"-LANG=EN"}, "en"},
                 {{"kessel.gaux", "-lang=english"}, "en"},
                 {{"-lang=zh", "-fullwindow"}, "zh"},
                 {{"-lang=de"}, "de"}};
    for (const auto& c : cases) {
        // The user settings file is removed before each row, so Read, which returns an empty
        // string for a file it cannot open, shows whether anything was written before Close.
        QFile::remove(QString::fromStdString(Path(ScratchWorkDir::kUserSettings)));
        StartWith(c.params);
        // The rows expect "-LANG=EN" and "-lang=english" both to give "en".
        EXPECT_EQ(core->Global().Language(), c.code) << c.params[0];
        EXPECT_EQ(Read(ScratchWorkDir::kUserSettings), "")
            << "written before exit: " << c.params[0];
        // Closing as the user does is what writes the settings file, after which it must hold the
        // language line, for example language "zh".
        Close();
        EXPECT_NE(
            Read(ScratchWorkDir::kUserSettings).find(std::string("language \"") + c.code + "\""),
            std::string::npos)
            << c.params[0];
    }
}

// A panel that talks UDP, started with "-connect", receives without any user action.
TEST_F(StartOptionsTest, ConnectBringsAUdpPanelOnline) {
    // Both sockets of FreeUdpPorts are closed on return, so the ports are free but not reserved; 0
    // means none was found.
    const auto [own, device] = FreeUdpPorts();
    ASSERT_NE(own, 0);
    Write("udp.gaux", UdpPanel(own, device));
    StartWith({"udp.gaux", "-connect"});
    ASSERT_TRUE(core->Hub().Connected.load());
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
    // The status label is found by its object name "connectStatus".
    EXPECT_EQ(FindPart<QLabel>(*window, QStringLiteral("connectStatus")).text(), "Verbunden");

    // The panel's first element is the numeric display of channel 10; the cast gives null if it is
    // anything else.
    auto* display = dynamic_cast<GXNumericDisp*>(
        FindPart<SheetList>(*window).Current().Elements().Elements()[0]);
    ASSERT_NE(display, nullptr);
    // The board sends from the port the panel expects it on.
    UdpSocket board;
    std::string error;
    // The board binds the device port and sends to the panel's own port, matching the "clientPort"
    // and "port" entries of UdpPanel.
    ASSERT_TRUE(board.Open("127.0.0.1", std::to_string(device), error)) << error;
    ASSERT_TRUE(board.SetPeer("127.0.0.1", std::to_string(own), error)) << error;
    ASSERT_TRUE(board.Send("#10F2.5;"));
    // Waits until the display no longer shows its starting "0", then checks that the value 2.5 of
    // channel 10 arrived.
    EXPECT_TRUE(testing::WaitWithEvents([display] { return display->ValueText() != "0"; }));
    EXPECT_EQ(display->GetValue(), 2.5);
}

// The program binary beside the test binaries of the same build.
QString ProgramPath() {
    return QStringLiteral(GAUGIX_PATH);
}

struct ProgramRun {
    int exitCode;
    QString out;
};

// Runs the program for at most 20 seconds; a run that times out is killed and, like one that
// crashes, reports exit code -1, with empty output after a timeout.
ProgramRun RunProgram(const QStringList& arguments, QProcessEnvironment environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath(), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        // Waiting after kill lets the killed process be reaped before the QProcess goes out of
        // scope.
        program.waitForFinished();
        return {-1, {}};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput())};
}

TEST(ProgramTest, HelpAndVersionAnswerWithoutADisplay) {
    ASSERT_TRUE(QFile::exists(ProgramPath()));
    // No display reachable: creating the application would abort the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forcing the xcb platform with no display variables means the run only succeeds if these
    // options are answered before any application is created.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // The help text must list the options in this order.
    const QRegularExpression help(
        "-lang=de.*-lang=en.*-lang=zh.*-fullscreen.*-fullwindow.*"
        "-runmode.*-connect.*--help.*--version",
        QRegularExpression::DotMatchesEverythingOption);
    // "-h" after a panel name must print the same help and exit with 0.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"panel.gaux", "-h"}}) {
        const ProgramRun run = RunProgram(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(help.match(run.out).hasMatch()) << run.out.toStdString();
    }
    const ProgramRun version = RunProgram({"-runmode", "--version"}, environment);
    EXPECT_EQ(version.exitCode, 0);
    // The version output is exactly one line.
    EXPECT_EQ(version.out.toStdString(), VersionLine() + "\n");
}

TEST(ProgramTest, PanelWithConnectComesUpConnected) {
    ASSERT_TRUE(QFile::exists(ProgramPath()));
    QTemporaryDir dir;
    const auto [own, device] = FreeUdpPorts();
    ASSERT_NE(own, 0);
    QFile file(dir.filePath("panel.gaux"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(UdpPanel(own, device)));
    file.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the real window start without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(ProgramPath(), {dir.filePath("panel.gaux"), "-connect"});
    ASSERT_TRUE(program.waitForStarted());
    // Connected means the panel's port is taken: our own bind on it fails.
    const bool taken = testing::WaitWithEvents(
        [own] {
            UdpSocket probe;
            std::string error;
            return !probe.Open("127.0.0.1", std::to_string(own), error);
        },
        15000);
    // The program is killed whether or not the port was taken, and the result is checked only
    // afterwards.
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(taken) << "the panel did not connect";
}

}  // namespace
}  // namespace gaugix::test
