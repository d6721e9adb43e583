#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gaugix::devsim {

// The link the simulator plays the device on.
enum class LinkKind { None, Udp, Serial, Http };

// One reaction to a number received on `from`, answered on `to`.
struct ChannelPair {
    int from = 0;
    int to = 0;
};

// Everything the command line can set. A signal channel of 0 switches that signal off.
struct Options {
    LinkKind link = LinkKind::None;
    std::string host = "127.0.0.1";
    int udpPeerPort = 0;
    int udpOwnPort = 15006;  // the device side of a Gaugix UDP port on 15005 -> 15006
    int httpPort = 0;        // 0: any free port

    double rate = 50.0;              // commands per second; 0: as fast as the link allows
    std::optional<double> duration;  // seconds; none: until stopped
    double consoleEvery = 5.0;       // seconds between console lines; 0: none
    int sineChannel = 10;
    int rampChannel = 11;
    int walkChannel = 12;
    int statusChannel = 13;
    int counterChannel = 14;
    int pulseChannel = 15;
    // The Lissajous figure for the XY chart: Y is sent first, X right after it.
    int lissajousXChannel = 16;
    int lissajousYChannel = 17;
    std::uint64_t seed = 1;

    // The demo's senders: set point, DIP switches, clocked output, in/out channel.
    std::vector<ChannelPair> echoes{{20, 21}, {26, 27}, {30, 31}, {32, 33}};
    std::vector<ChannelPair> switches{{22, 23}};
    std::vector<ChannelPair> toggles;
    std::vector<ChannelPair> textEchoes{{24, 25}};
    bool verbose = false;
};

// The outcome of reading the command line: options, a request for help, or an error text.
struct ParsedOptions {
    Options options;
    bool help = false;
    std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name. Accepts "--name value" and "--name=value".
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The --help text.
std::string UsageText();

}  // namespace gaugix::devsim
