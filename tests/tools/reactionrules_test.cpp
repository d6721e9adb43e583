/*
 * Tests the devsim reaction rules, which turn a number or text received on an input channel into
 * answer commands. Echoes repeat the value on another channel, switches send 1 or 0, and toggles
 * flip a stored state. OnNumber and OnText return the answers, and Channels lists every input
 * channel that has a rule.
 */
#include "reactionrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix::devsim {
namespace {

// Collects the answer texts and checks that each one is marked as a reaction.
std::vector<std::string> Texts(const std::vector<OutCommand>& commands) {
    std::vector<std::string> texts;
    for (const OutCommand& command : commands) {
        EXPECT_EQ(command.origin, Origin::Reaction);
        texts.push_back(command.text);
    }
    return texts;
}

TEST(ReactionRulesTest, AnswersInTheOrderReceived) {
    Options options;
    options.echoes = {{20, 21}, {20, 30}};
    options.switches = {{22, 23}};
    options.toggles = {{24, 25}, {22, 26}};
    ReactionRules rules(options);

    struct Step {
        int channel;
        double value;
        std::vector<std::string> answers;
    };
    // A switch sends 1 for any nonzero value, 0.5 included. A toggle flips on every nonzero value,
    // -1 included, and keeps its state on 0. On channel 22 the switch answer precedes the toggle
    // answer, and -3e20 is written as -3E20.
    const Step steps[] = {
        {20, 12.5, {"#21F12.5;", "#30F12.5;"}},
        {20, -3e20, {"#21F-3E20;", "#30F-3E20;"}},
        {19, 1, {}},
        {21, 1, {}},  // an answer channel is no input
        {22, 1, {"#23F1;", "#26F1;"}},
        {22, 0, {"#23F0;"}},  // a released switch does not toggle
        {22, 0.5, {"#23F1;", "#26F0;"}},
        {24, 1, {"#25F1;"}},
        {24, 1, {"#25F0;"}},
        {24, 0, {}},
        {24, -1, {"#25F1;"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.channel) + " " + std::to_string(step.value));
        EXPECT_EQ(Texts(rules.OnNumber(step.channel, step.value)), step.answers);
    }
    // Channels comes sorted and lists 20 and 22 once, although each has two rules.
    EXPECT_EQ(rules.Channels(), (std::vector<int>{20, 22, 24}));
}

TEST(ReactionRulesTest, DefaultsAnswerTheDemosSenders) {
    // Default options echo 20, 26, 30 and 32 to the next channel, switch 22 to 23 and echo text
    // from 24 to 25.
    ReactionRules rules{Options{}};
    EXPECT_EQ(Texts(rules.OnNumber(20, 7)), (std::vector<std::string>{"#21F7;"}));
    EXPECT_EQ(Texts(rules.OnNumber(26, 3)), (std::vector<std::string>{"#27F3;"}));
    EXPECT_EQ(Texts(rules.OnNumber(30, 12)), (std::vector<std::string>{"#31F12;"}));
    EXPECT_EQ(Texts(rules.OnNumber(32, 201.5)), (std::vector<std::string>{"#33F201.5;"}));
    EXPECT_EQ(Texts(rules.OnNumber(22, 1)), (std::vector<std::string>{"#23F1;"}));
    EXPECT_EQ(Texts(rules.OnText(24, "Test 12")), (std::vector<std::string>{"#25STest 12;"}));
    EXPECT_TRUE(rules.OnText(20, "x").empty()) << "numbers and texts have their own rules";
    EXPECT_TRUE(rules.OnNumber(24, 1).empty());
    // The text echo's input 24 counts as a channel too.
    EXPECT_EQ(rules.Channels(), (std::vector<int>{20, 22, 24, 26, 30, 32}));
}

}  // namespace
}  // namespace gaugix::devsim
