/*
 * Edits a UdpPort's own and peer address and port, and lists this machine's addresses beside them.
 * LoadKind copies the port into the fields. Any field's editingFinished runs Apply, which writes
 * all four fields back between BeginKindChange and EndChange. The address table is refilled
 * through the replaceable listAddresses each time the page is shown or the refresh button is
 * clicked. Clicking a row puts that address into the own-address field and applies it at once.
 */
#include "monitor/udpportpage.h"

#include <QHeaderView>

#include "ports/udpport.h"

namespace gaugix {

UdpPortPage::UdpPortPage(QWidget* parent)
    : PortPage(parent),
      listAddresses(&UdpPort::ListOwnAddresses),
      ownIP_(new QLineEdit(this)),
      ownPort_(new QLineEdit(this)),
      peerIP_(new QLineEdit(this)),
      peerPort_(new QLineEdit(this)),
      addressesTitle_(new QLabel(this)),
      addresses_(new QTableWidget(0, 1, this)),
      refresh_(new QPushButton(this)) {
    QLineEdit* fields[] = {ownIP_, ownPort_, peerIP_, peerPort_};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // The captions are kept in field order so Retranslate can set their texts by the same
        // index.
        captions_[i] = AddRow(fields[i]);
        connect(fields[i], &QLineEdit::editingFinished, this, &UdpPortPage::Apply);
    }
    addresses_->horizontalHeader()->hide();
    addresses_->verticalHeader()->hide();
    addresses_->horizontalHeader()->setStretchLastSection(true);
    addresses_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addresses_->setSelectionBehavior(QAbstractItemView::SelectRows);
    addresses_->setSelectionMode(QAbstractItemView::SingleSelection);
    addresses_->setFixedHeight(200);
    Side().addWidget(addressesTitle_);
    Side().addWidget(addresses_);
    Side().addWidget(refresh_, 0, Qt::AlignLeft);
    connect(refresh_, &QPushButton::clicked, this, &UdpPortPage::UpdateIPAddresses);
    connect(addresses_, &QTableWidget::cellClicked, this,
            [this](int row, int) { AddressClicked(row); });
    UdpPortPage::Retranslate();
}

void UdpPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("IP/UDP Socket"));
    // QT_TR_NOOP only marks these texts for translation; tr translates them when the loop sets
    // each caption.
    const char* captions[] = {QT_TR_NOOP("Eigene IP-Adresse"), QT_TR_NOOP("Eigener Port"),
                              QT_TR_NOOP("Ziel-IP-Adresse"), QT_TR_NOOP("Ziel-Port")};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        captions_[i]->setText(tr(captions[i]));
    addressesTitle_->setText(tr("Eigene Adressen"));
    refresh_->setText(tr("Aktualisieren"));
}

UdpPort* UdpPortPage::Udp() const {
    return dynamic_cast<UdpPort*>(Port());
}

void UdpPortPage::LoadKind(DevicePort& port) {
    // A port of another kind leaves the fields as they are.
    const auto* udp = dynamic_cast<UdpPort*>(&port);
    if (udp == nullptr) return;
    ownIP_->setText(QString::fromStdString(udp->OwnIP));
    ownPort_->setText(QString::fromStdString(udp->OwnPort));
    peerIP_->setText(QString::fromStdString(udp->PeerIP()));
    peerPort_->setText(QString::fromStdString(udp->PeerPort()));
}

void UdpPortPage::Apply() {
    UdpPort* udp = Udp();
    // Nothing is written while the fields are being filled from the port, or when the page's port
    // is not a UdpPort.
    if (Loading() || udp == nullptr) return;
    BeginKindChange();
    udp->OwnIP = ownIP_->text().toStdString();
    udp->OwnPort = ownPort_->text().toStdString();
    std::string peerIP = peerIP_->text().toStdString();
    std::string peerPort = peerPort_->text().toStdString();
    // Only a real change goes to the port: a connected port re-aims its socket on it.
    if (peerIP != udp->PeerIP() || peerPort != udp->PeerPort()) {
        udp->SetPeer(std::move(peerIP), std::move(peerPort));
    }
    EndChange();
}

void UdpPortPage::UpdateIPAddresses() {
    const std::vector<std::string> addresses =
        listAddresses ? listAddresses() : std::vector<std::string>{};
    // Rows are removed first, so a refresh replaces the list instead of appending to it.
    addresses_->setRowCount(0);
    for (const std::string& address : addresses) {
        const int row = addresses_->rowCount();
        addresses_->insertRow(row);
        addresses_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(address)));
    }
}

void UdpPortPage::showEvent(QShowEvent* event) {
    PortPage::showEvent(event);
    UpdateIPAddresses();
}

void UdpPortPage::AddressClicked(int row) {
    // A click on a row that has no item does nothing. Otherwise the address goes into the
    // own-address field and is applied as if it had been typed.
    const QTableWidgetItem* item = addresses_->item(row, 0);
    if (item == nullptr) return;
    ownIP_->setText(item->text());
    Apply();
}

}  // namespace gaugix
