// The replay port on the interface page: added with its button, its box naming the file, its
// settings page writing what is chosen, and the unreadable lines of its file counted in the
// box's tooltip while it plays.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <fstream>

#include "mainwindow/monitorwindowfixture.h"
#include "monitor/replayportbox.h"
#include "monitor/replayportpage.h"
#include "ports/replay/replayport.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::WaitWithEvents;

class ReplayPortPageTest : public testing::MonitorWindowTest {};

TEST_F(ReplayPortPageTest, ThePageWritesTheSettingsAndTheBoxShowsThem) {
    auto& replay = AddPort<ReplayPort>(Ribbon().addReplay);
    EXPECT_EQ(BoxOf(replay)->TitleLabel()->text(), "Wiedergabe");
    EXPECT_EQ(BoxOf(replay)->DetailLabel()->text(), "(keine Datei)");

    Select(replay);
    ReplayPortPage* page = Interface().ReplayPage();
    ASSERT_EQ(Interface().ShownPage(), page);
    EXPECT_EQ(page->PortFilter()->text(), "alle");
    TypeInto(page->File(), " mitschnitte/lauf.txt ");
    page->PortFilter()->setValue(3);
    page->Speed()->setCurrentIndex(page->Speed()->findData(ReplayPort::kFastest));
    emit page->Speed()->activated(page->Speed()->currentIndex());
    page->Loop()->setFocus();
    QTest::keyClick(page->Loop(), Qt::Key_Space);
    EXPECT_EQ(replay.Settings(),
              (ReplayPort::Config{"mitschnitte/lauf.txt", 3, ReplayPort::kFastest, true}));
    EXPECT_EQ(BoxOf(replay)->DetailLabel()->text(), "lauf.txt");
    EXPECT_FALSE(page->ReconnectBox()->isVisible()) << "a file is never lost";
}

// A file that cannot be opened fails the connect with its reason, in the box as for any port;
// the unreadable lines of a file that plays are counted in the box's tooltip.
TEST_F(ReplayPortPageTest, TheBoxTellsWhyAFileCannotPlayAndCountsItsBadLines) {
    auto& replay = AddPort<ReplayPort>(Ribbon().addReplay);
    replay.SetSettings({(dir.path() + "/fehlt.txt").toStdString(), 0, 1, false});
    Hub().Connect();
    EXPECT_FALSE(Hub().Connected.load());
    EXPECT_EQ(BoxOf(replay)->ErrorLabel()->toolTip(), "No such file or directory");

    const std::string file = (dir.path() + "/lauf.txt").toStdString();
    std::ofstream(file, std::ios::binary) << "0.000\t1\t#5F1;\nkaputt\n0.001\t1\t#5F2;\nnoch\n";
    replay.SetSettings({file, 0, ReplayPort::kFastest, false});
    Hub().Connect();
    ASSERT_TRUE(Hub().Connected.load());
    ASSERT_TRUE(WaitWithEvents([&] { return replay.Finished(); }, 5000));
    Hub().DisplayTick();
    EXPECT_EQ(BoxOf(replay)->toolTip(), "Unlesbare Zeilen übersprungen: 2");
    EXPECT_EQ(Hub().Value(5), 2.0);
    Hub().Disconnect();
}

}  // namespace
}  // namespace gaugix
