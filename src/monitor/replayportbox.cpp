/*
 * Shows a replay port in the port list as a box titled "Wiedergabe" with the capture file's bare
 * file name. It also reports skipped unreadable lines in its tooltip.
 */
#include "monitor/replayportbox.h"

#include <QFileInfo>

#include "ports/replay/replayport.h"

namespace gaugix {

ReplayPortBox::ReplayPortBox(ReplayPort& port, QWidget* parent)
    : PortBox(port, Kind::Replay, parent), replay_(port) {
    // Called here, once replay_ is bound, because Details reads it.
    UpdateBox();
}

QString ReplayPortBox::Title() const {
    return tr("Wiedergabe");
}

QString ReplayPortBox::Details() const {
    const QString file = QString::fromStdString(replay_.Settings().file);
    return file.isEmpty() ? tr("(keine Datei)") : QFileInfo(file).fileName();
}

void ReplayPortBox::UpdateBadLines() {
    const std::uint64_t bad = replay_.BadLines();
    // With no bad lines the text is empty, which clears the tooltip.
    const QString text = bad == 0 ? QString() : tr("Unlesbare Zeilen übersprungen: %1").arg(bad);
    // The error of a failed connect keeps the tooltip.
    if (ErrorLabel()->isHidden()) setToolTip(text);
}

}  // namespace gaugix
