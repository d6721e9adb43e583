/*
 * Tests a port that sends each hub command as an HTTP POST to a configured URL and feeds the reply
 * body back into the hub, against a local test HTTP server. The Echo handler chooses the server's
 * behaviour from the command body: a normal reply, an empty or commandless one, an over-long one,
 * a chunked, delayed or endless reply, or an echo onto channel 9. The fixture wires a Terminal hub
 * to a recording monitor and a port list, and ConnectTo sets the settings, connects and starts the
 * port, in that order. GatedResolver replaces the name lookup so a test can hold lookups and count
 * them. The last test checks URL parsing and Base64 on their own.
 */
#include "ports/urlport.h"

#include <gtest/gtest.h>

#include <netdb.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/porttesting.h"
#include "support/recording.h"
#include "support/testhttpserver.h"

namespace gaugix {
namespace {

using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::TestHttpServer;
using testing::WaitFor;
using Reply = TestHttpServer::Reply;
using Request = TestHttpServer::Request;

class UrlPortTest : public ::testing::Test {
  protected:
    // The port list takes the unique_ptr; the fixture keeps only a typed pointer to the added
    // port, and the indicator records the colour the port shows.
    UrlPortTest() {
        hub->SetMonitor(&monitor);
        port = &static_cast<UrlPort&>(ports.Add(std::make_unique<UrlPort>(*hub)));
        port->SetIndicator(&indicator);
    }

    // A password is set only when a user is given, so an empty user sends no credentials at all.
    // ASSERT_TRUE in a void helper returns from the helper alone: on a failed connect Start is
    // skipped, but the calling test still runs on.
    void ConnectTo(const std::string& url, const std::string& user = {}, int timeoutMs = 60000) {
        port->SetSettings({url, user, user.empty() ? "" : "geheim", timeoutMs});
        ASSERT_TRUE(port->Connect());
        port->Start();
    }

    // Declared first because members are built in declaration order and ports takes *hub; in
    // reverse order the list would get a hub not yet constructed.
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingMonitor monitor;
    PortList ports{*hub};
    RecordingIndicator indicator;
    UrlPort* port = nullptr;
};

// The device answers each command with the reply body the command asks for.
Reply Echo(const Request& request) {
    // The GET is the request Connect makes before any command; an empty default reply answers it.
    if (request.method == "GET") return {};
    if (request.body == "#90F1;") return {"#1F5;#2SOk;"};
    if (request.body == "#90F2;") return {""};
    if (request.body == "#90F3;") return {"no commands here"};
    if (request.body == "#90F4;") {  // 300 bytes: only what ends within 256 bytes counts
        // Worked count: 5 bytes of "#3F3;" plus 246 dots gives 251, and "#4F4;" brings the body to
        // exactly 256. "#5F5;" then fills bytes 257 to 261, and 300 - 256 - 5 = 39 dots pad the
        // body to 300.
        std::string body = "#3F3;" + std::string(246, '.') + "#4F4;";  // ends at byte 256
        body += "#5F5;" + std::string(300 - body.size() - 5, '.');
        return {body};
    }
    // Going by the tests below, the second field is a delay in milliseconds, the third marks a
    // chunked reply and the fourth a chunked reply that never ends.
    if (request.body == "#90F5;") return {"#6F6;#7F7;", 0, true};
    if (request.body == "#90F6;") return {"#8F8;", 2500};
    if (request.body == "#90F7;") return {"", 0, false, true};
    // Any other command echoes its number onto channel 9: "#91F3;" has 6 bytes, substr(4, 1) is
    // "3", giving "#9F3;"; "#91F12;" gives "#9F12;".
    return {"#9F" + request.body.substr(4, request.body.size() - 5) + ";"};
}

TEST_F(UrlPortTest, RepliesAreFramedLikeDatagrams) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url());
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Green);
    for (const char* command : {"#90F1;", "#90F2;", "#90F3;", "#90F4;", "#90F5;"}) {
        port->Send(command);
    }
    // Six requests: the GET from Connect plus the five POSTs.
    ASSERT_TRUE(server.WaitForRequests(6));
    // Channel 7 is set by the last command, so once it arrives all earlier replies have been
    // handled.
    ASSERT_TRUE(WaitFor([&] { return hub->Value(7) == 7.0; }));
    EXPECT_EQ(hub->Value(1), 5.0);
    EXPECT_EQ(hub->TextCopy(2), "Ok");
    EXPECT_EQ(hub->Value(3), 3.0);
    EXPECT_EQ(hub->Value(4), 4.0);
    EXPECT_EQ(hub->Value(5), 0.0) << "beyond the first 256 bytes";
    EXPECT_EQ(hub->Value(6), 6.0) << "chunked reply";
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/cmd");
    EXPECT_EQ(requests[1].body, "#90F1;");
    // No user was given, so no Authorization header goes out.
    EXPECT_EQ(requests[1].head.find("Authorization"), std::string::npos);
}

