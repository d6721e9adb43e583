/*
 * Builds the two numeric listings, the display and the output. Each listing sits between
 * BeginListing and EndListing with its kind's file section. Rows come in this order: head, unit,
 * placement, the rows for that kind, look and description. Every accessor binds read and write
 * lambdas to the concrete instrument type.
 */
#include "listingsnumeric.h"

#include "eeeauswahlfeld.h"
#include "eeeintfeld.h"
#include "eeetitel.h"
#include "eeezeichenuauswahl.h"
#include "gxnumericdisp.h"
#include "gxnumericout.h"
#include "listingcommon.h"
#include "propertyeditor.h"

namespace gaugix {

namespace {

using Tr = ListingTexts;

// Like OnElement, but bound to the instrument type given as Kind.
template <class Kind, class V, class Read, class Write>
Accessor<V> On(Read read, Write write) {
    return Access<Kind, V>(std::move(read), std::move(write));
}

void BuildDisplayListing(PropertyEditor& editor) {
    using D = GXNumericDisp;
    // Rows added from here on belong to this listing until EndListing.
    editor.BeginListing(D::kFileSection);
    // The display uses the input row, since it shows a formula's result.
    AddHeadRows(editor, Tr::tr("Numerische Digitalanzeige"), SourceRow::Input,
                On<D, bool>([](const D& d) { return d.ShowName(); },
                            [](D& d, bool v) { d.SetShowName(v); }),
                On<D, bool>([](const D& d) { return d.ShowSource(); },
                            [](D& d, bool v) { d.SetShowSource(v); }));
    // The unit text and whether it is shown share one row.
    editor.Add<EEEZeichenUAuswahl>(
        {Tr::tr("Einheit"), Tr::tr("zeigen")},
        On<D, std::string>([](const D& d) { return d.UnitText(); },
                           [](D& d, std::string v) { d.SetUnitText(v); }),
        On<D, bool>([](const D& d) { return d.ShowUnit(); },
                    [](D& d, bool v) { d.SetShowUnit(v); }));
    AddPlacementRows(editor);
    // Number rows read the value back after writing, so the field shows whatever SetDecimals kept.
    editor.Add<EEEIntFeld>({Tr::tr("Nachkommastellen")},
                           On<D, std::int32_t>([](const D& d) { return d.Decimals(); },
                                               [](D& d, std::int32_t v) { d.SetDecimals(v); }));
    editor.Add<EEEAuswahlFeld>({Tr::tr("Feste Kommastellen")},
                               On<D, bool>([](const D& d) { return d.FixedDecimals(); },
                                           [](D& d, bool v) { d.SetFixedDecimals(v); }));
    editor.Add<EEELinie>({});
    AddLookRows(editor, On<D, FontSpec>([](const D& d) { return d.Font(); },
                                        [](D& d, FontSpec v) { d.SetFont(v); }));
    AddDescriptionRows(
        editor,
        Tr::tr("Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von "
               "Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, "
               "nicht gerundet.\nBeispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 "
               "Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten."));
    editor.EndListing();
}

void BuildOutputListing(PropertyEditor& editor) {
    using O = GXNumericOut;
    editor.BeginListing(O::kFileSection);
    // The output uses the output row, since the typed number is sent to that channel.
    AddHeadRows(editor, Tr::tr("Numerische Ausgabe"), SourceRow::Output,
                On<O, bool>([](const O& o) { return o.ShowName(); },
                            [](O& o, bool v) { o.SetShowName(v); }),
                On<O, bool>([](const O& o) { return o.ShowSource(); },
                            [](O& o, bool v) { o.SetShowSource(v); }));
    editor.Add<EEEZeichenUAuswahl>(
        {Tr::tr("Einheit"), Tr::tr("zeigen")},
        On<O, std::string>([](const O& o) { return o.UnitText(); },
                           [](O& o, std::string v) { o.SetUnitText(v); }),
        On<O, bool>([](const O& o) { return o.ShowUnit(); },
                    [](O& o, bool v) { o.SetShowUnit(v); }));
    AddPlacementRows(editor);
    editor.Add<EEEAuswahlFeld>({Tr::tr("Nur Ganzzahlen")},
                               On<O, bool>([](const O& o) { return o.IntOnly(); },
                                           [](O& o, bool v) {
                                               // The frame follows every edit; this setter
                                               // only stores.
                                               o.SetIntOnly(v);
                                               // The frame is redrawn after every change of the
                                               // integers-only flag.
                                               o.UpdateEditFrame();
                                           }));
    editor.Add<EEELinie>({});
    // Only the output listing gets the send-animation row. That row accesses the object as
    // GXAnimElement.
    AddSendAnimationRow(editor);
    AddLookRows(editor, On<O, FontSpec>([](const O& o) { return o.Font(); },
                                        [](O& o, FontSpec v) { o.SetFont(v); }));
    AddDescriptionRows(
        editor,
        Tr::tr("Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste "
               "als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt "
               "wurde.\nBeispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur "
               "Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen."));
    editor.EndListing();
}

}  // namespace

void BuildNumericListings(PropertyEditor& editor) {
    // The display listing is built before the output listing.
    BuildDisplayListing(editor);
    BuildOutputListing(editor);
}

}  // namespace gaugix
