/*
 * Tests the devsim HTTP request parser and its reply queue. Feed takes raw bytes and returns
 * Incomplete until a whole head and body have arrived. It then returns Complete, with Method,
 * Target and Body readable, or Failed, with an HTTP status from FailureStatus. The reply queue
 * cases add signal and reaction commands and take replies of limited size, checking which commands
 * are merged, ordered, dropped and counted.
 */
#include "httprequestparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replyqueue.h"

namespace gaugix::devsim {
namespace {

using State = HttpRequestParser::State;

// Each request is fed whole, then one byte at a time, then in 7-byte slices, so the parser must
// keep partial lines and partial bodies across calls. The loop stops at the first state that is
// not Incomplete.
TEST(HttpRequestParserTest, CollectsRequestsInAnyPieces) {
    struct Case {
        std::string raw;
        std::string method;
        std::string target;
        std::string body;
    };
    // The third case mixes bare LF line ends with a lowercase header padded by spaces, and carries
    // six body bytes for a length of 3, so only abc is taken. The fourth repeats an equal
    // Content-Length, which is accepted.
    const Case cases[] = {
        {"POST /cmd HTTP/1.1\r\nHost: x\r\nContent-Length: 6\r\n\r\n#20F5;", "POST", "/cmd",
         "#20F5;"},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "GET", "/", ""},
        {"POST /a?b=1 HTTP/1.0\ncontent-length:  3 \n\nabcdef", "POST", "/a?b=1", "abc"},
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nok", "POST", "/", "ok"},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {c.raw.size(), std::size_t{1}, std::size_t{7}}) {
            SCOPED_TRACE(c.raw + " in pieces of " + std::to_string(piece));
            HttpRequestParser parser;
            State state = State::Incomplete;
            for (std::size_t pos = 0; pos < c.raw.size() && state == State::Incomplete;
                 pos += piece) {
                state = parser.Feed(std::string_view(c.raw).substr(pos, piece));
            }
            ASSERT_EQ(state, State::Complete);
            EXPECT_EQ(parser.Method(), c.method);
            EXPECT_EQ(parser.Target(), c.target);
            EXPECT_EQ(parser.Body(), c.body);
        }
    }
}

// bigHead is complete but has a 20000-byte header line, while endlessHead never ends its head, so
// both must fail on size alone, the second before any blank line arrives.
TEST(HttpRequestParserTest, RefusesMalformedAndOversizedRequests) {
    const std::string bigHead = "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n";
    const std::string endlessHead = "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a');
    struct Case {
        std::string raw;
        int status;
    };
    // Expected statuses: 400 for a bad request line or version, a non-numeric or negative length,
    // or two differing lengths. 413 for a length over the limit or too large to parse. 411 for
    // chunked transfer without a length. 431 for an oversized head.
    const Case cases[] = {
        {"garbage\r\n\r\n", 400},
        {"GET /\r\n\r\n", 400},
        {"GET / FTP/1.0\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {bigHead, 431},
        {endlessHead, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 60));
        HttpRequestParser parser;
        EXPECT_EQ(parser.Feed(c.raw), State::Failed);
        EXPECT_EQ(parser.FailureStatus(), c.status);
        // The failed state is final: further bytes do not restart parsing.
        EXPECT_EQ(parser.Feed("more"), State::Failed);
    }
}

// With Expect: 100-continue the parser reports the wait after the head alone, so the caller can
// send the interim answer before the three body bytes are fed.
TEST(HttpRequestParserTest, AsksForTheBodyWhenTheClientWaits) {
    HttpRequestParser parser;
    EXPECT_EQ(parser.Feed("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"),
              State::Incomplete);
    EXPECT_TRUE(parser.ExpectsContinue());
    EXPECT_EQ(parser.Feed("#1F"), State::Complete);
}

// Builders for queue entries: Signal marks generated values and Answer marks reactions, which the
// queue places first in a reply.
OutCommand Signal(int channel, std::string text) {
    return {channel, std::move(text), Origin::Signal};
}
OutCommand Answer(int channel, std::string text) {
    return {channel, std::move(text), Origin::Reaction};
}

// With a limit of 24 bytes, the first reply takes 6 + 8 + 6 = 20 bytes of values and stops before
// an 11-byte text line would pass 24.
TEST(ReplyQueueTest, AnswersFirstNewestValuePerChannelWholeCommandsOnly) {
    ReplyQueue queue(24);
    queue.Add(Signal(10, "#10F1;"));
    queue.Add(Signal(11, "#11F1;"));
    queue.Add(Signal(10, "#10F2.5;"));  // replaces the older value in its place
    queue.Add(Answer(21, "#21F5;"));
    queue.Add(Answer(21, "#21F6;"));
    EXPECT_TRUE(queue.Full());  // a waiting value was replaced: the loop may rest
    for (int i = 1; i <= 6; ++i)
        queue.Add(Signal(0, "#0SZeile " + std::to_string(i) + ";"));
    // Answer 21 was replaced by its newer value and only four of the six console lines remain,
    // giving 6 + 8 + 6 + 4 * 11 = 64 bytes.
    EXPECT_EQ(queue.Bytes(), 6u + 8 + 6 + 4 * 11);

    EXPECT_EQ(queue.TakeReply(), "#21F6;#10F2.5;#11F1;");
    EXPECT_TRUE(queue.Full());                               // still more than a reply waits
    EXPECT_EQ(queue.TakeReply(), "#0SZeile 3;#0SZeile 4;");  // the oldest lines were dropped
    EXPECT_EQ(queue.TakeReply(), "#0SZeile 5;#0SZeile 6;");
    EXPECT_EQ(queue.Bytes(), 0u);
    EXPECT_FALSE(queue.Full());
    EXPECT_EQ(queue.TakeReply(), "");
    // Seven commands went out: three values in the first reply and two lines in each of the next
    // two.
    EXPECT_EQ(queue.CommandsTaken(), 7);

    // A second value on a waiting channel makes Full true although only 6 bytes wait. The 35-byte
    // text adds nothing to Bytes.
    queue.Add(Signal(12, "#12F1;"));
    EXPECT_FALSE(queue.Full());
    queue.Add(Signal(12, "#12F2;"));
    EXPECT_TRUE(queue.Full());
    queue.Add(Signal(13, "#13S" + std::string(30, 'x') + ";"));  // longer than a reply: dropped
    queue.Add(Signal(11, "#11F3;"));
    // Channel 12 keeps its first place with its newest value, and 11 follows.
    EXPECT_EQ(queue.TakeReply(), "#12F2;#11F3;");
    EXPECT_EQ(queue.Bytes(), 0u);
}

}  // namespace
}  // namespace gaugix::devsim
