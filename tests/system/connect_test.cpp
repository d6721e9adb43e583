// The program started as people run a panel unattended: a project on the command line with
// "-connect", the device simulator as the board, and the console recording what the board
// prints on channel 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "scratchdirtest.h"
#include "support/childprocess.h"
#include "support/loopbackpeer.h"

namespace gaugix::testing {
namespace {

namespace fs = std::filesystem;

const ChildProcess::Environment kOffscreen{{"QT_QPA_PLATFORM", "offscreen"}};

class ConnectTest : public ScratchDirTest {
  protected:
    // A panel with one display on the simulator's sine, the given port block, and the
    // console recording to `record`.
    std::string WriteProject(const std::string& portBlock) {
        const fs::path path = dir / "panel.gaux";
        std::ofstream(path, std::ios::binary)
            << "GXGENERAL\r\nconsoleRecActive true\r\nconsoleRecFile \"" << record.string()
            << "\"\r\n"
            << portBlock << "GXSHEET\r\nname \"Live\"\r\n"
            << "GXNUMERICDISP\r\ndenom \"Sinus\"\r\nsource \"#10\"\r\n";
        return path.string();
    }

    // Waits until the record file holds at least `lines` console lines of the simulator.
    bool WaitForRecordedLines(int lines, int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            std::ifstream in(record, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            recorded = text.str();
            int found = 0;
            for (std::size_t at = recorded.find("devsim "); at != std::string::npos;
                 at = recorded.find("devsim ", at + 1))
                ++found;
            if (found >= lines) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    fs::path record = dir / "record.txt";
    std::string recorded;
};

TEST_F(ConnectTest, UdpPanelComesUpConnectedAndRecordsTheConsole) {
    const int own = FreeUdpPort();
    const int device = FreeUdpPort();
    ChildProcess simulator(GAUGIX_DEVSIM_PATH, {"--udp", std::to_string(own), "--udp-listen",
                                                std::to_string(device), "--console-every", "0.2"});
    ASSERT_TRUE(simulator.ReadLine().has_value());
    const std::string project = WriteProject(
        "GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"" + std::to_string(own) +
        "\"\r\nclientIp \"127.0.0.1\"\r\nclientPort \"" + std::to_string(device) + "\"\r\n");
    ChildProcess program(GAUGIX_PATH, {project, "-connect"}, kOffscreen, dir.string());
    EXPECT_TRUE(WaitForRecordedLines(3, 15000)) << recorded << program.ErrorText();
}

TEST_F(ConnectTest, SerialPanelOnAPseudoTerminal) {
    ChildProcess simulator(GAUGIX_DEVSIM_PATH, {"--serial", "--console-every", "0.2"});
    const std::optional<std::string> first = simulator.ReadLine();
    ASSERT_TRUE(first.has_value());
    const std::string prefix = "serial: ";
    ASSERT_EQ(first->rfind(prefix, 0), 0u) << *first;
    const std::string device = first->substr(prefix.size());
    const std::string project =
        WriteProject("GXCOMPORT\r\nport \"" + device + "\"\r\nbaudrate 115200\r\n");
    ChildProcess program(GAUGIX_PATH, {project, "-connect"}, kOffscreen, dir.string());
    EXPECT_TRUE(WaitForRecordedLines(3, 15000)) << recorded << program.ErrorText();
}

}  // namespace
}  // namespace gaugix::testing
