#pragma once

#include <pty.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "mainwindow/mainform.h"
#include "mainwindow/quietquestions.h"
#include "monitor/interfacesheet.h"
#include "monitor/monitorpages.h"
#include "monitor/portbox.h"
#include "ports/portlist.h"
#include "ports/serialport.h"
#include "ports/udpport.h"
#include "ports/urlport.h"
#include "ribbon/ribbonbutton.h"
#include "ribbon/ribbonpages.h"
#include "support/eventwait.h"
#include "support/findpart.h"
#include "support/porttesting.h"
#include "support/pseudoterminal.h"
#include "support/scratchworkdir.h"

namespace gaugix::testing {

inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The program's main window in a scratch working directory, without the serial port it
// starts with (that would open a real device on this machine).
class MonitorWindowTest : public ::testing::Test {
  protected:
    MonitorWindowTest() {
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        testing::AnswerQuestionsQuietly(*window);
        window->resize(1280, 800);
        window->show();
        // Focus changes (leaving a field applies it) need an active window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->DeferredStartup();
        core->Ports().FreeAll();
    }
    ~MonitorWindowTest() override {
        window.reset();
        core.reset();
    }

    RibbonPages& Ribbon() { return FindPart<RibbonPages>(*window); }
    InterfaceSheet& Interface() { return FindPart<MonitorPages>(*window).Interface(); }
    PortList& Ports() { return core->Ports(); }
    Terminal& Hub() { return core->Hub(); }

    // A port added with the interface page's toolbar button.
    template <class Port>
    Port& AddPort(RibbonButton* button) {
        if (window->CurrentMode() != MainForm::kInterface) window->SelectMode(MainForm::kInterface);
        const int before = Ports().Count();
        Click(button);
        EXPECT_EQ(Ports().Count(), before + 1);
        return dynamic_cast<Port&>(Ports().At(Ports().Count() - 1));
    }
    // A UDP port bound to a free port of 127.0.0.1, aimed at `peerPort` there.
    UdpPort& AddLoopbackUdp(int peerPort) {
        auto& port = AddPort<UdpPort>(Ribbon().addUdp);
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", std::to_string(peerPort));
        return port;
    }
    SerialPort& AddSerial(const PseudoTerminal& line) {
        auto& port = AddPort<SerialPort>(Ribbon().addSerial);
        testing::SetDeviceName(port, line.Name());
        port.SettleMs = 0;
        return port;
    }
    PortBox* BoxOf(const DevicePort& port) { return Interface().BoxOf(port); }
    void Select(const DevicePort& port) { Click(BoxOf(port)); }
    // Replaces the field's text as a user does, then confirms with Enter.
    void TypeInto(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Enter);
    }

    QTemporaryDir dir;
    // The working directory and the user's settings folder, while the window lives.
    test::ScratchWorkDir scratch{dir.path()};
    std::unique_ptr<AppCore> core;
    std::unique_ptr<MainForm> window;
};

}  // namespace gaugix::testing
