#pragma once

#include "portbox.h"

namespace gaugix {

class MqttPort;

// The box of an MQTT port: "MQTT-Broker" and "<host>:<port> | <subscribed topic>".
class PBMQTT : public PortBox {
    Q_OBJECT
  public:
    PBMQTT(MqttPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("MQTT"); }

  private:
    MqttPort& mqtt_;
};

}  // namespace gaugix
