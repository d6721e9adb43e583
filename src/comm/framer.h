#pragma once

#include <cstddef>
#include <string_view>

#include "comm/terminal.h"

namespace gaugix {

// Turns a port's raw input into framed commands ("#" .. ";") and hands each to the hub.
//
// Rules shared by every port kind: outside a command everything up to a "#" is ignored; a "#"
// inside a command restarts it; control characters are dropped except CR, and LF unless it
// follows a stored CR (so CR LF arrives as CR); a "/" right before the "#" marks a silent
// update; a command longer than kMaxCommandLength is abandoned.
//
// Stream ports keep the collecting state across reads (FeedStream). Datagram and reply ports
// frame each datagram by itself (FeedDatagram): an incomplete command at its end is dropped and
// an over-long one ends the datagram.
//
// Every framed command goes to the hub's capture, when one runs, before it is parsed.
//
// `monitor` is the terminal monitor when this port is the terminal port, null otherwise: it
// gets every raw character and every framed command with the forwarded flag.
//
// Threads: one Framer per receive thread; not shared. Allocates nothing.
class Framer {
  public:
    explicit Framer(Terminal& hub, const ChannelFilter* filter = nullptr)
        : hub_(hub), filter_(filter) {}

    // The port's number in the port list, written to the capture with each command.
    void SetPortNumber(int number) { port_ = number; }

    void FeedStream(std::string_view chunk, TerminalMonitor* monitor);
    void FeedDatagram(std::string_view datagram, TerminalMonitor* monitor);
    // One command as a capture holds it ("#...;", with a "/" before it for a silent update):
    // framed exactly as FeedDatagram would frame it, without copying the usual plain command.
    void FeedCommand(std::string_view text, TerminalMonitor* monitor);
    // Forgets a partly collected command (on connect).
    void Reset();

  private:
    enum class Step { Continue, Abandoned };
    Step Take(unsigned char ch, TerminalMonitor* monitor);
    // While collecting: the plain characters from `p` on (neither control characters nor "#"
    // nor ";") as one run, with the outcome Take would have had; returns where the run ends.
    const char* TakeRun(const char* p, const char* end, Step& step);
    // Frames `bytes`; a datagram ends at an abandoned command.
    void Feed(std::string_view bytes, TerminalMonitor* monitor, bool datagram);
    void StartCommand();
    void Complete(TerminalMonitor* monitor);
    // Hands a framed command to the capture, the hub and the monitor.
    void Deliver(std::string_view command, bool forward, TerminalMonitor* monitor);

    Terminal& hub_;
    const ChannelFilter* filter_;
    int port_ = 0;
    char command_[kMaxCommandLength];
    std::size_t length_ = 0;
    bool collecting_ = false;
    bool forward_ = true;
    unsigned char previous_ = 0;  // the raw character before the current one
    bool atStart_ = true;         // no character seen yet in this datagram / stream
};

}  // namespace gaugix
