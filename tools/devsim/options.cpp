/*
 * Turns the arguments after the program name into Options, a help request or one error text.
 * ParseOptions first looks for a help flag anywhere, then walks the arguments in order. It handles
 * the two value-less flags itself, splits every other "--name=value" or "--name value" pair, and
 * passes it to OptionReader::Apply, which checks the value and stores it. Parsing stops at the
 * first error. After the last argument, OptionReader::Finish checks the rules that span several
 * options, using state the reader kept across Apply calls: a clash between links and which
 * reaction lists were already given.
 */
#include "options.h"

#include <arpa/inet.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace gaugix::devsim {

namespace {

// Upper bound for --rate; the usage text names the same limit.
constexpr double kMaxRate = 1e6;
constexpr int kMaxChannel = 999;

// Succeeds only when from_chars takes the whole text. An empty text, a leading '+' or space, or
// trailing junk such as "12x" all fail, and the range is inclusive: "70000" with high 65535 fails.
// `out` is left untouched on failure.
bool ReadInt(std::string_view text, long long low, long long high, long long& out) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

// from_chars accepts "inf" and "nan", so the isfinite check is what keeps them out. As with
// ReadInt, the whole text must be consumed.
bool ReadDouble(std::string_view text, double& out) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Reads one option value into the options; returns an error text, empty when it was good.
class OptionReader {
  public:
    explicit OptionReader(Options& options) : o_(options) {}

    // Each branch checks its value and writes it into the options; the empty string returned means
    // success. The first non-empty text ends parsing in ParseOptions.
    std::string Apply(std::string_view name, std::string_view value) {
        if (name == "--udp") {
            // Link is called before the port is read, so a second, different link is recorded as a
            // conflict even when this port is also bad. The port error is the one returned.
            o_.link = Link(LinkKind::Udp);
            // The peer port starts at 1 because datagrams are sent to it; the listen ports below
            // accept 0 for a free port.
            return Port(value, 1, o_.udpPeerPort);
        }
        if (name == "--udp-listen") {
            udpListenGiven_ = true;
            return Port(value, 0, o_.udpOwnPort);
        }
        if (name == "--http") {
            o_.link = Link(LinkKind::Http);
            return Port(value, 0, o_.httpPort);
        }
        if (name == "--host") {
            in_addr address{};
            // inet_pton returns 1 only for a valid dotted IPv4 address. The value is copied into a
            // std::string because a string_view need not end in a null byte.
            if (::inet_pton(AF_INET, std::string(value).c_str(), &address) != 1) {
                return "--host needs an IPv4 address such as 127.0.0.1";
            }
            o_.host = value;
            return {};
        }
        if (name == "--rate") {
            // ReadDouble writes straight into o_.rate, so the range check runs on the stored
            // value. A rate of 0 is allowed and means as fast as the link allows.
            if (!ReadDouble(value, o_.rate) || o_.rate < 0 || o_.rate > kMaxRate) {
                return "--rate needs a number of commands per second from 0 to 1000000";
            }
            return {};
        }
        if (name == "--duration") {
            double seconds = 0;
            // The duration is read into a local first, so the optional stays empty unless the
            // value is valid and above 0.
            if (!ReadDouble(value, seconds) || seconds <= 0) {
                return "--duration needs a number of seconds above 0";
            }
            o_.duration = seconds;
            return {};
        }
        if (name == "--console-every") {
            // "off" is stored as 0, which Options reads as no console lines at all.
            if (value == "off") {
                o_.consoleEvery = 0;
                return {};
            }
            if (!ReadDouble(value, o_.consoleEvery) || o_.consoleEvery <= 0) {
                return "--console-every needs a number of seconds above 0 or \"off\"";
            }
            return {};
        }
        if (name == "--sine") return SignalChannel(name, value, o_.sineChannel);
        if (name == "--ramp") return SignalChannel(name, value, o_.rampChannel);
        if (name == "--walk") return SignalChannel(name, value, o_.walkChannel);
        if (name == "--status") return SignalChannel(name, value, o_.statusChannel);
        if (name == "--counter") return SignalChannel(name, value, o_.counterChannel);
        if (name == "--pulse") return SignalChannel(name, value, o_.pulseChannel);
        if (name == "--lissajous-x") return SignalChannel(name, value, o_.lissajousXChannel);
        if (name == "--lissajous-y") return SignalChannel(name, value, o_.lissajousYChannel);
        // Each rule kind has its own given flag, so the first --echo replaces only the echo
        // defaults and leaves the switch defaults alone.
        if (name == "--echo") return Pair(name, value, echoGiven_, o_.echoes);
        if (name == "--switch") return Pair(name, value, switchGiven_, o_.switches);
        if (name == "--toggle") return Pair(name, value, toggleGiven_, o_.toggles);
        if (name == "--text-echo") return Pair(name, value, textEchoGiven_, o_.textEchoes);
        if (name == "--seed") {
            std::uint64_t seed = 0;
            // from_chars into an unsigned type rejects a leading '-', so "-1" fails instead of
            // wrapping round.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                return "--seed needs a whole number from 0";
            }
            o_.seed = seed;
            return {};
        }
        return "unknown option " + std::string(name);
    }

