/*
 * Builds the seven-row MQTT settings page on the shared port page and writes edits back to the
 * port as one settings record. The constructor adds one caption and field row per index, so the
 * fields_ indexes match the accessors. Each field's editingFinished runs Apply, which reads every
 * field at once and returns while the page is loading or when nothing changed. Otherwise it hides
 * the port's old connect result, stores the record and reports the change.
 */
#include "monitor/mqttportpage.h"

#include "monitor/tcpportpage.h"
#include "ports/mqttport.h"

namespace gaugix {

namespace {

// Height of the two rows this page has beyond the serial page's five, and the reconnect box.
constexpr int kExtraRowsHeight = 2 * 34 + 30;

}  // namespace

MqttPortPage::MqttPortPage(QWidget* parent) : PortPage(parent) {
    for (int i = 0; i < kFields; ++i) {
        fields_[i] = new QLineEdit(this);
        captions_[i] = AddRow(fields_[i]);
        // editingFinished fires on Return or when the field loses focus, so the page applies once
        // per edit, not once per keystroke.
        connect(fields_[i], &QLineEdit::editingFinished, this, &MqttPortPage::Apply);
    }
    Password()->setEchoMode(QLineEdit::Password);
    SetExtraHeight(kExtraRowsHeight);
    // Called by name because the base constructor's Retranslate only set the shared texts; the
    // heading, captions and placeholder are set here.
    MqttPortPage::Retranslate();
}

void MqttPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("MQTT-Broker"));
    // QT_TR_NOOP only marks the captions for translation; tr translates them in the loop, in the
    // same order as fields_.
    const char* captions[kFields] = {QT_TR_NOOP("Broker"),         QT_TR_NOOP("Port"),
                                     QT_TR_NOOP("Client-ID"),      QT_TR_NOOP("Benutzer"),
                                     QT_TR_NOOP("Passwort"),       QT_TR_NOOP("Abonnieren"),
                                     QT_TR_NOOP("Veröffentlichen")};
    for (int i = 0; i < kFields; ++i)
        captions_[i]->setText(tr(captions[i]));
    ClientId()->setPlaceholderText(tr("leer: bei jeder Verbindung neu"));
}

void MqttPortPage::LoadKind(DevicePort& port) {
    // A port of another kind leaves the fields as they were.
    const auto* mqtt = dynamic_cast<MqttPort*>(&port);
    if (mqtt == nullptr) return;
    const MqttPort::Config c = mqtt->Settings();
    Host()->setText(QString::fromStdString(c.host));
    PortNumber()->setText(QString::number(c.port));
    ClientId()->setText(QString::fromStdString(c.clientId));
    UserName()->setText(QString::fromStdString(c.userName));
    Password()->setText(QString::fromStdString(c.password));
    SubscribeTopic()->setText(QString::fromStdString(c.subscribeTopic));
    PublishTopic()->setText(QString::fromStdString(c.publishTopic));
}

void MqttPortPage::Apply() {
    auto* mqtt = dynamic_cast<MqttPort*>(Port());
    if (Loading() || mqtt == nullptr) return;
    // Starts from the port's current settings so fields this page does not show keep their values;
    // the copy in before lets an unchanged edit be skipped.
    MqttPort::Config c = mqtt->Settings();
    const MqttPort::Config before = c;
    c.host = Host()->text().trimmed().toStdString();
    // An unaccepted text keeps the old c.port; writing it straight back shows which number is in
    // force.
    c.port = TypedPortNumber(PortNumber()->text(), c.port);
    PortNumber()->setText(QString::number(c.port));
    c.clientId = ClientId()->text().trimmed().toStdString();
    // User and password are taken untrimmed, unlike host, client id and topics, so spaces in them
    // are kept.
    c.userName = UserName()->text().toStdString();
    c.password = Password()->text().toStdString();
    c.subscribeTopic = SubscribeTopic()->text().trimmed().toStdString();
    c.publishTopic = PublishTopic()->text().trimmed().toStdString();
    // editingFinished also fires when focus leaves an untouched field; this return keeps that from
    // hiding the indicator or emitting changed.
    if (c == before) return;
    BeginKindChange();
    mqtt->SetSettings(std::move(c));
    EndChange();
}

}  // namespace gaugix
