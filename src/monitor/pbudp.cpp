/*
 * Shows a UDP port as a port box; the detail line joins own address and port with the peer's into
 * one std::string before converting it once.
 */
#include "pbudp.h"

#include "udpport.h"

namespace gaugix {

PBUDP::PBUDP(UdpPort& port, QWidget* parent) : PortBox(port, Kind::Udp, parent), udp_(port) {
    UpdateBox();
}

QString PBUDP::Title() const {
    return tr("IP/UDP Socket");
}

// "10.0.0.8 /15005 | 10.0.0.7 /15005 |"
QString PBUDP::Details() const {
    return QString::fromStdString(udp_.OwnIP + " /" + udp_.OwnPort + " | " + udp_.PeerIP() + " /" +
                                  udp_.PeerPort() + " |");
}

}  // namespace gaugix
