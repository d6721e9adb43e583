/*
 * Shows a TCP port in the port list as a box titled "TCP-Verbindung" with host and port. For
 * example, host "localhost" and port 5000 give "localhost:5000".
 */
#include "monitor/tcpportbox.h"

#include "ports/tcpport.h"

namespace gaugix {

TcpPortBox::TcpPortBox(TcpPort& port, QWidget* parent)
    : PortBox(port, Kind::Tcp, parent), tcp_(port) {
    // Called once tcp_ is bound, because Details reads it.
    UpdateBox();
}

QString TcpPortBox::Title() const {
    return tr("TCP-Verbindung");
}

QString TcpPortBox::Details() const {
    const TcpPort::Config config = tcp_.Settings();
    return QStringLiteral("%1:%2").arg(QString::fromStdString(config.host)).arg(config.port);
}

}  // namespace gaugix
