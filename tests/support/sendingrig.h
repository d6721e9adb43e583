#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "instruments/framework/gxanimelement.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"

namespace gaugix::testing {

// An instrument rig whose hub sends through a real UDP port to a peer on 127.0.0.1, with the
// sheet shown and active so that keys reach the focused control.
struct SendingRig {
    SendingRig() {
        rig.hub->SetPorts(&ports);
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        rig.sheet.show();
        QApplication::setActiveWindow(&rig.sheet);
        (void)QTest::qWaitForWindowActive(&rig.sheet);
    }
    ~SendingRig() { rig.hub->Disconnect(); }

    // Compiles every instrument and connects the hub.
    void Connect() {
        rig.manager.CompileAll();
        rig.hub->Connect();
    }
    // The next datagram, or nothing within a short wait when none is expected.
    std::optional<std::string> Next(bool expected = true) const {
        return peer.Receive(expected ? 2000 : 300);
    }
    // The type of the newest send animation on `instrument` (0 when there is none).
    static int LastAnimation(const GXAnimElement& instrument) {
        const QList<SendAnimation*> all = instrument.findChildren<SendAnimation*>();
        return all.isEmpty() ? 0 : static_cast<int>(all.last()->Type());
    }

    // Sends one key event to `target` as the keyboard would, a held key's repeats included.
    static void Key(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat = false,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QString text;
        if (key == Qt::Key_Space) text = QStringLiteral(" ");
        if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(target, &event);
    }

    InstrumentRig rig;
    PortList ports{*rig.hub};
    LoopbackPeer peer;
};

}  // namespace gaugix::testing
