#pragma once

#include <functional>
#include <string>
#include <utility>

#include "accessor.h"
#include "gxlut.h"

namespace gaugix {

// The lookup table's own properties, each named once and used by both its file entry and its
// editor row. Name, position and size are the common ones (elementproperties.h).
struct LutProperties {
    using L = GXLUT;
    static auto ShowName() { return Property(&L::ShowName, &L::SetShowName); }
    static auto Interpolate() { return Property(&L::Interpolate, &L::SetInterpolate); }
    static auto HideInRun() { return Property(&L::HidesInRun, &L::SetHideInRun); }
    // The table file. Writing it also tells the table where bare names live: the directory
    // `projectPath` gives at the time the table is loaded.
    static Accessor<std::string> FileName(std::function<std::string()> projectPath) {
        return Access<L, std::string>(
            [](const L& table) { return table.FileName(); },
            [projectPath = std::move(projectPath)](L& table, std::string name) {
                table.SetProjectPathSource(projectPath);
                table.SetFileName(name);
            });
    }
};

}  // namespace gaugix
