// The dialog frame on its own window: where its parts go, the backdrop made from the window's
// picture, and what each way of closing returns.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "startupfixture.h"

namespace gaugix::test {
namespace {

// The fixture builds an 800x600 window, a host frame on it, and one dialog whose form is 300x200
// with a label in it. Show hands RunDialog the call to item->Show together with act, the steps the
// tests take while the dialog is open, and returns what item->Show gave.
class InWindowDialogHostTest : public ::testing::Test {
  protected:
    InWindowDialogHostTest() {
        window.resize(800, 600);
        // A black surface, so that the backdrop's colours are known.
        auto* surface = new QWidget(&window);
        // The black surface is 2000x2000, so it covers the window at every size the tests use and
        // each backdrop pixel starts out black.
        surface->setGeometry(0, 0, 2000, 2000);
        surface->setStyleSheet("background: black;");
        surface->setAutoFillBackground(true);
        frame = new InWindowDialogHost(&window);
        auto* form = new QWidget;
        form->resize(300, 200);
        input = new QLabel("Inhalt", form);
        // The form has no parent yet; the OnlyOkConfirms test checks that it ends up parented to
        // the frame after every way of closing.
        item = std::make_unique<InWindowDialog>(*frame, form);
        item->caption = "Titel";
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    bool Show(const std::function<void()>& act) {
        bool result = true;
        RunDialog(
            *frame, [this, &result] { result = item->Show(); }, act);
        return result;
    }

    QWidget window;
    InWindowDialogHost* frame = nullptr;
    QLabel* input = nullptr;
    std::unique_ptr<InWindowDialog> item;
};

TEST_F(InWindowDialogHostTest, PlacesHostBarsAndButtons) {
    const struct {
        bool showCancel;
        int okX;
    } cases[] = {{true, 300 - 220}, {false, 300 - 110}};
    for (const auto& c : cases) {
        item->showCancel = c.showCancel;
        Show([&] {
            EXPECT_EQ(frame->geometry(), window.rect());
            // The host is centred: (800-300)/2=250 and (600-200)/2=200. The 35-high caption bar
            // sits above it at 165 and the 50-high button bar below it at 400.
            EXPECT_EQ(frame->Host().geometry(), QRect(250, 200, 300, 200));
            EXPECT_EQ(frame->CaptionBar().geometry(), QRect(250, 165, 300, 35));
            EXPECT_EQ(frame->ButtonBar().geometry(), QRect(250, 400, 300, 50));
            EXPECT_EQ(frame->CaptionLabel().pos(), QPoint(12, 7));
            EXPECT_EQ(frame->CaptionLabel().text(), "Titel");
            // A y of 9 centres the 32-high button in the 50-high bar: (50-32)/2=9.
            EXPECT_EQ(frame->OkButton().geometry(), QRect(c.okX, 9, 100, 32));
            EXPECT_EQ(frame->CancelButton().isVisible(), c.showCancel);
            if (c.showCancel) {
                EXPECT_EQ(frame->CancelButton().geometry(), QRect(190, 9, 100, 32));
            }
            EXPECT_FALSE(frame->Host().verticalScrollBar()->isVisible());
            frame->OkButton().click();
        });
    }
    // Without buttons and caption the bars stay away.
    item->showOk = false;
    item->showCaption = false;
    Show([&] {
        EXPECT_FALSE(frame->ButtonBar().isVisible());
        EXPECT_FALSE(frame->CaptionBar().isVisible());
        frame->Close();
    });
}

TEST_F(InWindowDialogHostTest, LowWindowGivesAScrollingHost) {
    window.resize(800, 300);
    Show([&] {
        // The scroll bar extent is read from the frame's own style, so the expected width holds
        // under any style.
        const int scrollBar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // In a 300-high window the host is cut to 140. It widens by the bar's extent, so the
        // vertical bar does not cover the form and no horizontal scrolling appears.
        EXPECT_EQ(frame->Host().height(), 300 - 160);
        EXPECT_EQ(frame->Host().width(), 300 + scrollBar);
        EXPECT_GT(frame->Host().verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(frame->Host().horizontalScrollBar()->maximum(), 0);
        // Growing the window while the dialog is open lays it out again.
        window.resize(800, 600);
        // Events are processed so that the resize reaches the frame before its geometry is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(frame->Host().geometry(), QRect(250, 200, 300, 200));
        frame->OkButton().click();
    });
}

TEST_F(InWindowDialogHostTest, OnlyOkConfirms) {
    item->showCancel = true;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"OK", [this] { QTest::mouseClick(&frame->OkButton(), Qt::LeftButton); }},
        {"cancel", [this] { QTest::mouseClick(&frame->CancelButton(), Qt::LeftButton); }},
        {"Escape on cancel", [this] { QTest::keyClick(&frame->CancelButton(), Qt::Key_Escape); }},
        {"Escape in the form", [this] { QTest::keyClick(input, Qt::Key_Escape); }},
        {"backdrop", [this] { QTest::mouseClick(&frame->Backdrop(), Qt::LeftButton); }},
        {"form closes", [this] { item->Form().close(); }},
        {"closed from outside", [this] { frame->Close(); }},
    };
    for (const auto& [how, way] : ways) {
        // Of the seven ways of closing, only the OK click returns true.
        EXPECT_EQ(Show(way), std::string_view(how) == "OK") << how;
        // The form survives its closing and comes back next time.
        EXPECT_EQ(item->Form().parentWidget(), frame) << how;
    }
}

TEST_F(InWindowDialogHostTest, OneDialogAtATime) {
    auto* other = new QWidget;
    other->resize(100, 100);
    InWindowDialog second(*frame, other);
    bool nested = true;
    EXPECT_TRUE(Show([&] {
        // A second dialog on the same frame cannot open while the first is shown: its Show returns
        // false and the first form stays visible.
        nested = second.Show();
        EXPECT_TRUE(item->Form().isVisible());
        frame->OkButton().click();
    }));
    EXPECT_FALSE(nested);
    frame->Close();  // nothing open: nothing happens
    EXPECT_FALSE(frame->isVisible());
}

// Controls behind the backdrop take no keys and no Tab focus while the dialog is open; one
// that was switched off before stays off afterwards.
TEST_F(InWindowDialogHostTest, ControlsBehindAreOffWhileOpen) {
    auto* behind = new QLineEdit(&window);
    auto* alreadyOff = new QLineEdit(&window);
    // This control is disabled before the dialog opens, so the host must restore the earlier state
    // rather than enabling everything afterwards.
    alreadyOff->setEnabled(false);
    EXPECT_TRUE(Show([&] {
        EXPECT_FALSE(behind->isEnabled());
        EXPECT_TRUE(frame->OkButton().isEnabled());
        frame->OkButton().click();
    }));
    EXPECT_TRUE(behind->isEnabled());
    EXPECT_FALSE(alreadyOff->isEnabled());
}

TEST_F(InWindowDialogHostTest, BackdropIsTheWindowFadedOrDarkened) {
    const struct {
        bool dark;
        QRgb expected;
    } cases[] = {{false, qRgb(127, 127, 127)}, {true, qRgb(0, 0, 0)}};
    for (const auto& c : cases) {
        item->darkBackdrop = c.dark;
        Show([&] {
            const QImage picture = frame->Backdrop().pixmap().toImage();
            ASSERT_FALSE(picture.isNull());
            // The pixel at (5,5) lies inside the black surface.
            EXPECT_EQ(picture.pixel(5, 5), c.expected) << c.dark;
            frame->Close();
        });
    }
}

TEST(InWindowDialogHostRecolour, SixteenBitChannelMix) {
    const struct {
        QRgb in;
        QRgb faded;
        QRgb dark;
    } cases[] = {
        {qRgb(255, 255, 255), qRgb(254, 254, 254), qRgb(127, 127, 127)},
        {qRgb(0, 0, 0), qRgb(127, 127, 127), qRgb(0, 0, 0)},
        {qRgb(255, 0, 0), qRgb(223, 143, 143), qRgb(127, 0, 0)},
        {qRgb(200, 100, 50), qRgb(211, 180, 164), qRgb(100, 50, 25)},
    };
    for (const auto& c : cases) {
        QImage image(2, 1, QImage::Format_RGB32);
        image.fill(c.in);
        EXPECT_EQ(InWindowDialogHost::Recolour(image, false).pixel(1, 0), c.faded)
            << std::hex << c.in;
        EXPECT_EQ(InWindowDialogHost::Recolour(image, true).pixel(1, 0), c.dark)
            << std::hex << c.in;
    }
}

}  // namespace
}  // namespace gaugix::test
