#pragma once

#include <QString>

namespace gaugix {

class PropertyEditor;

// The rows and sub-pages both charts share on their property pages.

// One row per curve in use (`caption` with %1 for the number, e.g. "Eingang Kurve %1") with its
// formula and colour, each opening the page "Einstellungen Kurve n": formula, "Kurvenfarbe",
// "Linienstärke", "Y-Achse" and, when given, a note.
void AddCurveRows(PropertyEditor& editor, const QString& caption, const QString& note = {});

// The link "Achseneinstellungen" to the page with the link to the horizontal axis' page
// (`xAxisPage`, whose range row is captioned `xRangeCaption`), "Anzahl Y-Achsen" and the links
// "Einstellungen Y-Achse n" to each Y axis in use.
void AddAxesRows(PropertyEditor& editor, const QString& xAxisPage, const QString& xRangeCaption);

// The link "Steuerkanal" to the page with the control input and its description.
void AddControlRows(PropertyEditor& editor, const QString& description);

// "Schriftart", "Kurvenhintergrund", "Legende", "Hintergrundfarbe", "Rahmenfarbe",
// "Rahmenbreite".
void AddChartLookRows(PropertyEditor& editor);

}  // namespace gaugix
