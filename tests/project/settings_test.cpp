// The two settings sets: "GXGENERAL" at the head of every project and "GXGLOBALGENERAL" in
// the settings file.

#include "project/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/globalsettings.h"
#include "project/projectfile.h"
#include "project/settingsfile.h"
#include "testkinds.h"

namespace gaugix::test {
namespace {

namespace fs = std::filesystem;

// Saving a freshly made settings object writes the header and every key with its default value,
// each line ending in CRLF.
TEST(ProjectGeneralSettingsTest, WritesTheDefaultBlock) {
    TempDir dir;
    ProjectFile load;
    ProjectGeneralSettings general;
    const FLSet& set = ProjectGeneralSettings::RegisterSet(load, general);
    load.SetProjectFileName((dir / "p.gaux").string());
    // RegisterSet returns the registered set, which is paired with the object it describes to form
    // the one block saved here.
    ASSERT_TRUE(load.SaveProject({{&set, &general}}));
    EXPECT_EQ(ReadText(dir / "p.gaux"),
              "GXGENERAL\r\n"
              "version \"V1.0\"\r\n"
              "showCompileState true\r\n"
              "consoleActive false\r\n"
              "consoleRecActive false\r\n"
              "consoleRecFile \"ConsoleLog.txt\"\r\n"
              "consoleFont name=\"Lucida Console\" size=13 color=$00ECFFFF\r\n"
              "consoleBackColor $00474747\r\n");
}

TEST(ProjectGeneralSettingsTest, LoadOverridesOnlyTheKeysTheFileHolds) {
    TempDir dir;
    ProjectFile load;
    ProjectGeneralSettings general;
    // The file below holds no consoleRecFile key, so this value set before loading must survive.
    general.consoleRecFile = "mine.txt";
    ProjectGeneralSettings::RegisterSet(load, general);
    WriteText(dir / "p.gaux",
              "GXGENERAL\nversion \"V9.9\"\nshowCompileState false\nconsoleActive true\n"
              "consoleFont name=\"Courier\" size=9 color=$000000FF style=bold\n"
              "consoleBackColor $00010203\n");
    load.SetProjectFileName((dir / "p.gaux").string());
    ASSERT_TRUE(load.LoadProject());
    EXPECT_FALSE(general.showCompileState);
    EXPECT_TRUE(general.consoleActive);
    EXPECT_FALSE(general.consoleRecActive);
    EXPECT_EQ(general.consoleRecFile, "mine.txt");
    // The fourth FontSpec field is true because of "style=bold".
    EXPECT_EQ(general.consoleFont, (FontSpec{"Courier", 9, 0x000000FF, true}));
    EXPECT_EQ(general.consoleBackColor, 0x00010203u);
}

class GlobalSettingsTest : public ::testing::Test {
  protected:
    // Registration runs in the constructor body, after all members exist; settings loaded through
    // settingLoad_ write the project path and file name into fileLoad_.
    GlobalSettingsTest() { GlobalSettings::RegisterSet(settingLoad_, settings_, fileLoad_); }

    bool Load(const std::string& text) {
        WriteText(file_, text);
        return settingLoad_.LoadSettings(file_);
    }

