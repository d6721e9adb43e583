// The property page of the string sender.
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/stringsend/gxstringsend.h"
#include "instruments/stringsend/stringsendproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

void GXStringSend::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = StringSendProperties;
    editor.BeginListing(kFileSection);
    // Head rows with an output channel row, and the show-name and show-source checkboxes bound to
    // the sender's flags.
    AddHeadRows(editor, title, SourceRow::Output, P::ShowName(), P::ShowSource());
    AddPlacementRows(editor);
    AddSendAnimationRow(editor);
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    // The instrument's background and the edit field's background are separate colours; the edit
    // field's colour goes into the edit's palette through SetEditBackColor.
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({ListingTexts::tr("Farbe Schriftfeld")}, P::EditBackColor());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    // The example matches Send: Test12 typed with output #5 goes out as #5STest12;.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Der Bediener tippt einen Text ein und sendet ihn mit Enter oder der Sendetaste "
            "als Textbefehl an den Ausgangskanal, genau wie getippt. „;“ und „#“ nimmt das "
            "Feld nicht an, da sie den Befehl beenden oder einen neuen beginnen würden.\n"
            "Beispiel: Ausgang #5, Eingabe Test12 und Enter sendet #5STest12;."));
    // Closes the listing opened under the file section's name above.
    editor.EndListing();
}

}  // namespace gaugix
