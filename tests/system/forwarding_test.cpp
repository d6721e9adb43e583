// The program as a relay between two boards: an in/out channel forwards what one UDP port
// receives to the other port's board, 1,000 commands a second for two seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "scratchdirtest.h"
#include "support/childprocess.h"
#include "support/loopbackpeer.h"

namespace gaugix::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The numbers of the "#70F<n>;" commands in `datagrams`, in arrival order.
std::vector<long> ForwardedNumbers(const std::vector<std::string>& datagrams) {
    std::vector<long> numbers;
    for (const std::string& datagram : datagrams) {
        for (std::size_t at = datagram.find("#70F"); at != std::string::npos;
             at = datagram.find("#70F", at + 1)) {
            numbers.push_back(std::stol(datagram.substr(at + 4)));
        }
    }
    return numbers;
}

using ForwardingTest = ScratchDirTest;

// Board A talks to the program's port A on channel 55, board B listens behind port B, whose
// filter alone passes channel 70. The send-loss label cannot be seen from outside the program,
// so every command must arrive, in order.
TEST_F(ForwardingTest, EveryCommandReachesTheOtherPortInOrder) {
    const LoopbackPeer boardA;
    const LoopbackPeer boardB;
    const int portA = FreeUdpPort();
    const int portB = FreeUdpPort();
    const auto udpBlock = [](int own, int board, const char* bounds) {
        return "GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"" + std::to_string(own) +
               "\"\r\nclientIp \"127.0.0.1\"\r\nclientPort \"" + std::to_string(board) +
               "\"\r\nfilterActive true\r\nfilterBounds " + bounds + "\r\n";
    };
    const std::string project =
        Write("relay.gaux", udpBlock(portA, boardA.Port(), "x=50 y=60") +
                                udpBlock(portB, boardB.Port(), "x=70 y=70") +
                                "GXSHEET\r\nname \"Weiterleitung\"\r\n"
                                "GXINOUT\r\ndenom \"Brücke\"\r\ninSource \"#55\"\r\n"
                                "outSource \"#70\"\r\n");
    ChildProcess program(GAUGIX_PATH, {project, "-connect"}, {{"QT_QPA_PLATFORM", "offscreen"}},
                         dir.string());

    // Until the program is connected, a probe goes unanswered.
    bool connected = false;
    for (const auto end = Clock::now() + std::chrono::seconds(30);
         !connected && Clock::now() < end;) {
        boardA.SendTo(portA, "#55F-1;");
        connected = boardB.Receive(100).has_value();
    }
    ASSERT_TRUE(connected) << program.ErrorText();
    while (boardB.Receive(300)) {
    }

    constexpr int kCommands = 2000;
    std::atomic<bool> sending{true};
    std::vector<std::string> datagrams;
    std::thread listener([&] {
        auto quietSince = Clock::now();
        while (sending || Clock::now() - quietSince < std::chrono::seconds(2)) {
            if (auto datagram = boardB.Receive(20)) {
                datagrams.push_back(std::move(*datagram));
                if (datagrams.back() == "#70F" + std::to_string(kCommands) + ";") break;
                quietSince = Clock::now();
            }
        }
    });
    const auto start = Clock::now();
    for (int i = 1; i <= kCommands; ++i) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(i));
        boardA.SendTo(portA, "#55F" + std::to_string(i) + ";");
    }
    sending = false;
    listener.join();

    const std::vector<long> numbers = ForwardedNumbers(datagrams);
    std::vector<long> expected(kCommands);
    for (int i = 0; i < kCommands; ++i)
        expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(numbers.size(), expected.size());
    EXPECT_TRUE(numbers == expected)
        << "first difference at "
        << (std::mismatch(numbers.begin(), numbers.end(), expected.begin(), expected.end()).first -
            numbers.begin());
    EXPECT_EQ(program.Wait(1), std::nullopt) << "the program still runs";
}

}  // namespace
}  // namespace gaugix::testing
