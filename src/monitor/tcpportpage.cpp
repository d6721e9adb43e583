/*
 * Builds the TCP settings page with host and port fields. LoadKind fills them from a TcpPort's
 * Config, and Apply writes the Config back only when it changed, between BeginKindChange and
 * EndChange.
 */
#include "monitor/tcpportpage.h"

#include "ports/tcpport.h"

namespace gaugix {

// Accepts 1 to 65535 after trimming, so " 80 " gives 80. "0", "70000" or "abc" return kept.
int TypedPortNumber(const QString& text, int kept) {
    bool number = false;
    const int port = text.trimmed().toInt(&number);
    return number && port >= 1 && port <= 65535 ? port : kept;
}

TcpPortPage::TcpPortPage(QWidget* parent)
    : PortPage(parent), host_(new QLineEdit(this)), port_(new QLineEdit(this)) {
    QLineEdit* fields[] = {host_, port_};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        captions_[i] = AddRow(fields[i]);
        connect(fields[i], &QLineEdit::editingFinished, this, &TcpPortPage::Apply);
    }
    TcpPortPage::Retranslate();
}

void TcpPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("TCP-Verbindung"));
    captions_[0]->setText(tr("Host"));
    captions_[1]->setText(tr("Port"));
}

void TcpPortPage::LoadKind(DevicePort& port) {
    const auto* tcp = dynamic_cast<TcpPort*>(&port);
    if (tcp == nullptr) return;
    const TcpPort::Config config = tcp->Settings();
    host_->setText(QString::fromStdString(config.host));
    port_->setText(QString::number(config.port));
}

void TcpPortPage::Apply() {
    auto* tcp = dynamic_cast<TcpPort*>(Port());
    // The Loading guard keeps the setText calls of LoadKind from writing back.
    if (Loading() || tcp == nullptr) return;
    TcpPort::Config config = tcp->Settings();
    const TcpPort::Config before = config;
    config.host = host_->text().trimmed().toStdString();
    config.port = TypedPortNumber(port_->text(), config.port);
    // The field shows the stored number, so a refused entry reverts to the previous port.
    port_->setText(QString::number(config.port));
    // Unchanged settings return before BeginKindChange, so merely leaving a field records no
    // change.
    if (config == before) return;
    BeginKindChange();
    tcp->SetSettings(std::move(config));
    EndChange();
}

}  // namespace gaugix
