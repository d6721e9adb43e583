// Every folder of src/ is one layer: it includes only the folders listed before it in
// src/layers.txt, and every include names its folder from src/.

#include <gtest/gtest.h>

#include <fstream>

#include "includelayers.h"
#include "support/scratchdir.h"

namespace gaugix::testing {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::vector<LayerViolation>& found) {
    std::string text;
    for (const auto& v : found)
        text += v.file + ": \"" + v.include + "\" " + v.reason + "\n";
    return text;
}

TEST(IncludeLayers, NoFolderOfTheSourceTreeIncludesOneAboveIt) {
    const fs::path src = fs::path(GAUGIX_SOURCE_DIR) / "src";
    const auto found = CheckIncludeLayers(src, src / "layers.txt");
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// A small tree with one include of each kind: the check must name exactly the faulty ones.
TEST(IncludeLayers, NamesEachFileThatReachesUpOrNamesNoFolder) {
    ScratchDir dir;
    const fs::path root = dir.Path();
    auto write = [&root](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("layers.txt", "# bottom first\nbase\n\nmiddle\ntop\n");
    write("base/a.h", "#pragma once\n#include <vector>\n");
    write("base/b.h", "#include \"base/a.h\"\n");
    write("middle/m.cpp", "#include \"middle/m.h\"\n#include \"base/a.h\"\n");
    write("middle/m.h", "#pragma once\n");
    write("base/up.cpp", "#include \"base/a.h\"\n  #  include \"top/t.h\"\n");
    write("top/t.h", "#include \"a.h\"\n");
    write("stray/s.h", "#pragma once\n");

    const auto found = CheckIncludeLayers(root, root / "layers.txt");
    ASSERT_EQ(found.size(), 3u) << Describe(found);
    EXPECT_EQ(found[0].file, "base/up.cpp");
    EXPECT_EQ(found[0].include, "top/t.h");
    EXPECT_EQ(found[0].reason, "reaches up from base to top");
    EXPECT_EQ(found[1].file, "stray/s.h");
    EXPECT_EQ(found[2].file, "top/t.h");
    EXPECT_EQ(found[2].include, "a.h");
}

}  // namespace
}  // namespace gaugix::testing
