#pragma once

#include "portbox.h"

namespace gaugix {

class TcpPort;

// The box of a TCP port: "TCP-Verbindung" and "<host>:<port> |".
class PBTCP : public PortBox {
    Q_OBJECT
  public:
    PBTCP(TcpPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("TCP"); }

  private:
    TcpPort& tcp_;
};

}  // namespace gaugix
