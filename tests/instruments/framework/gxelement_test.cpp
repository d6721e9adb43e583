// The instrument base: compile-state display, common setters, posting to the user-interface
// thread, the send animation, and values arriving while the display refreshes.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "instruments/numeric/gxnumericout.h"
#include "support/instrumentrig.h"
#include "widgets/sendanimation.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::ProbeElement;

// Tests the GXElement base through ProbeElement and GXNumericOut placed in an InstrumentRig. The
// walks colour frames by compile state and restore them; the common setters cut and clamp what
// they are given; PostToGUI carries an argument from another thread into HandlePosted on the
// application's thread and merges waiting posts; ShowAnimation adds a short-lived SendAnimation
// child; and values parsed on a port thread while the display refreshes all reach the screen.
// Every formula-mode probe is compiled with CompileAll before values are sent.
TEST(GXElement, CompileStateColoursAndHint) {
    InstrumentRig rig;
    auto* off = rig.Add<ProbeElement>("#5");
    off->Disabled = true;
    auto* good = rig.Add<ProbeElement>("#5");
    auto* empty = rig.Add<ProbeElement>("");
    auto* bad = rig.Add<ProbeElement>("#5+");
    auto* hidden = rig.Add<ProbeElement>("#5");
    hidden->HideInRun = true;
    for (auto* probe : {off, good, empty, bad, hidden})
        probe->Mode = InputMode::Formula;
    // This frame colour is set before the compile so that HideAllCompileStates can be seen to
    // restore it as 0x00123456.
    good->SetFrameColor(0x00123456);
    rig.manager.CompileAll();
    rig.walks.SetHiddenVisible(false);  // entering the run page
    EXPECT_TRUE(hidden->isHidden());

    rig.walks.ShowAllCompileStates(true, false, true);  // edit mode: nothing happens
    EXPECT_FALSE(rig.walks.CompileStateShown());
    // Outside edit mode the state shows: disabled and empty sources keep kDefaultFrameColor, a
    // compiled source gets kCompiledColor, and a failing one kErrorColor plus its error as
    // tooltip.
    rig.walks.ShowAllCompileStates(true, false, false);
    EXPECT_EQ(off->PenColor(), GXElement::kDefaultFrameColor);
    EXPECT_EQ(good->PenColor(), GXElement::kCompiledColor);
    EXPECT_EQ(empty->PenColor(), GXElement::kDefaultFrameColor);
    EXPECT_EQ(bad->PenColor(), GXElement::kErrorColor);
    EXPECT_FALSE(bad->toolTip().isEmpty()) << "the formula's error is shown on hover";
    EXPECT_TRUE(good->toolTip().isEmpty());
    EXPECT_FALSE(hidden->isHidden()) << "hidden instruments show while the state is shown";

    rig.walks.HideAllCompileStates();  // for example on connect
    EXPECT_EQ(good->PenColor(), 0x00123456u);
    EXPECT_EQ(bad->PenColor(), GXElement::kDefaultFrameColor);
    EXPECT_TRUE(bad->toolTip().isEmpty());
    EXPECT_TRUE(hidden->isHidden());
}

TEST(GXElement, CommonSettersKeepTheirLimits) {
    InstrumentRig rig;
    auto* probe = rig.Add<ProbeElement>();
    probe->SetDenom(std::string(40, 'n'));
    // Denom keeps at most 32 characters and Source at most 255, cut from the end.
    EXPECT_EQ(probe->Denom, std::string(32, 'n'));
    probe->SetSource(std::string(300, '1'));
    EXPECT_EQ(probe->Source.size(), 255u);
    // Limits count characters: umlauts are two bytes each and still fit whole.
    probe->SetDenom("Außentemperatur Kesselhaus Süd 1");
    EXPECT_EQ(probe->Denom, "Außentemperatur Kesselhaus Süd 1");
    std::string umlauts = "a";
    for (int i = 0; i < 40; ++i)
        umlauts += "Ä";
    probe->SetDenom(umlauts);
    // One "a" plus 31 umlauts fills the 32 characters, which is 1 + 31 * 2 = 63 bytes, so the cut
    // lands between whole umlauts.
    EXPECT_EQ(probe->Denom, umlauts.substr(0, 1 + 31 * 2));
    std::string formula = "#5+";
    for (int i = 0; i < 300; ++i)
        formula += "Ä";
    probe->SetSource(formula);
    // Three ASCII characters plus 252 umlauts make the 255 characters, 3 + 252 * 2 = 507 bytes.
    EXPECT_EQ(probe->Source, formula.substr(0, 3 + 252 * 2));
    probe->SetPositionX(120);
    probe->SetPositionX(9001);
    // The position of 9001 is refused, so x stays at the 120 set before.
    EXPECT_EQ(probe->x(), 120);
    probe->SetSizeX(-5);
    // A negative width gives 0, and a height of 9001 leaves the height at 40.
    EXPECT_EQ(probe->width(), 0);
    probe->SetSizeY(9001);
    EXPECT_EQ(probe->height(), 40);
}