    TempDir dir_;
    fs::path file_ = dir_ / "gaugix.settings";
    ProjectFile fileLoad_;
    // ',' is the separator used for the system choice.
    GlobalSettings settings_{','};
    SettingsFile settingLoad_;
};

// The project path is written as given, while the file name is written relative to it:
// "/home/op/panels/kessel.gaux" under "/home/op/panels/" becomes "kessel.gaux". The comma choice
// is written as "komma", and captureLimitMiB is absent because it was not changed.
TEST_F(GlobalSettingsTest, WritesItsKeysInOrderWithTheProjectRelativeToItsPath) {
    settings_.SetLanguage("en");
    settings_.SetDecimalChoice(GlobalSettings::kCommaSeparator);
    settings_.autoLoadProject = true;
    fileLoad_.SetProjectPath("/home/op/panels/");
    fileLoad_.SetProjectFileName("/home/op/panels/kessel.gaux");
    ASSERT_TRUE(settingLoad_.SaveSettings(file_));
    EXPECT_EQ(ReadText(file_),
              "GXGLOBALGENERAL\r\n"
              "gxVersion \"V1.0\"\r\n"
              "language \"en\"\r\n"
              "projectPath \"/home/op/panels/\"\r\n"
              "lastProjectFile \"kessel.gaux\"\r\n"
              "decimalSeparator komma\r\n"
              "autoLoadProject true\r\n"
              "startInRunMode false\r\n");
}

// Key order matters: lastProjectFile is joined with the path that has already been read, so
// "/data/" followed by "a.gaux" gives "/data/a.gaux".
TEST_F(GlobalSettingsTest, LastProjectFileIsResolvedWithThePathReadBeforeIt) {
    ASSERT_TRUE(Load("GXGLOBALGENERAL\nprojectPath \"/data/\"\nlastProjectFile \"a.gaux\"\n"));
    EXPECT_EQ(fileLoad_.ProjectPath(), "/data/");
    EXPECT_EQ(fileLoad_.ProjectFileName(), "/data/a.gaux");

    // A fresh trio is used so that the path loaded above cannot carry over into the reversed file.
    ProjectFile other;
    GlobalSettings otherSettings;
    SettingsFile otherLoad;
    GlobalSettings::RegisterSet(otherLoad, otherSettings, other);
    WriteText(file_, "GXGLOBALGENERAL\nlastProjectFile \"a.gaux\"\nprojectPath \"/data/\"\n");
    ASSERT_TRUE(otherLoad.LoadSettings(file_));
    // Here the file name is read while the path is still empty, so it stays bare, and the path
    // read afterwards does not rewrite it.
    EXPECT_EQ(other.ProjectFileName(), "a.gaux");  // the working directory
    EXPECT_EQ(other.ProjectPath(), "/data/");
}

// A session that opens no project (the name is cleared so that "Speichern" asks) must not
// wipe the last project from the file; one that opens another project names that one.
TEST_F(GlobalSettingsTest, LastProjectSurvivesASessionWithoutAProject) {
    ASSERT_TRUE(Load("GXGLOBALGENERAL\nprojectPath \"/data/\"\nlastProjectFile \"a.gaux\"\n"));
    // Clearing the name makes the save keep "a.gaux", the name last read, instead of writing an
    // empty one.
    fileLoad_.SetProjectFileName({});
    ASSERT_TRUE(settingLoad_.SaveSettings(file_));
    EXPECT_NE(ReadText(file_).find("lastProjectFile \"a.gaux\"\r\n"), std::string::npos);
    fileLoad_.SetProjectFileName("/data/b.gaux");
    ASSERT_TRUE(settingLoad_.SaveSettings(file_));
    EXPECT_NE(ReadText(file_).find("lastProjectFile \"b.gaux\"\r\n"), std::string::npos);
}

// Empty strings in the file change nothing, and an absolute file name is kept whole instead of
// being joined with the project path.
TEST_F(GlobalSettingsTest, EmptyPathAndFileLeaveTheCurrentOnesAndFullNamesStayFull) {
    fileLoad_.SetProjectPath("/keep/");
    fileLoad_.SetProjectFileName("/keep/k.gaux");
    ASSERT_TRUE(Load("GXGLOBALGENERAL\nprojectPath \"\"\nlastProjectFile \"\"\n"));
    EXPECT_EQ(fileLoad_.ProjectPath(), "/keep/");
    EXPECT_EQ(fileLoad_.ProjectFileName(), "/keep/k.gaux");
    ASSERT_TRUE(Load("GXGLOBALGENERAL\nlastProjectFile \"/other/o.gaux\"\n"));
    EXPECT_EQ(fileLoad_.ProjectFileName(), "/other/o.gaux");
}

// Choices map to 0 = system, 1 = point and 2 = komma; "KOMMA" in capitals is accepted, and the
// system choice falls back to the character given at construction.
TEST_F(GlobalSettingsTest, DecimalSeparatorChoiceDerivesTheDisplayCharacter) {
    EXPECT_EQ(settings_.DisplaySeparator(), ',');  // the system's, given at construction
    const struct {
        const char* word;
        std::int32_t choice;
        char separator;
    } cases[] = {{"point", 1, '.'}, {"KOMMA", 2, ','}, {"system", 0, ','}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(std::string("GXGLOBALGENERAL\ndecimalSeparator ") + c.word + "\n"));
        EXPECT_EQ(settings_.DecimalChoice(), c.choice) << c.word;
        EXPECT_EQ(settings_.DisplaySeparator(), c.separator) << c.word;
    }
    // A word that names no choice selects kSystemSeparator.
    ASSERT_TRUE(Load("GXGLOBALGENERAL\ndecimalSeparator decimal\n"));
    EXPECT_EQ(settings_.DecimalChoice(), GlobalSettings::kSystemSeparator);
    settings_.SetDecimalChoice(GlobalSettings::kPointSeparator);
    // After -1 the separator is still '.', so the point choice set just before stays in effect.
    settings_.SetDecimalChoice(-1);
    EXPECT_EQ(settings_.DisplaySeparator(), '.');
}

// "nn" is the default language, as MissingFileKeepsDefaults shows, and loading it calls no switch;
// "english" is cut to "en" and switched to once. "true1" is still read as true.
TEST_F(GlobalSettingsTest, LanguageIsCutToTwoCharactersAndSwitchedUnlessUnchosen) {
    std::vector<std::string> switched;
    settings_.switchLanguage = [&switched](const std::string& code) { switched.push_back(code); };
    ASSERT_TRUE(Load("GXGLOBALGENERAL\nlanguage \"nn\"\n"));
    EXPECT_TRUE(switched.empty());
    ASSERT_TRUE(
        Load("GXGLOBALGENERAL\nlanguage \"english\"\nautoLoadProject true\n"
             "startInRunMode true1\n"));
    EXPECT_EQ(settings_.Language(), "en");
    EXPECT_EQ(switched, std::vector<std::string>{"en"});
    EXPECT_TRUE(settings_.autoLoadProject);
    EXPECT_TRUE(settings_.startInRunMode);
}

// The capture's size limit is written only when changed; values out of 1 MiB .. 1 TiB are
// refused and the one in use stays.
TEST_F(GlobalSettingsTest, CaptureLimitIsWrittenWhenChangedAndKeptWithinItsRange) {
    // With the limit unchanged, the first save writes no captureLimitMiB line at all.
    ASSERT_TRUE(settingLoad_.SaveSettings(file_));
    EXPECT_EQ(ReadText(file_).find("captureLimitMiB"), std::string::npos);
    const struct {
        const char* value;
        std::int32_t kept;
    } cases[] = {{"2048", 2048}, {"0", 2048},    {"-5", 2048},
                 {"1", 1},       {"1048577", 1}, {"1048576", 1048576}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(std::string("GXGLOBALGENERAL\ncaptureLimitMiB ") + c.value + "\n"));
        EXPECT_EQ(settings_.captureLimitMiB, c.kept) << c.value;
    }
    // The limit now differs from its default, so this save writes the line.
    ASSERT_TRUE(settingLoad_.SaveSettings(file_));
    EXPECT_NE(ReadText(file_).find("captureLimitMiB 1048576\r\n"), std::string::npos);
}

