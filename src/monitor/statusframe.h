#pragma once

#include <QCheckBox>
#include <QColor>

namespace gaugix {

// The outline around a monitor's check box ("Terminal aktiv", "Konsole aktiv",
// "Dateiaufzeichnung"): lime while the monitor is on and the hub connected, yellow while on
// and disconnected, grey while off.
QColor StatusFrameColor(bool on, bool connected);
void ShowStatusFrame(QCheckBox& box, const QColor& color);

inline const QColor kStatusConnected{0x00, 0xFF, 0x00};
inline const QColor kStatusDisconnected{0xFF, 0xFF, 0x00};
inline const QColor kStatusOff{0xB4, 0xB4, 0xB4};

}  // namespace gaugix
