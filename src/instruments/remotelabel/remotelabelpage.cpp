/*
 * Builds the remote label's property page: title with the active switch, name, input, placement,
 * look and description. Each row is bound to an accessor, and the font is the label's only
 * property of its own. The input row is a plain channel row.
 */
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "instruments/remotelabel/remotelabelproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The property page of the remote label: it shows neither name nor source, so both rows come
// without "Zeigen".

void GXRemoteLabel::BuildPage(PropertyEditor& editor, const QString& title) {
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextRow>({ListingTexts::tr("Name")}, DenomProperty());
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, SourceProperty());
    AddPlacementRows(editor);
    AddLookRows(editor, RemoteLabelProperties::Font());
    // The description's example follows UpdateDisplay: text on the channel is shown, while numbers
    // leave the label unchanged.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt den Text an, der auf einem Kanal empfangen wird, zentriert und bei Bedarf "
            "umgebrochen; Zahlen auf dem Kanal ändern die Anzeige nicht. Der Eingang ist genau "
            "ein Kanal.\nBeispiel: Eingang #5, empfangen #5STest; zeigt Test. „Werte löschen“ "
            "zeigt wieder „leer“."));
    editor.EndListing();
}

}  // namespace gaugix
