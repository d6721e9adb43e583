#pragma once

#include <string_view>

namespace gaugix {

class ChannelUser;

// What the hub calls when a value arrives for a registered reader. Implemented by the function
// manager. Both calls run in the thread that received the command, inside the hub's receive lock.
class CalcSink {
  public:
    virtual ~CalcSink() = default;
    virtual void Calculate(ChannelUser& user) = 0;
    virtual void StringArrived(ChannelUser& user) = 0;
};

// The console page's entry for channel 0. Called in a port thread inside the receive lock;
// returns whether the console took the text (it does while shown or recording).
class ConsoleSink {
  public:
    virtual ~ConsoleSink() = default;
    virtual bool AddText(std::string_view text) = 0;
};

// The terminal monitor: every raw character of the terminal port and every framed command.
// Called from port threads; implementations write into their buffers and must not block.
class TerminalMonitor {
  public:
    virtual ~TerminalMonitor() = default;
    virtual void AddChar(char ch) = 0;
    virtual void AddReceived(std::string_view quotedCommand, bool forwarded) = 0;
};

}  // namespace gaugix
