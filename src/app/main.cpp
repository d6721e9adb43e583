// Program entry. The window-less modes run before any Qt object exists, so that they work
// without a display; otherwise the main window starts, and once it is shown the deferred
// start-up reads the settings and the command line is carried out.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/appcore.h"
#include "appcore/projectcheck.h"
#include "instruments/beep/threadedtoneoutput.h"
#include "mainwindow/demopanel.h"
#include "mainwindow/mainform.h"
#include "mainwindow/startoptions.h"
#include "project/cmdargs.h"

namespace {

using gaugix::CmdArgs;

int PrintHelp(const CmdArgs& /*args*/) {
    std::cout << gaugix::HelpText();
    return 0;
}

int PrintVersion(const CmdArgs& /*args*/) {
    std::cout << gaugix::VersionLine() << '\n';
    return 0;
}

// "--check PROJECT [--feed FILE [--record FILE]]": the project check, on the offscreen platform so
// that it needs no display; nothing is shown and no settings file is read or written. The check
// writes only its own lines to standard error. Without a session (no XDG_RUNTIME_DIR, as in CI) Qt
// warns about the runtime directory that the check never uses; that one warning is dropped, every
// other message goes its usual way.
QtMessageHandler previousHandler = nullptr;

void CheckMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: "))) return;
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    }
}

int RunCheck(const CmdArgs& args) {
    const std::vector<std::string>& parameters = args.Parameters();
    std::string project;
    std::string feed;
    std::string record;
    bool usable = true;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] != "--check" && parameters[i] != "--feed" && parameters[i] != "--record")
            continue;
        std::string& value = parameters[i] == "--check"  ? project
                             : parameters[i] == "--feed" ? feed
                                                         : record;
        if (i + 1 >= parameters.size() || parameters[i + 1].empty()) {
            usable = false;
            break;
        }
        value = parameters[++i];
    }
    if (!usable || project.empty() || (!record.empty() && feed.empty())) {
        std::cerr << "usage: gaugix --check PROJECT.gaux [--feed FILE [--record FILE]]\n";
        return gaugix::ProjectCheck::kUnreadable;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(CheckMessageHandler);
    int argc = 1;
    char name[] = "gaugix";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // The core with sheets of the check's own; no main window.
    gaugix::AppCore core;
    return gaugix::ProjectCheck(core).Run(project, feed, std::cout, std::cerr, record);
}

// Options that do their work without a window and end the program: a parameter spelled
// exactly like `option`, in any position, runs `run` with all parameters; the first row
// found in this table wins.
struct WindowlessMode {
    std::string_view option;
    int (*run)(const CmdArgs& args);
};

constexpr std::array kWindowlessModes{
    WindowlessMode{"-h", PrintHelp},
    WindowlessMode{"--help", PrintHelp},
    WindowlessMode{"--version", PrintVersion},
    WindowlessMode{"--check", RunCheck},
};

// Hidden options for scripts and benchmarks.
struct ScriptOptions {
    QString screenshot;           // save a picture of the window after start-up and quit
    QString screenshots;          // the README's pictures into this folder, then quit
    bool quitAfterStart = false;  // quit once started (start-up measurements)
    int settleMs = 1500;          // how long live values come in before "--screenshot"

    // A scripted run has nobody to answer a question.
    bool Any() const { return !screenshot.isEmpty() || !screenshots.isEmpty() || quitAfterStart; }
};

ScriptOptions ReadScriptOptions(const CmdArgs& args) {
    constexpr std::string_view kScreenshot = "--screenshot=";
    constexpr std::string_view kScreenshots = "--screenshots=";
    constexpr std::string_view kSettle = "--settle=";
    ScriptOptions options;
    for (const std::string& parameter : args.Parameters()) {
        if (parameter.starts_with(kScreenshot)) {
            options.screenshot = QString::fromStdString(parameter.substr(kScreenshot.size()));
        } else if (parameter.starts_with(kScreenshots)) {
            options.screenshots = QString::fromStdString(parameter.substr(kScreenshots.size()));
        } else if (parameter == "--quit-after-start") {
            options.quitAfterStart = true;
        } else if (parameter.starts_with(kSettle)) {
            const int ms = QString::fromStdString(parameter.substr(kSettle.size())).toInt();
            if (ms > 0) options.settleMs = ms;
        }
    }
    return options;
}

