#pragma once

#include <vector>

#include "options.h"
#include "outcommand.h"

namespace gaugix::devsim {

// How the simulated board answers numbers it receives:
// - echo FROM:TO: the number is sent back unchanged on TO;
// - switch FROM:TO: TO follows a switch, 1 for any number other than 0, else 0;
// - toggle FROM:TO: every number other than 0 (a button press) flips TO between 0 and 1.
// Answers come in the order of the rules: echoes, switches, toggles.
//
// Threads: one owner; toggles keep their state here.
class ReactionRules {
  public:
    explicit ReactionRules(const Options& options);

    // The answers to `value` arriving on `channel` (none when no rule listens there).
    std::vector<OutCommand> OnNumber(int channel, double value);

    // The channels some rule listens on, each once, ascending.
    std::vector<int> Channels() const;

  private:
    struct Toggle {
        ChannelPair pair;
        bool on = false;
    };

    std::vector<ChannelPair> echoes_;
    std::vector<ChannelPair> switches_;
    std::vector<Toggle> toggles_;
};

}  // namespace gaugix::devsim
