// The property page of the bitmap slider.
#include "instruments/bmpshared/bmprows.h"
#include "instruments/bmpslider/bmpsliderproperties.h"
#include "instruments/bmpslider/gxbmpslider.h"
#include "instruments/commonrows/commonrows.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {}  // namespace

// BeginListing and EndListing bracket the rows; head and tail rows come from the shared bitmap
// helpers.
void GXBmpSlider::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BmpSliderProperties;
    editor.BeginListing(kFileSection);
    AddBmpHeadRows(editor, title);
    // Index 0 is horizontal and 1 vertical, matching Orientation's index over Vertical.
    editor.Add<ChoiceRow>({ListingTexts::tr("Ausrichtung"), ListingTexts::tr("Horizontal"),
                           ListingTexts::tr("Vertikal")},
                          P::Orientation());
    // The titles follow picture numbers 1 to 4: bar, handle, bar marked, handle marked.
    AddPictureFileRows(
        editor, {ListingTexts::tr("Hintergrund"), ListingTexts::tr("Schieber"),
                 ListingTexts::tr("Hintergrund markiert"), ListingTexts::tr("Schieber markiert")});
    // The upper end is the value-1 end (offset 2), the lower one the value-0 end (offset 1).
    editor.Add<IntPairRow>({ListingTexts::tr("Versatz Anschlag"), ListingTexts::tr("Oberer"),
                            ListingTexts::tr("Unterer")},
                           P::EndOffset2(), P::EndOffset1());
    // The axial offset moves the handle across the track, and steps are how many snap positions it
    // has.
    editor.Add<IntRow>({ListingTexts::tr("Achsenversatz")}, P::AxialOffset());
    editor.Add<IntRow>({ListingTexts::tr("Schritte Schieber")}, P::Steps());
    // Min and max are edited as one pair. Each setter ignores non-finite input.
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Skalenbereich"), ListingTexts::tr("Min"), ListingTexts::tr("Max")},
        P::MinScale(), P::MaxScale());
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::Decimals());
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::FixedDecimals());
    // For the help text's example: releasing at 37 % with 20 steps cuts 7.4 to step 7, which is
    // 0.35 of the track; on a 0 to 100 scale that gives 35, sent after "F".
    AddBmpTailRows(
        editor, ListingTexts::tr(
                    "Ein Schieberegler aus Bildern: Hintergrund und Schieber, jeweils mit einem "
                    "markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene "
                    "Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Hintergrund. Der "
                    "Schieber rastet in Schritten ein (abgeschnitten, nicht gerundet) und sendet "
                    "beim Loslassen; mit Tab erreichbar, Pfeiltasten bewegen ihn um einen Schritt. "
                    "Die Anschläge verschieben die Enden der Bahn, der Achsenversatz den Schieber "
                    "quer dazu.\nBeispiel: Ausgang #5, 20 Schritte, Skala 0 bis 100: bei 37 % "
                    "losgelassen sendet #5F35;."));
    editor.EndListing();
}

}  // namespace gaugix
