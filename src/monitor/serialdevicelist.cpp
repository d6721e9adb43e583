/*
 * Builds the rows of the serial device list. PresentSerialDevices asks QSerialPortInfo for the
 * devices present now, and WithProjectDevices appends the project's names that are missing as
 * absent rows. DeviceText turns a row into the text shown for it.
 */
#include "monitor/serialdevicelist.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace gaugix {

std::vector<SerialDeviceEntry> PresentSerialDevices() {
    std::vector<SerialDeviceEntry> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialDeviceEntry device;
        device.name = info.systemLocation();
        device.description = info.description().trimmed();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            // Both ids are written as four lowercase hex digits padded with zeros, so vendor
            // 0x2341 and product 0x42 give "2341:0042".
            device.usbId = QStringLiteral("%1:%2")
                               .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                               .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        }
        devices.push_back(std::move(device));
    }
    // Plain QString comparison of the system location, so "/dev/ttyUSB10" sorts before
    // "/dev/ttyUSB2".
    std::sort(devices.begin(), devices.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return devices;
}

std::vector<SerialDeviceEntry> WithProjectDevices(std::vector<SerialDeviceEntry> present,
                                                  const std::vector<std::string>& named) {
    for (const std::string& text : named) {
        const QString name = QString::fromStdString(text).trimmed();
        // Names are trimmed before comparing, and blank ones are skipped.
        if (name.isEmpty()) continue;
        // present also holds names appended in earlier rounds, so a name given twice is added only
        // once.
        const bool listed = std::any_of(present.begin(), present.end(),
                                        [&name](const auto& d) { return d.name == name; });
        if (listed) continue;
        SerialDeviceEntry absent;
        absent.name = name;
        absent.present = false;
        present.push_back(std::move(absent));
    }
    return present;
}

QString DeviceText(const SerialDeviceEntry& device, const QString& absentMark) {
    static const QString kDash = QStringLiteral(" \u2014 ");
    // Precedence: the absent mark, then the description, then the USB ids, then the name alone.
    if (!device.present) return device.name + kDash + absentMark;
    if (!device.description.isEmpty()) return device.name + kDash + device.description;
    if (!device.usbId.isEmpty()) return device.name + kDash + QStringLiteral("USB ") + device.usbId;
    return device.name;
}

}  // namespace gaugix
