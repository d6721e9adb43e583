// The real gaugix-devsim binary on real links: loopback UDP, a pseudo-terminal and HTTP, read
// back with Gaugix's own framer and parser.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "devsimprocess.h"
#include "programside.h"
#include "support/loopbackpeer.h"

namespace gaugix::testing {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// The number after the last ":" of the start line ("udp: 127.0.0.1:4000 -> ...").
int PortIn(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The live signals arrived, framed and parseable: no command was refused, and every signal
// channel got values.
void ExpectLiveSignals(const ProgramSide& gaugix) {
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only when the list is non-empty.
    EXPECT_TRUE(gaugix.Rejected().empty()) << gaugix.Rejected().front();
    // Channel 13 carries text and is checked apart below; two values at least are needed so that
    // the ramp's first and last can differ.
    for (int channel : {10, 11, 12, 14, 15, 16, 17}) {
        SCOPED_TRACE(channel);
        EXPECT_GE(gaugix.User(channel).numbers.size(), 2u);
    }
    const RecordingUser& ramp = gaugix.User(11);
    EXPECT_NE(ramp.numbers.front(), ramp.numbers.back());  // live: the ramp moves
    ASSERT_FALSE(gaugix.User(13).texts.empty());
    // Only a prefix is compared because the rest of the text changes while the simulator runs.
    EXPECT_EQ(gaugix.User(13).texts.front().rfind("Betrieb 00:0", 0), 0u);
    ASSERT_FALSE(gaugix.ConsoleTexts().empty());
    EXPECT_EQ(gaugix.ConsoleTexts().front().rfind("Sdevsim 00:0", 0), 0u);
}

TEST(DevsimUdpTest, SendsSignalsAnswersThePeerOnlyAndStopsOnSigint) {
    LoopbackPeer peer;
    LoopbackPeer stranger;
    // "--udp-listen 0" lets the simulator pick its own port, which it reports on the start line.
    DevsimProcess devsim({"--udp", std::to_string(peer.Port()), "--udp-listen", "0", "--rate",
                          "200", "--console-every", "0.2", "--verbose", "--duration", "20"});
    const std::optional<std::string> start = devsim.ReadLine();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->rfind("udp: 127.0.0.1:", 0), 0u) << *start;
    EXPECT_TRUE(start->ends_with(" -> 127.0.0.1:" + std::to_string(peer.Port()))) << *start;
    const int devsimPort = std::stoi(start->substr(start->find(':') + 2 + 10));

    ProgramSide gaugix;
    // Collects 400 ms of signals before any command goes out, so the live channels have values
    // regardless of the answers.
    std::vector<std::string> datagrams = peer.ReceiveFor(400);
    stranger.SendTo(devsimPort, "#20F99;");
    // Leading junk before the first '#', a value with a decimal comma (answered as "#21F4.25;"
    // with a point), and a text command with an empty text; together these two are the "2
    // received" in the summary.
    peer.SendTo(devsimPort, "xx#20F4,25;#5S;");
    for (const std::string& datagram : peer.ReceiveFor(400))
        datagrams.push_back(datagram);
    for (const std::string& datagram : datagrams) {
        // One command per datagram, as Gaugix's own UDP port sends them.
        EXPECT_EQ(std::count(datagram.begin(), datagram.end(), '#'), 1) << datagram;
        gaugix.FeedDatagram(datagram);
    }
    ExpectLiveSignals(gaugix);
    EXPECT_TRUE(Contains(datagrams, "#21F4.25;"));
    EXPECT_FALSE(Contains(datagrams, "#21F99;"));  // only the peer is listened to

    // With "--verbose" each received command is printed on its own line, in the form it arrived.
    EXPECT_TRUE(devsim.WaitForLine("#20F4,25;"));
    EXPECT_TRUE(devsim.WaitForLine("#5S;"));
    // SIGINT ends the run with exit code 0, and the count summary goes to standard error.
    devsim.Signal(SIGINT);
    EXPECT_EQ(devsim.Wait(), 0);
    EXPECT_EQ(devsim.ReadLine(100), std::nullopt);  // nothing else was printed, no #20F99;
    EXPECT_NE(devsim.ErrorText().find("commands sent, 2 received"), std::string::npos);
}

TEST(DevsimUdpTest, AsFastAsTheLinkAllows) {
    LoopbackPeer peer;
    const auto started = Clock::now();
    // Rate 0 sends without pause; more than 500 datagrams in the 700 ms window rules out the
    // default rate, which would give about 35.
    DevsimProcess devsim({"--udp", std::to_string(peer.Port()), "--udp-listen", "0", "--rate", "0",
                          "--duration", "0.5"});
    ASSERT_TRUE(devsim.ReadLine().has_value());
    ProgramSide gaugix;
    const std::vector<std::string> datagrams = peer.ReceiveFor(700);
    for (const std::string& datagram : datagrams)
        gaugix.FeedDatagram(datagram);
    EXPECT_GT(datagrams.size(), 500u);  // 50 a second is the default rate
    EXPECT_TRUE(gaugix.Rejected().empty());
    EXPECT_EQ(devsim.Wait(), 0);
    // The run lasts at least its "--duration" of 0.5 s even at full speed.
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(500));
}