TEST_F(GlobalSettingsTest, MissingFileKeepsDefaults) {
    // A missing file makes LoadSettings return false and changes nothing.
    EXPECT_FALSE(settingLoad_.LoadSettings(dir_ / "absent.settings"));
    EXPECT_EQ(settings_.Language(), "nn");
    EXPECT_FALSE(settings_.autoLoadProject);
    EXPECT_EQ(fileLoad_.ProjectFileName(), "");
}

// Without a directory the file lies in the process's working directory.
TEST_F(GlobalSettingsTest, DefaultFileIsInTheWorkingDirectory) {
    // The working directory is process-wide, so the results are kept in bools and the directory is
    // restored before any expectation is checked.
    const fs::path previous = fs::current_path();
    fs::current_path(dir_.Path());
    settings_.startInRunMode = true;
    const bool saved = settingLoad_.SaveSettings();
    // The flag is set to false between the save and the load, so a true value afterwards can only
    // come from the file.
    settings_.startInRunMode = false;
    const bool loaded = settingLoad_.LoadSettings();
    fs::current_path(previous);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(fs::exists(dir_ / "gaugix.settings"));
    EXPECT_TRUE(settings_.startInRunMode);
}

// GlobalSettings registers its set with the SettingsFile only, leaving the ProjectFile's registry
// empty; adding a second set under the same name throws.
TEST(SettingsFileTest, KeepsItsSetsApartFromTheProjectRegistry) {
    ProjectFile fileLoad;
    SettingsFile settingLoad;
    GlobalSettings settings;
    GlobalSettings::RegisterSet(settingLoad, settings, fileLoad);
    EXPECT_TRUE(fileLoad.Sets().empty());
    ASSERT_EQ(settingLoad.Sets().size(), 1u);
    EXPECT_THROW(settingLoad.AddSet("GXGLOBALGENERAL", settings), std::invalid_argument);
}

}  // namespace
}  // namespace gaugix::test
