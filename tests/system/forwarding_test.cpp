// The program as a relay between two boards: an in/out channel forwards what one UDP port
// receives to the other port's board, 1,000 commands a second for two seconds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "childprocess.h"
#include "scratchdirtest.h"

namespace gaugix::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A board's end of a UDP link on 127.0.0.1.
class Board {
  public:
    Board() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Address(0);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Board() { ::close(fd_); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int Port() const { return port_; }
    void SendTo(int port, const std::string& datagram) const {
        const sockaddr_in address = Address(port);
        ::sendto(fd_, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    std::optional<std::string> Receive(int timeoutMs) const {
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return std::nullopt;
        char buffer[2048];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0) return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(n));
    }

  private:
    static sockaddr_in Address(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }
    int fd_ = -1;
    int port_ = 0;
};

// A UDP port on 127.0.0.1 that was free a moment ago.
int FreeUdpPort() {
    const Board probe;
    return probe.Port();
}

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
    const Board boardA;
    const Board boardB;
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
