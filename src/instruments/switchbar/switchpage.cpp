// The property page of the switch bar.
#include "instruments/commonrows/commonrows.h"
#include "instruments/switchbar/gxswitch.h"
#include "instruments/switchbar/switchproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// The caption row of switch `index` belongs to bars that have that switch; the editor reads the
// page again after each write, so the rows follow the number of switches.
std::function<bool(const Persistent&)> HasSwitch(int index) {
    // Bars of another type, and switches at or beyond the count, hide the row: a bar with 3
    // switches shows caption rows 0 to 2.
    return [index](const Persistent& object) {
        const auto* bar = dynamic_cast<const GXSwitch*>(&object);
        return bar != nullptr && index < bar->SwitchCount();
    };
}

}  // namespace

void GXSwitch::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = SwitchProperties;
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Output, P::ShowDenom(), P::ShowSource());
    // The choices are in the order of the values: 0 horizontal, 1 vertical; below, 0 xor, 1
    // switchbar, 2 dipSwitch, as in SwitchModes.
    editor.Add<ChoiceRow>({ListingTexts::tr("Ausrichtung"), ListingTexts::tr("Horizontal"),
                           ListingTexts::tr("Vertikal")},
                          P::Orientation());
    editor.Add<ChoiceRow>({ListingTexts::tr("Modus"), ListingTexts::tr("XOR - Radioleiste"),
                           ListingTexts::tr("Schalterleiste"), ListingTexts::tr("DIP-Schalter")},
                          P::Mode());
    AddPlacementRows(editor);
    editor.Add<IntRow>({ListingTexts::tr("Schaltflächen")}, P::SwitchCount());
    // All ten caption rows are built once, each bound by SetIndex to the switch whose caption the
    // Caption accessor reads and writes, so a new switch count needs no new page.
    for (int i = 0; i < kMaxSwitches; ++i) {
        auto& row =
            editor.Add<TextRow>({ListingTexts::tr("Beschriftung (=%1)").arg(i)}, P::Caption());
        row.SetIndex(i);
        row.SetShownWhen(HasSwitch(i));
    }
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    AddLookRows(editor, P::Font());
    // In the example, switches 0 and 2 are the bits of value 1 + 4 = 5.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Eine Leiste aus 1 bis 10 Schaltern. Als XOR-Radioleiste ist genau einer "
            "gedrückt, und ein Klick sendet seine Nummer; als Schalterleiste schaltet ein "
            "Klick um und sendet Nummer und 1 oder 0; als DIP-Schalter sendet er die "
            "gedrückten Schalter als Bits einer Zahl. Mit Tab erreichbar, mit Leertaste oder "
            "Enter umzuschalten.\nBeispiel: Ausgang #5, DIP-Schalter, Schalter 0 und 2 "
            "gedrückt: #5F5;."));
    editor.EndListing();
}

}  // namespace gaugix