TEST(DevsimUdpTest, PortInUseIsReported) {
    LoopbackPeer taken;
    // The listening port is already bound by `taken`, so the simulator must fail to listen and
    // exit with 1.
    DevsimProcess devsim({"--udp", "15005", "--udp-listen", std::to_string(taken.Port())});
    EXPECT_EQ(devsim.Wait(), 1);
    EXPECT_NE(devsim.ErrorText().find("cannot listen on 127.0.0.1:" + std::to_string(taken.Port())),
              std::string::npos);
}

TEST(DevsimSerialTest, PlaysADeviceOnAPseudoTerminal) {
    DevsimProcess devsim({"--serial", "--rate", "100", "--console-every", "0.2", "--toggle",
                          "30:31", "--verbose", "--duration", "20"});
    const std::optional<std::string> start = devsim.ReadLine();
    ASSERT_TRUE(start.has_value());
    ASSERT_EQ(start->rfind("serial: /dev/pts/", 0), 0u) << *start;
    // The start line is "serial: " (8 characters) followed by the pseudo-terminal's path; O_NOCTTY
    // keeps it from becoming the test's controlling terminal.
    const int fd = ::open(start->substr(8).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);

    ProgramSide gaugix;
    std::string stream;
    // Reads in 20 ms poll slices until `ms` have passed; a read of zero or an error ends it early.
    const auto readFor = [&](int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        char buffer[4096];
        while (Clock::now() < end) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            // Fed in pieces as the line delivers them; commands may be split anywhere.
            gaugix.FeedStream(std::string_view(buffer, static_cast<std::size_t>(n)));
            stream.append(buffer, static_cast<std::size_t>(n));
        }
    };
    readFor(300);
    // "#20" and "F7;" are written apart with a pause between, so the simulator must join a command
    // split across two reads.
    ASSERT_EQ(::write(fd, "#20", 3), 3);
    readFor(50);
    ASSERT_EQ(::write(fd, "F7;#30F1;", 9), 9);
    readFor(400);
    ExpectLiveSignals(gaugix);
    EXPECT_NE(stream.find("#21F7;"), std::string::npos);
    EXPECT_NE(stream.find("#31F1;"), std::string::npos);
    EXPECT_TRUE(devsim.WaitForLine("#20F7;"));
    EXPECT_TRUE(devsim.WaitForLine("#30F1;"));
    ::close(fd);

    devsim.Signal(SIGTERM);
    EXPECT_EQ(devsim.Wait(), 0);
}

// The reply split at the first blank line: `head` holds the status line and headers, `body`
// everything after.
struct HttpReply {
    std::string head;
    std::string body;
};

// One request on its own connection, read until the server closes it.
std::optional<HttpReply> HttpRequest(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string raw;
    char buffer[4096];
    // Reads until the server closes the connection or stays silent for 2 s; a reply without a
    // "\r\n\r\n" header end counts as no reply.
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const std::size_t end = raw.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    return HttpReply{raw.substr(0, end), raw.substr(end + 4)};
}

