#include "settings.h"

#include "accessor.h"
#include "fileloader.h"
#include "flebool.h"
#include "flecolor.h"
#include "flefont.h"
#include "flestring.h"

namespace gaugix {

FLSet& ProjectGeneralSettings::RegisterSet(FileLoad& load, ProjectGeneralSettings& settings) {
    using S = ProjectGeneralSettings;
    FLSet& set = load.AddSet(kSetName, [&settings] { return &settings; });
    // The version is written for the reader's information only; reading it changes nothing.
    set.Add<FLEString>("version",
                       Access<S, std::string>([](const S&) { return std::string(kVersion); },
                                              [](S&, const std::string&) {}));
    set.Add<FLEBool>("showCompileState", Field(&S::showCompileState));
    set.Add<FLEBool>("consoleActive", Field(&S::consoleActive));
    set.Add<FLEBool>("consoleRecActive", Field(&S::consoleRecActive));
    set.Add<FLEString>("consoleRecFile", Field(&S::consoleRecFile));
    set.Add<FLEFont>("consoleFont", Field(&S::consoleFont));
    set.Add<FLEColor>("consoleBackColor", Field(&S::consoleBackColor));
    return set;
}

}  // namespace gaugix
