/*
 * Shows a serial port as a port box, with the device name and baud rate read from the port's
 * Settings on every refresh.
 */
#include "pbcom.h"

#include "comport.h"

namespace gaugix {

PBCom::PBCom(ComPort& port, QWidget* parent) : PortBox(port, Kind::Com, parent), com_(port) {
    UpdateBox();
}

QString PBCom::Title() const {
    return tr("Serielle Schnittstelle");
}

// "/dev/ttyUSB0 | 115200 |"
QString PBCom::Details() const {
    return QString::fromStdString(com_.Settings.portName) + QStringLiteral(" | ") +
           QString::number(com_.Settings.baud) + QStringLiteral(" |");
}

}  // namespace gaugix
