#pragma once

// The program's window started as the program starts it, in a scratch working directory (the
// settings file is read from and written there), with helpers for projects on loopback UDP
// and for driving the dialogs of the dialog frame.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/appcore.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/projectrecovery.h"
#include "mainwindow/startoptions.h"
#include "ports/udpsocket.h"
#include "project/cmdargs.h"
#include "support/eventwait.h"
#include "support/findpart.h"
#include "support/scratchworkdir.h"
#include "widgets/inwindowdialog.h"
#include "widgets/inwindowdialoghost.h"

namespace gaugix::test {

using testing::FindPart;

// Two different ports on 127.0.0.1 that nobody used a moment ago (0 when none was found).
inline std::pair<int, int> FreeUdpPorts() {
    UdpSocket first;
    UdpSocket second;
    std::string error;
    if (!first.Open("127.0.0.1", "0", error) || !second.Open("127.0.0.1", "0", error)) {
        return {0, 0};
    }
    return {first.LocalPort(), second.LocalPort()};
}

// A project with one UDP port on loopback and one numeric display of channel 10.
inline std::string UdpPanel(int ownPort, int devicePort) {
    return "GXGENERAL\r\nversion \"V1.0\"\r\n"
           "GXUDPPORT\r\ndisabled false\r\nip \"127.0.0.1\"\r\nport \"" +
           std::to_string(ownPort) + "\"\r\nclientIp \"127.0.0.1\"\r\nclientPort \"" +
           std::to_string(devicePort) +
           "\"\r\n"
           "GXSHEET\r\nname \"Kessel\"\r\n"
           "GXNUMERICDISP\r\ndenom \"Druck\"\r\nsource \"#10\"\r\n"
           "position x=10 y=10\r\nsize x=200 y=50\r\n";
}

// A project without ports: connecting it always succeeds.
inline std::string PlainPanel(const std::string& sheetName) {
    return "GXGENERAL\r\nversion \"V1.0\"\r\nGXSHEET\r\nname \"" + sheetName +
           "\"\r\nGXNUMERICDISP\r\ndenom \"Druck\"\r\nsource \"#10\"\r\n"
           "position x=10 y=10\r\nsize x=200 y=50\r\n";
}

// Runs `open`, which opens a dialog of `frame` and returns once it is closed, and runs
// `act` in the open dialog. A dialog that `act` leaves open is cancelled after a few
// seconds and fails the test.
inline void RunDialog(InWindowDialogHost& frame, const std::function<void()>& open,
                      const std::function<void()>& act) {
    bool acted = false;
    bool leftOpen = false;
    QTimer actor;
    actor.setSingleShot(true);
    QObject::connect(&actor, &QTimer::timeout, [&] {
        acted = frame.IsOpen();
        if (acted) act();
    });
    actor.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        leftOpen = true;
        frame.Close();
    });
    watchdog.start(5000);
    open();
    QApplication::processEvents();
    EXPECT_TRUE(acted) << "the dialog did not open";
    EXPECT_FALSE(leftOpen) << "the dialog stayed open";
    EXPECT_FALSE(frame.IsOpen());
}

class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {}
    ~StartupTest() override {
        window.reset();
        core.reset();
    }

    // A new program window after the deferred start-up (settings read, a recovery copy
    // offered, last project loaded); `unattended` as for a panel started with "-connect". The
    // questions are recorded and answered with `saveAnswer` and `restoreAnswer`.
    MainForm& Start(bool unattended = false, bool loadLastProject = false) {
        window.reset();
        core.reset();
        errors.clear();
        saveQuestions.clear();
        restoreOffers.clear();
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        window->resize(1100, 700);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        auto& files = FindPart<FileHandling>(*window);
        files.showError = [this](const QString& text) { errors << text; };
        files.askSave = [this](const QString& project) {
            saveQuestions << project;
            return saveAnswer;
        };
        auto& recovery = FindPart<ProjectRecovery>(*window);
        recovery.showError = [this](const QString& text) { errors << text; };
        recovery.askRestore = [this](const QString& project) {
            restoreOffers << project;
            return restoreAnswer;
        };
        window->DeferredStartup(unattended, loadLastProject);
        return *window;
    }
    // Start-up followed by the command line `parameters`, as the program does it.
    MainForm& StartWith(std::vector<std::string> parameters) {
        const CmdArgs args(std::move(parameters));
        Start(StartsUnattended(args), LoadsLastProject(args));
        ApplyStartOptions(*window, args, Cwd());
        return *window;
    }
    // Closes the window as the user does (the settings file is written) and drops it.
    void Close() {
        window->close();
        window.reset();
        core.reset();
    }

    std::string Cwd() const { return dir_.path().toStdString(); }
    std::string Path(const std::string& name) const { return Cwd() + "/" + name; }
    void Write(const std::string& name, const std::string& text) const {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string Read(const std::string& name) const {
        QFile file(QString::fromStdString(Path(name)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    std::unique_ptr<AppCore> core;

    std::unique_ptr<MainForm> window;
    QStringList errors;
    QStringList saveQuestions;
    FileHandling::SaveAnswer saveAnswer = FileHandling::SaveAnswer::kDiscard;
    QStringList restoreOffers;
    bool restoreAnswer = false;

  private:
    QTemporaryDir dir_;
    test::ScratchWorkDir scratch_{dir_.path()};
};

}  // namespace gaugix::test
