/*
 * Registers the general settings block with a project file. Its provider always returns the one
 * settings instance, so every "GXGENERAL" block read fills that instance. Each key except
 * "version" reads and writes one field through Field.
 */
#include "project/settings.h"

#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/fontentry.h"
#include "project/projectfile.h"
#include "project/stringentry.h"

namespace gaugix {

FLSet& ProjectGeneralSettings::RegisterSet(ProjectFile& load, ProjectGeneralSettings& settings) {
    using S = ProjectGeneralSettings;
    // The provider captures `settings` by reference, which is why the instance must outlive
    // `load`.
    FLSet& set = load.AddSet(kSetName, [&settings] { return &settings; });
    // The version is written for the reader's information only; reading it changes nothing.
    set.Add<StringEntry>("version",
                         Access<S, std::string>([](const S&) { return std::string(kVersion); },
                                                [](S&, const std::string&) {}));
    // Keys are written in the order they are added here.
    set.Add<BoolEntry>("showCompileState", Field(&S::showCompileState));
    set.Add<BoolEntry>("consoleActive", Field(&S::consoleActive));
    set.Add<BoolEntry>("consoleRecActive", Field(&S::consoleRecActive));
    set.Add<StringEntry>("consoleRecFile", Field(&S::consoleRecFile));
    set.Add<FontEntry>("consoleFont", Field(&S::consoleFont));
    set.Add<ColorEntry>("consoleBackColor", Field(&S::consoleBackColor));
    return set;
}

}  // namespace gaugix
