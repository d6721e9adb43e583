/*
 * Builds the set "GXGLOBALGENERAL" over one GlobalSettings object and keeps the display separator
 * in step with the chosen option. RegisterSet adds the entries in the order they are written, and
 * LoadSet applies lines in the order met. Because "projectPath" is written before
 * "lastProjectFile", a saved file restores the path first, and the file name is resolved against
 * it. Several setters reach past the settings object into the ProjectFile or the language hook, so
 * reading the settings file also changes the project file's state.
 */
#include "project/globalsettings.h"

#include <vector>

#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/filenames.h"
#include "project/integerentry.h"
#include "project/projectfile.h"
#include "project/settingsfile.h"
#include "project/stringentry.h"

namespace gaugix {

// The display separator starts as the platform's, matching the default choice kSystemSeparator.
GlobalSettings::GlobalSettings(char systemSeparator)
    : systemSeparator_(systemSeparator), displaySeparator_(systemSeparator) {}

// The number is stored as given, but only 0, 1 and 2 change the display separator. For example, 1
// gives '.', 0 copies the system separator, and 7 is kept as the choice with the previous
// separator left in place.
void GlobalSettings::SetDecimalChoice(std::int32_t choice) {
    decimalChoice_ = choice;
    switch (choice) {
        case kSystemSeparator:
            displaySeparator_ = systemSeparator_;
            break;
        case kPointSeparator:
            displaySeparator_ = '.';
            break;
        case kCommaSeparator:
            displaySeparator_ = ',';
            break;
        default:
            break;
    }
}

SettingsSet& GlobalSettings::RegisterSet(SettingsFile& settingLoad, GlobalSettings& settings,
                                         ProjectFile& fileLoad) {
    using G = GlobalSettings;
    SettingsSet& set = settingLoad.AddSet(kSetName, settings);
    // The getter always writes kVersion and the setter ignores what the file holds, so the line is
    // only informational.
    set.Add<StringEntry>("gxVersion",
                         Access<G, std::string>([](const G&) { return std::string(kVersion); },
                                                [](G&, const std::string&) {}));
    // SetLanguage keeps at most two characters ("abc" becomes "ab"). The hook then gets the stored
    // code, not the raw text, and is skipped for kNoLanguage or when no hook is set.
    set.Add<StringEntry>("language", Access<G, std::string>([](const G& g) { return g.Language(); },
                                                            [](G& g, const std::string& code) {
                                                                g.SetLanguage(code);
                                                                if (g.Language() != kNoLanguage &&
                                                                    g.switchLanguage) {
                                                                    g.switchLanguage(g.Language());
                                                                }
                                                            }));
    set.Add<StringEntry>(
        "projectPath",
        Access<G, std::string>([&fileLoad](const G&) { return fileLoad.ProjectPath(); },
                               [&fileLoad](G&, const std::string& path) {
                                   // An empty path in the file leaves the current project path
                                   // unchanged.
                                   if (!path.empty()) fileLoad.SetProjectPath(path);
                               }));
    set.Add<StringEntry>("lastProjectFile",
                         Access<G, std::string>(
                             [&fileLoad](const G& g) {
                                 // While no project is open, the remembered lastProject is written
                                 // back. It is written relative to the project path, so that the
                                 // setter's AbsoluteName against the same path restores it.
                                 const std::string& open = fileLoad.ProjectFileName();
                                 return RelativeName(open.empty() ? g.lastProject : open,
                                                     fileLoad.ProjectPath());
                             },
                             [&fileLoad](G& g, const std::string& name) {
                                 // An empty name keeps both lastProject and the project file name
                                 // as they were.
                                 if (name.empty()) return;
                                 // The project path used here is whatever "projectPath" set
                                 // earlier in the same block.
                                 g.lastProject = AbsoluteName(name, fileLoad.ProjectPath());
                                 fileLoad.SetProjectFileName(g.lastProject);
                             }));
    // The position of each word in the list is the stored choice number, matching the
    // DecimalChoice enum (0, 1, 2).
    set.Add<EnumEntry>(
        "decimalSeparator", std::vector<std::string>{"system", "point", "komma"},
        Access<G, std::int32_t>([](const G& g) { return g.DecimalChoice(); },
                                [](G& g, std::int32_t choice) { g.SetDecimalChoice(choice); }));
    set.Add<BoolEntry>("autoLoadProject", Field(&G::autoLoadProject));
    set.Add<BoolEntry>("startInRunMode", Field(&G::startInRunMode));
    set.Add<IntegerEntry>("captureLimitMiB",
                          Access<G, std::int32_t>([](const G& g) { return g.captureLimitMiB; },
                                                  [](G& g, std::int32_t mib) {
                                                      // Values outside 1..kMaxCaptureLimitMiB are dropped,
                                                      // so the previous limit stays.
                                                      if (mib >= 1 && mib <= G::kMaxCaptureLimitMiB)
                                                          g.captureLimitMiB = mib;
                                                  }))
        .SetStoredWhen(StoredIf<G>(
            [](const G& g, int) { return g.captureLimitMiB != G::kDefaultCaptureLimitMiB; }));
    return set;
}

}  // namespace gaugix
