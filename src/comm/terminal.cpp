/*
 * Implements the hub's receiving half: parsing framed commands into the channel store, handing
 * values to registered readers through the calc sink, and keeping the reader and writer lists.
 * Every such operation takes receiveLock_, so storing values and formula evaluation never overlap
 * between threads. The constructor caps the send queue and turns a queue overflow into a SendLoss
 * warning. The inputListed_ and outputListed_ flags on each user record whether it sits in any
 * list, which lets Unregister return at once for users that were never registered.
 */
#include "comm/terminal.h"

#include <algorithm>

#include "comm/channeluser.h"
#include "comm/commandhead.h"
#include "comm/transmitthread.h"

namespace gaugix {

namespace {

void Remove(std::vector<ChannelUser*>& list, const ChannelUser* user) {
    // Erase-remove drops every occurrence of the user from the list.
    list.erase(std::remove(list.begin(), list.end(), user), list.end());
}

}  // namespace

Terminal::Terminal() {
    sendQueue_.SetLimit(kSendQueueLimit);
    sendQueue_.SetOnOverflow([this](BufferBase&) { SetWarning(Warning::SendLoss); });
}

// Protocol: "#" + 1..3 channel digits + "F"/"S" + payload + ";". A "/" before the "#" (seen
// by the framer) clears `forward`: the value is stored but no reader is called. Channel 0 goes
// to the console unconverted. Channels 50..999 are subject to the port's filter.
// Returns true when at least one reader was called, or the console took a channel-0 text.
bool Terminal::ParseCommand(std::string_view command, const ChannelFilter* filter, bool forward) {
    // Cheap checks of length and framing come first; CommandHead::Read then checks the channel
    // digits and the type letter.
    if (command.size() < 3 || command.size() > kMaxCommandLength || command.front() != '#' ||
        command.back() != ';') {
        return false;
    }
    CommandHead head;
    if (!CommandHead::Read(command, head)) return false;
    const int channel = head.channel;
    if (filter != nullptr && !filter->Passes(channel)) return false;

    const std::size_t typeIndex = head.typeIndex;
    // The payload lies between the type letter and the ';'. Example: in "#5F12;", typeIndex is 2,
    // so this is substr(3, 6 - 2 - 2), which gives "12".
    const std::string_view payload = command.substr(typeIndex + 1, command.size() - typeIndex - 2);
    const bool isNumber = head.number;
    double number = 0.0;
    // Conversion needs no shared state, so it is done before taking the lock.
    if (channel != 0 && isNumber && !ParseNumber(payload, number)) return false;

    std::lock_guard lock(receiveLock_);
    if (channel == 0) {
        // The console gets the type letter plus the payload, without the ';'. Example: "#0Shi;"
        // gives "Shi". Without a console the result is false, and channel 0 is never noted in the
        // arrivals.
        return console_ != nullptr &&
               console_->AddText(command.substr(typeIndex, command.size() - typeIndex - 1));
    }
    ChannelRecord& kanal = Channel(channel);
    // Arrivals are noted even when the command is silent or the channel has no readers.
    arrivals_.Note(channel, !isNumber);
    if (isNumber) {
        kanal.Value.store(number, std::memory_order_relaxed);
    } else {
        kanal.Text.assign(payload);
    }
    // The value was stored above, so a silent update or a channel without readers still keeps its
    // latest value but reports false.
    if (!forward || kanal.Inputs.empty() || calc_ == nullptr) return false;
    for (ChannelUser* user : kanal.Inputs) {
        if (isNumber) {
            calc_->Calculate(*user);
        } else {
            calc_->StringArrived(*user);
        }
    }
    return true;
}

void Terminal::RegisterInput(int channel, ChannelUser* user) {
    std::lock_guard lock(receiveLock_);
    auto& inputs = Channel(channel).Inputs;
    // Readers are kept unique per channel, whereas RegisterOutput appends without checking, so a
    // writer registered twice appears twice.
    if (std::find(inputs.begin(), inputs.end(), user) == inputs.end()) inputs.push_back(user);
    user->inputListed_ = true;
}

void Terminal::RegisterOutput(int channel, ChannelUser* user) {
    std::lock_guard lock(receiveLock_);
    Channel(channel).Outputs.push_back(user);
    user->outputListed_ = true;
}

void Terminal::ClearInputs() {
    std::lock_guard lock(receiveLock_);
    for (ChannelRecord& kanal : channels_) {
        for (ChannelUser* user : kanal.Inputs)
            user->inputListed_ = false;
        kanal.Inputs.clear();
    }
}

void Terminal::ClearOutputs() {
    std::lock_guard lock(receiveLock_);
    for (ChannelRecord& kanal : channels_) {
        for (ChannelUser* user : kanal.Outputs)
            user->outputListed_ = false;
        kanal.Outputs.clear();
    }
}

void Terminal::Unregister(const ChannelUser* user) {
    std::lock_guard lock(receiveLock_);
    if (!user->inputListed_ && !user->outputListed_) return;
    for (ChannelRecord& kanal : channels_) {
        if (user->inputListed_) Remove(kanal.Inputs, user);
        if (user->outputListed_) Remove(kanal.Outputs, user);
    }
    user->inputListed_ = false;
    user->outputListed_ = false;
}

void Terminal::ResetValues() {
    std::lock_guard lock(receiveLock_);
    for (ChannelRecord& kanal : channels_)
        kanal.Value.store(0.0, std::memory_order_relaxed);
}

void Terminal::Recalculate(const std::bitset<kChannelCount>& numbers,
                           const std::bitset<kChannelCount>& texts) {
    std::lock_guard lock(receiveLock_);
    if (calc_ == nullptr) return;
    // Each reader once for its texts, then once for its numbers.
    std::vector<ChannelUser*> done;
    // Two passes, texts first and then numbers. The done list is cleared between passes, so a
    // reader of both kinds is called once in each pass. Channel 0 is never visited because the
    // loop starts at 1.
    for (const auto* touched : {&texts, &numbers}) {
        done.clear();
        for (int channel = 1; channel < kChannelCount; ++channel) {
            if (!(*touched)[static_cast<std::size_t>(channel)]) continue;
            for (ChannelUser* user : Channel(channel).Inputs) {
                if (std::find(done.begin(), done.end(), user) != done.end()) continue;
                done.push_back(user);
                if (touched == &texts) {
                    calc_->StringArrived(*user);
                } else {
                    calc_->Calculate(*user);
                }
            }
        }
    }
}

void Terminal::CalculateLocked(ChannelUser& user) {
    std::lock_guard lock(receiveLock_);
    if (calc_ != nullptr) calc_->Calculate(user);
}

std::string Terminal::TextCopy(int channel) {
    std::lock_guard lock(receiveLock_);
    return Channel(channel).Text;
}

std::string Terminal::FormatNumber(double value) const {
    // The separator is looked up on each call, so a change to the setting applies to the next
    // number formatted.
    return gaugix::FormatNumber(value, DecimalSeparatorFor(GetDecimalSetting()));
}

}  // namespace gaugix
