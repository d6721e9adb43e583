// The property page of the bitmap button.
#include "instruments/bmpbutton/bmpbuttonproperties.h"
#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/bmpshared/bmprows.h"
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
bool InMode(const Persistent& object) {
    // Any other kind of object gives a null pointer here, so its row is hidden rather than shown.
    const auto* button = dynamic_cast<const GXBmpButton*>(&object);
    return button != nullptr && button->ButtonMode() == mode;
}

}  // namespace

// Rows appear in the order they are added; the kind's own rows sit between the shared head and
// tail rows.
void GXBmpButton::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BmpButtonProperties;
    editor.BeginListing(kFileSection);
    AddBmpHeadRows(editor, title);
    // The four choices stand in ButtonModes order, standard 0 to free number 3, which the header
    // says the page numbers the modes by.
    editor.Add<ChoiceRow>(
        {ListingTexts::tr("Modus"), ListingTexts::tr("Standard (F1)"),
         ListingTexts::tr("Ein-Aus-Signal (F1+F0)"), ListingTexts::tr("Freitext Zeichen (S)"),
         ListingTexts::tr("Freitext Zahl (F)")},
        P::Mode());
    auto& text = editor.Add<TextRow>({ListingTexts::tr("Ausgabetext (S)")}, P::FreeText());
    text.SetShownWhen(&InMode<kFreeText>);
    // Only on the first build: a retranslation re-captions the rows already there, so the refusal
    // of non-command text is hooked to the field once.
    if (!editor.Retranslating()) RefuseNonCommandText(*text.Field());
    // Like the text row, this one is shown only while the mode is kFreeNumber.
    editor.Add<RealRow>({ListingTexts::tr("Ausgabewert (F)")}, P::FreeNumber())
        .SetShownWhen(&InMode<kFreeNumber>);
    editor.Add<SubTitleRow>({ListingTexts::tr("Bitmapdateien für Instrumentendarstellung")});
    // The three captions are numbered 1 to 3 by AddPictureFileRows, matching kUp, kDown and kOver.
    AddPictureFileRows(editor,
                       {ListingTexts::tr("Taster ungedrückt"), ListingTexts::tr("Taster gedrückt"),
                        ListingTexts::tr("Taster markiert")});
    // The example traces doubleNotify: press sends F1 and release F0 on the output channel.
    AddBmpTailRows(
        editor, ListingTexts::tr(
                    "Ein Taster aus Bildern: ungedrückt, gedrückt und markiert (Maus darüber). "
                    "Ohne eigene Bilddatei zeigt er eingebaute Bilder; ist ein eigenes Bild für "
                    "„ungedrückt“ gewählt, erscheinen nur eigene Bilder. Die Größe folgt dem Bild. "
                    "Er sendet an den Ausgangskanal wie der Taster; mit Tab erreichbar, mit "
                    "Leertaste oder Enter bedienbar.\nBeispiel: Ausgang #5, Ein-Aus-Signal: "
                    "Drücken sendet #5F1;, Loslassen #5F0;."));
    // Closes the listing opened for kFileSection above.
    editor.EndListing();
}

}  // namespace gaugix
