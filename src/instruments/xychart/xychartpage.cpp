// The property page of the XY chart.
#include "instruments/chartcore/chartpages.h"
#include "instruments/chartcore/chartproperties.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/xychart/gxxychart.h"
#include "instruments/xychart/xychartproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// Adds the rows between BeginListing and EndListing, keyed by kFileSection like the file set; the
// rows share their property objects with the file entries.
void GXXYChart::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = ChartProperties;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    // Edits the chart's own Source, the X formula; the Y formulas are the curve rows below.
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, SourceProperty());
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Kurven")}, P::CurveQty());
    // Curve n's row edits inputs_[n - 1]; unlike the time chart, no curve row edits the chart's
    // own formula.
    AddCurveRows(
        editor, ListingTexts::tr("Eingang Y%1"),
        ListingTexts::tr("Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die "
                         "Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet "
                         "die Kurve an Achse 1."));
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    AddPlacementRows(editor);
    // The XY chart edits both X and Y ranges here; XRangeChanged applies a new X range to the
    // ticker and the axis.
    editor.Add<RealPairRow>(
        {ListingTexts::tr("X-Achse"), ListingTexts::tr("Min"), ListingTexts::tr("Max")}, P::XMin(),
        P::XMax());
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Y-Achse"), ListingTexts::tr("Min"), ListingTexts::tr("Max")}, P::YMin(),
        P::YMax());
    editor.Add<IntTwinRow>(
        {ListingTexts::tr("Skalenteilung"), ListingTexts::tr("X"), ListingTexts::tr("Y")},
        P::XSpacing(), P::YSpacing());
    // Writes through SetLineVisible, so the change shows at once on every curve.
    editor.Add<CheckRow>({ListingTexts::tr("Kurvenlinie"), ListingTexts::tr("Zeigen")},
                         XYChartProperties::LineVisible());
    AddAxesRows(editor, ListingTexts::tr("Einstellungen X-Achse"), ListingTexts::tr("X-Achse"));
    // Both commands clear the row buffer and the points through ControlCommand; a reset first
    // calls EndZoom.
    AddControlRows(
        editor,
        ListingTexts::tr(
            "Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, "
            "der mit \"Clear\" beginnt, löscht alle Punkte; ein Text, der mit \"Reset\" "
            "beginnt, löscht sie und stellt die Bereiche wieder ein. Groß- und "
            "Kleinschreibung zählen nicht.\nBeispiel: Steuerkanal #7, das Gerät sendet "
            "#7SClear;"));
    editor.Add<LineRow>({});
    AddChartLookRows(editor);
    // The order the text asks for, Y values first and X last, follows from SetValue reading each Y
    // input's latest value when X arrives.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der "
            "Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät "
            "sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve "
            "behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, "
            "ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das "
            "Diagramm als Bild oder CSV."));
    editor.EndListing();
}

}  // namespace gaugix
