/*
 * Builds the picture's property page as rows listed in display order, each bound to an accessor
 * from PictureProperties or to one of the common ones. The size pair and the file rows carry rules
 * that the editor evaluates on the selected object: a rule can lock a size field or hide a file
 * row. The file rows share one project-path function, which asks the editor's dialogs at the time
 * a file is written.
 */
#include <string>

#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/picture/gxpicture.h"
#include "instruments/picture/pictureproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The property page of the picture. The file rows follow the number of pictures, and the size
// fields that the view mode derives from the picture are shown read-only; the editor reads the
// page again after each write, so both follow a change at once.

namespace {

// Turns a rule about a GXPicture into the editor's rule about any Persistent object.
template <class Rule>
std::function<bool(const Persistent&)> ForPicture(Rule rule) {
    return [rule](const Persistent& object) {
        // dynamic_cast gives null for an object that is not a picture, and the rule is then false,
        // so the row is locked or hidden for it.
        const auto* picture = dynamic_cast<const GXPicture*>(&object);
        return picture != nullptr && rule(*picture);
    };
}

}  // namespace

void GXPicture::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = PictureProperties;
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Input, P::ShowDenom(), P::ShowSource());
    // The choices follow the order of ViewModes: Einpassen is kFit 0, and so on up to
    // Originalgröße, which is kOriginal 4.
    editor.Add<ChoiceRow>({ListingTexts::tr("Bildmodus"), ListingTexts::tr("Einpassen"),
                           ListingTexts::tr("Strecken"), ListingTexts::tr("Feste Breite"),
                           ListingTexts::tr("Feste Höhe"), ListingTexts::tr("Originalgröße")},
                          P::ViewMode());
    editor.Add<LineRow>({});
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Position"), ListingTexts::tr("X ="), ListingTexts::tr("Y =")},
        PositionXProperty(), PositionYProperty());
    auto& size = editor.Add<IntPairRow>(
        {ListingTexts::tr("Abmaße"), ListingTexts::tr("Breite"), ListingTexts::tr("Höhe")},
        SizeXProperty(), SizeYProperty());
    // Field 0 is the width and field 1 the height. In fixed-height mode only the width can be
    // typed, in fixed-width mode only the height, and in original mode neither.
    size.SetEditableWhen(0, ForPicture([](const GXPicture& p) { return p.WidthEditable(); }));
    size.SetEditableWhen(1, ForPicture([](const GXPicture& p) { return p.HeightEditable(); }));
    editor.Add<LineRow>({});
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Bilder")}, P::PicCount());
    // The page's file choosers start in the project directory and store files there bare;
    // names are read back from the same directory.
    auto projectPath = [&editor] {
        const auto& path = editor.Dialogs().projectPath;
        return path ? path() : std::string();
    };
    // All ten rows are always built; the shown-when rule hides those past PicCount, so with 3
    // pictures rows 4 to 10 are hidden.
    for (int number = 1; number <= kMaxPictures; ++number) {
        auto& file = editor.Add<PictureFileRow>({ListingTexts::tr("Bilddatei (=%1)").arg(number)},
                                                P::PictureFile(projectPath));
        // The index is the picture number, 1 to kMaxPictures, that the accessor receives.
        file.SetIndex(number);
        file.SetShownWhen(
            ForPicture([number](const GXPicture& p) { return number <= p.PicCount(); }));
    }
    editor.Add<RealRow>({ListingTexts::tr("Anfangswert")}, P::StartValue());
    editor.Add<LineRow>({});
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt eines von bis zu zehn Bildern (PNG, BMP, JPG), gewählt durch den Wert "
            "der Eingangsformel: 1 zeigt Bild 1, Zwischenwerte das nächsthöhere Bild, Werte "
            "über der Anzahl das letzte. Der Wert 0 blendet die Anzeige im Ausführmodus aus. "
            "Ohne Eingang zeigt sie das Bild des Anfangswerts.\nBeispiel: 3 Bilder, Eingang "
            "#5: #5F2; zeigt Bild 2, #5F2,2; Bild 3, #5F0; nichts. Bei „Feste Breite“ folgt "
            "die Höhe dem Seitenverhältnis des Bildes."));
    editor.EndListing();
}

}  // namespace gaugix
