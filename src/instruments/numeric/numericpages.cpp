/*
 * Builds the property pages of the numeric display and the numeric output, each between
 * BeginListing and EndListing keyed by the class's file section. Both pages share head, unit,
 * placement, look and description rows, bound to the same property accessors the file entries use.
 * The display adds rows for decimal digits and fixed decimals; the output adds the integer-only
 * check and the send-animation row. All captions go through ListingTexts::tr, so a rebuild after a
 * language switch re-captions them.
 */
#include "instruments/commonrows/commonrows.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "instruments/numeric/numericproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The property pages of the numeric display and the numeric output.

void GXNumericDisp::BuildPage(PropertyEditor& editor, const QString& title) {
    using D = GXNumericDisp;
    using P = NumericDispProperties;
    editor.BeginListing(D::kFileSection);
    // The display's head rows are set up with SourceRow::Input; the output's below use
    // SourceRow::Output.
    AddHeadRows(editor, title, SourceRow::Input, P::ShowName(), P::ShowSource());
    // Unit text and its show flag share one row, with one caption for each.
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    AddPlacementRows(editor);
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::Decimals());
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::FixedDecimals());
    editor.Add<LineRow>({});
    AddLookRows(editor, P::Font());
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von "
            "Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, "
            "nicht gerundet.\nBeispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 "
            "Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten."));
    editor.EndListing();
}

void GXNumericOut::BuildPage(PropertyEditor& editor, const QString& title) {
    using O = GXNumericOut;
    using P = NumericOutProperties;
    editor.BeginListing(O::kFileSection);
    // Same head rows as the display, bound to the output's properties.
    AddHeadRows(editor, title, SourceRow::Output, P::ShowName(), P::ShowSource());
    editor.Add<TextCheckRow>({ListingTexts::tr("Einheit"), ListingTexts::tr("Zeigen")},
                             P::UnitText(), P::ShowUnit());
    AddPlacementRows(editor);
    editor.Add<CheckRow>({ListingTexts::tr("Nur Ganzzahlen")}, P::IntOnly());
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    AddLookRows(editor, P::Font());
    AddDescriptionRows(
        editor, ListingTexts::tr(
                    "Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste "
                    "als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt "
                    "wurde.\nBeispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur "
                    "Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen."));
    editor.EndListing();
}

}  // namespace gaugix
