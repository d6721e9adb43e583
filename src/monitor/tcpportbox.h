#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class TcpPort;

// The box of a TCP port: "TCP-Verbindung" and "<host>:<port> |".
// Design name: TcpPortBox.
class TcpPortBox : public PortBox {
    Q_OBJECT
  public:
    TcpPortBox(TcpPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("TCP"); }

  private:
    TcpPort& tcp_;
};

}  // namespace gaugix
