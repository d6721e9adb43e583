/*
 * Builds the serial settings page: five list rows for port, baud, data bits, parity and stop bits,
 * and beside them a device table with a refresh button. LoadKind copies a SerialPort's settings
 * into the controls and refreshes the table. Apply reads all five back and writes them between
 * BeginKindChange and EndChange. UpdateComDevices merges listDevices with projectDevices into both
 * the table and the port list, and clicking a row copies its name into the port field and applies
 * it.
 */
#include "monitor/serialportpage.h"

#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ports/serialport.h"

namespace gaugix {

namespace {

// Used for port and baud, so that any value can be typed as well as picked.
QComboBox* EditableList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // A typed value is applied, not collected as a new entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Each table item stores the bare device name under this role, so a click reads the name rather
// than the text with its description.
constexpr int kNameRole = Qt::UserRole;

}  // namespace

// The order here is the order of the baud list's items.
const int SerialPortPage::kBaudRates[15] = {300,   600,    1200,   2400,   4800,
                                            7200,  9600,   14400,  19200,  38400,
                                            57600, 115200, 230400, 460800, 921600};

SerialPortPage::SerialPortPage(QWidget* parent)
    : PortPage(parent),
      listDevices(&PresentSerialDevices),
      portName_(EditableList(this)),
      baud_(EditableList(this)),
      dataBits_(new QComboBox(this)),
      parity_(new QComboBox(this)),
      stopBits_(new QComboBox(this)),
      devicesTitle_(new QLabel(this)),
      devices_(new QTableWidget(0, 1, this)),
      refresh_(new QPushButton(this)) {
    for (int baud : kBaudRates)
        baud_->addItem(QString::number(baud));
    dataBits_->addItems({QStringLiteral("7"), QStringLiteral("8")});
    stopBits_->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // This order sets captions_ indices 0 to 4, matching the captions Retranslate writes.
    QComboBox* controls[] = {portName_, baud_, dataBits_, parity_, stopBits_};
    for (std::size_t i = 0; i < std::size(controls); ++i)
        captions_[i] = AddRow(controls[i]);

    devices_->horizontalHeader()->hide();
    devices_->verticalHeader()->hide();
    devices_->horizontalHeader()->setStretchLastSection(true);
    devices_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    devices_->setSelectionBehavior(QAbstractItemView::SelectRows);
    devices_->setSelectionMode(QAbstractItemView::SingleSelection);
    devices_->setFixedHeight(200);
    Side().addWidget(devicesTitle_);
    Side().addWidget(devices_);
    Side().addWidget(refresh_, 0, Qt::AlignLeft);

    for (QComboBox* list : {portName_, baud_}) {
        // Editable lists apply both when typing ends and when an item is picked.
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, &SerialPortPage::Apply);
        connect(list, &QComboBox::activated, this, &SerialPortPage::Apply);
    }
    for (QComboBox* list : {dataBits_, parity_, stopBits_})
        connect(list, &QComboBox::activated, this, &SerialPortPage::Apply);
    connect(refresh_, &QPushButton::clicked, this, &SerialPortPage::UpdateComDevices);
    // The table has one column, so only the row matters.
    connect(devices_, &QTableWidget::cellClicked, this,
            [this](int row, int) { DeviceClicked(row); });
    // Five rows and the reconnect box.
    SetExtraHeight(30);
    SerialPortPage::Retranslate();
}

void SerialPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("Serielle Schnittstelle"));
    const char* captions[] = {QT_TR_NOOP("Port"), QT_TR_NOOP("Baudrate"), QT_TR_NOOP("Datenbit"),
                              QT_TR_NOOP("Parität"), QT_TR_NOOP("Stoppbit")};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        captions_[i]->setText(tr(captions[i]));
    devicesTitle_->setText(tr("Verfügbare Schnittstellen"));
    refresh_->setText(tr("Aktualisieren"));
    // clear() drops the current index, so it is saved and restored, keeping the chosen parity
    // across a language change. The item order must match kParity.
    const int chosen = parity_->currentIndex();
    parity_->clear();
    parity_->addItems(
        {tr("Keine"), tr("Gerade"), tr("Ungerade"), tr("Markierung"), tr("Leerzeichen")});
    // On the first call the list was empty and chosen is -1, so "Keine" is selected.
    parity_->setCurrentIndex(chosen < 0 ? 0 : chosen);
}