// "Connection: close" makes the server close after answering, which is what HttpRequest waits for;
// Content-Length is the body's byte count.
std::string Post(const std::string& body) {
    return "POST /cmd HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
           "text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(DevsimHttpTest, AnswersEachPostWithTheWaitingCommands) {
    DevsimProcess devsim(
        {"--http", "0", "--rate", "50", "--console-every", "0.2", "--verbose", "--duration", "20"});
    const std::optional<std::string> start = devsim.ReadLine();
    ASSERT_TRUE(start.has_value());
    ASSERT_EQ(start->rfind("http: 127.0.0.1:", 0), 0u) << *start;
    const int port = PortIn(*start);

    // The URL port's reachability test: answered, and it takes nothing from the queue.
    const std::optional<HttpReply> get =
        HttpRequest(port, "GET /cmd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(get.has_value());
    EXPECT_EQ(get->head.rfind("HTTP/1.1 200 ", 0), 0u);
    EXPECT_EQ(get->body, "");

    ProgramSide gaugix;
    std::vector<std::string> bodies;
    // Six posts 100 ms apart; the third carries "#20F3;" and the others "#40F<i>;", so each reply
    // holds the commands that waited since the last one.
    for (int i = 0; i < 6; ++i) {
        ::usleep(100 * 1000);
        const std::optional<HttpReply> reply =
            HttpRequest(port, Post(i == 2 ? "#20F3;" : "#40F" + std::to_string(i) + ";"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->head.rfind("HTTP/1.1 200 ", 0), 0u);
        EXPECT_NE(reply->head.find("Content-Length: " + std::to_string(reply->body.size())),
                  std::string::npos);
        EXPECT_LE(reply->body.size(), 256u);  // all that Gaugix reads of a reply
        EXPECT_FALSE(reply->body.empty());
        gaugix.FeedDatagram(reply->body);
        bodies.push_back(reply->body);
    }
    ExpectLiveSignals(gaugix);
    EXPECT_EQ(bodies[2].rfind("#21F3;", 0), 0u) << bodies[2];  // the answer comes first
    EXPECT_TRUE(devsim.WaitForLine("#40F0;"));
    EXPECT_TRUE(devsim.WaitForLine("#20F3;"));

    // An unknown method is answered with 405, a request line that cannot be read with 400.
    const std::optional<HttpReply> bad = HttpRequest(port, "BREW /pot HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->head.rfind("HTTP/1.1 405 ", 0), 0u);
    const std::optional<HttpReply> garbage = HttpRequest(port, "garbage\r\n\r\n");
    ASSERT_TRUE(garbage.has_value());
    EXPECT_EQ(garbage->head.rfind("HTTP/1.1 400 ", 0), 0u);

    devsim.Signal(SIGINT);
    EXPECT_EQ(devsim.Wait(), 0);
}

// A serial run with "--duration 0.3" prints its start line, then ends by itself with exit 0 after
// at least 300 ms.
TEST(DevsimProcessTest, DurationEndsTheRunWithSuccess) {
    const auto started = Clock::now();
    DevsimProcess devsim({"--serial", "--duration", "0.3"});
    EXPECT_TRUE(devsim.ReadLine().has_value());
    EXPECT_EQ(devsim.Wait(), 0);
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(300));
}

TEST(DevsimProcessTest, BadOptionsExitTwoWithAMessage) {
    // An unknown option, no link at all, a UDP port above 65535 and a rate that is not a number;
    // each must exit 2 with a prefixed message on standard error and print nothing on standard
    // output.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {}, {"--udp", "70000"}, {"--serial", "--rate", "fast"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args.empty() ? "(none)" : args.front());
        DevsimProcess devsim(args);
        EXPECT_EQ(devsim.Wait(), 2);
        EXPECT_EQ(devsim.ErrorText().rfind("gaugix-devsim: ", 0), 0u);
        EXPECT_EQ(devsim.ReadLine(100), std::nullopt);
    }
    // "--help" prints the usage line on standard output and exits 0.
    DevsimProcess help({"--help"});
    EXPECT_EQ(help.ReadLine(), "Usage: gaugix-devsim LINK [OPTIONS]");
    EXPECT_EQ(help.Wait(), 0);
}

}  // namespace
}  // namespace gaugix::testing
