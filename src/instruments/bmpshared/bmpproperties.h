#pragma once

#include <functional>
#include <string>
#include <utility>

#include "instruments/bmpshared/gxbmpelement.h"
#include "project/accessor.h"

namespace gaugix {

// The properties the three bitmap instruments share, each named once and used by both the
// file entry and the editor row. Name, output, position and the frame are the common ones
// (elementproperties.h).
struct BmpProperties {
    using B = GXBmpElement;
    static auto ShowDenom() { return Property(&B::ShowDenom, &B::SetShowDenom); }
    static auto ShowSource() { return Property(&B::ShowSource, &B::SetShowSource); }
    static auto Font() { return Property(&B::Font, &B::SetFont); }
    // The file of the picture whose number is the index handed in. Relative names are read
    // from the directory `projectPath` gives at the time of writing.
    static Accessor<std::string> PictureFile(std::function<std::string()> projectPath) {
        return Access<B, std::string>(
            [](const B& instrument, int number) { return instrument.PictureFile(number); },
            [projectPath = std::move(projectPath)](B& instrument, int number, std::string name) {
                instrument.SetPictureFile(number, std::move(name),
                                          projectPath ? projectPath() : std::string());
            });
    }
};

}  // namespace gaugix
