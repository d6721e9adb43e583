#pragma once

#include <QLineEdit>

#include "monitor/portpage.h"

namespace gaugix {

class MqttPort;

// The settings page of an MQTT port ("MQTT-Broker"): broker host and port, client id (empty:
// a fresh one at every connect), user and password (masked), the topic filter subscribed to and
// the topic commands are published to. Any edit takes all fields; a port that is not a number
// from 1 to 65535 is ignored. The settings are read when the port connects.
// User-interface thread only.
class MqttPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit MqttPortPage(QWidget* parent = nullptr);

    void Retranslate() override;

    QLineEdit* Host() const { return fields_[0]; }
    QLineEdit* PortNumber() const { return fields_[1]; }
    QLineEdit* ClientId() const { return fields_[2]; }
    QLineEdit* UserName() const { return fields_[3]; }
    QLineEdit* Password() const { return fields_[4]; }
    QLineEdit* SubscribeTopic() const { return fields_[5]; }
    QLineEdit* PublishTopic() const { return fields_[6]; }

  protected:
    void LoadKind(DevicePort& port) override;

  private:
    void Apply();

    static constexpr int kFields = 7;
    QLineEdit* fields_[kFields];
    QLabel* captions_[kFields];
};

}  // namespace gaugix
