/*
 * Builds the bargraph's property page as one listing, under the same section name as its file
 * entries. Each row is bound to a getter and setter pair, either a common element property or one
 * from BargraphProperties, so the editor and the file reach the same members. The input and output
 * rows carry a visibility test on the bargraph's current mode, so only the channels that mode uses
 * are offered.
 */
#include "instruments/bargraph/bargraphproperties.h"
#include "instruments/bargraph/gxbargraph.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/framework/inoutmode.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The property page of the bargraph. The input rows belong to the modes that show a value, the
// output row to those that send; the editor reads the page again after each write, so the rows
// follow a change of mode at once.

namespace {

// Visibility test for a row. It is true only when the edited object is a GXBargraph whose bar mode
// passes `inMode`, and any other object gets false. Making the predicate a template argument gives
// one plain function pointer per mode test, which is the form SetShownWhen is handed.
template <bool (*inMode)(int)>
bool BargraphIn(const Persistent& object) {
    const auto* bargraph = dynamic_cast<const GXBargraph*>(&object);
    return bargraph != nullptr && inMode(bargraph->BarMode());
}

}  // namespace

void GXBargraph::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BargraphProperties;
    editor.BeginListing(kFileSection);
    // Title row carrying `title`, bound to the common disabled property.
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    // Input channel row, with a check that puts the source into the caption. It is offered only in
    // modes where ShowsInput holds.
    editor
        .Add<InputCheckRow>({ListingTexts::tr("Eingang"), ListingTexts::tr("Zeigen")},
                            SourceProperty(), P::ShowSource())
        .SetShownWhen(&BargraphIn<ShowsInput>);
    // Output channel row, bound to the output part's source. It is offered only in modes for which
    // SendsOutput holds.
    editor.Add<OutputRow>({ListingTexts::tr("Ausgang")}, P::OutSource())
        .SetShownWhen(&BargraphIn<SendsOutput>);
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    // The first text is the row caption and the others are the choices. The chosen index reaches
    // SetBarMode through P::Mode().
    editor.Add<ChoiceRow>({ListingTexts::tr("Modus"), ListingTexts::tr("Eingang"),
                           ListingTexts::tr("Ausgang"), ListingTexts::tr("Ein- und Ausgang")},
                          P::Mode());
    // Index 0 is horizontal and 1 is vertical, the same numbering that Orientation() returns.
    editor.Add<ChoiceRow>({ListingTexts::tr("Ausrichtung"), ListingTexts::tr("Horizontal"),
                           ListingTexts::tr("Vertikal")},
                          P::Orientation());
    AddPlacementRows(editor);
    editor.Add<CheckRow>({ListingTexts::tr("Skalenbeschriftung"), ListingTexts::tr("Zeigen")},
                         P::ShowMarks());
    // One row edits both ends of the range, minimum first.
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Skalenbereich"), ListingTexts::tr("Min"), ListingTexts::tr("Max")},
        P::MinScale(), P::MaxScale());
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Stufen")}, P::StepCount());
    editor.Add<IntRow>({ListingTexts::tr("Stufenabstand")}, P::StepClearance());
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Randabstand"), ListingTexts::tr("X ="), ListingTexts::tr("Y =")},
        P::BorderX(), P::BorderY());
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    // Both effect rows carry the same caption and are told apart only by their second text.
    editor.Add<CheckRow>({ListingTexts::tr("Leuchteffekt"), ListingTexts::tr("Leuchtfarbe")},
                         P::EffectLit());
    editor.Add<CheckRow>({ListingTexts::tr("Leuchteffekt"), ListingTexts::tr("Schattenfarbe")},
                         P::EffectDark());
    editor.Add<ColorRow>({ListingTexts::tr("Leuchtfarbe")}, P::LightColor());
    editor.Add<ColorRow>({ListingTexts::tr("Schattenfarbe")}, P::DarkColor());
    editor.Add<ColorRow>({ListingTexts::tr("Balkenhintergrund")}, P::BarBackColor());
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    // Help text of the page, with a worked example of how many steps light up and of the value
    // sent on release.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang "
            "zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der "
            "erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.\nBeispiel: "
            "10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 "
            "leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet "
            "#5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht."));
    editor.EndListing();
}

}  // namespace gaugix
