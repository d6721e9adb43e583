#pragma once

#include "portbox.h"

namespace gaugix {

class ComPort;

// The box of a serial port: "Serielle Schnittstelle", device and baud rate.
class PBCom : public PortBox {
    Q_OBJECT
  public:
    PBCom(ComPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("COM"); }

  private:
    ComPort& com_;
};

}  // namespace gaugix
