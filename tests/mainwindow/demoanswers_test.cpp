// The bundled demo and the device simulator are made for each other: everything the demo sends
// is answered by the simulator as it starts by default, and the answer shows on the demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "comm/channelfilter.h"
#include "comm/channelrecord.h"
#include "comm/terminal.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "options.h"
#include "reactionrules.h"
#include "support/findpart.h"

namespace gaugix {

using testing::FindPart;
namespace {

TEST(BundledDemoAnswers, EverySentChannelIsAnsweredOnAChannelTheDemoShows) {
    AppCore core;
    MainForm window(core);  // never shown
    ASSERT_TRUE(FindPart<FileHandling>(window).OpenFile(GAUGIX_SOURCE_DIR "/examples/demo.gaux"));
    const devsim::ParsedOptions parsed = devsim::ParseOptions({"--udp", "15005"});
    ASSERT_EQ(parsed.error, "");
    window.SelectMode(MainForm::kRun);  // compiles every formula
    devsim::ReactionRules board(parsed.options);

    Terminal& hub = core.Hub();
    std::vector<int> sent;
    for (int channel = 1; channel < kChannelCount; ++channel) {
        if (hub.Channel(channel).Outputs.empty()) continue;
        sent.push_back(channel);
        std::vector<devsim::OutCommand> answers = board.OnNumber(channel, 1.0);
        for (devsim::OutCommand& answer : board.OnText(channel, "Hallo"))
            answers.push_back(std::move(answer));
        EXPECT_FALSE(answers.empty()) << "the simulator does not answer #" << channel;
        for (const devsim::OutCommand& answer : answers) {
            EXPECT_FALSE(hub.Channel(answer.channel).Inputs.empty())
                << "the answer to #" << channel << " on #" << answer.channel
                << " is shown nowhere on the demo";
        }
    }
    // The set point, the switches, the text sender, the clocked output and the in/out channel.
    EXPECT_EQ(sent, (std::vector<int>{20, 22, 24, 26, 30, 32}));
}

}  // namespace
}  // namespace gaugix
