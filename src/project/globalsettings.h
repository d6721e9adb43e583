#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "project/persistent.h"

namespace gaugix {

class ProjectFile;
class SettingsFile;
class SettingsSet;

// The settings of the installation and the user, stored in the settings file as the set
// "GXGLOBALGENERAL": language, last project and its directory, the decimal separator for
// displayed numbers, and what happens at start-up. One instance lives from start-up to exit;
// user-interface thread only.
class GlobalSettings : public Persistent {
  public:
    static constexpr std::string_view kSetName = "GXGLOBALGENERAL";
    static constexpr std::string_view kVersion = "V1.0";
    // The language code before anyone chose a language.
    static constexpr std::string_view kNoLanguage = "nn";

    // Decimal separator choices, as stored ("system", "point", "komma").
    enum DecimalChoice : std::int32_t {
        kSystemSeparator = 0,
        kPointSeparator = 1,
        kCommaSeparator = 2
    };

    // `systemSeparator` is the platform's separator as the program starts.
    explicit GlobalSettings(char systemSeparator = '.');

    // Sets the choice and derives the display separator from it; a negative choice leaves the
    // display separator as it is.
    void SetDecimalChoice(std::int32_t choice);
    std::int32_t DecimalChoice() const { return decimalChoice_; }
    // The character that replaces the decimal point in numbers shown by instruments.
    char DisplaySeparator() const { return displaySeparator_; }

    // The interface language code, at most two characters; kNoLanguage until chosen.
    const std::string& Language() const { return language_; }
    void SetLanguage(std::string_view code) { language_ = std::string(code.substr(0, 2)); }

    bool autoLoadProject = false;
    // The last project named by the settings file. It is written back while no project is
    // open, so that a session that opened none (automatic load off, or "Neu") keeps it.
    std::string lastProject;
    bool startInRunMode = false;
    // The largest size of a capture file ("Mitschnitt"), in MiB; written only when changed.
    std::int32_t captureLimitMiB = kDefaultCaptureLimitMiB;
    static constexpr std::int32_t kDefaultCaptureLimitMiB = 1024;
    static constexpr std::int32_t kMaxCaptureLimitMiB = 1024 * 1024;

    // Called when the settings file names a language other than kNoLanguage, after the code
    // was stored; the language switch hooks in here. May be empty.
    std::function<void(const std::string&)> switchLanguage;

    // Registers "GXGLOBALGENERAL" with `settingLoad`. "projectPath" and "lastProjectFile" act
    // on `fileLoad`'s project path and file name: a bare "lastProjectFile" is taken relative to
    // the project path read before it. Both objects must outlive `settingLoad`.
    static SettingsSet& RegisterSet(SettingsFile& settingLoad, GlobalSettings& settings,
                                    ProjectFile& fileLoad);

  private:
    char systemSeparator_;
    char displaySeparator_;
    std::int32_t decimalChoice_ = kSystemSeparator;
    std::string language_{kNoLanguage};
};

}  // namespace gaugix
