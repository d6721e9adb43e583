#pragma once

#include <QObject>

#include "comm/hubinterfaces.h"

namespace gaugix {

class InterfaceSheet;
class PortList;
class ReplayPort;
class RibbonPages;

// Puts the run page's transport in place of the manual commands while a replay port plays:
// the first connected replay port gets it when the hub is connected, and it goes again with
// the disconnect. The display tick moves its position and counts the file's unreadable lines
// in the port's box.
//
// User-interface thread only. The port list, the ribbon and the interface page outlive it.
class ReplayControl : public QObject {
    Q_OBJECT
  public:
    ReplayControl(PortList& ports, RibbonPages& ribbon, InterfaceSheet& interface);

    void StateShown(ConnectionState state);
    void Tick();
    ReplayPort* Playing() const { return playing_; }

  private:
    PortList& ports_;
    RibbonPages& ribbon_;
    InterfaceSheet& interface_;
    ReplayPort* playing_ = nullptr;
};

}  // namespace gaugix
