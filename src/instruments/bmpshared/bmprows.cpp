/*
 * Builds the property rows the three bitmap instruments share: a head with name, output, position
 * and a size that cannot be edited, one file row per picture, and a tail with animation, font,
 * frame and description. Each row is bound to a property accessor, through which the editor reads
 * and writes the instrument.
 */
#include "instruments/bmpshared/bmprows.h"

#include "instruments/bmpshared/bmpproperties.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// An editable-when test that refuses every object.
bool Never(const Persistent&) {
    return false;
}

}  // namespace

void AddBmpHeadRows(PropertyEditor& editor, const QString& title) {
    // SourceRow::Output gives the head an output-channel row rather than an input one.
    AddHeadRows(editor, title, SourceRow::Output, BmpProperties::ShowDenom(),
                BmpProperties::ShowSource());
    editor.Add<LineRow>({});
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Position"), ListingTexts::tr("X ="), ListingTexts::tr("Y =")},
        PositionXProperty(), PositionYProperty());
    auto& size = editor.Add<IntPairRow>(
        {ListingTexts::tr("Abmaße"), ListingTexts::tr("Breite"), ListingTexts::tr("Höhe")},
        SizeXProperty(), SizeYProperty());
    // Both fields, 0 for width and 1 for height, are read-only.
    size.SetEditableWhen(0, &Never);
    size.SetEditableWhen(1, &Never);
    editor.Add<LineRow>({});
}

void AddPictureFileRows(PropertyEditor& editor, const QStringList& captions) {
    // Asks the editor's dialogs for the project path each time it runs, giving an empty path when
    // none is set; the editor is captured by reference.
    auto projectPath = [&editor] {
        const auto& path = editor.Dialogs().projectPath;
        return path ? path() : std::string();
    };
    int number = 1;
    for (const QString& caption : captions) {
        // Row indexes start at 1, the same picture numbering AddPictureFileEntries uses.
        editor.Add<PictureFileRow>({caption}, BmpProperties::PictureFile(projectPath))
            .SetIndex(number++);
    }
}

void AddBmpTailRows(PropertyEditor& editor, const QString& description) {
    editor.Add<LineRow>({});
    AddSendAnimationRow(editor);
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, BmpProperties::Font());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
    // The description goes last, after the frame rows.
    AddDescriptionRows(editor, description);
}

}  // namespace gaugix
