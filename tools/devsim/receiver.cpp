/*
 * Connects the channel hub to the reaction rules. The constructor makes one Listener per listening
 * channel and registers each one with the hub, and it installs itself as the hub's calc sink.
 * Calculate (numbers) and StringArrived (texts) map the listener back to its channel, ask the
 * rules for answers and offer them to the sink. While no sink is set, the answers are dropped.
 * AddReceived counts every received command and, with a log, writes it out with CR and LF made
 * visible.
 */
#include "receiver.h"

#include "comm/channeluser.h"

namespace gaugix::devsim {

struct Receiver::Listener : ChannelUser {
    explicit Listener(int ch) : channel(ch) {}
    int channel;
};

Receiver::Receiver(ReactionRules rules, std::FILE* log)
    : hub_(std::make_unique<Terminal>()), framer_(*hub_), rules_(std::move(rules)), log_(log) {
    hub_->SetCalcSink(this);
    for (int channel : rules_.Channels()) {
        listeners_.push_back(std::make_unique<Listener>(channel));
        hub_->RegisterInput(channel, listeners_.back().get());
    }
}

Receiver::~Receiver() {
    // Inputs and the calc sink are cleared before the members go away, so the hub keeps no
    // pointers to the listeners or to this receiver.
    hub_->ClearInputs();
    hub_->SetCalcSink(nullptr);
}

void Receiver::Calculate(ChannelUser& user) {
    // The cast holds because the constructor registers only Listener objects with the hub.
    const int channel = static_cast<Listener&>(user).channel;
    for (OutCommand& answer : rules_.OnNumber(channel, hub_->Value(channel))) {
        // With no sink set, as before SetSink or after it is cleared, the answers are dropped.
        if (sink_ != nullptr) sink_->Offer(std::move(answer));
    }
}

void Receiver::StringArrived(ChannelUser& user) {
    const int channel = static_cast<Listener&>(user).channel;
    // Called inside the receive lock, where the channel's text may be read.
    for (OutCommand& answer : rules_.OnText(channel, hub_->Channel(channel).Text)) {
        if (sink_ != nullptr) sink_->Offer(std::move(answer));
    }
}

// The second parameter is not used.
void Receiver::AddReceived(std::string_view quotedCommand, bool) {
    ++received_;
    if (log_ == nullptr) return;
    // The monitor form is the command between single quotes.
    const std::string_view command = quotedCommand.substr(1, quotedCommand.size() - 2);
    std::string line;
    line.reserve(command.size() + 8);
    for (char ch : command) {
        if (ch == '\r') {
            line += "\\r";
        } else if (ch == '\n') {
            line += "\\n";
        } else {
            line += ch;
        }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), log_);
    // The flush makes each command appear at once, even when the log is a pipe.
    std::fflush(log_);
}

}  // namespace gaugix::devsim
