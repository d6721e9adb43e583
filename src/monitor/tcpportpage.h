#pragma once

#include <QLineEdit>

#include "monitor/portpage.h"

namespace gaugix {

class TcpPort;

// The settings page of a TCP port ("TCP-Verbindung"): host (a name or an address) and port.
// A port that is not a number from 1 to 65535 is ignored and the field shows the one kept. The
// settings are read when the port connects (or reconnects after a loss).
// User-interface thread only.
class TcpPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit TcpPortPage(QWidget* parent = nullptr);

    void Retranslate() override;

    QLineEdit* Host() const { return host_; }
    QLineEdit* PortNumber() const { return port_; }

  protected:
    void LoadKind(DevicePort& port) override;

  private:
    void Apply();

    QLineEdit* host_;
    QLineEdit* port_;
    QLabel* captions_[2];
};

// Reads a typed TCP port number: 1..65535, or `kept` for anything else.
int TypedPortNumber(const QString& text, int kept);

}  // namespace gaugix
