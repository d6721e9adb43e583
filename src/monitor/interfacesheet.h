#pragma once

#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "ports/portlist.h"

namespace gaugix {

class SerialPortPage;
class MqttPortPage;
class ReplayPortPage;
class PortBox;
class PortPage;
class TcpPortPage;
class Terminal;
class UdpPortPage;
class UrlPortPage;

// The interface page: the column of port boxes on the left, in port-list order, and on the
// right the settings page of the selected box's kind. The toolbar commands of the page (add a
// serial, UDP or URL port, remove the selected one, connection test) arrive here.
//
// While the hub is connected the port list must not change: adding and removing are refused
// and a click only highlights a box; a settings page that was already open stays editable.
//
// User-interface thread only. The page observes the port list and keeps one box per port; it
// does not own the ports. Detach from the list (or destroy the page) before the list goes.
class InterfaceSheet : public QWidget, public PortListObserver {
    Q_OBJECT
  public:
    InterfaceSheet(Terminal& hub, PortList& ports, QWidget* parent = nullptr);
    ~InterfaceSheet() override;

    // Toolbar: "Serielle", "UDP-Verbindung", "URL-Anfrage", "TCP-Verbindung", "MQTT-Broker",
    // "Wiedergabe" append a port with its defaults,
    // "Entfernen" removes the selected one, "Verbindungstest" connects and disconnects every
    // enabled port once so that each box shows whether its port works.
    void AddSerialPort();
    void AddUdpPort();
    void AddUrlPort();
    void AddTcpPort();
    void AddMqttPort();
    // "Wiedergabe": a replay port, whose file is looked for in the project's folder.
    void AddReplayPort();
    // Where the project lies, for the replay ports added here.
    void SetProjectPath(std::function<std::string()> projectPath) {
        projectPath_ = std::move(projectPath);
    }
    void RemoveSelected();
    void ConnectionTest();

    void SelectBox(PortBox* box);
    // A click on the background: no selection, no settings page.
    void Deselect();
    // The page is shown again: no selection, every box up to date.
    void ClearMarking();
    void Retranslate();

    const std::vector<PortBox*>& Boxes() const { return boxes_; }
    PortBox* BoxOf(const DevicePort& port) const;
    PortBox* Selected() const { return selected_; }
    bool SettingsShown() const { return !notebook_->isHidden(); }
    PortPage* ShownPage() const;
    // The settings page of each kind, built the first time it is needed.
    SerialPortPage* ComPage();
    UdpPortPage* UdpPage();
    UrlPortPage* UrlPage();
    TcpPortPage* TcpPage();
    MqttPortPage* MqttPage();
    ReplayPortPage* ReplayPage();
    QWidget* Column() const { return column_; }

    // PortListObserver
    void PortAdded(DevicePort& port) override;
    void PortRemoving(DevicePort& port) override;

    static constexpr int kColumnWidth = 340;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  signals:
    // The user added or removed a port or changed a setting of one (all saved with the
    // project).
    void projectChanged();

  private:
    bool Connected() const;
    void LayoutBoxes();
    void ShowSettings(PortBox& box);
    void HideSettings();
    void AddPage(PortPage* page);
    std::vector<PortPage*> BuiltPages() const;

    Terminal& hub_;
    PortList& ports_;
    QScrollArea* scroll_;
    QWidget* column_;
    QStackedWidget* notebook_;
    SerialPortPage* comPage_ = nullptr;
    UdpPortPage* udpPage_ = nullptr;
    UrlPortPage* urlPage_ = nullptr;
    TcpPortPage* tcpPage_ = nullptr;
    MqttPortPage* mqttPage_ = nullptr;
    ReplayPortPage* replayPage_ = nullptr;
    std::function<std::string()> projectPath_;
    std::vector<PortBox*> boxes_;
    PortBox* selected_ = nullptr;
};

}  // namespace gaugix
