#pragma once

#include "portbox.h"

namespace gaugix {

class UdpPort;

// The box of a UDP port: "IP/UDP Socket", own and peer address with their ports.
class PBUDP : public PortBox {
    Q_OBJECT
  public:
    PBUDP(UdpPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("UDP"); }

  private:
    UdpPort& udp_;
};

}  // namespace gaugix
