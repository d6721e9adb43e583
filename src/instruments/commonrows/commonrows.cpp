/*
 * Appends the rows that instrument listings share to a property editor. Each function adds its
 * rows in a fixed order, so a caller builds a listing by calling them in sequence around the
 * kind's own rows. Most rows are bound to the element-wide properties from elementproperties.h.
 * The caller passes accessors only for values whose names differ by kind: the show flags and the
 * font.
 */
#include "instruments/commonrows/commonrows.h"

#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The source row's type and label follow sourceRow: Input gives an InputCheckRow labelled
// "Eingang", Output an OutputCheckRow labelled "Ausgang". Both take the same SourceProperty and
// the caller's showSource accessor.
void AddHeadRows(PropertyEditor& editor, const QString& title, SourceRow sourceRow,
                 Accessor<bool> showName, Accessor<bool> showSource) {
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), std::move(showName));
    // The accessors are moved into the rows, so this call consumes showName, showSource and the
    // source property.
    auto source = SourceProperty();
    if (sourceRow == SourceRow::Input) {
        editor.Add<InputCheckRow>({ListingTexts::tr("Eingang"), ListingTexts::tr("Zeigen")},
                                  std::move(source), std::move(showSource));
    } else {
        editor.Add<OutputCheckRow>({ListingTexts::tr("Ausgang"), ListingTexts::tr("Zeigen")},
                                   std::move(source), std::move(showSource));
    }
}

void AddPlacementRows(PropertyEditor& editor) {
    editor.Add<LineRow>({});
    // Position and size are each a single row holding an X/Y pair, bound to separate X and Y
    // properties.
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Position"), ListingTexts::tr("X ="), ListingTexts::tr("Y =")},
        PositionXProperty(), PositionYProperty());
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Abmaße"), ListingTexts::tr("Breite"), ListingTexts::tr("Höhe")},
        SizeXProperty(), SizeYProperty());
    editor.Add<LineRow>({});
}

void AddLookRows(PropertyEditor& editor, Accessor<FontSpec> font) {
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, std::move(font));
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
}

// Only for sending instruments; the check is bound to the show-animation property.
void AddSendAnimationRow(PropertyEditor& editor) {
    editor.Add<CheckRow>({ListingTexts::tr("Sendeanimation"), ListingTexts::tr("Zeigen")},
                         ShowAnimProperty());
}

void AddDescriptionRows(PropertyEditor& editor, const QString& description) {
    editor.Add<LineRow>({});
    // 140 is the row's height in pixels.
    editor.Add<DescriptionRow>({description}, 140);
    editor.Add<LineRow>({});
}

}  // namespace gaugix
