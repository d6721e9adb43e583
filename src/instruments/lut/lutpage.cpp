// The property page of the lookup table.
#include <QPalette>

#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/lut/gxlut.h"
#include "instruments/lut/lutproperties.h"
#include "instruments/lut/lutrows.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

// The name field stands out: the name is the function's name in formulas.
constexpr Color kNameFieldColor = 0x00A5F5FA;
// The grid starts at y 40 and leaves 5 pixels below it, so 220 gives a grid 175 pixels high.
constexpr int kGridRowHeight = 220;
constexpr int kDescriptionHeight = 320;

}  // namespace

// Rows appear in the order they are added between BeginListing and EndListing, under the same
// section name the file set uses.
void GXLUT::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = LutProperties;
    editor.BeginListing(kFileSection);
    // The title row carries the instrument's title and is bound to DisabledProperty.
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    auto& name = editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                                          DenomProperty(), P::ShowName());
    // The field's own palette is copied and only its Base colour is replaced, so its other colours
    // stay as they were.
    QPalette palette = name.Field()->palette();
    palette.setColor(QPalette::Base, ToQColor(kNameFieldColor));
    name.Field()->setPalette(palette);
    AddPlacementRows(editor);
    // The file chooser starts in the project directory and stores files there bare.
    editor.Add<LutFileRow>(
        {ListingTexts::tr("Tabellendatei"), ListingTexts::tr("Tabellendatei öffnen"),
         ListingTexts::tr("Textdateien") + QStringLiteral(" (*.txt *.dat *.csv);;") +
             ListingTexts::tr("Alle Dateien") + QStringLiteral(" (*)"),
         ListingTexts::tr("Datei prüfen")},
        P::FileName(),
        [](Persistent& object) {
            // Only a GXLUT is prepared; any other object passed in is left alone. LutFileRow calls
            // this from its check button and then rereads the row.
            if (auto* table = dynamic_cast<GXLUT*>(&object)) table->PrepareLUT();
        },
        [](const Persistent& object) {
            // Anything other than a GXLUT shows no status.
            const auto* table = dynamic_cast<const GXLUT*>(&object);
            if (table == nullptr) return QString();
            // The status, and below it the line at fault when one is.
            const QString reason = table->Reason();
            const QString status = table->StatusText();
            // An empty reason, or one equal to the status, shows the status alone; otherwise the
            // reason goes on a second line. The label wraps it, and ArrangeControls gives it the
            // height it needs.
            return reason.isEmpty() || reason == status ? status : status + '\n' + reason;
        });
    editor.Add<LutGridRow>(
        {ListingTexts::tr("Tabellenwerte"), ListingTexts::tr("X"), ListingTexts::tr("Y")},
        kGridRowHeight, [](const Persistent& object) -> std::shared_ptr<const LutTable> {
            const auto* table = dynamic_cast<const GXLUT*>(&object);
            return table != nullptr ? table->Table() : nullptr;
        });
    editor.Add<LineRow>({});
    editor.Add<CheckRow>(
        {ListingTexts::tr("Zwischenwerte"), ListingTexts::tr("Linear interpolieren")},
        P::Interpolate());
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("Ausblenden")},
                         P::HideInRun());
    editor.Add<LineRow>({});
    editor.Add<DescriptionRow>(
        {ListingTexts::tr(
            "Lädt eine Tabelle aus zwei Zahlenspalten aus einer Textdatei und stellt sie "
            "allen Formeln als Funktion mit dem Namen des Instruments zur Verfügung: eine "
            "Tabelle namens „Kennlinie“ wird als kennlinie(#5) aufgerufen. Das Argument ist "
            "ein X-Wert, das Ergebnis der Y-Wert der Zeile mit dem nächstkleineren oder "
            "gleichen X, mit „Linear interpolieren“ der Wert auf der Geraden zur nächsten "
            "Zeile. Unterhalb der Tabelle gilt die erste Zeile, oberhalb die letzte.\n"
            "Jede Zeile der Datei enthält X und Y, getrennt durch ein Leerzeichen oder einen "
            "Tabulator; Dezimalpunkt oder -komma. Die X-Werte müssen aufsteigen. Eine leere "
            "Zeile beendet die Tabelle. Ein relativer Dateiname, auch mit Verzeichnis, bezieht "
            "sich auf das Projektverzeichnis; fehlt die Datei dort, wird sie im "
            "Arbeitsverzeichnis gesucht. Die Datei wird bei jedem Wechsel in den Ausführmodus "
            "neu gelesen.\nBeispiel (Datei kennlinie.txt):\n0 0\n10 100\n20 400\n"
            "kennlinie(15) ergibt 100, interpoliert 250.")},
        kDescriptionHeight);
    // A closing line under the description, matching the separators between the groups above.
    editor.Add<LineRow>({});
    // Closes the listing opened with BeginListing.
    editor.EndListing();
}

}  // namespace gaugix
