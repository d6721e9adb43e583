#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class UdpPort;

// The box of a UDP port: "IP/UDP Socket", own and peer address with their ports.
// Design name: UdpPortBox.
class UdpPortBox : public PortBox {
    Q_OBJECT
  public:
    UdpPortBox(UdpPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("UDP"); }

  private:
    UdpPort& udp_;
};

}  // namespace gaugix
