/*
 * Picks the outline colour of a monitor's check box from its on and connected state, and draws
 * that colour as a style-sheet border.
 */
#include "monitor/statusframe.h"

namespace gaugix {

QColor StatusFrameColor(bool on, bool connected) {
    if (!on) return kStatusOff;
    return connected ? kStatusConnected : kStatusDisconnected;
}

void ShowStatusFrame(QCheckBox& box, const QColor& color) {
    box.setStyleSheet(
        QStringLiteral("QCheckBox { border: 2px solid %1; border-radius: 3px; padding: 0px 2px; }")
            .arg(color.name()));
}

}  // namespace gaugix
