#pragma once

#include <functional>
#include <string>
#include <utility>

#include "instruments/picture/gxpicture.h"
#include "project/accessor.h"

namespace gaugix {

// The picture's own properties, each named once and used by both the file entry and the
// editor row. Name, input, position, size and the frame are the common ones
// (elementproperties.h).
struct PictureProperties {
    using P = GXPicture;
    static auto ShowDenom() { return Property(&P::ShowDenom, &P::SetShowDenom); }
    static auto ShowSource() { return Property(&P::ShowSource, &P::SetShowSource); }
    static auto ViewMode() { return Property(&P::ViewMode, &P::SetViewMode); }
    static auto PicCount() { return Property(&P::PicCount, &P::SetPicCount); }
    static auto Font() { return Property(&P::Font, &P::SetFont); }
    // "init": the value the picture starts with and returns to after "Werte löschen".
    static auto StartValue() {
        return Access<P, double>([](const P& picture) { return picture.StartValue; },
                                 [](P& picture, double value) {
                                     picture.SetStartValue(value);
                                     picture.UpdateEditFrame();
                                 });
    }
    // The file of the picture whose number is the index handed in (1..10). Bare names are
    // read from the directory `projectPath` gives at the time of writing.
    static Accessor<std::string> PictureFile(std::function<std::string()> projectPath) {
        return Access<P, std::string>(
            [](const P& picture, int number) { return picture.PictureFile(number); },
            [projectPath = std::move(projectPath)](P& picture, int number, std::string name) {
                picture.SetPictureFile(number, std::move(name),
                                       projectPath ? projectPath() : std::string());
            });
    }
};

}  // namespace gaugix
