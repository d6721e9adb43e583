// The property page of the bitmap switch.
#include "instruments/bmpshared/bmprows.h"
#include "instruments/bmpswitch/bmpswitchproperties.h"
#include "instruments/bmpswitch/gxbmpswitch.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/commandtext.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// The text row belongs to the mode that sends the text, the number row to the one that sends
// the number; the editor reads the page again after each write, so they follow the mode.
template <int mode>
bool SwitchInMode(const Persistent& object) {
    // The cast yields null for any object that is not a bitmap switch, and the row then stays
    // hidden.
    const auto* bmpSwitch = dynamic_cast<const GXBmpSwitch*>(&object);
    return bmpSwitch != nullptr && bmpSwitch->SwitchMode() == mode;
}

}  // namespace

// Rows land on the page in the order they are added between BeginListing and EndListing, under the
// same section name that AddFileSet uses for the file.
void GXBmpSwitch::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BmpSwitchProperties;
    editor.BeginListing(kFileSection);
    AddBmpHeadRows(editor, title);
    // The captions after "Modus" are the choices in order, so choice 0 is kStandard, 1 kFreeText
    // and 2 kFreeNumber; reordering them would no longer match the mode numbers written through
    // P::Mode().
    editor.Add<ChoiceRow>(
        {ListingTexts::tr("Modus"), ListingTexts::tr("Standard (F)"),
         ListingTexts::tr("Freitext Zeichen (S)"), ListingTexts::tr("Freitext Zahl (F)")},
        P::Mode());
    // Shown only while the mode is kFreeText.
    auto& text = editor.Add<TextRow>({ListingTexts::tr("Ausgabetext (S)")}, P::FreeText());
    text.SetShownWhen(&SwitchInMode<kFreeText>);
    // The limit is kMaxFreeText, one byte under kMaxCommandText, because Toggle appends the digit;
    // it is set only when the page is first built, not when it is re-captioned after a language
    // switch.
    if (!editor.Retranslating()) RefuseNonCommandText(*text.Field(), kMaxFreeText);
    // Shown only while the mode is kFreeNumber.
    editor.Add<RealRow>({ListingTexts::tr("Ausgabewert (F)")}, P::FreeNumber())
        .SetShownWhen(&SwitchInMode<kFreeNumber>);
    editor.Add<SubTitleRow>({ListingTexts::tr("Bitmapdateien für Instrumentendarstellung")});
    // One caption per picture, in picture numbers 1 to 4 (kOff, kOn, kOffMarked, kOnMarked), the
    // same order as the file keys "fileImage1" to "fileImage4".
    AddPictureFileRows(
        editor, {ListingTexts::tr("Schaltstellung 0"), ListingTexts::tr("Schaltstellung 1"),
                 ListingTexts::tr("Stellung 0 markiert"), ListingTexts::tr("Stellung 1 markiert")});
    AddBmpTailRows(
        editor,
        ListingTexts::tr(
            "Ein Schalter aus Bildern für Stellung 0 und 1, jeweils mit einem markierten "
            "Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt "
            "er eingebaute Bilder; die Größe folgt dem Bild für Stellung 0. Ein Klick, die "
            "Leertaste oder Enter schaltet um und sendet die neue Stellung als letzte "
            "Ziffer.\nBeispiel: Ausgang #5, Freitext Zahl 12: Einschalten sendet #5F121;, "
            "Ausschalten #5F120;."));
    editor.EndListing();
}

}  // namespace gaugix
