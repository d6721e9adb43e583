/*
 * Builds the property editor page for a sheet's background and opens it on a given sheet. Each row
 * gets an Accessor from OnBackground, which reads and writes through Sheet::Background(). The two
 * size fields are enabled through BackgroundIs rules. BuildBackgroundListing registers the page
 * under kListingKey between BeginListing and EndListing. OpenBackgroundListing finds the page by
 * that same key, so it does nothing until the build has run.
 */
#include "backgroundlisting.h"

#include <QCoreApplication>

#include <functional>

#include "accessor.h"
#include "eeeauswahlfeld.h"
#include "eeedateiauswahl.h"
#include "eeefarbe.h"
#include "eeeintpaar.h"
#include "eeetitel.h"
#include "fileloader.h"
#include "propertyeditor.h"
#include "sheet.h"
#include "sheetbckgnd.h"

namespace gaugix {

namespace {

// The build and the open both look the page up by this key, so the two must agree.
constexpr const char* kListingKey = "GXSHEET";

// This context must match the one given to QT_TRANSLATE_NOOP below, or the marked texts are not
// translated.
QString Tr(const char* text) {
    return QCoreApplication::translate("gaugix::Background", text);
}

// Adapts a getter and a setter on SheetBckgnd into an Accessor on Sheet. Both are copied into the
// lambdas, and the written value is moved on to the setter.
template <class V, class Read, class Write>
Accessor<V> OnBackground(Read read, Write write) {
    return Access<Sheet, V>(
        [read](const Sheet& sheet) { return read(sheet.Background()); },
        [write](Sheet& sheet, V value) { write(sheet.Background(), std::move(value)); });
}

// A rule on the background of the sheet being edited.
template <class Rule>
std::function<bool(const Persistent&)> BackgroundIs(Rule rule) {
    // An object that is not a Sheet fails the cast, and the rule then yields false.
    return [rule](const Persistent& object) {
        const auto* sheet = dynamic_cast<const Sheet*>(&object);
        return sheet != nullptr && rule(sheet->Background());
    };
}

}  // namespace

void BuildBackgroundListing(PropertyEditor& editor, const FileLoad& fileLoad) {
    using B = SheetBckgnd;
    editor.BeginListing(kListingKey);
    editor.Add<EEETitel>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Blatthintergrund"))});
    editor.Add<EEELinie>({});
    editor.Add<EEEFarbe>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Ausführen"))},
                         OnBackground<Color>([](const B& b) { return b.RunColor(); },
                                             [](B& b, Color c) { b.SetRunColor(c); }));
    editor.Add<EEEFarbe>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bearbeiten"))},
                         OnBackground<Color>([](const B& b) { return b.EditColor(); },
                                             [](B& b, Color c) { b.SetEditColor(c); }));
    editor.Add<EEELinie>({});
    // The combo writes the chosen item's index, and the items are the captions after the first. So
    // "Strecken" stores mode 0 and "Originalgröße" stores mode 3.
    editor.Add<EEEAuswahlbox>(
        {Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bildmodus")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Strecken")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Feste Breite")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Feste Höhe")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Originalgröße"))},
        OnBackground<std::int32_t>([](const B& b) { return b.PictureMode(); },
                                   [](B& b, std::int32_t mode) { b.SetPictureMode(mode); }));
    // By mode each field shows the requested size, editable, or the derived one, disabled.
    // Every row write re-reads the page, so the pair follows a change of mode at once.
    auto& size = editor.Add<EEEIntPaar>(
        {Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Abmaße")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Breite")),
         Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Höhe"))},
        OnBackground<std::int32_t>([](const B& b) { return b.ShownWidth(); },
                                   [](B& b, std::int32_t w) {
                                       // A width entered while the mode derives the width is
                                       // dropped. The field then shows ShownWidth again on the
                                       // next read.
                                       if (b.WidthEditable()) b.SetRequestedWidth(w);
                                   }),
        OnBackground<std::int32_t>([](const B& b) { return b.ShownHeight(); },
                                   [](B& b, std::int32_t h) {
                                       if (b.HeightEditable()) b.SetRequestedHeight(h);
                                   }));
    // Field 0 is the width and field 1 the height. Each is enabled only while its rule holds for
    // the sheet being edited.
    size.SetEditableWhen(0, BackgroundIs([](const B& b) { return b.WidthEditable(); }));
    size.SetEditableWhen(1, BackgroundIs([](const B& b) { return b.HeightEditable(); }));
    // Only the address of fileLoad is kept, so the FileLoad must outlive the page. The project
    // path is read at the moment of each write, not at build time.
    const FileLoad* files = &fileLoad;
    editor.Add<EEEBildDatei>({Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Bilddatei"))},
                             OnBackground<std::string>([](const B& b) { return b.PictureFile(); },
                                                       [files](B& b, std::string name) {
                                                           b.SetPictureFile(std::move(name),
                                                                            files->ProjectPath());
                                                       }));
    editor.Add<EEELinie>({});
    editor.Add<EEEBeschreibung>(
        {Tr(QT_TRANSLATE_NOOP("gaugix::Background", "Hintergrundfarben und Hintergrundbild.")) +
         QLatin1Char('\n') +
         Tr(QT_TRANSLATE_NOOP("gaugix::Background",
                              "Die Einstellungen beziehen sich nur auf das aktuelle Blatt. "
                              "Weitere Blätter werden getrennt eingestellt."))},
        80);
    editor.Add<EEELinie>({});
    editor.EndListing();
}

void OpenBackgroundListing(PropertyEditor& editor, Sheet& sheet) {
    // If no page was built under the key, the call does nothing.
    if (EEListing* listing = editor.Listing(kListingKey)) editor.Show(*listing, sheet);
}

}  // namespace gaugix