TEST(GXElement, PostToGuiRunsOnTheUserInterfaceThread) {
    struct Poster : ProbeElement {
        using ProbeElement::ProbeElement;
        void HandlePosted(int argument) override {
            // Records whether the handler runs on the application's thread rather than on the
            // thread that posted.
            handledOnGui = QThread::currentThread() == qApp->thread();
            received = argument;
        }
        bool handledOnGui = false;
        int received = 0;
    };
    InstrumentRig rig;
    auto* poster = rig.Add<Poster>();
    // PostToGUI is called from a plain std::thread, as a port thread would call it.
    std::thread port([poster] { poster->PostToGUI(42); });
    port.join();
    EXPECT_EQ(poster->received, 0) << "nothing runs before the event loop does";
    QCoreApplication::processEvents();
    EXPECT_EQ(poster->received, 42);
    EXPECT_TRUE(poster->handledOnGui);
}

// A port thread posting a flood: the posts wait as one event carrying the latest argument;
// while the event loop runs alongside, every argument handled is newer than the one before
// and the last one posted always arrives.
TEST(GXElement, PostsCoalesceAndKeepTheLatestArgument) {
    struct Poster : ProbeElement {
        using ProbeElement::ProbeElement;
        void HandlePosted(int argument) override { handled.push_back(argument); }
        std::vector<int> handled;
    };
    InstrumentRig rig;
    auto* poster = rig.Add<Poster>();
    constexpr int kPosts = 100000;
    std::thread flood([&] {
        for (int i = 1; i <= kPosts; ++i)
            poster->PostToGUI(i);
    });
    flood.join();
    // All posts were made before the event loop ran, so this one processEvents delivers a single
    // call carrying kPosts.
    QCoreApplication::processEvents();
    EXPECT_EQ(poster->handled, std::vector<int>{kPosts});

    poster->handled.clear();
    std::atomic<bool> done{false};
    std::thread port([&] {
        for (int i = 1; i <= kPosts; ++i)
            poster->PostToGUI(i);
        done = true;
    });
    // Running the event loop while posts still arrive lets several calls through; their arguments
    // must rise and end with kPosts.
    while (!done)
        QCoreApplication::processEvents();
    port.join();
    QCoreApplication::processEvents();
    ASSERT_FALSE(poster->handled.empty());
    EXPECT_EQ(poster->handled.back(), kPosts);
    EXPECT_TRUE(std::is_sorted(poster->handled.begin(), poster->handled.end()));
}

TEST(GXElement, SendAnimationSlidesAlongTheTopEdgeAndGoes) {
    InstrumentRig rig;
    auto* out = rig.Add<GXNumericOut>("#5");
    out->resize(200, 40);
    out->ShowAnimation(SendResult::NotAccepted);
    auto* anim = out->findChild<SendAnimation*>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Type(), SendResult::NotAccepted);
    // For an instrument 200 wide the bar starts at x 120 on the top edge, 40 wide and 6 high.
    EXPECT_EQ(anim->geometry(), QRect(120, 0, 40, 6));
    QTest::qWait(40);
    // After 40 ms the bar has moved right to at least x 133; 250 ms later it has removed itself.
    EXPECT_GE(anim->x(), 133);
    QTest::qWait(250);
    EXPECT_EQ(out->findChild<SendAnimation*>(), nullptr) << "gone after its sixth step";
    // With ShowAnim off no bar is created, whatever the result.
    out->ShowAnim = false;
    out->ShowAnimation(SendResult::Invalid);
    EXPECT_EQ(out->findChild<SendAnimation*>(), nullptr);
}

// A port thread keeps delivering while the display tick refreshes: the last value always
// reaches the screen. Run under ThreadSanitizer too.
TEST(GXElement, ValueArrivingDuringRefreshIsNotLost) {
    InstrumentRig rig;
    auto* probe = rig.Add<ProbeElement>("#5");
    probe->Mode = InputMode::Formula;
    rig.manager.CompileAll();
    std::atomic<bool> done{false};
    std::thread port([&] {
        for (int i = 1; i <= 20000; ++i) {
            // Each command stores a new number on channel 5 from the port thread while the main
            // thread keeps refreshing.
            rig.hub->ParseCommand("#5F" + std::to_string(i) + ";", nullptr, true);
        }
        done = true;
    });
    while (!done)
        rig.walks.RefreshChanged();
    port.join();
    // One refresh after join must show the last value, 20000, and leave no change pending.
    rig.walks.RefreshChanged();
    EXPECT_EQ(probe->shown, 20000.0);
    EXPECT_FALSE(probe->IsChanged());
}

}  // namespace
}  // namespace gaugix
