/*
 * Shows an MQTT port as a port box. UpdateBox runs in this constructor's body, after mqtt_ is
 * bound, so its virtual Title and Details calls reach this class's overrides.
 */
#include "monitor/mqttportbox.h"

#include "ports/mqttport.h"

namespace gaugix {

MqttPortBox::MqttPortBox(MqttPort& port, QWidget* parent)
    : PortBox(port, Kind::Mqtt, parent), mqtt_(port) {
    UpdateBox();
}

QString MqttPortBox::Title() const {
    return tr("MQTT-Broker");
}

QString MqttPortBox::Details() const {
    const MqttPort::Config config = mqtt_.Settings();
    return QStringLiteral("%1:%2 | %3")
        .arg(QString::fromStdString(config.host))
        .arg(config.port)
        .arg(QString::fromStdString(config.subscribeTopic));
}

}  // namespace gaugix
