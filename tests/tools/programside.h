#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comm/framer.h"
#include "comm/terminal.h"
#include "support/recording.h"

namespace gaugix::testing {

// Gaugix's receiving side, as the program frames and parses a device's output: its own hub and
// framer, readers on the simulator's default channels and a console that takes every line.
// A framed command counts as forwarded only when it was valid and reached a reader or the
// console, so "all forwarded" means "all framed and parseable".
class ProgramSide {
  public:
    static constexpr int kChannels[] = {10, 11, 12, 13, 14, 15, 16, 17, 21, 23, 31};

    ProgramSide() : calc_(*hub_), framer_(*hub_) {
        hub_->SetCalcSink(&calc_);
        hub_->SetConsole(&console_);
        for (int channel : kChannels) {
            users_.push_back(std::make_unique<RecordingUser>(channel));
            hub_->RegisterInput(channel, users_.back().get());
        }
    }
    ~ProgramSide() { hub_->ClearInputs(); }

    void FeedStream(std::string_view bytes) { framer_.FeedStream(bytes, &monitor_); }
    void FeedDatagram(std::string_view bytes) { framer_.FeedDatagram(bytes, &monitor_); }

    // Every framed command in arrival order, between single quotes, with its forwarded flag.
    const std::vector<std::pair<std::string, bool>>& Received() const { return monitor_.received; }
    std::vector<std::string> Rejected() const {
        std::vector<std::string> rejected;
        for (const auto& [command, forwarded] : monitor_.received) {
            if (!forwarded) rejected.push_back(command);
        }
        return rejected;
    }
    const RecordingUser& User(int channel) const {
        for (const auto& user : users_) {
            if (user->channel == channel) return *user;
        }
        return *users_.front();
    }
    const std::vector<std::string>& ConsoleTexts() const { return console_.texts; }

  private:
    std::unique_ptr<Terminal> hub_ = std::make_unique<Terminal>();
    RecordingCalc calc_;
    RecordingConsole console_;
    RecordingMonitor monitor_;
    Framer framer_;
    std::vector<std::unique_ptr<RecordingUser>> users_;
};

}  // namespace gaugix::testing
