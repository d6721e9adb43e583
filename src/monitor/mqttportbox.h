#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class MqttPort;

// The box of an MQTT port: "MQTT-Broker" and "<host>:<port> | <subscribed topic>".
// Design name: MqttPortBox.
class MqttPortBox : public PortBox {
    Q_OBJECT
  public:
    MqttPortBox(MqttPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("MQTT"); }

  private:
    MqttPort& mqtt_;
};

}  // namespace gaugix
