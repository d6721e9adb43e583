#include "commonrows.h"

#include "activetitlerow.h"
#include "checkrow.h"
#include "colorrow.h"
#include "elementproperties.h"
#include "fontrow.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "textcheckrow.h"
#include "titlerows.h"

namespace gaugix {

using Tr = ListingTexts;

void AddHeadRows(PropertyEditor& editor, const QString& title, SourceRow sourceRow,
                 Accessor<bool> showName, Accessor<bool> showSource) {
    editor.Add<ActiveTitleRow>({title, Tr::tr("aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Name"), Tr::tr("zeigen")}, DenomProperty(),
                             std::move(showName));
    auto source = SourceProperty();
    if (sourceRow == SourceRow::Input) {
        editor.Add<InputCheckRow>({Tr::tr("Eingang"), Tr::tr("Zeigen")}, std::move(source),
                                  std::move(showSource));
    } else {
        editor.Add<OutputCheckRow>({Tr::tr("Ausgang"), Tr::tr("Zeigen")}, std::move(source),
                                   std::move(showSource));
    }
}

void AddPlacementRows(PropertyEditor& editor) {
    editor.Add<LineRow>({});
    editor.Add<IntPairRow>({Tr::tr("Position"), Tr::tr("X ="), Tr::tr("Y =")}, PositionXProperty(),
                           PositionYProperty());
    editor.Add<IntPairRow>({Tr::tr("Abmaße"), Tr::tr("Breite"), Tr::tr("Höhe")}, SizeXProperty(),
                           SizeYProperty());
    editor.Add<LineRow>({});
}

void AddLookRows(PropertyEditor& editor, Accessor<FontSpec> font) {
    editor.Add<FontRow>({Tr::tr("Schriftart")}, std::move(font));
    editor.Add<ColorRow>({Tr::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({Tr::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({Tr::tr("Rahmenbreite")}, FrameWidthProperty());
}

void AddSendAnimationRow(PropertyEditor& editor) {
    editor.Add<CheckRow>({Tr::tr("Sendeanimation"), Tr::tr("zeigen")}, ShowAnimProperty());
}

void AddDescriptionRows(PropertyEditor& editor, const QString& description) {
    editor.Add<LineRow>({});
    editor.Add<DescriptionRow>({description}, 140);
    editor.Add<LineRow>({});
}

}  // namespace gaugix