TEST_F(UrlPortTest, SlowReplyIsAbortedAndTheNextCommandGoesOut) {
    TestHttpServer server(Echo);
    // A 300 ms time-out against the 2.5 s reply: the slow request must be abandoned, so channel 8
    // stays 0 and the next command answers well within 2 s.
    ConnectTo(server.Url(), {}, 300);
    const auto start = std::chrono::steady_clock::now();
    port->Send("#90F6;");  // the device takes 2.5 s
    port->Send("#91F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 1.0; }, 2000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(hub->Value(8), 0.0);
}

TEST_F(UrlPortTest, EndlessReplyIsCutOffAndTheNextCommandGoesOut) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url(), {}, 60000);
    port->Send("#90F7;");  // the device floods a chunked reply that never ends
    port->Send("#91F5;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 5.0; }, 5000));
    port->Disconnect();  // and disconnecting does not hang
    EXPECT_FALSE(port->Connected);
}

TEST_F(UrlPortTest, BasicAuthenticationWhenAUserIsSet) {
    TestHttpServer server(Echo);
    // The default password "geheim" is used with this user; the target keeps both path and query
    // exactly as written.
    ConnectTo(server.Url("/x?y=1"), "anna");
    port->Send("#91F2;");
    ASSERT_TRUE(server.WaitForRequests(2));
    for (const auto& request : server.Requests()) {
        // "anna:geheim"
        EXPECT_NE(request.head.find("Authorization: Basic YW5uYTpnZWhlaW0="), std::string::npos);
        EXPECT_EQ(request.target, "/x?y=1");
    }
}

// On a terminal port the monitor sees the reply body and then a '|' once the batch is done, and
// the handled command is recorded in quotes.
TEST_F(UrlPortTest, TerminalPortSeesTheReplyAndABarAfterEachBatch) {
    TestHttpServer server(Echo);
    port->IsTerminalPort = true;
    ConnectTo(server.Url());
    port->Send("#91F3;");
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(monitor.lock);
        return !monitor.chars.empty() && monitor.chars.back() == '|';
    }));
    std::lock_guard lock(monitor.lock);
    EXPECT_EQ(monitor.chars, "#9F3;|");
    ASSERT_EQ(monitor.received.size(), 1u);
    EXPECT_EQ(monitor.received[0].first, "'#9F3;'");
}

TEST_F(UrlPortTest, UnreachableOrBlankUrlDoesNotConnect) {
    // The server is built and destroyed in this scope, leaving a port number with nothing
    // listening on it.
    int closedPort = 0;
    {
        TestHttpServer gone(Echo);
        closedPort = gone.Port();
    }
    port->SetSettings({"http://127.0.0.1:" + std::to_string(closedPort) + "/", "", "", 60000});
    EXPECT_FALSE(port->Connect());
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);

    indicator.shown = RecordingIndicator::Shown::Unchanged;
    port->SetSettings({"   ", "", "", 60000});
    EXPECT_FALSE(port->Connect());
    // A blank URL fails before any attempt is made, so the indicator is left unchanged, unlike the
    // refused connect above, which turns it red.
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Unchanged);

    port->SetSettings({"https://127.0.0.1/", "", "", 60000});  // plain HTTP only
    EXPECT_FALSE(port->Connect());
}

