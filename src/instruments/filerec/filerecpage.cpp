// The property page of the file recorder. The column rows follow the number of channels; the
// editor reads the page again after each write, so they follow a change at once.
#include "instruments/commonrows/commonrows.h"
#include "instruments/filerec/filerecproperties.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// Builds the recorder's listing in the same order as its file section: head rows, channel count,
// one input row per further column, placement, the recorder's own options, then the description.
void GXFileRec::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = FileRecProperties;
    // BeginListing and EndListing bracket the rows under kFileSection, the same section name the
    // file set registers.
    editor.BeginListing(kFileSection);
    // The head rows are added one by one rather than through AddHeadRows. AddHeadRows puts the
    // input row right after the name row, leaving no slot for the channel count between them.
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Kanäle")}, P::ChannelCount());
    editor.Add<InputCheckRow>({ListingTexts::tr("Eingang"), ListingTexts::tr("Zeigen")},
                              SourceProperty(), P::ShowSource());
    // A row is added for every column from 2 to kMaxChannels, whatever the count. The channel
    // count decides only which rows are visible, not which ones exist.
    for (int number = 2; number <= kMaxChannels; ++number) {
        auto& column = editor.Add<InputRow>({ListingTexts::tr("Eingang Spalte %1").arg(number)},
                                            P::ColumnSource());
        // SetIndex hands the column number to the ColumnSource accessor, so this row reads and
        // writes that column's source.
        column.SetIndex(number);
        // number is captured by value, one per row. With a count of 3, rows 2 and 3 show and rows
        // 4 and up are hidden. If the object is not a GXFileRec the cast gives null and the row is
        // hidden.
        column.SetShownWhen([number](const Persistent& object) {
            const auto* recorder = dynamic_cast<const GXFileRec*>(&object);
            return recorder != nullptr && number <= recorder->ChannelCount();
        });
    }
    // Puts a line, position, size and another line between the column rows and the file options.
    AddPlacementRows(editor);
    editor.Add<FilePickerRow>({ListingTexts::tr("Dateiname")}, P::FileName());
    editor.Add<CheckRow>({ListingTexts::tr("Nummerierung"), ListingTexts::tr("Aufzeichnen")},
                         P::Ordinal());
    editor.Add<CheckRow>({ListingTexts::tr("Zeitstempel"), ListingTexts::tr("Aufzeichnen")},
                         P::Timestamp());
    editor.Add<CheckRow>({ListingTexts::tr("Dateiformat"), ListingTexts::tr("CSV-kompatibel")},
                         P::Csv());
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("Ausblenden")},
                         P::HideInRun());
    editor.Add<LineRow>({});
    // 260 pixels high, larger than the 140 of AddDescriptionRows, to fit the longer text.
    editor.Add<DescriptionRow>(
        {ListingTexts::tr(
            "Schreibt für jeden Wert, der am Eingang (Spalte 1) eintrifft, eine Zeile in eine "
            "Textdatei: den Wert und daneben die letzten Werte der Spalten 2 bis zur Anzahl "
            "der Kanäle, Zahlen wie Texte. Davor stehen auf Wunsch eine laufende Nummer und "
            "die Sekunden seit Beginn der Aufzeichnung. Werte der übrigen Spalten allein "
            "schreiben keine Zeile.\nDie Datei wird beim ersten Verbinden nach dem Laden "
            "des Projekts oder nach „Werte löschen“ neu angelegt, bei jedem weiteren "
            "Verbinden fortgesetzt; jede Verbindung beginnt mit einer Zeile mit Datum und "
            "Uhrzeit. Ein Name ohne Verzeichnis liegt im Projektverzeichnis, ohne Namen "
            "heißt die Datei record.dat. Kann die Datei nicht angelegt oder geschrieben "
            "werden, wird der Rahmen rot und der Tooltip nennt den Grund.\nBeispiel: "
            "Eingang #5, Nummerierung an: auf #5F1,5; und #5SHallo; folgen die Zeilen "
            "„1 1,5“ und „2 Hallo“. „CSV-kompatibel“ trennt die Spalten mit „;“.")},
        260);
    editor.Add<LineRow>({});
    editor.EndListing();
}

}  // namespace gaugix
