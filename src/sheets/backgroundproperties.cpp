/*
 * Builds the accessors for a sheet's background properties. OnBackground wraps a SheetBackground
 * getter and setter as a sheet accessor, so the file set and the page share the same properties.
 * The picture-file setter passes the project path along with the name. The shown-size setters
 * write the requested size, but only for a dimension the picture mode makes editable.
 */
#include "sheets/backgroundproperties.h"

#include <utility>

#include "project/projectfile.h"
#include "sheets/background/sheetbackground.h"
#include "sheets/sheet.h"

namespace gaugix {

namespace {

using B = SheetBackground;

// An accessor of the background of a sheet, from a getter and a setter of SheetBackground (or
// callables taking it).
template <class V, class Read, class Write>
Accessor<V> OnBackground(Read read, Write write) {
    return Access<Sheet, V>(
        [read](const Sheet& sheet) {
            // The getter's result is cast to V, so a getter returning another but convertible type
            // still fits the accessor.
            return static_cast<V>(std::invoke(read, sheet.Background()));
        },
        [write](Sheet& sheet, V value) {
            std::invoke(write, sheet.Background(), std::move(value));
        });
}

}  // namespace

Accessor<Color> RunColorProperty() {
    return OnBackground<Color>(&B::RunColor, &B::SetRunColor);
}

Accessor<Color> EditColorProperty() {
    return OnBackground<Color>(&B::EditColor, &B::SetEditColor);
}

Accessor<std::int32_t> PictureModeProperty() {
    return OnBackground<std::int32_t>(&B::PictureMode, &B::SetPictureMode);
}

Accessor<std::string> PictureFileProperty(const ProjectFile& fileLoad) {
    // fileLoad is captured by reference, so the returned accessor may only be used while that
    // project file lives.
    return OnBackground<std::string>(&B::PictureFile, [&fileLoad](B& b, std::string name) {
        b.SetPictureFile(std::move(name), fileLoad.ProjectPath());
    });
}

Accessor<std::int32_t> RequestedWidthProperty() {
    return OnBackground<std::int32_t>(&B::RequestedWidth, &B::SetRequestedWidth);
}

Accessor<std::int32_t> RequestedHeightProperty() {
    return OnBackground<std::int32_t>(&B::RequestedHeight, &B::SetRequestedHeight);
}

Accessor<std::int32_t> ShownWidthProperty() {
    // Where the width is derived from the mode, a write is dropped, so a page writing the shown
    // width back leaves the stored requested width unchanged.
    return OnBackground<std::int32_t>(&B::ShownWidth, [](B& b, std::int32_t width) {
        if (b.WidthEditable()) b.SetRequestedWidth(width);
    });
}

Accessor<std::int32_t> ShownHeightProperty() {
    return OnBackground<std::int32_t>(&B::ShownHeight, [](B& b, std::int32_t height) {
        if (b.HeightEditable()) b.SetRequestedHeight(height);
    });
}

}  // namespace gaugix
