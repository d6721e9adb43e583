/*
 * Shows a UDP port as a box titled "IP/UDP Socket", whose details line joins the own and peer
 * address with their ports.
 */
#include "monitor/udpportbox.h"

#include "ports/udpport.h"

namespace gaugix {

UdpPortBox::UdpPortBox(UdpPort& port, QWidget* parent)
    : PortBox(port, Kind::Udp, parent), udp_(port) {
    UpdateBox();
}

QString UdpPortBox::Title() const {
    return tr("IP/UDP Socket");
}

// "10.0.0.8 /15005 | 10.0.0.7 /15005"
QString UdpPortBox::Details() const {
    return QString::fromStdString(udp_.OwnIP + " /" + udp_.OwnPort + " | " + udp_.PeerIP() + " /" +
                                  udp_.PeerPort());
}

}  // namespace gaugix
