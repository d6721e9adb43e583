#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "monitor/portpage.h"
#include "monitor/serialdevicelist.h"

namespace gaugix {

class SerialPort;

// The settings page of a serial port: "Port" and "Baudrate" as editable lists, "Datenbit",
// "Parität" and "Stoppbit" as fixed lists, and beside them the devices present ("Verfügbare
// Schnittstellen": name and what the system says it is, refreshed whenever a serial port's page
// is shown and by "Aktualisieren"; clicking one takes it as the port). Devices the project names
// but that are not plugged in are listed too, marked absent. Any name may still be typed (a
// pseudo-terminal, a link).
// A typed baud rate that is not a number is ignored; a negative one is taken as its absolute
// value. The settings are read when the port connects.
// User-interface thread only.
// Design name: SerialPortPage.
class SerialPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit SerialPortPage(QWidget* parent = nullptr);

    void Retranslate() override;
    // Fills the device list ("Aktualisieren").
    void UpdateComDevices();

    QComboBox* PortName() const { return portName_; }
    QComboBox* Baud() const { return baud_; }
    QComboBox* DataBits() const { return dataBits_; }
    QComboBox* Parity() const { return parity_; }
    QComboBox* StopBits() const { return stopBits_; }
    QTableWidget* Devices() const { return devices_; }
    QPushButton* RefreshButton() const { return refresh_; }

    // The device lister; replaceable so that tests can offer devices of their own.
    std::function<std::vector<SerialDeviceEntry>()> listDevices;
    // The devices the project's serial ports name (set by the interface page).
    std::function<std::vector<std::string>()> projectDevices;

    // Parity letters in the order of the list: "Keine", "Gerade", "Ungerade", "Markierung",
    // "Leerzeichen".
    static constexpr char kParity[] = {'N', 'E', 'O', 'M', 'S'};
    static const int kBaudRates[15];

  protected:
    void LoadKind(DevicePort& port) override;

  private:
    // Writes all five settings ("ComboBoxPortEditingDone").
    void Apply();
    void DeviceClicked(int row);
    SerialPort* Com() const;

    QComboBox* portName_;
    QComboBox* baud_;
    QComboBox* dataBits_;
    QComboBox* parity_;
    QComboBox* stopBits_;
    QLabel* captions_[5];
    QLabel* devicesTitle_;
    QTableWidget* devices_;
    QPushButton* refresh_;
};

}  // namespace gaugix