TEST_F(UrlPortTest, UrlChangedWhileConnectedIsUsedByTheNextCommand) {
    TestHttpServer first(Echo), second(Echo);
    ConnectTo(first.Url());
    // Settings are changed on a connected port; the next command already goes to the second
    // server, and the name shows the new URL.
    auto settings = port->Settings();
    settings.url = second.Url("/neu");
    port->SetSettings(settings);
    port->Send("#91F4;");
    ASSERT_TRUE(second.WaitForRequests(1));
    EXPECT_EQ(second.Requests()[0].target, "/neu");
    EXPECT_EQ(port->Name(), "URL " + second.Url("/neu"));
}

TEST_F(UrlPortTest, FullSendBufferLosesCommandsAndWarns) {
    // POSTs are answered after 200 ms while the GET is answered at once, so Connect succeeds and
    // 300 quick commands outrun the device.
    TestHttpServer server([](const Request& r) { return Reply{"", r.method == "GET" ? 0 : 200}; });
    ConnectTo(server.Url());
    for (int i = 0; i < 300; ++i)
        port->Send("#60F1;");
    EXPECT_TRUE(hub->WarningPending(Warning::SendLoss));
    port->Disconnect();  // drops what is still queued, without waiting for the device
    EXPECT_FALSE(port->Connected);
}

// A request that fails loses its command and says so; one cut short by a disconnect goes
// with the connection like the commands still queued.
TEST_F(UrlPortTest, FailedRequestLosesItsCommandAndRaisesTheSendLossWarning) {
    const struct {
        const char* failure;
        const char* command;
        bool stopServer;
    } cases[] = {{"refused: the board went away", "#91F1;", true},
                 {"no reply within the time-out", "#90F6;", false},
                 {"reply that never ends", "#90F7;", false}};
    // A new value per round makes each WaitFor for channel 9 need this round's reply rather than
    // the previous one: round 1 waits for 1, round 2 for 2.
    int marker = 0;
    for (const auto& c : cases) {
        hub->ResetWarnings();
        // A fresh server per round, so the one reset for the refused case does not affect the next
        // round.
        std::optional<TestHttpServer> server(std::in_place, Echo);
        ConnectTo(server->Url(), {}, 1000);
        ++marker;
        port->Send("#91F" + std::to_string(marker) + ";");
        ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == marker; })) << c.failure;
        EXPECT_FALSE(hub->WarningPending(Warning::SendLoss)) << c.failure;
        // With the server gone, the next POST is refused.
        if (c.stopServer) server.reset();
        port->Send(c.command);
        EXPECT_TRUE(WaitFor([&] { return hub->WarningPending(Warning::SendLoss); }, 5000))
            << c.failure;
        port->Disconnect();
    }

    hub->ResetWarnings();
    TestHttpServer server(Echo);
    ConnectTo(server.Url());
    port->Send("#90F6;");  // the device takes 2.5 s
    // Two requests: the GET from Connect and the slow POST still in flight when Disconnect cuts it
    // short.
    ASSERT_TRUE(server.WaitForRequests(2));
    port->Disconnect();
    EXPECT_FALSE(hub->WarningPending(Warning::SendLoss));
}

// The seam for the name lookup: answers 127.0.0.1 for any name, but only once the test opens
// the gate (or after ten seconds). The worker threads share the gate, so they may outlive the
// test; the gate opens when the test ends.
class GatedResolver {
  public:
    GatedResolver() = default;
    // Opening the gate releases lookups still waiting, so worker threads do not sit out the full
    // ten seconds after the test.
    ~GatedResolver() { Open(); }
    GatedResolver(const GatedResolver&) = delete;
    GatedResolver& operator=(const GatedResolver&) = delete;