// The parameters as Qt read them (Unicode on every platform), without the program name.
CmdArgs WindowArgs() {
    std::vector<std::string> parameters;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        parameters.push_back(arguments.at(i).toStdString());
    }
    return CmdArgs(std::move(parameters));
}

// "--demo", as the desktop menu's demo entry starts the program: the bundled demo copied to the
// user's folder, the device simulator installed beside the program started for it (and stopped
// at exit), and the copy opened connected, with the other options given. Returns the command
// line to carry out instead, or
// nothing when the demo cannot be prepared (the reason has been shown).
std::optional<CmdArgs> PrepareDemo(QApplication& app, const CmdArgs& given) {
    const QString programDir = QApplication::applicationDirPath();
    QString error;
    const QString project = gaugix::DemoPanel(gaugix::DemoPanel::FindExamples(programDir),
                                              gaugix::DemoPanel::UserFolder())
                                .Prepare(error);
    if (project.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Gaugix"), error);
        return std::nullopt;
    }
    // Installed, the simulator lies beside the program; in a build tree, under tools/.
    for (const QString& candidate :
         {QDir(programDir).filePath(QStringLiteral("gaugix-devsim")),
          QDir(programDir).filePath(QStringLiteral("../../tools/devsim/gaugix-devsim"))}) {
        if (!QFileInfo(candidate).isExecutable()) continue;
        auto* simulator = new QProcess(&app);
#ifdef __linux__
        // The simulator ends with the program, however the program ends.
        simulator->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        simulator->setStandardOutputFile(QProcess::nullDevice());
        simulator->start(candidate, {QStringLiteral("--udp"), QStringLiteral("15005"),
                                     QStringLiteral("--udp-listen"), QStringLiteral("15006")});
        QObject::connect(&app, &QCoreApplication::aboutToQuit, simulator, [simulator] {
            simulator->terminate();
            if (!simulator->waitForFinished(2000)) simulator->kill();
        });
        break;
    }
    return gaugix::DemoPanel::StartArgs(project, given);
}

int RunWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("gaugix")));
    CmdArgs args = WindowArgs();
    const ScriptOptions script = ReadScriptOptions(args);
    if (args.HasExactly("--demo")) {
        std::optional<CmdArgs> demo = PrepareDemo(app, args);
        if (!demo) return 1;
        args = std::move(*demo);
    }
    gaugix::AppCore core;
    gaugix::MainForm window(core);
    window.show();
    QTimer::singleShot(0, &window, [&window, &args, script] {
        window.DeferredStartup(gaugix::StartsUnattended(args) || script.Any(),
                               gaugix::LoadsLastProject(args));
        const std::string workingDirectory =
            QDir::toNativeSeparators(QDir::currentPath()).toStdString();
        gaugix::ApplyStartOptions(window, args, workingDirectory);
        if (!script.screenshots.isEmpty()) {
            window.StartScreenshotTour(script.screenshots, 2000);
        } else if (!script.screenshot.isEmpty()) {
            QTimer::singleShot(script.settleMs, &window, [&window, script] {
                window.grab().save(script.screenshot);
                QApplication::quit();
            });
        } else if (script.quitAfterStart) {
            QTimer::singleShot(0, &window, &QApplication::quit);
        }
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // A file that reaches the system's size limit fails its write (the recorder says so)
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const CmdArgs args(argc, argv);
    for (const WindowlessMode& mode : kWindowlessModes) {
        if (args.HasExactly(mode.option)) return mode.run(args);
    }
    const int code = RunWindow(argc, argv);
    if (gaugix::ThreadedToneOutput::LeftBehind()) {
        // A sound server that never answered still holds a thread inside the sound library,
        // whose exit code would wait for it. Everything of ours is closed by now.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
