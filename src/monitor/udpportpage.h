#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "monitor/portpage.h"

namespace gaugix {

class UdpPort;

// The settings page of a UDP port: own address and port, peer address and port, all taken as
// typed; beside them this machine's addresses ("Eigene Adressen", filled whenever the page is
// shown and by "Aktualisieren"; clicking one takes it as the own address). The own address and port
// are read when the port connects; a new peer reaches a connected port's transmit thread through
// the port's thread-safe SetPeer and is used by the next command. User-interface thread only.
class UdpPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit UdpPortPage(QWidget* parent = nullptr);

    void Retranslate() override;
    // Fills the address list ("Aktualisieren").
    void UpdateIPAddresses();

    QLineEdit* OwnIP() const { return ownIP_; }
    QLineEdit* OwnPort() const { return ownPort_; }
    QLineEdit* PeerIP() const { return peerIP_; }
    QLineEdit* PeerPort() const { return peerPort_; }
    QTableWidget* Addresses() const { return addresses_; }
    QPushButton* RefreshButton() const { return refresh_; }

    // The address lister; replaceable for tests.
    std::function<std::vector<std::string>()> listAddresses;

  protected:
    void LoadKind(DevicePort& port) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Writes the four fields ("ParamsUDPPortEditingDone").
    void Apply();
    void AddressClicked(int row);
    UdpPort* Udp() const;

    QLineEdit* ownIP_;
    QLineEdit* ownPort_;
    QLineEdit* peerIP_;
    QLineEdit* peerPort_;
    QLabel* captions_[4];
    QLabel* addressesTitle_;
    QTableWidget* addresses_;
    QPushButton* refresh_;
};

}  // namespace gaugix