    HostLookup::Resolver Function() const {
        return [gate = gate_](const std::string&, const std::string& port,
                              std::vector<SocketAddress>& out) {
            ++gate->started;
            {
                std::unique_lock lock(gate->lock);
                gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->open; });
            }
            const int result = HostLookup::SystemResolver("127.0.0.1", port, out);
            ++gate->finished;
            return result;
        };
    }
    void Open() { Set(true); }
    void Close() { Set(false); }
    int Started() const { return gate_->started.load(); }
    int Finished() const { return gate_->finished.load(); }

  private:
    // The counters are atomic because the test reads them without the lock while lookup threads
    // update them.
    struct Gate {
        std::mutex lock;
        std::condition_variable changed;
        bool open = false;
        std::atomic<int> started{0};
        std::atomic<int> finished{0};
    };
    // Notifying under the lock makes waiting lookups recheck open; closing only holds lookups that
    // start waiting later.
    void Set(bool open) {
        std::lock_guard lock(gate_->lock);
        gate_->open = open;
        gate_->changed.notify_all();
    }
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST_F(UrlPortTest, HostNameIsLookedUpAgainAtEveryConnect) {
    TestHttpServer server(Echo);
    auto lookups = std::make_shared<std::atomic<int>>(0);
    // The board's name stands for 127.0.0.1 (no machine's hosts file is needed for it).
    port->SetResolver([lookups](const std::string& host, const std::string& service,
                                std::vector<SocketAddress>& out) {
        ++*lookups;
        // Only "board.test" is rewritten; other hosts go to the system resolver unchanged.
        return HostLookup::SystemResolver(host == "board.test" ? "127.0.0.1" : host, service, out);
    });
    const std::string url = "http://board.test:" + std::to_string(server.Port()) + "/cmd";
    for (int round = 1; round <= 2; ++round) {
        ConnectTo(url);
        port->Send("#91F" + std::to_string(round) + ";");
        port->Send("#91F" + std::to_string(round + 10) + ";");
        ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == round + 10; }));
        // Two requests per round but one lookup per connect: after round 1 the count is 1, after
        // round 2 it is 2.
        EXPECT_EQ(lookups->load(), round) << "one lookup per connection, none per request";
        port->Disconnect();
    }
}

TEST_F(UrlPortTest, HangingLookupGetsNoMoreThanTheConnectLimitOrTheRequestDeadline) {
    std::optional<TestHttpServer> server(std::in_place, Echo);
    GatedResolver resolver;
    port->SetResolver(resolver.Function());
    const std::string byName = "http://tafel.test:" + std::to_string(server->Port()) + "/cmd";

    port->SetSettings({byName, "", "", 60000});
    // The gate is closed, so the lookup hangs and Connect gives up with EAI_AGAIN while it still
    // runs.
    EXPECT_FALSE(port->Connect());
    EXPECT_EQ(resolver.Finished(), 0) << "connect gave up while the lookup still ran";
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);
    EXPECT_EQ(port->LastError(), ::gai_strerror(EAI_AGAIN));

    ConnectTo(server->Url());
    // Still 1: only the hanging lookup from the failed connect ever started.
    EXPECT_EQ(resolver.Started(), 1) << "a numeric address asks no name server";
    port->Disconnect();

    // Connected by name; then the board goes away and the name server hangs.
    resolver.Open();
    // Opened for this connect, then closed, so every later lookup hangs.
    ConnectTo(byName, {}, 500);
    resolver.Close();
    port->Send("#91F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 1.0; }));
    server.reset();
    port->Send("#91F2;");  // refused; the next request looks the name up again
    ASSERT_TRUE(WaitFor([&] { return hub->WarningPending(Warning::SendLoss); }));
    hub->ResetWarnings();
    const int started = resolver.Started();
    port->Send("#91F3;");
    EXPECT_TRUE(WaitFor([&] { return hub->WarningPending(Warning::SendLoss); }));
    // The refused request made the next one look the name up again; that lookup hangs, and the
    // request fails on its deadline without it finishing.
    EXPECT_GT(resolver.Started(), started);
    EXPECT_LT(resolver.Finished(), resolver.Started()) << "the request gave up on the lookup";
}

