/*
 * Shows a serial port in the port list as a box titled "Serielle Schnittstelle" with the device
 * name and baud rate from its settings.
 */
#include "monitor/serialportbox.h"

#include "ports/serialport.h"

namespace gaugix {

SerialPortBox::SerialPortBox(SerialPort& port, QWidget* parent)
    : PortBox(port, Kind::Com, parent), com_(port) {
    // Called once com_ is bound, because Details reads it.
    UpdateBox();
}

QString SerialPortBox::Title() const {
    return tr("Serielle Schnittstelle");
}

// "/dev/ttyUSB0 | 115200"
QString SerialPortBox::Details() const {
    const SerialSettings settings = com_.Settings();
    return QString::fromStdString(settings.portName) + QStringLiteral(" | ") +
           QString::number(settings.baud);
}

}  // namespace gaugix
