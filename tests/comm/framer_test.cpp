/*
 * Tests how Framer cuts commands out of raw port input and passes them on. FeedStream keeps a
 * partial command and a pending '/' across reads, FeedDatagram frames each piece alone, and
 * FeedCommand takes one captured command. Each framed command reaches the capture sink even when
 * the filter or the parser refuses it, and the monitor lists it quoted with a flag. Accepted
 * commands set channel values in the Terminal, which the tests read back. One table checks both
 * feed kinds on the same pieces, and random inputs check that cutting a stream differently never
 * changes the result.
 */
#include "comm/framer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/recording.h"

namespace gaugix {
namespace {

using testing::RecordingCalc;
using testing::RecordingMonitor;
using testing::RecordingUser;

using Framed = std::vector<std::pair<std::string, bool>>;

// One row of the table: the same pieces are fed once as stream reads and once as datagrams, each
// with its own expected list of quoted commands and flags.
struct FrameCase {
    const char* name;
    std::vector<std::string> pieces;  // reads of a stream port, or datagrams
    Framed stream;                    // framed commands seen by the monitor on a stream port
    Framed datagram;                  // the same pieces as separate datagrams
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

// The 4 fixed characters count toward the total, so length must be at least 4; Long(255) is the
// longest command accepted and Long(256) one too long.
std::string Long(std::size_t length) {  // "#7S" + x... + ";" of the given total length
    return "#7S" + std::string(length - 4, 'x') + ";";
}

class FramerTest : public ::testing::TestWithParam<FrameCase> {
  protected:
    // hub is declared before calc, so it exists when calc is built from it. Channels 5 to 7 get
    // recording users so commands sent to them have a receiver.
    FramerTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->RegisterInput(5, &r5);
        hub->RegisterInput(6, &r6);
        hub->RegisterInput(7, &r7);
    }
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingUser r5{5}, r6{6}, r7{7};
};

TEST_P(FramerTest, StreamKeepsStateAcrossReads) {
    RecordingMonitor monitor;
    Framer framer(*hub);
    for (const auto& piece : GetParam().pieces)
        framer.FeedStream(piece, &monitor);
    EXPECT_EQ(monitor.received, GetParam().stream);
}

TEST_P(FramerTest, DatagramsAreFramedOneByOne) {
    RecordingMonitor monitor;
    Framer framer(*hub);
    for (const auto& piece : GetParam().pieces)
        framer.FeedDatagram(piece, &monitor);
    EXPECT_EQ(monitor.received, GetParam().datagram);
}

const std::string k255 = Long(255);
const std::string k256 = Long(256);

// The rows show the rules: a '#' drops any partial command, '/' counts only right before '#', and
// control characters are dropped and not counted. CR LF becomes CR while a lone LF stays, and a
// refused command still reaches the monitor with false. A stream carries a command or a CR across
// reads while a datagram does not. An over-long command ends its datagram, but a stream goes on to
// the next '#'.
INSTANTIATE_TEST_SUITE_P(
    Rules, FramerTest,
    ::testing::Values(
        FrameCase{"Plain", {"#5F12;"}, {{"'#5F12;'", true}}, {{"'#5F12;'", true}}},
        FrameCase{"NoiseAround", {"ab#5F1;cd"}, {{"'#5F1;'", true}}, {{"'#5F1;'", true}}},
        FrameCase{"HashRestarts", {"#5F1#6F2;"}, {{"'#6F2;'", true}}, {{"'#6F2;'", true}}},
        FrameCase{"SilentPrefix", {"/#5F12;"}, {{"'#5F12;'", false}}, {{"'#5F12;'", false}}},
        FrameCase{"SilentOnlyRightBefore",
                  {"/ #5F1;x/#6F2;"},
                  {{"'#5F1;'", true}, {"'#6F2;'", false}},
                  {{"'#5F1;'", true}, {"'#6F2;'", false}}},
        FrameCase{"TwoInOne",
                  {"#5F1;#6F2;"},
                  {{"'#5F1;'", true}, {"'#6F2;'", true}},
                  {{"'#5F1;'", true}, {"'#6F2;'", true}}},
        FrameCase{"SplitAcrossReads", {"#5F", "12", ";"}, {{"'#5F12;'", true}}, {}},
        FrameCase{"SlashInPreviousRead", {"/", "#5F1;"}, {{"'#5F1;'", false}}, {{"'#5F1;'", true}}},
        FrameCase{
            "ControlCharsDropped", {"#5F1\t2\x01;"}, {{"'#5F12;'", true}}, {{"'#5F12;'", true}}},
        FrameCase{"CrLfBecomesCr",
                  {"#7Sa\r\nb\nc;"},
                  {{"'#7Sa\rb\nc;'", true}},
                  {{"'#7Sa\rb\nc;'", true}}},
        FrameCase{"CrLfSplitAcrossReads", {"#7Sa\r", "\n;"}, {{"'#7Sa\r;'", true}}, {}},
        FrameCase{
            "InvalidStillShownToMonitor", {"#5Fx;"}, {{"'#5Fx;'", false}}, {{"'#5Fx;'", false}}},
        FrameCase{
            "LongestAccepted", {k255}, {{"'" + k255 + "'", true}}, {{"'" + k255 + "'", true}}},
        FrameCase{"OverLongThenNext", {k256 + "#5F1;"}, {{"'#5F1;'", true}}, {}},
        FrameCase{"OverLongEndsDatagram",
                  {k256 + "#5F1;", "#6F2;"},
                  {{"'#5F1;'", true}, {"'#6F2;'", true}},
                  {{"'#6F2;'", true}}},
        FrameCase{"ControlCharsDoNotCount",
                  {"#7S" + std::string(251, 'x') + "\x02\x03;"},
                  {{"'" + k255 + "'", true}},
                  {{"'" + k255 + "'", true}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Framer, MonitorSeesEveryRawCharacter) {
    auto hub = std::make_unique<Terminal>();
    RecordingMonitor monitor;
    Framer framer(*hub);
    // The raw characters of both feed kinds reach the monitor, control characters included, yet
    // the stream's "#5" and the datagram's "F1;" never join into a command.
    framer.FeedStream("x#5\x01", &monitor);
    framer.FeedDatagram("F1;y", &monitor);
    EXPECT_EQ(monitor.chars,
              "x#5\x01"
              "F1;y");
    framer.FeedStream("#5F1;", nullptr);  // not the terminal port: nothing is shown
    EXPECT_EQ(monitor.received.size(), 0u);
}

TEST(Framer, PortFilterAppliesToFramedCommands) {
    auto hub = std::make_unique<Terminal>();
    ChannelFilter filter;
    filter.FilterActive = true;
    filter.Low = 300;
    filter.High = 400;
    Framer framer(*hub, &filter);
    // With the filter active on 300 to 400, channel 299 keeps 0 while channels 300 and 10 take
    // their values.
    framer.FeedStream("#299F1;#300F2;#10F3;", nullptr);
    EXPECT_EQ(hub->Value(299), 0.0);
    EXPECT_EQ(hub->Value(300), 2.0);
    EXPECT_EQ(hub->Value(10), 3.0);
}

TEST(Framer, ByteByByteStreamMatchesWholeRead) {
    auto hub = std::make_unique<Terminal>();
    RecordingMonitor whole, bytes;
    const std::string stream = "zz/#5F1;#6S a\r\n;#12F3,5;##7F;" + k256 + "#8F9;";
    // Both framers write into one hub; only their monitors are compared.
    Framer a(*hub), b(*hub);
    a.FeedStream(stream, &whole);
    for (char ch : stream)
        b.FeedStream(std::string_view(&ch, 1), &bytes);
    EXPECT_EQ(whole.received, bytes.received);
    // Five commands: the silent #5F1;, the #6S text, #12F3,5;, #7F; after the doubled '#', and
    // #8F9; after the over-long one.
    EXPECT_EQ(whole.received.size(), 5u);
}

// Random bytes (with the protocol's special characters over-represented) never crash, and a
// command framed from them is always well-formed and within the length limit.
TEST(Framer, RandomInputYieldsOnlyWellFormedCommands) {
    auto hub = std::make_unique<Terminal>();
    RecordingMonitor monitor;
    Framer stream(*hub), datagram(*hub);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // A linear congruential generator with a fixed seed keeps runs repeatable; the shift drops
        // the low bits, which repeat with short periods.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char special[] = "#;/FS0123456789,.\r\n";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(next() % 600, '\0');
        for (char& ch : bytes) {
            const auto r = next();
            // One byte in three is any value; the rest come from the protocol's characters.
            ch = r % 3 == 0 ? static_cast<char>(r >> 4) : special[(r >> 4) % (sizeof special - 1)];
        }
        stream.FeedStream(bytes, &monitor);
        datagram.FeedDatagram(bytes, &monitor);
    }
    ASSERT_FALSE(monitor.received.empty());
    for (const auto& [quoted, forwarded] : monitor.received) {
        // At least "#;" plus the two quotes, and at most the command limit plus the quotes.
        ASSERT_GE(quoted.size(), 4u);
        ASSERT_LE(quoted.size(), kMaxCommandLength + 2);
        EXPECT_EQ(quoted.substr(0, 2), "'#");
        EXPECT_EQ(quoted.substr(quoted.size() - 2), ";'");
        // A '#' inside would mean a restart was missed.
        EXPECT_EQ(quoted.find('#', 2), std::string::npos);
    }
}

// Plain characters are taken in runs: however a stream is cut into reads, it frames exactly as
// when it arrives one byte at a time (runs that overflow a command, "/" marks, CR LF and "#"
// restarts at every cut).
TEST(FramerRuns, AStreamFramesTheSameHoweverItIsCut) {
    std::uint32_t seed = 987654321;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char special[] = "#;/F0123456789,.\r\n";
    for (int round = 0; round < 300; ++round) {
        std::string bytes(next() % 3000, '\0');
        for (char& ch : bytes) {
            const auto r = next();
            // A quarter of the bytes are plain 'x', so runs of ordinary characters occur.
            ch = r % 4 == 0   ? 'x'
                 : r % 4 == 1 ? static_cast<char>(r >> 4)
                              : special[(r >> 4) % (sizeof special - 1)];
        }
        // Now and then a run long enough to overflow a command.
        if (round % 3 == 0)
            bytes.insert(next() % (bytes.size() + 1), "#5S" + std::string(300, 'y'));
        auto wholeHub = std::make_unique<Terminal>();
        auto cutHub = std::make_unique<Terminal>();
        RecordingMonitor whole;
        RecordingMonitor cut;
        Framer byByte(*wholeHub);
        Framer byPieces(*cutHub);
        for (char ch : bytes)
            byByte.FeedStream(std::string_view(&ch, 1), &whole);
        for (std::size_t at = 0; at < bytes.size();) {
            // Pieces of 1 to 400 bytes, with the last one cut to what is left.
            const std::size_t length = std::min<std::size_t>(1 + next() % 400, bytes.size() - at);
            byPieces.FeedStream(std::string_view(bytes).substr(at, length), &cut);
            at += length;
        }
        ASSERT_EQ(cut.received, whole.received) << "round " << round;
        ASSERT_EQ(cut.chars, whole.chars);
    }
}

// A capture that keeps what it took.
struct Taken : CaptureSink {
    std::vector<std::tuple<int, std::string, bool>> commands;
    void Take(int port, std::string_view command, bool forwarded) override {
        commands.emplace_back(port, std::string(command), forwarded);
    }
};

// A capture's command goes the short way when it is one plain command, and frames exactly as
// the same bytes as a datagram in every case.
TEST(FramerRuns, ACapturedCommandFramesAsItsDatagram) {
    // The last three texts are 255, 256 and 257 characters long: the longest accepted and two over
    // it.
    const std::string texts[] = {"#5F12;",
                                 "/#5F13;",
                                 "#13SText mit Leer;",
                                 "#5F1; danach",
                                 "#5F1;#6F2;",
                                 "#5F#6F3;",
                                 "#13SA\rB;",
                                 "#13SA\nB;",
                                 "#13SA\x01B;",
                                 "//#5F4;",
                                 "#;",
                                 "#13S" + std::string(250, 'x') + ";",
                                 "#13S" + std::string(251, 'x') + ";",
                                 "#13S" + std::string(252, 'x') + ";"};
    for (const std::string& text : texts) {
        for (bool withMonitor : {false, true}) {
            Taken shortWay;
            Taken datagram;
            RecordingMonitor shortMonitor;
            RecordingMonitor datagramMonitor;
            auto hub = std::make_unique<Terminal>();
            Framer framer(*hub);
            // Port 2 is the number the capture must record on both ways.
            framer.SetPortNumber(2);
            hub->SetCapture(&shortWay);
            framer.FeedCommand(text, withMonitor ? &shortMonitor : nullptr);
            const double shortValue = hub->Value(5);
            hub->SetCapture(&datagram);
            // Channel 5 goes back to 0, so the datagram's own value is compared and not the one
            // the short way left.
            hub->Channel(5).Value = 0.0;
            framer.FeedDatagram(text, withMonitor ? &datagramMonitor : nullptr);
            EXPECT_EQ(shortWay.commands, datagram.commands) << text;
            EXPECT_EQ(shortValue, hub->Value(5)) << text;
            EXPECT_EQ(shortMonitor.received, datagramMonitor.received) << text;
            EXPECT_EQ(shortMonitor.chars, datagramMonitor.chars) << text;
        }
    }
}

// The capture gets every framed command of the port, with its number and the silent mark,
// also those the port's filter or the parser refuse.
TEST(FramerCapture, EveryFramedCommandGoesToTheCaptureBeforeTheFilter) {
    Taken capture;
    auto hub = std::make_unique<Terminal>();
    hub->SetCapture(&capture);
    ChannelFilter filter;
    filter.FilterActive = true;
    filter.Low = 100;
    filter.High = 200;
    Framer framer(*hub, &filter);
    framer.SetPortNumber(3);
    // The '/' marks #150F2; as not forwarded, #7Fno; is captured though the parser refuses it, and
    // "#15" at the end of one read joins "0F3;" in the next.
    framer.FeedStream("x#60F1;/#150F2;#7Fno;#15", nullptr);
    framer.FeedStream("0F3;", nullptr);
    const std::vector<std::tuple<int, std::string, bool>> expected = {
        {3, "#60F1;", true}, {3, "#150F2;", false}, {3, "#7Fno;", true}, {3, "#150F3;", true}};
    EXPECT_EQ(capture.commands, expected);
    EXPECT_EQ(hub->Value(60), 0.0);  // filtered out, but captured
    EXPECT_EQ(hub->Value(150), 3.0);
}

}  // namespace
}  // namespace gaugix
