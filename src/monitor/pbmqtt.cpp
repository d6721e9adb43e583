/*
 * Shows an MQTT port as a port box; each refresh copies the port's settings and formats host, port
 * and subscribe topic as the detail line.
 */
#include "pbmqtt.h"

#include "mqttport.h"

namespace gaugix {

PBMQTT::PBMQTT(MqttPort& port, QWidget* parent) : PortBox(port, Kind::Mqtt, parent), mqtt_(port) {
    UpdateBox();
}

QString PBMQTT::Title() const {
    return tr("MQTT-Broker");
}

QString PBMQTT::Details() const {
    const MqttPort::Config config = mqtt_.Settings();
    return QStringLiteral("%1:%2 | %3")
        .arg(QString::fromStdString(config.host))
        .arg(config.port)
        .arg(QString::fromStdString(config.subscribeTopic));
}

}  // namespace gaugix