    // The conflict is checked first, so "--udp 1 --http 2" reports the clash and not a later rule.
    // "--udp-listen 0" together with "--serial" fails on the last check.
    std::string Finish() const {
        if (conflict_) return "choose only one link: --udp, --serial or --http";
        if (o_.link == LinkKind::None) return "choose a link: --udp PORT, --serial or --http PORT";
        if (udpListenGiven_ && o_.link != LinkKind::Udp) return "--udp-listen needs --udp";
        return {};
    }

    // The caller stores the returned kind. Repeating the same link, as in "--udp 1 --udp 2", is no
    // conflict: the later port wins.
    LinkKind Link(LinkKind kind) {
        if (o_.link != LinkKind::None && o_.link != kind) conflict_ = true;
        return kind;
    }

  private:
    // Takes low from the caller and always uses 65535 as the top; for example "0" passes for
    // --http but fails for --udp.
    static std::string Port(std::string_view value, int low, int& out) {
        long long port = 0;
        if (!ReadInt(value, low, 65535, port)) {
            return "a port must be a number from " + std::to_string(low) + " to 65535";
        }
        out = static_cast<int>(port);
        return {};
    }

    // A channel of 0 is the Options convention for a signal that is switched off.
    static std::string SignalChannel(std::string_view name, std::string_view value, int& out) {
        if (value == "off") {
            out = 0;
            return {};
        }
        long long channel = 0;
        if (!ReadInt(value, 1, kMaxChannel, channel)) {
            return std::string(name) + " needs a channel from 1 to 999 or \"off\"";
        }
        out = static_cast<int>(channel);
        return {};
    }

    // The first use of a rule option replaces its default; "off" removes all of that kind.
    static std::string Pair(std::string_view name, std::string_view value, bool& given,
                            std::vector<ChannelPair>& pairs) {
        // Example with the echo defaults {20:21, 26:27, 30:31, 32:33}: "--echo 40:41" clears them
        // and leaves {40:41}, and a second "--echo 42:43" appends. "--echo off" empties the list.
        // A pair given after "off" is appended again, because `given` stays true.
        if (!given) pairs.clear();
        given = true;
        if (value == "off") {
            pairs.clear();
            return {};
        }
        // The text is split at the first colon, so "5:6:7" fails when "6:7" is read as TO, and
        // "5:" fails on the empty TO.
        const std::size_t colon = value.find(':');
        long long from = 0;
        long long to = 0;
        if (colon == std::string_view::npos ||
            !ReadInt(value.substr(0, colon), 1, kMaxChannel, from) ||
            !ReadInt(value.substr(colon + 1), 1, kMaxChannel, to)) {
            return std::string(name) + " needs FROM:TO with channels from 1 to 999, or \"off\"";
        }
        pairs.push_back({static_cast<int>(from), static_cast<int>(to)});
        return {};
    }

