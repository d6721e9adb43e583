// The property page of the button.
#include "instruments/button/buttonproperties.h"
#include "instruments/button/gxbutton.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/commandtext.h"
#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// The text row belongs to the mode that sends the text, the number row to the one that sends
// the number; the editor reads the page again after each write, so they follow the mode.
template <int mode>
bool ButtonInMode(const Persistent& object) {
    // The cast yields null for any object that is not a button, and the row then stays hidden.
    const auto* button = dynamic_cast<const GXButton*>(&object);
    return button != nullptr && button->ButtonMode() == mode;
}

}  // namespace

// Rows land on the page in the order they are added between BeginListing and EndListing, under the
// section name AddFileSet uses.
void GXButton::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = ButtonProperties;
    editor.BeginListing(kFileSection);
    // The head rows carry an output source row plus the show-name and show-source toggles.
    AddHeadRows(editor, title, SourceRow::Output, P::ShowDenom(), P::ShowSource());
    AddPlacementRows(editor);
    // The four captions after "Modus" are choices 0 to 3 in ButtonModes order (kStandard, kOnOff,
    // kFreeText, kFreeNumber); reordering them would no longer match the mode numbers.
    editor.Add<ChoiceRow>(
        {ListingTexts::tr("Modus"), ListingTexts::tr("Standard (F1)"),
         ListingTexts::tr("Ein-Aus-Signal (F1+F0)"), ListingTexts::tr("Freitext Zeichen (S)"),
         ListingTexts::tr("Freitext Zahl (F)")},
        P::Mode());
    auto& text = editor.Add<TextRow>({ListingTexts::tr("Ausgabetext (S)")}, P::FreeText());
    // Shown only while the mode is kFreeText.
    text.SetShownWhen(&ButtonInMode<kFreeText>);
    // No length is passed here, unlike the bitmap switch, because Click sends the text with
    // nothing appended. It is set only on the first build, not on re-captioning.
    if (!editor.Retranslating()) RefuseNonCommandText(*text.Field());
    // Shown only while the mode is kFreeNumber.
    editor.Add<RealRow>({ListingTexts::tr("Ausgabewert (F)")}, P::FreeNumber())
        .SetShownWhen(&ButtonInMode<kFreeNumber>);
    // An empty line row separates the sending rows from the look rows.
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Ein Taster, der an den Ausgangskanal sendet: im Standard-Modus bei jedem Klick "
            "eine 1, als Ein-Aus-Signal beim Drücken eine 1 und beim Loslassen eine 0, sonst "
            "einen festen Text oder eine feste Zahl. Mit Tab erreichbar, mit Leertaste oder "
            "Enter bedienbar. Der Text darf weder „;“ noch „#“ enthalten.\nBeispiel: Ausgang "
            "#7, Ein-Aus-Signal: Drücken sendet #7F1;, Loslassen #7F0;."));
    editor.EndListing();
}

}  // namespace gaugix
