// The about box from the Extras menu: its texts, its single button and the ways to close it.
#include <QLabel>
#include <QPushButton>

#include "mainwindow/about.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

class AboutTest : public StartupTest {
  protected:
    QAction* AboutEntry() {
        for (QAction* action : FindPart<QMenu>(*window, QStringLiteral("extrasMenu")).actions()) {
            if (action->text() == "Über Gaugix") return action;
        }
        return nullptr;
    }
};

TEST_F(AboutTest, NamesProgramVersionPlatformDateAndLibraries) {
    Start();
    const About& about = FindPart<About>(*window);
    EXPECT_EQ(about.NameText(), "Gaugix");
    EXPECT_EQ(about.VersionText(),
              QString::fromStdString("Version: V1.0 (" + PlatformName() + ")"));
    EXPECT_FALSE(about.VersionText().contains("Win32"));
    EXPECT_EQ(about.DateText(),
              QString("Datum: ") + QString::fromUtf8(kProgramDate.data(), kProgramDate.size()));
    const QString notices = about.NoticesText();
    EXPECT_TRUE(notices.contains(QString("Qt ") + qVersion())) << notices.toStdString();
    EXPECT_TRUE(notices.contains("LGPL"));
    EXPECT_TRUE(notices.contains("QCustomPlot"));
    EXPECT_TRUE(notices.contains("GPL"));
}

TEST_F(AboutTest, ShowsOnlyOkAndClosesEveryWay) {
    Start();
    QAction* entry = AboutEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    InWindowDialogHost& frame = FindPart<InWindowDialogHost>(*window);
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"OK", [&frame] { QTest::mouseClick(&frame.OkButton(), Qt::LeftButton); }},
        {"Enter on OK", [&frame] { QTest::keyClick(&frame.OkButton(), Qt::Key_Return); }},
        {"Escape", [&frame] { QTest::keyClick(&frame.OkButton(), Qt::Key_Escape); }},
        {"click beside the box",
         [&frame] {
             QTest::mouseClick(&frame.Backdrop(), Qt::LeftButton, {},
                               QPoint(frame.width() - 3, frame.height() - 3));
         }},
    };
    for (const auto& [how, close] : closes) {
        RunDialog(
            frame, [entry] { entry->trigger(); },
            [&, close = close] {
                EXPECT_EQ(frame.CaptionLabel().text(), "Über Gaugix") << how;
                EXPECT_TRUE(frame.CaptionBar().isVisible()) << how;
                EXPECT_TRUE(frame.OkButton().isVisible()) << how;
                EXPECT_EQ(frame.OkButton().text(), "OK") << how;
                EXPECT_FALSE(frame.CancelButton().isVisible()) << how;
                EXPECT_TRUE(FindPart<About>(*window).isVisible()) << how;
                EXPECT_TRUE(frame.OkButton().hasFocus()) << how;
                close();
            });
        EXPECT_FALSE(FindPart<About>(*window).isVisible()) << how;
        EXPECT_FALSE(frame.isVisible()) << how;
    }
}

}  // namespace
}  // namespace gaugix::test