SerialPort* SerialPortPage::Com() const {
    return dynamic_cast<SerialPort*>(Port());
}

void SerialPortPage::LoadKind(DevicePort& port) {
    const auto* com = dynamic_cast<SerialPort*>(&port);
    if (com == nullptr) return;
    const SerialSettings s = com->Settings();
    portName_->setEditText(QString::fromStdString(s.portName));
    baud_->setEditText(QString::number(s.baud));
    // Any stored value other than 7 shows as 8.
    dataBits_->setCurrentIndex(s.dataBits == 7 ? 0 : 1);
    int parity = 0;
    // Finds the stored letter in kParity; an unknown letter leaves index 0.
    for (std::size_t i = 0; i < std::size(kParity); ++i) {
        if (kParity[i] == s.parity) parity = static_cast<int>(i);
    }
    parity_->setCurrentIndex(parity);
    // Only 2 selects the second item; every other value selects the first.
    stopBits_->setCurrentIndex(s.stopBits == 2 ? 1 : 0);
    // What is plugged in may have changed since the page was last shown.
    UpdateComDevices();
}

void SerialPortPage::Apply() {
    SerialPort* com = Com();
    // The Loading guard keeps the edits made by LoadKind from being written back.
    if (Loading() || com == nullptr) return;
    BeginKindChange();
    SerialSettings s = com->Settings();
    s.portName = portName_->currentText().toStdString();
    bool number = false;
    const qlonglong baud = baud_->currentText().trimmed().toLongLong(&number);
    // A non-number keeps the previous rate. "-9600" gives 9600, and "99999999999" is capped at
    // INT_MAX.
    if (number) s.baud = static_cast<int>(std::min<qlonglong>(std::llabs(baud), INT_MAX));
    // The field is rewritten with the stored rate, so "abc" reverts to the previous number.
    baud_->setEditText(QString::number(s.baud));
    s.dataBits = dataBits_->currentIndex() == 0 ? 7 : 8;
    // max turns an unselected index of -1 into 0, so kParity is never read before its start.
    s.parity = kParity[std::max(0, parity_->currentIndex())];
    s.stopBits = stopBits_->currentIndex() == 1 ? 2 : 0;
    com->SetSettings(std::move(s));
    EndChange();
}

void SerialPortPage::UpdateComDevices() {
    const std::vector<SerialDeviceEntry> devices =
        WithProjectDevices(listDevices ? listDevices() : std::vector<SerialDeviceEntry>{},
                           projectDevices ? projectDevices() : std::vector<std::string>{});
    const QString absent = tr("nicht angeschlossen");
    // The table is rebuilt from scratch on every call.
    devices_->setRowCount(0);
    // The port list offers the same names; what is typed there stays as it is.
    const QString typed = portName_->currentText();
    // clear() also empties the edit text, which is why the typed text is restored after refilling.
    portName_->clear();
    for (const SerialDeviceEntry& device : devices) {
        const int row = devices_->rowCount();
        devices_->insertRow(row);
        const QString text = DeviceText(device, absent);
        auto* item = new QTableWidgetItem(text);
        item->setData(kNameRole, device.name);
        // The column is narrow: the whole text, and the USB ids, show on hovering.
        item->setToolTip(device.usbId.isEmpty() ? text
                                                : text + QStringLiteral("\nUSB ") + device.usbId);
        // Absent devices are drawn in the palette's disabled text colour.
        if (!device.present)
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        devices_->setItem(row, 0, item);
        portName_->addItem(device.name);
    }
    // An empty result still shows one "-" row; it carries no name data, so DeviceClicked ignores
    // it.
    if (devices.empty()) {
        devices_->insertRow(0);
        devices_->setItem(0, 0, new QTableWidgetItem(QStringLiteral("-")));
    }
    portName_->setEditText(typed);
}

void SerialPortPage::DeviceClicked(int row) {
    const QTableWidgetItem* item = devices_->item(row, 0);
    // A row without an item, such as one clicked during a rebuild, is ignored.
    if (item == nullptr) return;
    const QString name = item->data(kNameRole).toString();
    if (name.isEmpty()) return;  // the "-" of an empty list
    portName_->setEditText(name);
    // A click takes effect at once, as if the name had been typed and confirmed.
    Apply();
}

}  // namespace gaugix
