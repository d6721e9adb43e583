// File names stored relative to the project directory, with either separator.

#include "project/filenames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testkinds.h"

namespace gaugix {
namespace {

TEST(FileNamesTest, ExtractPath) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"/home/op/p.gaux", "/home/op/"},
        {"C:\\Gaugix\\p.gaux", "C:\\Gaugix\\"},
        {"C:\\mixed/dir\\p.gaux", "C:\\mixed/dir\\"},
        {"p.gaux", ""},
        {"", ""},
        {"/home/op/noextension", ""},
        {"/home/op/trailingdot.", ""},
        {"/home/op/two.dots.", "/home/op/"},
        {"/home/op/.hidden", "/home/op/"},
        {"/home/op/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractPath(c.name), c.path) << c.name;
}

TEST(FileNamesTest, RelativeAndAbsoluteNames) {
    const struct {
        const char* name;
        const char* projectPath;
        const char* relative;
        const char* absolute;
    } cases[] = {
        {"/p/log.csv", "/p/", "log.csv", "/p/log.csv"},
        {"/q/log.csv", "/p/", "/q/log.csv", "/q/log.csv"},
        {"log.csv", "/p/", "log.csv", "/p/log.csv"},
        {"D:\\p\\bild.png", "D:\\p\\", "bild.png", "D:\\p\\bild.png"},
        {"bild.png", "D:\\p\\", "bild.png", "D:\\p\\bild.png"},
        {"log.csv", "", "log.csv", "log.csv"},
        {"", "/p/", "", ""},
        // Absolute names without an extension are still complete names.
        {"/dev/ttyUSB0", "/p/", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"C:\\logs\\today", "/p/", "C:\\logs\\today", "C:\\logs\\today"},
        {"sub/notes", "/p/", "sub/notes", "/p/sub/notes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RelativeName(c.name, c.projectPath), c.relative) << c.name;
        EXPECT_EQ(AbsoluteName(c.name, c.projectPath), c.absolute) << c.name;
    }
}

// Every file a project names, read or written: a relative name, also with directories, lies in
// the project directory; a file that is read is taken from the working directory only when it
// is there and not in the project directory. Real files, the working directory elsewhere.
TEST(FileNamesTest, FilesTheProjectNames) {
    test::TempDir project;
    test::TempDir work;
    std::filesystem::create_directories(project / "logs");
    std::filesystem::create_directories(work / "logs");
    for (const char* name : {"logs/t.txt", "both.txt"})
        test::WriteText(project / name, "0 0\n");
    for (const char* name : {"both.txt", "work.txt", "logs/work.txt"})
        test::WriteText(work / name, "0 0\n");
    const std::string path = project.Path().string() + "/";
    const std::string elsewhere = (work / "both.txt").string();
    const struct {
        std::string name;
        std::string written;  // ProjectFilePath
        std::string read;     // FindProjectFile
    } cases[] = {
        {"logs/t.txt", path + "logs/t.txt", path + "logs/t.txt"},
        {"logs\\t.txt", path + "logs/t.txt", path + "logs/t.txt"},
        {"both.txt", path + "both.txt", path + "both.txt"},
        {"work.txt", path + "work.txt", "work.txt"},
        {"logs\\work.txt", path + "logs/work.txt", "logs/work.txt"},
        {"missing.txt", path + "missing.txt", path + "missing.txt"},
        {elsewhere, elsewhere, elsewhere},
        {"", "", ""},
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectFilePath(c.name, path), c.written);
        EXPECT_EQ(FindProjectFile(c.name, path), c.read);
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace gaugix
