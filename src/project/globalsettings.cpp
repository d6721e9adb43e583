#include "globalsettings.h"

#include <vector>

#include "accessor.h"
#include "fileloader.h"
#include "filenames.h"
#include "flebool.h"
#include "fleenum.h"
#include "flestring.h"
#include "settingloader.h"

namespace gaugix {

GlobalSettings::GlobalSettings(char systemSeparator)
    : systemSeparator_(systemSeparator), displaySeparator_(systemSeparator) {}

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

SLSet& GlobalSettings::RegisterSet(SettingLoad& settingLoad, GlobalSettings& settings,
                                   FileLoad& fileLoad) {
    using G = GlobalSettings;
    SLSet& set = settingLoad.AddSet(kSetName, settings);
    set.Add<FLEString>("gxVersion",
                       Access<G, std::string>([](const G&) { return std::string(kVersion); },
                                              [](G&, const std::string&) {}));
    set.Add<FLEString>("language", Access<G, std::string>([](const G& g) { return g.Language(); },
                                                          [](G& g, const std::string& code) {
                                                              g.SetLanguage(code);
                                                              if (g.Language() != kNoLanguage &&
                                                                  g.switchLanguage) {
                                                                  g.switchLanguage(g.Language());
                                                              }
                                                          }));
    set.Add<FLEString>("projectPath", Access<G, std::string>(
                                          [&fileLoad](const G&) { return fileLoad.ProjectPath(); },
                                          [&fileLoad](G&, const std::string& path) {
                                              if (!path.empty()) fileLoad.SetProjectPath(path);
                                          }));
    set.Add<FLEString>("lastProjectFile",
                       Access<G, std::string>(
                           [&fileLoad](const G& g) {
                               const std::string& open = fileLoad.ProjectFileName();
                               return RelativeName(open.empty() ? g.lastProject : open,
                                                   fileLoad.ProjectPath());
                           },
                           [&fileLoad](G& g, const std::string& name) {
                               if (name.empty()) return;
                               g.lastProject = AbsoluteName(name, fileLoad.ProjectPath());
                               fileLoad.SetProjectFileName(g.lastProject);
                           }));
    set.Add<FLEEnum>(
        "decimalSeparator", std::vector<std::string>{"system", "point", "komma"},
        Access<G, std::int32_t>([](const G& g) { return g.DecimalChoice(); },
                                [](G& g, std::int32_t choice) { g.SetDecimalChoice(choice); }));
    set.Add<FLEBool>("autoLoadProject", Field(&G::autoLoadProject));
    set.Add<FLEBool>("startInRunMode", Field(&G::startInRunMode));
    return set;
}

}  // namespace gaugix
