// The file recorder in the real program, started under a German system locale: what a board
// sends over UDP ends up in a file beside the project, with the system's decimal comma.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "scratchdirtest.h"
#include "support/childprocess.h"
#include "support/porttesting.h"

namespace gaugix::testing {
namespace {

using Clock = std::chrono::steady_clock;
using FileRecSystemTest = ScratchDirTest;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(FileRecSystemTest, RecordsBesideTheProjectWithTheSystemsDecimalMark) {
    const LoopbackPeer board;
    const int own = FreeUdpPort();
    const std::string project =
        Write("panel.gaux",
              "GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"" + std::to_string(own) +
                  "\"\r\nclientIp \"127.0.0.1\"\r\nclientPort \"" + board.PortText() +
                  "\"\r\nGXSHEET\r\nname \"Log\"\r\n"
                  "GXFILEREC\r\ndenom \"Rekorder\"\r\nsource \"#5\"\r\nfile \"log.txt\"\r\n");
    // The program runs elsewhere: the bare name must still land beside the project.
    const std::filesystem::path elsewhere = dir / "cwd";
    std::filesystem::create_directories(elsewhere);
    ChildProcess program(
        GAUGIX_PATH, {project, "-connect"},
        {{"QT_QPA_PLATFORM", "offscreen"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
        elsewhere.string());
    const std::filesystem::path log = dir / "log.txt";
    // The recorder creates its file on connect.
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(log) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(log)) << program.ErrorText();
    board.SendTo(own, "#5F1,5;");
    board.SendTo(own, "#5SHallo;");
    std::string text;
    while (Clock::now() < until) {
        text = ReadFile(log);
        if (text.find("2 Hallo\n") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(text.rfind("--- ", 0), 0u) << text;
    EXPECT_NE(text.find(" ---\n1 1,5\n2 Hallo\n"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "log.txt"));
}

}  // namespace
}  // namespace gaugix::testing
