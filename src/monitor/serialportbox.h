#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class SerialPort;

// The box of a serial port: "Serielle Schnittstelle", device and baud rate.
// Design name: SerialPortBox.
class SerialPortBox : public PortBox {
    Q_OBJECT
  public:
    SerialPortBox(SerialPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("COM"); }

  private:
    SerialPort& com_;
};

}  // namespace gaugix
