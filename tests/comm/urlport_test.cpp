/*
 * Drives a UrlPort against a local TestHttpServer and checks what reaches the Terminal the port
 * feeds. Commands go out as HTTP POST bodies, and the reply bodies are parsed as incoming commands
 * into channel values and texts. The fixture owns the Terminal, registers the port in a PortList
 * and records the monitor and indicator output. ConnectTo must run before any Send, and each
 * connect makes one GET before the POSTs. Echo picks the reply for each command, so each test
 * chooses its case by the command it sends, and ParseHttpUrl and Base64 are checked on their own
 * at the end.
 */
#include "urlport.h"

#include <gtest/gtest.h>

#include <memory>

#include "portlist.h"
#include "porttesting.h"
#include "recording.h"
#include "terminal.h"
#include "testhttpserver.h"

namespace gaugix {
namespace {

using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::TestHttpServer;
using testing::WaitFor;
using Reply = TestHttpServer::Reply;
using Request = TestHttpServer::Request;

// Each test gets a fresh Terminal, port list and recorders, so channel values start at 0 and the
// indicator starts unchanged.
class UrlPortTest : public ::testing::Test {
  protected:
    UrlPortTest() {
        hub->SetMonitor(&monitor);
        // Add takes the unique_ptr and hands back a base reference, so the cast recovers the
        // UrlPort; the raw pointer stays usable as long as ports lives.
        port = &static_cast<UrlPort&>(ports.Add(std::make_unique<UrlPort>(*hub)));
        port->SetIndicator(&indicator);
    }

    void ConnectTo(const std::string& url, const std::string& user = {}, int timeoutMs = 60000) {
        // The password is set only when a user is given, so an empty user sends no credentials;
        // the last field is the reply timeout in milliseconds.
        port->SetSettings({url, user, user.empty() ? "" : "geheim", timeoutMs});
        ASSERT_TRUE(port->Connect());
        port->Start();
    }

    // Declared before ports, which is built from *hub, so the Terminal exists first and is
    // destroyed after the port list.
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingMonitor monitor;
    PortList ports{*hub};
    RecordingIndicator indicator;
    UrlPort* port = nullptr;
};

// The device answers each command with the reply body the command asks for.
Reply Echo(const Request& request) {
    // The GET that Connect makes gets an empty reply.
    if (request.method == "GET") return {};
    if (request.body == "#90F1;") return {"#1F5;#2SOk;"};
    if (request.body == "#90F2;") return {""};
    if (request.body == "#90F3;") return {"no commands here"};
    if (request.body == "#90F4;") {  // 300 bytes: only what ends within 256 bytes counts
        // 5 + 246 + 5 = 256, so "#4F4;" ends exactly at byte 256.
        std::string body = "#3F3;" + std::string(246, '.') + "#4F4;";  // ends at byte 256
        // Pads to 300 bytes: "#5F5;" takes bytes 257 to 261 and 39 dots follow, so channel 5 must
        // stay 0.
        body += "#5F5;" + std::string(300 - body.size() - 5, '.');
        return {body};
    }
    if (request.body == "#90F5;") return {"#6F6;#7F7;", 0, true};
    if (request.body == "#90F6;") return {"#8F8;", 2500};
    if (request.body == "#90F7;") return {"", 0, false, true};
    // Any other command yields a channel 9 command carrying the middle of the sent one: "#91F3;"
    // has size 6, substr(4, 1) is "3", giving "#9F3;".
    return {"#9F" + request.body.substr(4, request.body.size() - 5) + ";"};
}

TEST_F(UrlPortTest, RepliesAreFramedLikeDatagrams) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url());
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Green);
    for (const char* command : {"#90F1;", "#90F2;", "#90F3;", "#90F4;", "#90F5;"}) {
        port->Send(command);
    }
    // One GET from Connect plus the five POSTs.
    ASSERT_TRUE(server.WaitForRequests(6));
    // "#7F7;" is the last command in the last reply, so once channel 7 is set the earlier replies
    // have been handled.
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
    // With no user, no Authorization header is sent.
    EXPECT_EQ(requests[1].head.find("Authorization"), std::string::npos);
}

TEST_F(UrlPortTest, SlowReplyIsAbortedAndTheNextCommandGoesOut) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url(), {}, 300);
    const auto start = std::chrono::steady_clock::now();
    port->Send("#90F6;");  // the device takes 2.5 s
    port->Send("#91F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 1.0; }, 2000));
    // With a 300 ms timeout the 2.5 s reply is given up, so the next command is answered well
    // within 2 s; channel 8 staying 0 shows the late reply is dropped.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(hub->Value(8), 0.0);
}

