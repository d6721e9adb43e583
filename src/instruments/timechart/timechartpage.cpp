// The property page of the time chart.
#include "instruments/chartcore/chartpages.h"
#include "instruments/chartcore/chartproperties.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/timechart/gxtimechart.h"
#include "instruments/timechart/timechartproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// Adds the rows between BeginListing and EndListing, keyed by kFileSection like the file set, each
// row bound to the same property objects the file entries use.
void GXTimeChart::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = ChartProperties;
    using T = TimeChartProperties;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    // The curve count decides how many inputs the sampling evaluates, so this row sits above the
    // curve rows it governs.
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Kurven")}, P::CurveQty());
    // Curve 1's row edits the chart's own Source and curves 2 and up edit the hidden inputs, as
    // CurveSource and SetCurveSource map them.
    AddCurveRows(editor, ListingTexts::tr("Eingang Kurve %1"));
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    AddPlacementRows(editor);
    // Writes through SetDutycycle: entering 0.005 stores 0.01 s and sets the timer interval to
    // lround(0.01 * 1000) = 10 ms.
    editor.Add<RealRow>({ListingTexts::tr("Abtastperiode (s)")}, T::Dutycycle());
    // Seconds since the start of the time axis; with clock time ShowWindow adds the start time and
    // rounds to whole seconds, so a view of 0..20 from a start at 1000.0 s shows 1000..1020.
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Zeitskala X"), ListingTexts::tr("Min"), ListingTexts::tr("Max")},
        P::XMin(), P::XMax());
    // The time spacing also becomes the clock ticker's Count each time ShowWindow runs.
    editor.Add<IntTwinRow>(
        {ListingTexts::tr("Skalenteilung"), ListingTexts::tr("Zeit X"), ListingTexts::tr("Wert Y")},
        P::XSpacing(), P::YSpacing());
    // Switching clears the curves and starts the time again unless the chart is still filling.
    editor.Add<CheckRow>({ListingTexts::tr("Uhrzeit und Datum")}, T::UseTimeDate());
    AddAxesRows(editor, ListingTexts::tr("Einstellungen Zeitachse"),
                ListingTexts::tr("Zeitskala X"));
    // The two commands match ControlCommand: a reset runs Restart (timer, buffer, curves, zoom, Y
    // ranges and time axis), otherwise only the buffer and the curves are cleared while the time
    // runs on.
    AddControlRows(
        editor,
        ListingTexts::tr(
            "Über den Steuerkanal lässt sich das Diagramm vom Gerät aus steuern: ein Text, "
            "der mit \"Clear\" beginnt, löscht alle Kurven, die Zeit läuft weiter; ein Text, "
            "der mit \"Reset\" beginnt, löscht alle Kurven und beginnt die Zeit wieder bei 0. "
            "Groß- und Kleinschreibung zählen nicht.\nBeispiel: Steuerkanal #7, das Gerät "
            "sendet #7SReset;"));
    editor.Add<LineRow>({});
    AddChartLookRows(editor);
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeichnet Zahlenwerte über der Zeit: bis zu 10 Kurven, jede aus einer eigenen "
            "Eingangsformel, an bis zu 6 Y-Achsen. Solange verbunden ist, werden alle "
            "Formeln in der Abtastperiode abgefragt; das Zeitfenster springt weiter, wenn die "
            "Zeit sein Ende erreicht. Ziehen und Mausrad verschieben und vergrößern, ein "
            "Doppelklick kehrt zur laufenden Anzeige zurück; das Kontextmenü speichert das "
            "Diagramm als Bild oder CSV."));
    editor.EndListing();
}

}  // namespace gaugix
