#pragma once

#include <QString>
#include <QStringList>

namespace gaugix {

class PropertyEditor;

// The rows the pages of the three bitmap instruments share, in the order of the common
// pattern; the kind's own rows go between the head and the tail.

// Title with "Aktiv", line, "Name" + "Zeigen", the output row + "Zeigen", line, "Position",
// "Abmaße" (shown, not editable: the size follows the main picture), line.
void AddBmpHeadRows(PropertyEditor& editor, const QString& title);
// One file row per picture, `captions` in picture order. The file choosers start in the
// project directory and store files there bare.
void AddPictureFileRows(PropertyEditor& editor, const QStringList& captions);
// Line, "Sendeanimation" + "Zeigen", "Schriftart", "Rahmenfarbe", "Rahmenbreite", the
// description.
void AddBmpTailRows(PropertyEditor& editor, const QString& description);

}  // namespace gaugix