TEST_F(UrlPortTest, EndlessReplyIsCutOffAndTheNextCommandGoesOut) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url(), {}, 60000);
    port->Send("#90F7;");  // the device floods a chunked reply that never ends
    port->Send("#91F5;");
    // The 60 s timeout is far longer than this 5 s wait, so the endless reply must be cut off by
    // something other than the timeout.
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 5.0; }, 5000));
    port->Disconnect();  // and disconnecting does not hang
    EXPECT_FALSE(port->Connected);
}

TEST_F(UrlPortTest, BasicAuthenticationWhenAUserIsSet) {
    TestHttpServer server(Echo);
    ConnectTo(server.Url("/x?y=1"), "anna");
    port->Send("#91F2;");
    // The connect GET and one POST, both of which must carry the header and the full target with
    // its query.
    ASSERT_TRUE(server.WaitForRequests(2));
    for (const auto& request : server.Requests()) {
        // "anna:geheim"
        EXPECT_NE(request.head.find("Authorization: Basic YW5uYTpnZWhlaW0="), std::string::npos);
        EXPECT_EQ(request.target, "/x?y=1");
    }
}

TEST_F(UrlPortTest, TerminalPortSeesTheReplyAndABarAfterEachBatch) {
    TestHttpServer server(Echo);
    port->IsTerminalPort = true;
    ConnectTo(server.Url());
    port->Send("#91F3;");
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(monitor.lock);
        // The bar is written after each batch of received text, so waiting for it waits for the
        // whole reply.
        return !monitor.chars.empty() && monitor.chars.back() == '|';
    }));
    std::lock_guard lock(monitor.lock);
    // "#91F3;" comes back as "#9F3;"; the monitor sees its characters, then the bar, and logs the
    // reply once, in quotes.
    EXPECT_EQ(monitor.chars, "#9F3;|");
    ASSERT_EQ(monitor.received.size(), 1u);
    EXPECT_EQ(monitor.received[0].first, "'#9F3;'");
}

TEST_F(UrlPortTest, UnreachableOrBlankUrlDoesNotConnect) {
    int closedPort = 0;
    {
        // The server is destroyed at the end of this block, leaving a port number that nothing
        // listens on.
        TestHttpServer gone(Echo);
        closedPort = gone.Port();
    }
    port->SetSettings({"http://127.0.0.1:" + std::to_string(closedPort) + "/", "", "", 60000});
    EXPECT_FALSE(port->Connect());
    // A failed connection attempt shows red.
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);

    indicator.shown = RecordingIndicator::Shown::Unchanged;
    port->SetSettings({"   ", "", "", 60000});
    EXPECT_FALSE(port->Connect());
    // A blank URL is rejected before any attempt, so the indicator is left as it was.
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Unchanged);

    port->SetSettings({"https://127.0.0.1/", "", "", 60000});  // plain HTTP only
    EXPECT_FALSE(port->Connect());
}

TEST_F(UrlPortTest, UrlChangedWhileConnectedIsUsedByTheNextCommand) {
    TestHttpServer first(Echo), second(Echo);
    ConnectTo(first.Url());
    auto settings = port->Settings();
    settings.url = second.Url("/neu");
    // Set while connected; the next POST goes to the new address and path, and the port's name
    // follows the URL.
    port->SetSettings(settings);
    port->Send("#91F4;");
    ASSERT_TRUE(second.WaitForRequests(1));
    EXPECT_EQ(second.Requests()[0].target, "/neu");
    EXPECT_EQ(port->Name(), "URL " + second.Url("/neu"));
}

TEST_F(UrlPortTest, FullSendBufferLosesCommandsAndWarns) {
    // GETs are answered at once so Connect succeeds, while each POST is answered after 200 ms, so
    // the commands pile up in the send queue.
    TestHttpServer server([](const Request& r) { return Reply{"", r.method == "GET" ? 0 : 200}; });
    ConnectTo(server.Url());
    for (int i = 0; i < 300; ++i)
        port->Send("#60F1;");
    // The commands that no longer fit are lost, and the loss is reported as a pending SendLoss
    // warning.
    EXPECT_TRUE(hub->WarningPending(Warning::SendLoss));
    port->Disconnect();  // drops what is still queued, without waiting for the device
    EXPECT_FALSE(port->Connected);
}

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
    // The scheme is optional and case-insensitive, the port defaults to "80" and the target to
    // "/"; brackets around an IPv6 host and any user part are removed, while https, other schemes,
    // an empty host or a non-numeric port fail.
    for (const auto& c : cases) {
        HttpUrl url;
        EXPECT_EQ(ParseHttpUrl(c.text, url), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(url.host, c.host) << c.text;
        EXPECT_EQ(url.port, c.port) << c.text;
        EXPECT_EQ(url.target, c.target) << c.text;
    }
    EXPECT_EQ(Base64("anna:geheim"), "YW5uYTpnZWhlaW0=");
    // Two input bytes give one padding character; empty input gives empty output.
    EXPECT_EQ(Base64("ab"), "YWI=");
    EXPECT_EQ(Base64(""), "");
}

}  // namespace
}  // namespace gaugix
