/*
 * Lays out the interface page: a fixed-width scrolled column of port boxes on the left and a
 * stacked widget of settings pages on the right. The sheet observes the PortList, so the toolbar
 * methods change only the list, and the boxes are made and dropped in PortAdded and PortRemoving.
 * Selecting a box loads its port into the settings page of its kind, built on first use, but only
 * while the hub is not connected. Hiding the settings detaches every built page. Boxes are placed
 * by hand in boxes_ order, each kHeight high with one pixel between them.
 */
#include "monitor/interfacesheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

#include <algorithm>

#include "comm/terminal.h"
#include "monitor/mqttportbox.h"
#include "monitor/mqttportpage.h"
#include "monitor/replayportbox.h"
#include "monitor/replayportpage.h"
#include "monitor/serialportbox.h"
#include "monitor/serialportpage.h"
#include "monitor/tcpportbox.h"
#include "monitor/tcpportpage.h"
#include "monitor/udpportbox.h"
#include "monitor/udpportpage.h"
#include "monitor/urlportbox.h"
#include "monitor/urlportpage.h"
#include "ports/mqttport.h"
#include "ports/replay/replayport.h"
#include "ports/serialport.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "ports/urlport.h"

namespace gaugix {

InterfaceSheet::InterfaceSheet(Terminal& hub, PortList& ports, QWidget* parent)
    : QWidget(parent),
      hub_(hub),
      ports_(ports),
      scroll_(new QScrollArea(this)),
      column_(new QWidget),
      notebook_(new QStackedWidget(this)) {
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroll_->setWidget(column_);
    scroll_->setWidgetResizable(true);
    scroll_->setFixedWidth(kColumnWidth);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column keeps to the left edge also while no settings page fills the rest.
    layout->addWidget(scroll_, 0, Qt::AlignLeft);
    layout->addWidget(notebook_, 1);
    notebook_->hide();
    column_->installEventFilter(this);

    // Ports already in the list get their boxes directly, in list order, before the sheet becomes
    // the list's observer.
    for (int i = 0; i < ports_.Count(); ++i)
        PortAdded(ports_.At(i));
    ports_.SetObserver(this);
    // The connection test lets the boxes paint their results one by one.
    ports_.SetProcessEvents(
        [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

InterfaceSheet::~InterfaceSheet() {
    ports_.SetObserver(nullptr);
    ports_.SetProcessEvents({});
    for (PortBox* box : boxes_) {
        // A box is unhooked only while it is still its port's indicator, so an indicator set by
        // something else is left alone.
        if (box->Port().Indicator() == box) box->Port().SetIndicator(nullptr);
    }
}

bool InterfaceSheet::Connected() const {
    return hub_.Connected.load();
}

void InterfaceSheet::AddSerialPort() {
    // Refused while connected because the port list must not change then. The box for the new port
    // comes from PortAdded.
    if (Connected()) return;
    ports_.Add(std::make_unique<SerialPort>(hub_));
    emit projectChanged();
}

void InterfaceSheet::AddUdpPort() {
    if (Connected()) return;
    ports_.Add(std::make_unique<UdpPort>(hub_));
    emit projectChanged();
}

void InterfaceSheet::AddUrlPort() {
    if (Connected()) return;
    ports_.Add(std::make_unique<UrlPort>(hub_));
    emit projectChanged();
}

void InterfaceSheet::AddTcpPort() {
    if (Connected()) return;
    ports_.Add(std::make_unique<TcpPort>(hub_));
    emit projectChanged();
}

void InterfaceSheet::AddMqttPort() {
    if (Connected()) return;
    ports_.Add(std::make_unique<MqttPort>(hub_));
    emit projectChanged();
}

void InterfaceSheet::AddReplayPort() {
    if (Connected()) return;
    auto port = std::make_unique<ReplayPort>(hub_);
    // The replay port gets the project-path getter before it is added to the list.
    port->SetProjectPath(projectPath_);
    ports_.Add(std::move(port));
    emit projectChanged();
}

void InterfaceSheet::RemoveSelected() {
    if (Connected() || selected_ == nullptr) return;
    // The settings are hidden and selected_ cleared before the list removes the port, so neither
    // the page nor the selection still names it when PortRemoving drops the box.
    HideSettings();
    DevicePort& port = selected_->Port();
    selected_ = nullptr;
    ports_.Remove(port);
    emit projectChanged();
}

void InterfaceSheet::ConnectionTest() {
    ports_.ConnectionTest();
}

PortBox* InterfaceSheet::BoxOf(const DevicePort& port) const {
    // Compares port addresses in a linear search. The result is nullptr when the port has no box,
    // as for a port class PortAdded does not handle.
    const auto it = std::find_if(boxes_.begin(), boxes_.end(),
                                 [&port](const PortBox* box) { return &box->Port() == &port; });
    return it == boxes_.end() ? nullptr : *it;
}

PortPage* InterfaceSheet::ShownPage() const {
    // Every widget in the notebook came in through AddPage, so the cast to PortPage holds.
    return SettingsShown() ? static_cast<PortPage*>(notebook_->currentWidget()) : nullptr;
}

void InterfaceSheet::SelectBox(PortBox* box) {
    // Clicking the selected box again keeps it selected and reloads its page. A nullptr only
    // clears the selection; it leaves the settings as they are.
    if (selected_ != nullptr && selected_ != box) selected_->SetSelected(false);
    selected_ = box;
    if (box == nullptr) return;
    box->SetSelected(true);
    // While connected the settings stay as they are shown.
    if (Connected()) return;
    ShowSettings(*box);
}

void InterfaceSheet::AddPage(PortPage* page) {
    notebook_->addWidget(page);
    // A settings change refreshes the box of the edited port, if that port still has one, and
    // marks the project changed.
    connect(page, &PortPage::changed, this, [this](DevicePort& port) {
        if (PortBox* box = BoxOf(port)) box->UpdateBox();
        emit projectChanged();
    });
}

SerialPortPage* InterfaceSheet::ComPage() {
    if (comPage_ == nullptr) {
        AddPage(comPage_ = new SerialPortPage(notebook_));
        // Devices the project names stay listed while unplugged.
        comPage_->projectDevices = [this] {
            std::vector<std::string> names;
            for (int i = 0; i < ports_.Count(); ++i) {
                // Only serial ports contribute, each with its configured port name. Duplicates are
                // kept.
                if (const auto* com = dynamic_cast<const SerialPort*>(&ports_.At(i)))
                    names.push_back(com->Settings().portName);
            }
            return names;
        };
    }
    return comPage_;
}

UdpPortPage* InterfaceSheet::UdpPage() {
    if (udpPage_ == nullptr) AddPage(udpPage_ = new UdpPortPage(notebook_));
    return udpPage_;
}

UrlPortPage* InterfaceSheet::UrlPage() {
    if (urlPage_ == nullptr) AddPage(urlPage_ = new UrlPortPage(notebook_));
    return urlPage_;
}

TcpPortPage* InterfaceSheet::TcpPage() {
    if (tcpPage_ == nullptr) AddPage(tcpPage_ = new TcpPortPage(notebook_));
    return tcpPage_;
}

MqttPortPage* InterfaceSheet::MqttPage() {
    if (mqttPage_ == nullptr) AddPage(mqttPage_ = new MqttPortPage(notebook_));
    return mqttPage_;
}

ReplayPortPage* InterfaceSheet::ReplayPage() {
    if (replayPage_ == nullptr) AddPage(replayPage_ = new ReplayPortPage(notebook_));
    return replayPage_;
}

std::vector<PortPage*> InterfaceSheet::BuiltPages() const {
    std::vector<PortPage*> pages;
    // The order is fixed (serial, UDP, URL, TCP, MQTT, replay), and pages not yet built are
    // skipped, so Retranslate and HideSettings touch only existing pages.
    for (PortPage* page :
         {static_cast<PortPage*>(comPage_), static_cast<PortPage*>(udpPage_),
          static_cast<PortPage*>(urlPage_), static_cast<PortPage*>(tcpPage_),
          static_cast<PortPage*>(mqttPage_), static_cast<PortPage*>(replayPage_)}) {
        if (page != nullptr) pages.push_back(page);
    }
    return pages;
}

void InterfaceSheet::ShowSettings(PortBox& box) {
    PortPage* page = nullptr;
    switch (box.PortKind()) {
        case PortBox::Kind::Com:
            page = ComPage();
            break;
        case PortBox::Kind::Udp:
            page = UdpPage();
            break;
        case PortBox::Kind::Url:
            page = UrlPage();
            break;
        case PortBox::Kind::Tcp:
            page = TcpPage();
            break;
        case PortBox::Kind::Mqtt:
            page = MqttPage();
            break;
        case PortBox::Kind::Replay:
            page = ReplayPage();
            break;
    }
    // The page is loaded with the box's port before it becomes current and is shown.
    page->Load(box.Port());
    notebook_->setCurrentWidget(page);
    notebook_->show();
}

void InterfaceSheet::HideSettings() {
    notebook_->hide();
    // Every built page is detached, whether shown or not.
    for (PortPage* page : BuiltPages())
        page->Detach();
}

void InterfaceSheet::Deselect() {
    if (selected_ != nullptr) selected_->SetSelected(false);
    selected_ = nullptr;
    HideSettings();
}

void InterfaceSheet::ClearMarking() {
    Deselect();
    // Each remaining box is redrawn from its port after the selection is dropped.
    for (PortBox* box : boxes_)
        box->UpdateBox();
}

void InterfaceSheet::Retranslate() {
    for (PortPage* page : BuiltPages())
        page->Retranslate();
    for (PortBox* box : boxes_)
        box->Retranslate();
}

void InterfaceSheet::PortAdded(DevicePort& port) {
    PortBox* box = nullptr;
    // The dynamic_cast chain picks the box class for the port's class. A port of any other class
    // gets no box and no connections.
    if (auto* com = dynamic_cast<SerialPort*>(&port)) {
        box = new SerialPortBox(*com, column_);
    } else if (auto* udp = dynamic_cast<UdpPort*>(&port)) {
        box = new UdpPortBox(*udp, column_);
    } else if (auto* url = dynamic_cast<UrlPort*>(&port)) {
        box = new UrlPortBox(*url, column_);
    } else if (auto* tcp = dynamic_cast<TcpPort*>(&port)) {
        box = new TcpPortBox(*tcp, column_);
    } else if (auto* mqtt = dynamic_cast<MqttPort*>(&port)) {
        box = new MqttPortBox(*mqtt, column_);
    } else if (auto* replay = dynamic_cast<ReplayPort*>(&port)) {
        box = new ReplayPortBox(*replay, column_);
    } else {
        return;
    }
    connect(box, &PortBox::clicked, this, &InterfaceSheet::SelectBox);
    connect(box, &PortBox::deleteRequested, this, [this](PortBox* requested) {
        // A delete request counts only for the selected box. It goes through RemoveSelected, so it
        // is refused while connected, just like the toolbar command.
        if (requested == selected_) RemoveSelected();
    });
    boxes_.push_back(box);
    LayoutBoxes();
    box->show();
}

void InterfaceSheet::PortRemoving(DevicePort& port) {
    PortBox* box = BoxOf(port);
    if (box == nullptr) return;
    // A settings page that is editing this port is hidden first.
    if (ShownPage() != nullptr && ShownPage()->Port() == &port) HideSettings();
    if (selected_ == box) selected_ = nullptr;
    // BoxOf found the box in boxes_, so find cannot return the end here.
    boxes_.erase(std::find(boxes_.begin(), boxes_.end(), box));
    // The port's indicator is cleared so that it no longer names the box that is about to go.
    port.SetIndicator(nullptr);
    box->hide();
    // The box may be the one whose Delete key led here: free it after its event.
    box->deleteLater();
    LayoutBoxes();
}

void InterfaceSheet::LayoutBoxes() {
    // For three boxes of height h the tops are 0, h+1 and 2h+2, and the column's minimum height
    // becomes 3h+3, so the scroll area can reach the last box.
    int top = 0;
    for (PortBox* box : boxes_) {
        box->setGeometry(0, top, column_->width(), PortBox::kHeight);
        top += PortBox::kHeight + 1;
    }
    column_->setMinimumHeight(top);
}

bool InterfaceSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == column_) {
        // A resize lays the boxes out again at the column's new width. A press that reaches the
        // column clears the selection; the event still goes on, because the base filter decides.
        if (event->type() == QEvent::Resize) LayoutBoxes();
        if (event->type() == QEvent::MouseButtonPress) Deselect();
    }
    return QWidget::eventFilter(watched, event);
}

void InterfaceSheet::mousePressEvent(QMouseEvent* event) {
    // A press on the sheet outside the notebook's rectangle clears the selection.
    if (!notebook_->geometry().contains(event->position().toPoint())) Deselect();
    QWidget::mousePressEvent(event);
}

}  // namespace gaugix
