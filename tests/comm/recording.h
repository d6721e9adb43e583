#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channeluser.h"
#include "hubinterfaces.h"
#include "terminal.h"

namespace gaugix::testing {

// A reader of one channel that remembers what reached it through the hub.
struct RecordingUser : ChannelUser {
    explicit RecordingUser(int ch) : channel(ch) {}
    int channel;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

// Stands in for the function manager: records the value the hub holds for the user's channel.
class RecordingCalc : public CalcSink {
  public:
    explicit RecordingCalc(Terminal& hub) : hub_(hub) {}
    void Calculate(ChannelUser& user) override {
        auto& reader = static_cast<RecordingUser&>(user);
        reader.numbers.push_back(hub_.Value(reader.channel));
    }
    void StringArrived(ChannelUser& user) override {
        auto& reader = static_cast<RecordingUser&>(user);
        reader.texts.push_back(hub_.Channel(reader.channel).Text);
    }

  private:
    Terminal& hub_;
};

struct RecordingConsole : ConsoleSink {
    bool takes = true;
    std::vector<std::string> texts;
    bool AddText(std::string_view text) override {
        texts.emplace_back(text);
        return takes;
    }
};

struct RecordingMonitor : TerminalMonitor {
    std::string chars;
    std::vector<std::pair<std::string, bool>> received;
    void AddChar(char ch) override { chars.push_back(ch); }
    void AddReceived(std::string_view quoted, bool forwarded) override {
        received.emplace_back(std::string(quoted), forwarded);
    }
};

}  // namespace gaugix::testing
