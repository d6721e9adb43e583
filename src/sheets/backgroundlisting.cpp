/*
 * Describes the property-editor page for a sheet's background and registers it under one key.
 * BuildBackgroundListing registers a builder, which the editor runs later to add the rows, each
 * bound to a background property. OpenBackgroundListing then shows that listing for a given sheet.
 * The size pair asks the sheet's background, through BackgroundIs, whether each of its fields may
 * be edited.
 */
#include "sheets/backgroundlisting.h"

#include <QCoreApplication>

#include <functional>

#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "sheets/background/sheetbackground.h"
#include "sheets/backgroundproperties.h"
#include "sheets/sheet.h"

namespace gaugix {

namespace {

constexpr const char* kListingKey = "GXSHEET";

QString Tr(const char* text) {
    // This context must match the one in every QT_TRANSLATE_NOOP mark below, or the lookup finds
    // no translation.
    return QCoreApplication::translate("gaugix::Background", text);
}

// A rule on the background of the sheet being edited.
template <class Rule>
std::function<bool(const Persistent&)> BackgroundIs(Rule rule) {
    return [rule](const Persistent& object) {
        // An object that is not a Sheet makes the rule false, so the field stays disabled.
        const auto* sheet = dynamic_cast<const Sheet*>(&object);
        return sheet != nullptr && rule(sheet->Background());
    };
}

void BuildListing(PropertyEditor& editor, const ProjectFile& fileLoad) {
    using B = SheetBackground;
    editor.BeginListing(kListingKey);
    editor.Add<TitleRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Blatthintergrund"))});
    editor.Add<LineRow>({});
    editor.Add<ColorRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Ausführen"))},
                         RunColorProperty());
    editor.Add<ColorRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bearbeiten"))},
                         EditColorProperty());
    editor.Add<LineRow>({});
    editor.Add<ChoiceRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bildmodus")),
                           Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Strecken")),
                           Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Feste Breite")),
                           Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Feste Höhe")),
                           Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Originalgröße"))},
                          PictureModeProperty());
    // By mode each field shows the requested size, editable, or the derived one, disabled.
    // Every row write re-reads the page, so the pair follows a change of mode at once.
    auto& size = editor.Add<IntPairRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Abmaße")),
                                         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Breite")),
                                         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Höhe"))},
                                        ShownWidthProperty(), ShownHeightProperty());
    // Field 0 is the width and field 1 the height, following the order of the properties passed
    // above.
    size.SetEditableWhen(0, BackgroundIs([](const B& b) { return b.WidthEditable(); }));
    size.SetEditableWhen(1, BackgroundIs([](const B& b) { return b.HeightEditable(); }));
    editor.Add<PictureFileRow>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bilddatei"))},
                               PictureFileProperty(fileLoad));
    editor.Add<LineRow>({});
    editor.Add<DescriptionRow>(
        {Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Hintergrundfarben und Hintergrundbild.")) +
         QLatin1Char('\n') +
         Tr(QT_TRANSLATE_NOOP("gaugix::Background",
                              "Die Einstellungen beziehen sich nur auf das aktuelle Blatt. "
                              "Weitere Blätter werden getrennt eingestellt."))},
        80);
    editor.Add<LineRow>({});
    editor.EndListing();
}

}  // namespace

void BuildBackgroundListing(PropertyEditor& editor, const ProjectFile& fileLoad) {
    // The builder captures fileLoad by reference, so that ProjectFile must outlive this
    // registration on the editor.
    editor.Register(kListingKey,
                    [&fileLoad](PropertyEditor& building) { BuildListing(building, fileLoad); });
}

void OpenBackgroundListing(PropertyEditor& editor, Sheet& sheet) {
    // When the editor has no listing for the key, nothing is shown.
    if (PropertyListing* listing = editor.Listing(kListingKey)) editor.Show(*listing, sheet);
}

}  // namespace gaugix
