// The property page of the clocked output.
#include "instruments/clock/clockproperties.h"
#include "instruments/clock/gxclock.h"
#include "instruments/commonrows/commonrows.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// Fills the clock's listing between BeginListing and EndListing, each row bound to a
// ClockProperties accessor; the same page serves a first build and a re-caption after a language
// switch.
void GXClock::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = ClockProperties;
    // Decides whether the decimal rows appear: only for a GXClock whose output value is shown; for
    // any other object the cast yields null and the rows stay hidden.
    const auto whileValueShown = [](const Persistent& object) {
        const auto* clock = dynamic_cast<const GXClock*>(&object);
        return clock != nullptr && clock->ShowValue();
    };
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Output, P::ShowName(), P::ShowOutput());
    editor.Add<InputCheckRow>({ListingTexts::tr("Wert"), ListingTexts::tr("Zeigen")}, P::Formula(),
                              P::ShowFormula());
    AddPlacementRows(editor);
    // The interval row writes through SetInterval, so an entry below 0.1 s or above 30 days is
    // clamped and a value that is no number leaves the old interval in place.
    editor.Add<RealRow>({ListingTexts::tr("Takt (s)")}, P::Interval());
    editor.Add<CheckRow>({ListingTexts::tr("Ausgabewert"), ListingTexts::tr("Zeigen")},
                         P::ShowValue());
    // Both decimal rows share the same predicate, so ticking "Ausgabewert" shows or hides them
    // together.
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::Decimals())
        .SetShownWhen(whileValueShown);
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::FixedDecimals())
        .SetShownWhen(whileValueShown);
    editor.Add<LineRow>({});
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("Ausblenden")},
                         P::HideInRun());
    AddSendAnimationRow(editor);
    // The description tells the user that the formula is evaluated when it is sent, not when its
    // channels arrive, and that ans() yields the previous tick's value.
    AddDescriptionRows(
        editor, ListingTexts::tr(
                    "Sendet das Ergebnis der Formel unter „Wert“ im eingestellten Takt an den "
                    "Ausgangskanal, solange die Verbindung besteht, das erste Mal sofort beim "
                    "Verbinden. Die Formel wird erst beim Senden berechnet, nicht beim Eintreffen "
                    "der Kanäle, die sie liest; ans() liefert den Wert des vorigen Takts.\n"
                    "Beispiele: Ausgang #7, Wert time(), Takt 1: sendet jede Sekunde die Uhrzeit. "
                    "Wert ans()+1 zählt die Takte: 1, 2, 3, …"));
    editor.EndListing();
}

}  // namespace gaugix
