#include "monitor/serialportbox.h"

#include "ports/serialport.h"

namespace gaugix {

SerialPortBox::SerialPortBox(SerialPort& port, QWidget* parent)
    : PortBox(port, Kind::Com, parent), com_(port) {
    UpdateBox();
}

QString SerialPortBox::Title() const {
    return tr("Serielle Schnittstelle");
}

// "/dev/ttyUSB0 | 115200 |"
QString SerialPortBox::Details() const {
    return QString::fromStdString(com_.Settings.portName) + QStringLiteral(" | ") +
           QString::number(com_.Settings.baud) + QStringLiteral(" |");
}

}  // namespace gaugix
