#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gaugix::testing {

// A test with its own scratch directory, removed afterwards, for the files a started program
// reads and writes.
class ScratchDirTest : public ::testing::Test {
  protected:
    ScratchDirTest() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("gaugix-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~ScratchDirTest() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir;
};

}  // namespace gaugix::testing
