// File names stored relative to the project directory, with either separator.

#include "project/filenames.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gaugix
