#pragma once

#include <string>
#include <string_view>

#include "project/persistent.h"
#include "project/valuetypes.h"

namespace gaugix {

class ProjectFile;
class FLSet;

// The general settings stored as the first block ("GXGENERAL") of every project: the console
// options and the compile-state display switch. One instance lives from start-up to exit; a
// project load overrides the keys its file holds and leaves the others as they were.
//
// Until the main window and the console exist these are plain values; the console's and main
// window's code will read them after a load (or replace the accessors by ones that act on
// those objects directly).
class ProjectGeneralSettings : public Persistent {
  public:
    static constexpr std::string_view kSetName = "GXGENERAL";
    static constexpr std::string_view kVersion = "V1.0";

    bool showCompileState = true;
    bool consoleActive = false;
    bool consoleRecActive = false;
    std::string consoleRecFile = "ConsoleLog.txt";
    FontSpec consoleFont{"Lucida Console", 13, 0x00ECFFFF};
    Color consoleBackColor = 0x00474747;

    // Registers "GXGENERAL" with `load`; every block of it fills `settings`, which must
    // outlive `load`.
    static FLSet& RegisterSet(ProjectFile& load, ProjectGeneralSettings& settings);
};

}  // namespace gaugix
