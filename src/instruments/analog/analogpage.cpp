// The property page of the analog display.
#include "activetitlerow.h"
#include "analogproperties.h"
#include "checkrow.h"
#include "colorrow.h"
#include "commonrows.h"
#include "elementproperties.h"
#include "fontrow.h"
#include "gxanalogdisp.h"
#include "inoutmode.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "textcheckrow.h"
#include "titlerows.h"

namespace gaugix {

namespace {

using Tr = ListingTexts;

// The rows of the input only in the modes that show it, those of the output only in the
// modes that send.
std::function<bool(const Persistent&)> WhenMode(bool (*rule)(int)) {
    return [rule](const Persistent& object) {
        const auto* instrument = dynamic_cast<const GXAnalogDisp*>(&object);
        return instrument != nullptr && rule(instrument->ScaleMode());
    };
}

}  // namespace

void GXAnalogDisp::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = AnalogProperties;
    const auto input = WhenMode(&ShowsInput);
    const auto output = WhenMode(&SendsOutput);
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, Tr::tr("aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Name"), Tr::tr("zeigen")}, DenomProperty(), P::ShowName());
    editor
        .Add<TextCheckRow>({Tr::tr("Name Ausgang"), Tr::tr("zeigen")}, P::OutDenom(),
                           P::ShowOutName())
        .SetShownWhen(output);
    editor
        .Add<InputCheckRow>({Tr::tr("Eingang"), Tr::tr("Zeigen")}, SourceProperty(),
                            P::ShowSource())
        .SetShownWhen(input);
    editor
        .Add<OutputCheckRow>({Tr::tr("Ausgang"), Tr::tr("Zeigen")}, P::OutSource(),
                             P::ShowOutSource())
        .SetShownWhen(output);
    editor.Add<TextCheckRow>({Tr::tr("Einheit"), Tr::tr("zeigen")}, P::UnitText(), P::ShowUnit());
    editor.Add<ChoiceRow>(
        {Tr::tr("Modus"), Tr::tr("Eingang"), Tr::tr("Ausgang"), Tr::tr("Ein- und Ausgang")},
        P::Mode());
    editor.Add<ChoiceRow>({Tr::tr("Ausrichtung"), Tr::tr("Horizontal"), Tr::tr("Vertikal")},
                          P::Orientation());
    editor.Add<CheckRow>({Tr::tr("Numerischen Wert"), Tr::tr("zeigen")}, P::ShowNumeric());
    editor.Add<CheckRow>({Tr::tr("Skalenbeschriftung"), Tr::tr("zeigen")}, P::ScaleLabeling());
    editor.Add<IntRow>({Tr::tr("Nachkommastellen")}, P::Decimals());
    editor.Add<CheckRow>({Tr::tr("Feste Kommastellen")}, P::FixedDecimals());
    AddPlacementRows(editor);
    editor.Add<RealPairRow>({Tr::tr("Skalenbereich"), Tr::tr("Min"), Tr::tr("Max")}, P::MinScale(),
                            P::MaxScale());
    editor.Add<IntTwinRow>({Tr::tr("Teilung"), QString(), Tr::tr("Feinteilung")}, P::Spacing(),
                           P::SubSpacing());
    editor.Add<RealTwinRow>({Tr::tr("Skalenstärke"), QString(), Tr::tr("Fein")}, P::Thickness(),
                            P::SubThickness());
    editor.Add<IntRow>({Tr::tr("Schritte Schieber")}, P::SliderSteps()).SetShownWhen(output);
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    editor.Add<FontRow>({Tr::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({Tr::tr("Zeigerfarbe")}, P::NeedleColor());
    editor.Add<ColorRow>({Tr::tr("Skalenfarbe")}, P::ScaleColor());
    editor.Add<ColorRow>({Tr::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({Tr::tr("Skalenhintergrund")}, P::ScaleBackColor());
    editor.Add<ColorRow>({Tr::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({Tr::tr("Rahmenbreite")}, FrameWidthProperty());
    AddDescriptionRows(
        editor,
        Tr::tr("Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder "
               "sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, "
               "oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer "
               "ihn außerhalb der Skala loslässt, sendet nichts.\nBeispiel: Bereich 0 bis 100, "
               "20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;."));
    editor.EndListing();
}

}  // namespace gaugix
