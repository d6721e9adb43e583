// The about box from the Extras menu: its texts, its single button and the ways to close it.
#include <QLabel>
#include <QPushButton>

#include <qcustomplot.h>

#include "mainwindow/about.h"
#include "ports/mqttport.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

// Adds a lookup of the about entry in the Extras menu to the startup fixture.
class AboutTest : public StartupTest {
  protected:
    // The entry is matched by its shown text. The result is nullptr when the menu has no such
    // entry.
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
    // The program's own licence, then every linked library with its version and licence.
    const QString notices = about.NoticesText();
    const std::string shown = notices.toStdString();
    EXPECT_TRUE(notices.contains("GPL-3.0-or-later")) << shown;
    // Each pair is the library name with its version, followed by the licence that must be shown
    // for it.
    const QStringList libraries[] = {
        {QString("Qt ") + qVersion(), "LGPL-3.0"},
        {"QCustomPlot " QCUSTOMPLOT_VERSION_STR, "GPL-3.0-or-later"},
        {QString::fromStdString("libmosquitto " + MqttPort::LibraryVersion()), "EPL-2.0"},
    };
    for (const QStringList& library : libraries) {
        // The licence is searched only from the library's name to the next "</li>", so that it
        // belongs to that library's list item and not to a neighbouring one.
        const qsizetype at = notices.indexOf(library[0]);
        ASSERT_GE(at, 0) << library[0].toStdString() << " in " << shown;
        const qsizetype end = notices.indexOf("</li>", at);
        EXPECT_TRUE(notices.mid(at, end - at).contains(library[1])) << shown;
    }
    // A version of 0.0.0 in the text means some library gave no real version.
    EXPECT_FALSE(notices.contains("0.0.0")) << "a library reported no version";
}

TEST_F(AboutTest, ShowsOnlyOkAndClosesEveryWay) {
    Start();
    QAction* entry = AboutEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    InWindowDialogHost& frame = FindPart<InWindowDialogHost>(*window);
    // Each of the four ways of closing is run in its own round, and each must hide both the box
    // and its frame.
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"OK", [&frame] { QTest::mouseClick(&frame.OkButton(), Qt::LeftButton); }},
        {"Enter on OK", [&frame] { QTest::keyClick(&frame.OkButton(), Qt::Key_Return); }},
        {"Escape", [&frame] { QTest::keyClick(&frame.OkButton(), Qt::Key_Escape); }},
        {"click beside the box",
         [&frame] {
             // The click lands on the backdrop near the frame's bottom-right corner, outside the
             // box.
             QTest::mouseClick(&frame.Backdrop(), Qt::LeftButton, {},
                               QPoint(frame.width() - 3, frame.height() - 3));
         }},
    };
    for (const auto& [how, close] : closes) {
        // Each round opens the box anew through the menu action. The checks run while the box is
        // shown, and the last step closes it.
        RunDialog(
            frame, [entry] { entry->trigger(); },
            [&, close = close] {
                EXPECT_EQ(frame.CaptionLabel().text(), "Über Gaugix") << how;
                EXPECT_TRUE(frame.CaptionBar().isVisible()) << how;
                EXPECT_TRUE(frame.OkButton().isVisible()) << how;
                EXPECT_EQ(frame.OkButton().text(), "OK") << how;
                EXPECT_FALSE(frame.CancelButton().isVisible()) << how;
                EXPECT_TRUE(FindPart<About>(*window).isVisible()) << how;
                // OK must hold the focus. The Enter and Escape cases send their keys to that
                // button.
                EXPECT_TRUE(frame.OkButton().hasFocus()) << how;
                close();
            });
        EXPECT_FALSE(FindPart<About>(*window).isVisible()) << how;
        EXPECT_FALSE(frame.isVisible()) << how;
    }
}

}  // namespace
}  // namespace gaugix::test
