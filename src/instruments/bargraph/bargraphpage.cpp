#include "activetitlerow.h"
#include "bargraphproperties.h"
#include "checkrow.h"
#include "colorrow.h"
#include "commonrows.h"
#include "elementproperties.h"
#include "gxbargraph.h"
#include "inoutmode.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {

// The property page of the bargraph. The input rows belong to the modes that show a value, the
// output row to those that send; the editor reads the page again after each write, so the rows
// follow a change of mode at once.

namespace {

using Tr = ListingTexts;

template <bool (*inMode)(int)>
bool BargraphIn(const Persistent& object) {
    const auto* bargraph = dynamic_cast<const GXBargraph*>(&object);
    return bargraph != nullptr && inMode(bargraph->BarMode());
}

}  // namespace

void GXBargraph::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BargraphProperties;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, Tr::tr("aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Name"), Tr::tr("zeigen")}, DenomProperty(), P::ShowName());
    editor
        .Add<InputCheckRow>({Tr::tr("Eingang"), Tr::tr("Zeigen")}, SourceProperty(),
                            P::ShowSource())
        .SetShownWhen(&BargraphIn<ShowsInput>);
    editor.Add<OutputRow>({Tr::tr("Ausgang")}, P::OutSource())
        .SetShownWhen(&BargraphIn<SendsOutput>);
    editor.Add<TextCheckRow>({Tr::tr("Einheit"), Tr::tr("zeigen")}, P::UnitText(), P::ShowUnit());
    editor.Add<ChoiceRow>(
        {Tr::tr("Modus"), Tr::tr("Eingang"), Tr::tr("Ausgang"), Tr::tr("Ein- und Ausgang")},
        P::Mode());
    editor.Add<ChoiceRow>({Tr::tr("Ausrichtung"), Tr::tr("Horizontal"), Tr::tr("Vertikal")},
                          P::Orientation());
    AddPlacementRows(editor);
    editor.Add<CheckRow>({Tr::tr("Skalenbeschriftung"), Tr::tr("zeigen")}, P::ShowMarks());
    editor.Add<RealPairRow>({Tr::tr("Skalenbereich"), Tr::tr("Min"), Tr::tr("Max")}, P::MinScale(),
                            P::MaxScale());
    editor.Add<IntRow>({Tr::tr("Anzahl Stufen")}, P::StepCount());
    editor.Add<IntRow>({Tr::tr("Stufenabstand")}, P::StepClearance());
    editor.Add<IntPairRow>({Tr::tr("Randabstand"), Tr::tr("X="), Tr::tr("Y=")}, P::BorderX(),
                           P::BorderY());
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    editor.Add<CheckRow>({Tr::tr("Leuchteffekt"), Tr::tr("Leuchtfarbe")}, P::EffectLit());
    editor.Add<CheckRow>({Tr::tr("Leuchteffekt"), Tr::tr("Schattenfarbe")}, P::EffectDark());
    editor.Add<ColorRow>({Tr::tr("Leuchtfarbe")}, P::LightColor());
    editor.Add<ColorRow>({Tr::tr("Schattenfarbe")}, P::DarkColor());
    editor.Add<ColorRow>({Tr::tr("Balkenhintergrund")}, P::BarBackColor());
    editor.Add<ColorRow>({Tr::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({Tr::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({Tr::tr("Rahmenbreite")}, FrameWidthProperty());
    AddDescriptionRows(
        editor,
        Tr::tr("Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang "
               "zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der "
               "erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.\nBeispiel: "
               "10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 "
               "leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet "
               "#5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht."));
    editor.EndListing();
}

}  // namespace gaugix
