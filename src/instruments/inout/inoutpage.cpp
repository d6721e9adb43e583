// The file section and the property page of the in/out channel.
#include "activetitlerow.h"
#include "checkrow.h"
#include "commonrows.h"
#include "elemententries.h"
#include "elementproperties.h"
#include "flebool.h"
#include "flestring.h"
#include "flset.h"
#include "gxinout.h"
#include "inoutproperties.h"
#include "propertyeditor.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {

FLSet& GXInOut::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = InOutProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEString>("inSource", SourceProperty());
    set.Add<FLEString>("outSource", P::OutSource());
    set.Add<FLEBool>("showDenom", P::ShowName());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEBool>("hideInRun", P::HideInRun());
    AddShowAnimEntry(set);
    return set;
}

void GXInOut::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = InOutProperties;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("zeigen")},
                             DenomProperty(), P::ShowName());
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, SourceProperty());
    editor.Add<OutputRow>({ListingTexts::tr("Ausgang")}, P::OutSource());
    AddPlacementRows(editor);
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("ausblenden")},
                         P::HideInRun());
    AddSendAnimationRow(editor);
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
