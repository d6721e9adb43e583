/*
 * Holds the reaction rules copied from the options, with every toggle starting off. OnNumber
 * checks echoes, then switches, then toggles, and builds one answer for each rule whose FROM
 * matches. OnText does the same for text echoes. Channels gives the set of FROM channels, from
 * which the receiver registers its listeners.
 */
#include "reactionrules.h"

#include <algorithm>

namespace gaugix::devsim {

ReactionRules::ReactionRules(const Options& options)
    : echoes_(options.echoes), switches_(options.switches), textEchoes_(options.textEchoes) {
    for (const ChannelPair& pair : options.toggles)
        toggles_.push_back({pair, false});
}

// Several rules on one channel each answer. With echo 20:21 and switch 20:22, a value of 3 on
// channel 20 gives "#21F3;" and then "#22F1;".
std::vector<OutCommand> ReactionRules::OnNumber(int channel, double value) {
    std::vector<OutCommand> answers;
    for (const ChannelPair& echo : echoes_) {
        if (echo.from == channel)
            answers.push_back(NumberCommand(echo.to, value, Origin::Reaction));
    }
    for (const ChannelPair& sw : switches_) {
        if (sw.from == channel) {
            answers.push_back(NumberCommand(sw.to, value != 0.0 ? 1.0 : 0.0, Origin::Reaction));
        }
    }
    for (Toggle& toggle : toggles_) {
        // Zero never flips a toggle. With toggle 40:41: 5 on 40 sends 1 on 41, 0 sends nothing,
        // and 2 then sends 0.
        if (toggle.pair.from != channel || value == 0.0) continue;
        toggle.on = !toggle.on;
        answers.push_back(NumberCommand(toggle.pair.to, toggle.on ? 1.0 : 0.0, Origin::Reaction));
    }
    return answers;
}

std::vector<OutCommand> ReactionRules::OnText(int channel, std::string_view text) const {
    std::vector<OutCommand> answers;
    for (const ChannelPair& echo : textEchoes_) {
        if (echo.from == channel) answers.push_back(TextCommand(echo.to, text, Origin::Reaction));
    }
    return answers;
}

std::vector<int> ReactionRules::Channels() const {
    std::vector<int> channels;
    for (const ChannelPair& echo : echoes_)
        channels.push_back(echo.from);
    for (const ChannelPair& sw : switches_)
        channels.push_back(sw.from);
    for (const Toggle& toggle : toggles_)
        channels.push_back(toggle.pair.from);
    for (const ChannelPair& echo : textEchoes_)
        channels.push_back(echo.from);
    // Sorting followed by unique drops repeats, so echo 20:21 and switch 20:22 list channel 20
    // once.
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

}  // namespace gaugix::devsim
