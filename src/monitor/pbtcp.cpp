/*
 * Shows a TCP port as a port box whose detail line is the configured host and port, formatted from
 * a copy of the settings.
 */
#include "pbtcp.h"

#include "tcpport.h"

namespace gaugix {

PBTCP::PBTCP(TcpPort& port, QWidget* parent) : PortBox(port, Kind::Tcp, parent), tcp_(port) {
    UpdateBox();
}

QString PBTCP::Title() const {
    return tr("TCP-Verbindung");
}

QString PBTCP::Details() const {
    const TcpPort::Config config = tcp_.Settings();
    return QStringLiteral("%1:%2 |").arg(QString::fromStdString(config.host)).arg(config.port);
}

}  // namespace gaugix