// A name server slower than the connect limit: the answer that came after the first connect
// gave up is used by the next one instead of being thrown away and asked for again.
TEST_F(UrlPortTest, LateAnswerOfALookupServesTheNextConnect) {
    TestHttpServer server(Echo);
    GatedResolver resolver;
    port->SetResolver(resolver.Function());
    port->SetSettings(
        {"http://tafel.test:" + std::to_string(server.Port()) + "/cmd", "", "", 2000});
    // The lookup hangs past the 2000 ms limit, so this connect fails.
    EXPECT_FALSE(port->Connect());
    resolver.Open();
    ASSERT_TRUE(WaitFor([&] { return resolver.Finished() == 1; }));
    ASSERT_TRUE(port->Connect());
    // Still one lookup: the second connect used the answer that arrived late instead of asking
    // again.
    EXPECT_EQ(resolver.Started(), 1);
    port->Start();
    port->Send("#91F7;");
    EXPECT_TRUE(WaitFor([&] { return hub->Value(9) == 7.0; }));
    port->Disconnect();
}

TEST_F(UrlPortTest, DisconnectDoesNotWaitForAHangingLookup) {
    std::optional<TestHttpServer> server(std::in_place, Echo);
    GatedResolver resolver;
    port->SetResolver(resolver.Function());
    resolver.Open();
    ConnectTo("http://tafel.test:" + std::to_string(server->Port()) + "/cmd");
    resolver.Close();
    server.reset();
    port->Send("#91F1;");  // refused; the next request looks the name up again
    ASSERT_TRUE(WaitFor([&] { return hub->WarningPending(Warning::SendLoss); }));
    const int started = resolver.Started();
    port->Send("#91F2;");  // may wait a minute for the name
    // The new lookup has started and hangs behind the closed gate; Disconnect must return without
    // waiting for it.
    ASSERT_TRUE(WaitFor([&] { return resolver.Started() > started; }));
    port->Disconnect();
    EXPECT_FALSE(port->Connected);
    EXPECT_LT(resolver.Finished(), resolver.Started()) << "disconnect gave up on the lookup";
}

// The cases show that the scheme is optional and case-insensitive, port 80 and target "/" are the
// defaults, brackets are taken off an IPv6 host and a user part is dropped; https, other schemes,
// an empty host and a non-numeric port are refused.
TEST(HttpUrl, ParsesPlainHttpAddresses) {
    const struct {
        const char* text;
        bool ok;
        const char* host;
        const char* port;
        const char* target;
    } cases[] = {
        {"http://127.0.0.1:8080/cmd", true, "127.0.0.1", "8080", "/cmd"},
        {"127.0.0.1/a/b?c=d", true, "127.0.0.1", "80", "/a/b?c=d"},
        {"HTTP://board.local", true, "board.local", "80", "/"},
        {"http://[::1]:81/x", true, "::1", "81", "/x"},
        {"http://user@host:90/", true, "host", "90", "/"},
        {"https://127.0.0.1/", false, "", "", ""},
        {"ftp://x/", false, "", "", ""},
        {"http://:80/", false, "", "", ""},
        {"http://host:8x/", false, "", "", ""},
    };
    for (const auto& c : cases) {
        HttpUrl url;
        EXPECT_EQ(ParseHttpUrl(c.text, url), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(url.host, c.host) << c.text;
        EXPECT_EQ(url.port, c.port) << c.text;
        EXPECT_EQ(url.target, c.target) << c.text;
    }
    EXPECT_EQ(Base64("anna:geheim"), "YW5uYTpnZWhlaW0=");
    // Two input bytes give three characters and one '=' of padding; empty input gives an empty
    // string.
    EXPECT_EQ(Base64("ab"), "YWI=");
    EXPECT_EQ(Base64(""), "");
}

}  // namespace
}  // namespace gaugix
