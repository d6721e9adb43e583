/*
 * Tests the devsim command-line parser. ParseOptions takes the arguments after the program name
 * and returns ParsedOptions with the filled Options, an error text that is empty on success, and a
 * help flag. The tests check the defaults that pair with the demo project and that every option is
 * read in both spaced and name=value form. They also check that bad lines yield an error without
 * asking for help.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix::devsim {
namespace {

using Args = std::vector<std::string>;

TEST(OptionsTest, DefaultsPairWithTheDemoProjectsUdpPort) {
    // The demo's UDP port binds 15005 and sends to 15006.
    const ParsedOptions parsed = ParseOptions({"--udp", "15005"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.link, LinkKind::Udp);
    EXPECT_EQ(o.host, "127.0.0.1");
    EXPECT_EQ(o.udpPeerPort, 15005);
    EXPECT_EQ(o.udpOwnPort, 15006);
    EXPECT_EQ(o.rate, 50.0);
    EXPECT_FALSE(o.duration.has_value());
    EXPECT_EQ(o.sineChannel, 10);
    EXPECT_EQ(o.statusChannel, 13);
    EXPECT_EQ(o.counterChannel, 14);
    EXPECT_EQ(o.pulseChannel, 15);
    EXPECT_EQ(o.lissajousXChannel, 16);
    EXPECT_EQ(o.lissajousYChannel, 17);
    ASSERT_EQ(o.textEchoes.size(), 1u);
    EXPECT_EQ(o.textEchoes[0].from, 24);
    EXPECT_EQ(o.textEchoes[0].to, 25);
    ASSERT_EQ(o.echoes.size(), 4u);  // the demo's senders; answers in reactionrules_test
    EXPECT_FALSE(o.verbose);
}

TEST(OptionsTest, ReadsEveryOption) {
    // Options appear both as separate words and as name=value. off sets a signal channel to 0, a
    // port of 0 is accepted for --http, and the seed takes the largest unsigned 64-bit value.
    const ParsedOptions parsed = ParseOptions(
        {"--http=0",        "--host",   "10.1.2.3",   "--rate",          "0",
         "--duration=1.5",  "--sine",   "off",        "--ramp",          "999",
         "--walk=1",        "--status", "off",        "--console-every", "off",
         "--echo",          "5:6",      "--echo=7:8", "--switch",        "off",
         "--toggle",        "9:10",     "-v",         "--seed",          "18446744073709551615",
         "--counter",       "off",      "--pulse=77", "--lissajous-x",   "off",
         "--lissajous-y=40"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.link, LinkKind::Http);
    EXPECT_EQ(o.httpPort, 0);
    EXPECT_EQ(o.host, "10.1.2.3");
    EXPECT_EQ(o.rate, 0.0);
    EXPECT_EQ(o.duration, 1.5);
    EXPECT_EQ(o.sineChannel, 0);
    EXPECT_EQ(o.rampChannel, 999);
    EXPECT_EQ(o.walkChannel, 1);
    EXPECT_EQ(o.statusChannel, 0);
    EXPECT_EQ(o.counterChannel, 0);
    EXPECT_EQ(o.pulseChannel, 77);
    EXPECT_EQ(o.lissajousXChannel, 0);
    EXPECT_EQ(o.lissajousYChannel, 40);
    EXPECT_EQ(o.consoleEvery, 0.0);
    ASSERT_EQ(o.echoes.size(), 2u);  // the first --echo replaced the default
    EXPECT_EQ(o.echoes[1].from, 7);
    EXPECT_EQ(o.echoes[1].to, 8);
    // --switch off empties the switches, and a single --toggle leaves exactly one toggle rule.
    EXPECT_TRUE(o.switches.empty());
    ASSERT_EQ(o.toggles.size(), 1u);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.seed, 18446744073709551615ull);

    // --serial takes no value. --help is reported even when an earlier value, x as a UDP port,
    // would be an error.
    EXPECT_EQ(ParseOptions({"--serial"}).options.link, LinkKind::Serial);
    EXPECT_TRUE(ParseOptions({"--udp", "x", "--help"}).help);
}

TEST(OptionsTest, RefusesBadCommandLines) {
    // Each line must fail: no arguments or no link, and ports outside 1 to 65535 or with trailing
    // characters. Also two links, a listen port or host that the line refuses, rates that are
    // negative, too high or nan, and a zero or missing duration. Also a numeric channel 0 or 1000,
    // an --echo without a pair or with 21, a toggle to 1000, a negative seed, an unknown option
    // and a stray word.
    const Args bad[] = {
        {},
        {"--rate", "5"},
        {"--udp", "0"},
        {"--udp", "65536"},
        {"--udp", "15005", "--serial"},
        {"--serial", "--http", "80"},
        {"--serial", "--udp-listen", "1"},
        {"--udp", "1", "--udp-listen", "-1"},
        {"--serial", "--host", "localhost"},
        {"--serial", "--rate", "-1"},
        {"--serial", "--rate", "2000000"},
        {"--serial", "--rate", "nan"},
        {"--serial", "--duration", "0"},
        {"--serial", "--duration"},
        {"--serial", "--sine", "0"},
        {"--serial", "--ramp", "1000"},
        {"--serial", "--console-every", "0"},
        {"--serial", "--echo", "20"},
        {"--serial", "--echo", "0:21"},
        {"--serial", "--toggle", "1:1000"},
        {"--serial", "--seed", "-1"},
        {"--serial", "--colour", "red"},
        {"--serial", "extra"},
        {"--http", "8080x"},
    };
    for (const Args& args : bad) {
        std::string line;
        for (const std::string& arg : args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const ParsedOptions parsed = ParseOptions(args);
        // help stays false, so a bad line never reads as a request for help.
        EXPECT_NE(parsed.error, "");
        EXPECT_FALSE(parsed.help);
    }
}

}  // namespace
}  // namespace gaugix::devsim
