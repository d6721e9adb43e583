#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comm/channeluser.h"
#include "comm/hubinterfaces.h"
#include "comm/terminal.h"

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

// Records what the terminal page would show. Port threads write while the test reads, so
// everything is guarded.
struct RecordingMonitor : TerminalMonitor {
    std::mutex lock;
    std::string chars;
    std::vector<std::pair<std::string, bool>> received;
    std::vector<std::string> sent;
    void AddChar(char ch) override {
        std::lock_guard guard(lock);
        chars.push_back(ch);
    }
    void AddReceived(std::string_view quoted, bool forwarded) override {
        std::lock_guard guard(lock);
        received.emplace_back(std::string(quoted), forwarded);
    }
    void AddSent(std::string_view quoted) override {
        std::lock_guard guard(lock);
        sent.emplace_back(quoted);
    }
};

}  // namespace gaugix::testing
