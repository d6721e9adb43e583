#pragma once

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "comm/framer.h"
#include "comm/hubinterfaces.h"
#include "comm/terminal.h"
#include "commandsink.h"
#include "reactionrules.h"

namespace gaugix::devsim {

// The board's receiving side, built on Gaugix's own hub: the framer splits the input into
// commands, the hub checks and stores them, and every number that reaches a channel a reaction
// rule listens on is answered through the sink. Silent updates are stored without an answer.
// With a log file every framed command is printed there on its own line (CR and LF as \r
// and \n) and flushed.
//
// Threads: one owner (the simulator's loop). The sink and log must outlive the receiver.
class Receiver : private CalcSink, private TerminalMonitor {
  public:
    Receiver(ReactionRules rules, std::FILE* log);
    ~Receiver() override;
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    void SetSink(CommandSink* sink) { sink_ = sink; }

    // A piece of a byte stream (serial); commands may span pieces.
    void FeedStream(std::string_view bytes) { framer_.FeedStream(bytes, this); }
    // One datagram or request body; commands end with it.
    void FeedDatagram(std::string_view bytes) { framer_.FeedDatagram(bytes, this); }

    long long CommandsReceived() const { return received_; }

  private:
    struct Listener;

    // CalcSink: a number arrived on a channel a rule listens on.
    void Calculate(ChannelUser& user) override;
    // CalcSink: a text arrived on a channel a rule listens on.
    void StringArrived(ChannelUser& user) override;
    // TerminalMonitor: every framed command, for the log.
    void AddChar(char) override {}
    void AddReceived(std::string_view quotedCommand, bool forwarded) override;
    void AddSent(std::string_view) override {}

    std::unique_ptr<Terminal> hub_;
    Framer framer_;
    ReactionRules rules_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::FILE* log_;
    CommandSink* sink_ = nullptr;
    long long received_ = 0;
};

}  // namespace gaugix::devsim
