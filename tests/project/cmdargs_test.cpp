// The command line: the option test, what is evaluated when, where a named project lies, and
// the texts of the window-less options.

#include "project/cmdargs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix {
namespace {

using Params = std::vector<std::string>;

TEST(CmdArgsTest, OptionTable) {
    const struct {
        Params params;
        std::string language;
        bool fullScreen;
        bool fullWindow;
        std::string project;
        bool runMode;
        bool connect;
    } cases[] = {
        {{}, "", false, false, "", false, false},
        // Options count in any position and in any letter case.
        {{"kessel.gaux", "-runmode"}, "", false, false, "kessel.gaux", true, false},
        {{"kessel.gaux", "-FullScreen", "-CONNECT"}, "", true, false, "kessel.gaux", false, true},
        {{"-fullwindow", "x", "-lang=zh"}, "zh", false, true, "", false, false},
        // "-runmode" and "-connect" need a first parameter that is no option.
        {{"-runmode"}, "", false, false, "", false, false},
        {{"-fullscreen", "kessel.gaux", "-connect"}, "", true, false, "", false, false},
        // A first parameter without the exact extension names no project, yet counts.
        {{"kessel.GAUX", "-runmode"}, "", false, false, "", true, false},
        {{"kessel.gaux.bak", "-connect"}, "", false, false, "", false, true},
        {{"", "-runmode"}, "", false, false, "", true, false},
        // Both views: the caller enters full screen first, so it wins.
        {{"kessel.gaux", "-fullwindow", "-fullscreen"},
         "",
         true,
         true,
         "kessel.gaux",
         false,
         false},
        // Language: the parameter only has to begin with the option; the last of de, en, zh.
        {{"-LANG=EN"}, "en", false, false, "", false, false},
        {{"-lang=english"}, "en", false, false, "", false, false},
        {{"-lang=zh", "-lang=de", "-lang=en"}, "zh", false, false, "", false, false},
        {{"-lang=fr", "-lang"}, "", false, false, "", false, false},
        // Longer spellings of the other options count as well.
        {{"a/b.gaux", "-runmodeX", "-fullscreens"}, "", true, false, "a/b.gaux", true, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& p : c.params)
            shown += "[" + p + "]";
        const CmdArgs args(c.params);
        EXPECT_EQ(args.Language(), c.language) << shown;
        EXPECT_EQ(args.FullScreen(), c.fullScreen) << shown;
        EXPECT_EQ(args.FullWindow(), c.fullWindow) << shown;
        EXPECT_EQ(args.ProjectParameter(), c.project) << shown;
        EXPECT_EQ(args.RunMode(), c.runMode) << shown;
        EXPECT_EQ(args.Connect(), c.connect) << shown;
    }
}

// "-capture=FILE" in any position and letter case; the file keeps its own; the last one counts.
TEST(CmdArgsTest, CaptureFileIsTheLastOneNamed) {
    const struct {
        Params params;
        std::string file;
    } cases[] = {
        {{}, ""},
        {{"kessel.gaux", "-capture=Lauf.txt"}, "Lauf.txt"},
        {{"-CAPTURE=a/B.txt", "-connect"}, "a/B.txt"},
        {{"-capture=erst.txt", "-capture=dann.txt"}, "dann.txt"},
        {{"-capture"}, ""},
        {{"-capture="}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdArgs(c.params).CaptureFile(), c.file) << c.file;
}

TEST(CmdArgsTest, ReadsArgvWithoutTheProgramName) {
    const char* argv[] = {"/usr/bin/gaugix", "p.gaux", "--version"};
    const CmdArgs args(3, argv);
    EXPECT_EQ(args.Parameters(), (Params{"p.gaux", "--version"}));
    EXPECT_TRUE(args.HasExactly("--version"));
    EXPECT_FALSE(args.HasExactly("--versio"));
    EXPECT_FALSE(args.HasExactly("--VERSION"));
}

TEST(LocateProjectTest, DirectoryOfTheParameterOrTheWorkingDirectory) {
    const struct {
        const char* parameter;
        const char* workingDirectory;
        char separator;
        const char* fileName;
        const char* path;
    } cases[] = {
        {"/srv/anlage/kessel.gaux", "/home/op", '/', "/srv/anlage/kessel.gaux", "/srv/anlage/"},
        {"kessel.gaux", "/home/op", '/', "/home/op/kessel.gaux", "/home/op/"},
        {"kessel.gaux", "/", '/', "/kessel.gaux", "/"},
        // A relative directory is taken from the working directory and kept absolute.
        {"panels/kessel.gaux", "/home/op", '/', "/home/op/panels/kessel.gaux", "/home/op/panels/"},
        // Backslashes separate directories too; they become the system's separator.
        {"panels\\kessel.gaux", "/home/op/", '/', "/home/op/panels/kessel.gaux",
         "/home/op/panels/"},
        {"panels\\kessel.gaux", "D:\\Work", '\\', "D:\\Work\\panels\\kessel.gaux",
         "D:\\Work\\panels\\"},
        {"C:\\Anlage\\kessel.gaux", "D:\\", '\\', "C:\\Anlage\\kessel.gaux", "C:\\Anlage\\"},
        {"C:/Anlage/kessel.gaux", "D:\\", '\\', "C:/Anlage/kessel.gaux", "C:/Anlage/"},
        {"kessel.gaux", "D:\\Work", '\\', "D:\\Work\\kessel.gaux", "D:\\Work\\"},
        {"kessel.gaux", "D:\\", '\\', "D:\\kessel.gaux", "D:\\"},
    };
    for (const auto& c : cases) {
        const ProjectLocation location =
            LocateProject(c.parameter, c.workingDirectory, c.separator);
        EXPECT_EQ(location.fileName, c.fileName) << c.parameter << " in " << c.workingDirectory;
        EXPECT_EQ(location.path, c.path) << c.parameter << " in " << c.workingDirectory;
    }
}

TEST(CmdArgsTest, HelpNamesEveryOptionAndVersionTheRealPlatform) {
    const std::string help = HelpText();
    for (const char* option :
         {"-lang=de", "-lang=en", "-lang=zh", "-fullscreen", "-fullwindow", "-runmode", "-connect",
          ".gaux", "--help", "--version", "--check", "--feed"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(VersionLine(), "Gaugix V1.0 (" + PlatformName() + ")");
    EXPECT_EQ(PlatformName().find("Win32"), std::string::npos);
#if defined(__linux__)
    EXPECT_TRUE(PlatformName().starts_with("Linux"));
#endif
}

}  // namespace
}  // namespace gaugix