    Options& o_;
    // Remembers --udp-listen, so Finish can reject it when the chosen link is not UDP.
    bool udpListenGiven_ = false;
    // These flags record whether each rule option was used yet, so that only its first use drops
    // the defaults.
    bool echoGiven_ = false;
    bool switchGiven_ = false;
    bool toggleGiven_ = false;
    bool textEchoGiven_ = false;
    // Set by Link when a second, different link kind is chosen; reported by Finish.
    bool conflict_ = false;
};

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    // This scan runs before any value is checked, so "-h" anywhere wins over a bad argument, even
    // one that comes before it.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
    }
    OptionReader reader(parsed.options);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // --serial and the verbose flag take no value, so they are matched before the name/value
        // split.
        if (arg == "--serial") {
            parsed.options.link = reader.Link(LinkKind::Serial);
            continue;
        }
        if (arg == "--verbose" || arg == "-v") {
            parsed.options.verbose = true;
            continue;
        }
        std::string_view name = arg;
        std::string_view value;
        const std::size_t equals = arg.find('=');
        // The split is at the first '=', so the value may itself contain '='. Only arguments that
        // start with "--" are split this way.
        if (arg.starts_with("--") && equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && arg.starts_with("--")) {
            value = args[++i];
        } else {
            parsed.error = arg.starts_with("-") ? "option " + std::string(arg) + " needs a value"
                                                : "unexpected argument " + std::string(arg);
            return parsed;
        }
        parsed.error = reader.Apply(name, value);
        if (!parsed.error.empty()) return parsed;
    }
    // The cross-option rules can only be judged once every argument has been applied.
    parsed.error = reader.Finish();
    return parsed;
}

std::string UsageText() {
    return R"(Usage: gaugix-devsim LINK [OPTIONS]

Plays a controller board for Gaugix: sends live signals as commands ("#10F1.5;") and
answers what it receives.

Link (exactly one):
  --udp PEERPORT         send datagrams to HOST:PEERPORT (Gaugix's own port)
  --udp-listen OWNPORT   receive on HOST:OWNPORT (default 15006; 0 picks a free port)
  --serial               create a pseudo-terminal; its device path is the first line
                         printed ("serial: /dev/pts/N"), to be given to a serial port
  --http PORT            answer Gaugix's URL port on http://HOST:PORT/ (0 picks a free
                         port); each POST is answered with the waiting commands
  --host ADDR            IPv4 address of the peer (UDP) or to listen on (HTTP);
                         default 127.0.0.1

The first line printed names the link: "udp: OWN -> PEER", "serial: PATH" or
"http: ADDR:PORT".

Signals (CH from 1 to 999, or "off"):
  --rate N               commands per second (default 50; 0 = as fast as the link allows)
  --sine CH              sine, amplitude 10, period 10 s (default 10)
  --ramp CH              ramp 0..100 over 20 s (default 11)
  --walk CH              slow random walk around 20 (default 12)
  --status CH            status text, once a second (default 13)
  --counter CH           counter 0..255, one up every second (default 14)
  --pulse CH             1 for half a second every 3 s, else 0 (default 15)
  --lissajous-x CH       X of a Lissajous figure, 3:2 over 20 s, amplitude 10 (default 16)
  --lissajous-y CH       its Y, sent right before X, for an XY chart (default 17)
  --console-every S      a console line on channel 0 every S seconds (default 5; "off")
  --seed N               seed of the random walk (default 1)

Reactions (FROM:TO channels, repeatable; the first use replaces the default; "off"):
  --echo FROM:TO         a number on FROM is sent back on TO (default 20:21, 26:27,
                         30:31 and 32:33)
  --switch FROM:TO       TO follows a switch on FROM: 1 for a number other than 0, else 0
                         (default 22:23)
  --toggle FROM:TO       every number other than 0 on FROM flips TO between 0 and 1
  --text-echo FROM:TO    a text on FROM is sent back on TO (default 24:25)
  Silent updates ("/#20F1;") are stored but not answered, as in Gaugix.

Other:
  --duration S           stop after S seconds (default: run until Ctrl+C)
  --verbose, -v          print every received command on its own line (CR and LF
                         inside it as \r and \n)
  --help, -h             this text

Exit status: 0 after Ctrl+C, SIGTERM or --duration; 1 when the link cannot be opened;
2 for bad options.
)";
}

}  // namespace gaugix::devsim
