// The file section and the property page of the in/out channel.
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/inout/gxinout.h"
#include "instruments/inout/inoutproperties.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/stringentry.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The inSource key is bound to the instrument's own Source, and outSource to the output element's
// Source through InOutProperties.
FLSet& GXInOut::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = InOutProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<StringEntry>("inSource", SourceProperty());
    set.Add<StringEntry>("outSource", P::OutSource());
    set.Add<BoolEntry>("showDenom", P::ShowName());
    AddPositionEntry(set);
    AddSizeEntry(set);
    // HideInRun is a file entry here, unlike in the common entry helpers called above.
    set.Add<BoolEntry>("hideInRun", P::HideInRun());
    AddShowAnimEntry(set);
    return set;
}

// The rows between BeginListing and EndListing make up the page listed under kFileSection.
void GXInOut::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = InOutProperties;
    editor.BeginListing(kFileSection);
    // The title row carries the Aktiv checkbox, which edits the Disabled property.
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    // A single row edits both the name and the flag that shows it in the caption.
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    // The input row edits the instrument's own source, and the output row below it edits the
    // output element's source.
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, SourceProperty());
    editor.Add<OutputRow>({ListingTexts::tr("Ausgang")}, P::OutSource());
    AddPlacementRows(editor);
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("Ausblenden")},
                         P::HideInRun());
    AddSendAnimationRow(editor);
    // The description repeats the forwarding rules and the example of the class comment for the
    // page's reader.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Leitet jeden Wert, den die Eingangsformel liefert, sofort an den Ausgangskanal "
            "weiter, etwa von einer Schnittstelle zu einer anderen. Ist der Eingang ein "
            "einzelner Kanal, werden auch Texte weitergeleitet. Ohne Ausgang wird der "
            "Eingang nur berechnet.\nBeispiel: Eingang #5*10, Ausgang #6: auf #5F2; folgt "
            "#6F20;. Eingang #5, Ausgang #6: auf #5SHallo; folgt #6SHallo;."));
    editor.EndListing();
}

}  // namespace gaugix
