#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "outcommand.h"

namespace gaugix::devsim {

// The commands an HTTP board holds until the next request lets it answer. Answers to received
// commands go first. A channel keeps only its newest value (the board's current state, not a
// history), except the console channel 0, whose last kMaxConsoleLines lines are kept.
//
// Threads: one owner.
class ReplyQueue {
  public:
    static constexpr std::size_t kMaxConsoleLines = 4;

    // `replyLimit`: the most bytes one reply may carry.
    explicit ReplyQueue(std::size_t replyLimit) : replyLimit_(replyLimit) {}

    void Add(OutCommand command);
    // Removes and returns whole commands from the front, at most the reply limit in all.
    std::string TakeReply();
    // Bytes of all commands held.
    std::size_t Bytes() const { return bytes_; }
    // Whether the signals held fill a reply, or a signal replaced or pushed out a waiting one,
    // since the last reply was taken.
    bool Full() const { return signalsFull_ || bytes_ >= replyLimit_; }
    // Commands handed out in replies so far.
    long long CommandsTaken() const { return taken_; }

  private:
    // Returns false when the command replaced or pushed out one that waited.
    bool Put(std::deque<OutCommand>& list, OutCommand command);

    std::size_t replyLimit_;
    std::deque<OutCommand> reactions_;
    std::deque<OutCommand> signals_;
    std::size_t bytes_ = 0;
    long long taken_ = 0;
    bool signalsFull_ = false;
};

}  // namespace gaugix::devsim
