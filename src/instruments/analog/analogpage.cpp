// The property page of the analog display.
#include "instruments/analog/analogproperties.h"
#include "instruments/analog/gxanalogdisp.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/framework/inoutmode.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// The rows of the input only in the modes that show it, those of the output only in the
// modes that send.
std::function<bool(const Persistent&)> WhenMode(bool (*rule)(int)) {
    // The lambda holds the mode rule by value. For an object that is not a GXAnalogDisp,
    // dynamic_cast gives null and the row is hidden. Otherwise the rule is applied to ScaleMode,
    // which the dial stores already clamped to 0..2.
    return [rule](const Persistent& object) {
        const auto* instrument = dynamic_cast<const GXAnalogDisp*>(&object);
        return instrument != nullptr && rule(instrument->ScaleMode());
    };
}

}  // namespace

// Rows are added between BeginListing and EndListing for kFileSection. Each row binds the same
// accessor that AddFileSet uses for its file entry. The input and output predicates are built once
// and shared by every row whose visibility depends on the mode.
void GXAnalogDisp::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = AnalogProperties;
    const auto input = WhenMode(&ShowsInput);
    const auto output = WhenMode(&SendsOutput);
    editor.BeginListing(kFileSection);
    // The title row carries the instrument's title and an "Aktiv" switch bound to the Disabled
    // property.
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    // The output name row is shown only in modes for which SendsOutput holds. The input source row
    // below uses ShowsInput instead.
    editor
        .Add<TextCheckRow>({ListingTexts::tr("Name Ausgang"), ListingTexts::tr("Zeigen")},
                           P::OutDenom(), P::ShowOutName())
        .SetShownWhen(output);
    editor
        .Add<InputCheckRow>({ListingTexts::tr("Eingang"), ListingTexts::tr("Zeigen")},
                            SourceProperty(), P::ShowSource())
        .SetShownWhen(input);
    editor
        .Add<OutputCheckRow>({ListingTexts::tr("Ausgang"), ListingTexts::tr("Zeigen")},
                             P::OutSource(), P::ShowOutSource())
        .SetShownWhen(output);
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    // After the caption come three choices, and the chosen index is written through SetScaleMode,
    // which clamps it to 0..2. Changing the mode also resizes the instrument so that the scale
    // keeps its size.
    editor.Add<ChoiceRow>({ListingTexts::tr("Modus"), ListingTexts::tr("Eingang"),
                           ListingTexts::tr("Ausgang"), ListingTexts::tr("Ein- und Ausgang")},
                          P::Mode());
    // The two choices map to the AsIndex orientation, 0 for horizontal and 1 for vertical.
    // Switching turns the scale: its width becomes its height.
    editor.Add<ChoiceRow>({ListingTexts::tr("Ausrichtung"), ListingTexts::tr("Horizontal"),
                           ListingTexts::tr("Vertikal")},
                          P::Orientation());
    editor.Add<CheckRow>({ListingTexts::tr("Numerischen Wert"), ListingTexts::tr("Zeigen")},
                         P::ShowNumeric());
    editor.Add<CheckRow>({ListingTexts::tr("Skalenbeschriftung"), ListingTexts::tr("Zeigen")},
                         P::ScaleLabeling());
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::Decimals());
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::FixedDecimals());
    AddPlacementRows(editor);
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Skalenbereich"), ListingTexts::tr("Min"), ListingTexts::tr("Max")},
        P::MinScale(), P::MaxScale());
    // The middle text is empty, so the pair shows only the caption and the "Feinteilung" label.
    // The main spacing also decides the scale labels, while the fine spacing goes only to the
    // dial.
    editor.Add<IntTwinRow>(
        {ListingTexts::tr("Teilung"), QString(), ListingTexts::tr("Feinteilung")}, P::Spacing(),
        P::SubSpacing());
    editor.Add<RealTwinRow>({ListingTexts::tr("Skalenstärke"), QString(), ListingTexts::tr("Fein")},
                            P::Thickness(), P::SubThickness());
    // The knob step count matters only when the instrument sends, so the row is hidden in
    // input-only mode.
    editor.Add<IntRow>({ListingTexts::tr("Schritte Schieber")}, P::SliderSteps())
        .SetShownWhen(output);
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({ListingTexts::tr("Zeigerfarbe")}, P::NeedleColor());
    editor.Add<ColorRow>({ListingTexts::tr("Skalenfarbe")}, P::ScaleColor());
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({ListingTexts::tr("Skalenhintergrund")}, P::ScaleBackColor());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    // The example in the text follows Send. With 20 steps on 0..100, the third step is fraction
    // 3/20 = 0.15, and lerp(0, 100, 0.15) = 15 is sent as "F" followed by the number.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder "
            "sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, "
            "oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer "
            "ihn außerhalb der Skala loslässt, sendet nichts.\nBeispiel: Bereich 0 bis 100, "
            "20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;."));
    editor.EndListing();
}

}  // namespace gaugix
