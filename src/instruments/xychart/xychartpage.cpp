// The property page of the XY chart.
#include "activetitlerow.h"
#include "chartpages.h"
#include "chartproperties.h"
#include "checkrow.h"
#include "commonrows.h"
#include "elementproperties.h"
#include "gxxychart.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"
#include "xychartproperties.h"

namespace gaugix {

void GXXYChart::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = ChartProperties;
    using Tr = ListingTexts;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, Tr::tr("aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Name"), Tr::tr("zeigen")}, DenomProperty(), P::ShowName());
    editor.Add<InputRow>({Tr::tr("Eingang")}, SourceProperty());
    editor.Add<IntRow>({Tr::tr("Anzahl Kurven")}, P::CurveQty());
    AddCurveRows(editor, Tr::tr("Eingang Y%1"),
                 Tr::tr("Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die "
                        "Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet "
                        "die Kurve an Achse 1."));
    editor.Add<TextCheckRow>({Tr::tr("Einheit"), Tr::tr("zeigen")}, P::UnitText(), P::ShowUnit());
    AddPlacementRows(editor);
    editor.Add<RealPairRow>({Tr::tr("X-Achse"), Tr::tr("Min"), Tr::tr("Max")}, P::XMin(),
                            P::XMax());
    editor.Add<RealPairRow>({Tr::tr("Y-Achse"), Tr::tr("Min"), Tr::tr("Max")}, P::YMin(),
                            P::YMax());
    editor.Add<IntTwinRow>({Tr::tr("Skalenteilung"), Tr::tr("X"), Tr::tr("Y")}, P::XSpacing(),
                           P::YSpacing());
    editor.Add<CheckRow>({Tr::tr("Kurvenlinie"), Tr::tr("zeigen")},
                         XYChartProperties::LineVisible());
    AddAxesRows(editor, Tr::tr("Einstellungen X-Achse"), Tr::tr("X-Achse"));
    AddControlRows(
        editor,
        Tr::tr("Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, "
               "der mit \"Clear\" oder \"Reset\" beginnt (beide wirken gleich, Groß- und "
               "Kleinschreibung zählen nicht), löscht alle Punkte und stellt den X-Bereich "
               "wieder ein.\nBeispiel: Steuerkanal #7, das Gerät sendet #7SClear;"));
    editor.Add<LineRow>({});
    AddChartLookRows(editor);
    AddDescriptionRows(
        editor,
        Tr::tr("XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der "
               "Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät "
               "sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve "
               "behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, "
               "ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das "
               "Diagramm als Bild oder CSV."));
    editor.EndListing();
}

}  // namespace gaugix
