#pragma once

#include <string_view>
#include <vector>

#include "options.h"
#include "outcommand.h"

namespace gaugix::devsim {

// How the simulated board answers numbers it receives:
// - echo FROM:TO: the number is sent back unchanged on TO;
// - switch FROM:TO: TO follows a switch, 1 for any number other than 0, else 0;
// - toggle FROM:TO: every number other than 0 (a button press) flips TO between 0 and 1;
// and texts:
// - text echo FROM:TO: the text is sent back unchanged on TO.
// Answers come in the order of the rules: echoes, switches, toggles.
//
// Threads: one owner; toggles keep their state here.
class ReactionRules {
  public:
    explicit ReactionRules(const Options& options);

    // The answers to `value` arriving on `channel` (none when no rule listens there).
    std::vector<OutCommand> OnNumber(int channel, double value);
    // The answers to `text` arriving on `channel`.
    std::vector<OutCommand> OnText(int channel, std::string_view text) const;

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
    std::vector<ChannelPair> textEchoes_;
};

}  // namespace gaugix::devsim
