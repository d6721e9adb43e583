#pragma once

#include <QString>

#include <string>
#include <vector>

namespace gaugix {

// One row of the interface page's device list.
struct SerialDeviceEntry {
    QString name;         // the device as the port opens it ("/dev/ttyACM0")
    QString description;  // what the system says it is ("Arduino Mega 2560"); may be empty
    QString usbId;        // "2341:0042" when the device is on USB, else empty
    bool present = true;  // false: named in the project but not plugged in
};

// The serial devices that exist now, with description and USB vendor/product where the system
// knows them, sorted by name.
std::vector<SerialDeviceEntry> PresentSerialDevices();

// `present` followed by every device of `named` (the project's serial ports) that is not among
// them, marked absent, so a project opens with its devices listed even when they are unplugged.
// Each name appears once.
std::vector<SerialDeviceEntry> WithProjectDevices(std::vector<SerialDeviceEntry> present,
                                                  const std::vector<std::string>& named);

// The row's text: "/dev/ttyACM0 — Arduino Mega 2560", "/dev/ttyUSB0 — USB 1a86:7523" when only
// the USB ids are known, the name alone when nothing is, and `absentMark` after the name of an
// absent device.
QString DeviceText(const SerialDeviceEntry& device, const QString& absentMark);

}  // namespace gaugix
