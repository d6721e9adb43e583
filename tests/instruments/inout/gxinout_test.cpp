// The in/out channel: numbers and texts arriving at a real UDP port forwarded to the real peer,
// its send animation posted from the port thread, its compile state and lines, its file section
// and hostile values.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "instruments/framework/outputelement.h"
#include "instruments/inout/gxinout.h"
#include "instruments/inout/inoutproperties.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "support/sectiontext.h"
#include "widgets/sendanimation.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;
using Sent = std::optional<std::string>;

// An in/out channel on a shown sheet; its hub receives from and sends to a peer on 127.0.0.1
// through a real UDP port.
class InOutTest : public ::testing::Test {
  protected:
    InOutTest() {
        rig.hub->SetPorts(&ports);
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        inout = rig.Add<GXInOut>("#5");
        inout->SetOutSource("#6");
        rig.sheet.show();
    }
    ~InOutTest() override { rig.hub->Disconnect(); }

    void Connect(const char* input, const char* output) {
        rig.hub->Disconnect();
        inout->SetSource(input);
        inout->SetOutSource(output);
        rig.manager.CompileAll();
        rig.hub->Connect();
        ASSERT_TRUE(rig.hub->Connected);
    }
    // What the device sends to the program's port.
    void Arrive(const std::string& command) const { peer.SendTo(port.BoundPort(), command); }
    // The type of the send animation that shows within a while (0 when none does), with the
    // event loop running to take the post from the port thread.
    int ShownAnimation(int timeoutMs = 2000) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            const QList<SendAnimation*> all = inout->findChildren<SendAnimation*>();
            if (!all.isEmpty()) return static_cast<int>(all.last()->Type());
            QTest::qWait(2);
        }
        return 0;
    }

    InstrumentRig rig;
    PortList ports{*rig.hub};
    UdpPort& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
    LoopbackPeer peer;
    GXInOut* inout = nullptr;
};

// Each row on channels of its own, so that earlier rows leave nothing behind.
TEST_F(InOutTest, ForwardsWhatItsInputProduces) {
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 125; ++i)
            text += "ä";
        return text;
    }();
    const struct {
        const char* what;
        const char* input;
        const char* output;
        DecimalSetting separator;
        std::string arriving;
        Sent sent;
        double value;  // the input's value afterwards
    } cases[] = {
        {"a number", "#5", "#6", DecimalSetting::Point, "#5F2;", "#6F2;", 2},
        {"the outgoing format", "#8", "#6", DecimalSetting::Point, "#8F1,5;", "#6F1.5;", 1.5},
        {"the outgoing comma", "#9", "#6", DecimalSetting::Comma, "#9F1.5;", "#6F1,5;", 1.5},
        {"a formula", "#10*10", "#6", DecimalSetting::Point, "#10F2;", "#6F20;", 20},
        {"either channel", "#11+#12", "#6", DecimalSetting::Point, "#12F3;", "#6F3;", 3},
        {"a text", "#13", "#6", DecimalSetting::Point, "#13SHallo;", "#6SHallo;", 0},
        {"no text through a formula", "#14+#15", "#6", DecimalSetting::Point, "#14SAbc;", {}, 0},
        {"no output", "#16", "", DecimalSetting::Point, "#16F2;", {}, 2},
        {"no output, no text", "#17", "", DecimalSetting::Point, "#17SHallo;", {}, 0},
        {"an uncompiled output", "#18", "#6+1", DecimalSetting::Point, "#18F2;", {}, 2},
        {"an uncompiled output, no text",
         "#19",
         "#6+1",
         DecimalSetting::Point,
         "#19SHallo;",
         {},
         0},
        {"an uncompiled input", "#20+", "#6", DecimalSetting::Point, "#20F2;", {}, 0},
        {"no number", "1/#21", "#6", DecimalSetting::Point, "#21F0;", {}, 0},
        {"a wider channel", "#22", "#999", DecimalSetting::Point, "#22SHallo;", "#999SHallo;", 0},
        {"the longest text, cut between characters", "#23", "#999", DecimalSetting::Point,
         "#23S" + umlauts + ";", "#999S" + umlauts.substr(0, 248) + ";", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.hub->Disconnect();
        rig.hub->SetDecimalSetting(c.separator);
        inout->StoreValue(0.0);
        Connect(c.input, c.output);
        Arrive(c.arriving);
        EXPECT_EQ(peer.Receive(c.sent ? 2000 : 300), c.sent);
        if (c.value != 0) {
            EXPECT_TRUE(testing::WaitFor([&] { return inout->GetValue() == c.value; }));
        }
        EXPECT_EQ(peer.Receive(100), Sent{}) << "once";
    }
}

// A text typed into the simulated receive could carry ";" or "#": the forwarded text ends
// before them, so that it cannot become a second command at the device.
TEST_F(InOutTest, ForwardedTextsCarryNoSecondCommand) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"#5Sa#7F1;", "#6Sa;"},
        {"#5Sx;#7F1;", "#6Sx;"},
        {"#5S;", "#6S;"},
    };
    Connect("#5", "#6");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rig.hub->ParseCommand(c.typed, nullptr, true);
        EXPECT_EQ(peer.Receive(), c.sent);
    }
}

// Green when a port takes the command, yellow when none does or while disconnected, red when
// the output does not compile; none without an output, with the animation off or hidden.
TEST_F(InOutTest, TheSendAnimationIsPostedFromThePortThread) {
    port.Filter.FilterActive = true;
    port.Filter.Low = 50;
    port.Filter.High = 60;
    const struct {
        const char* what;
        const char* output;
        bool connected;
        bool showAnim;
        bool visible;
        int shown;
    } cases[] = {
        {"taken", "#6", true, true, true, static_cast<int>(SendResult::Accepted)},
        {"taken in the range", "#55", true, true, true, static_cast<int>(SendResult::Accepted)},
        {"filtered", "#70", true, true, true, static_cast<int>(SendResult::NotAccepted)},
        {"uncompiled", "#6+1", true, true, true, static_cast<int>(SendResult::Invalid)},
        {"no output", "", true, true, true, 0},
        {"animation off", "#6", true, false, true, 0},
        {"hidden", "#6", true, true, false, 0},
        {"disconnected", "#6", false, true, true, static_cast<int>(SendResult::NotAccepted)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the port thread reads changes only while disconnected, as in edit mode.
        rig.hub->Disconnect();
        qDeleteAll(inout->findChildren<SendAnimation*>());
        inout->SetShowAnim(c.showAnim);
        inout->setVisible(c.visible);
        Connect("#5", c.output);
        if (c.connected) {
            Arrive("#5F2;");
        } else {
            // Simulated receive, typed in the main window while disconnected.
            rig.hub->Disconnect();
            rig.hub->ParseCommand("#5F2;", nullptr, true);
        }
        EXPECT_EQ(ShownAnimation(c.shown != 0 ? 2000 : 300), c.shown);
    }
}

// A flood of forwarded values from a port thread costs a few events and shows one bar at a
// time, not one per value.
TEST_F(InOutTest, AFloodShowsOneBarAtATime) {
    inout->SetShowAnim(true);
    Connect("#5", "#6");
    std::atomic<bool> done{false};
    std::thread port([&] {
        for (int i = 0; i < 20000; ++i)
            rig.hub->ParseCommand("#5F" + std::to_string(i) + ";", nullptr, true);
        done = true;
    });
    // Bars that have run their course are hidden and deleted a turn later: only the sliding
    // ones count.
    const auto sliding = [this] {
        const QList<SendAnimation*> all = inout->findChildren<SendAnimation*>();
        return std::count_if(all.begin(), all.end(),
                             [](SendAnimation* anim) { return !anim->isHidden(); });
    };
    long most = 0;
    const auto turn = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        most = std::max<long>(most, sliding());
    };
    while (!done)
        turn();
    port.join();
    turn();
    EXPECT_EQ(most, 1);
    EXPECT_EQ(inout->GetValue(), 19999.0);
}

TEST(GXInOut, FrameShowsTheCompileStateOfInputAndOutput) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    const struct {
        const char* input;
        const char* output;
        bool disabled;
        Color frame;
    } cases[] = {
        {"#5", "#6", false, kGreen},    {"#5*2", "", false, kGreen}, {"#5+", "#6", false, kRed},
        {"#5", "#6+1", false, kRed},    {"", "#6", false, kRed},     {"", "", false, kSilver},
        {"#5+", "#6+1", true, kSilver},
    };
    InstrumentRig rig;
    std::vector<GXInOut*> all;
    for (const auto& c : cases) {
        auto* inout = rig.Add<GXInOut>(c.input);
        inout->SetOutSource(c.output);
        inout->SetDisabled(c.disabled);
        all.push_back(inout);
    }
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].input) + " " + cases[i].output);
        EXPECT_EQ(all[i]->PenColor(), cases[i].frame);
    }
}

// Three lines: the name (or a blank), the input beside the icon, the output below it.
TEST(GXInOut, Lines) {
    InstrumentRig rig;
    rig.sheet.show();
    auto* inout = rig.Add<GXInOut>("#5*10");
    inout->show();
    inout->SetOutSource("#6");
    EXPECT_EQ(inout->NameLabel().text, "E/A-Kanal");
    EXPECT_EQ(inout->InputLabel().text, "#5*10");
    EXPECT_EQ(inout->OutputLabel().text, "#6");
    inout->SetShowName(false);
    EXPECT_EQ(inout->NameLabel().text, " ");
    inout->SetSizeX(200);
    const QRect icon = GXInOut::IconRect();
    for (const auto* label : {&inout->InputLabel(), &inout->OutputLabel()}) {
        EXPECT_GT(label->rect.left(), icon.right());
        EXPECT_EQ(label->rect.right(), 200 - 5);
    }
    EXPECT_LE(inout->InputLabel().rect.bottom(), inout->OutputLabel().rect.top());
    EXPECT_EQ(inout->NameLabel().rect.width(), 200 - 8);
}

// Every key away from its default, in the written order, read into a new in/out channel.
TEST(GXInOut, FileSectionRoundTripsEveryKeyInItsOrder) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXInOut::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXInOut>("#5*10");
    a->SetDisabled(true);
    a->SetDenom("Brücke \"A\"");
    a->SetOutSource("#60");
    a->SetShowName(false);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSizeX(250);
    a->SetSizeY(70);
    a->SetHideInRun(true);
    a->SetShowAnim(true);
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "inSource", "outSource", "showDenom",
                                        "position", "size", "hideInRun", "showAnim"}));
    auto* b = rig.Add<GXInOut>();
    testing::CopyThroughSection(set, *a, *b);
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_EQ(b->Source, "#5*10");
    EXPECT_EQ(b->OutSource(), "#60");
    EXPECT_EQ(b->Output().Source, "#60");
    EXPECT_TRUE(b->Disabled);
    EXPECT_TRUE(b->HideInRun);
    EXPECT_TRUE(b->ShowAnim);
    EXPECT_EQ(b->geometry(), QRect(30, 40, 250, 70));
}

TEST(GXInOut, HostileFileValuesAreHeldToLimits) {
    const std::string longText(100000, '#');
    const struct {
        std::string entries;
        std::size_t input;
        std::size_t output;
    } cases[] = {
        {"inSource \"" + longText + "\"\r\n", 255, 2},
        {"outSource \"" + longText + "\"\r\n", 2, 255},
        {"denom \"" + longText + "\"\r\nshowDenom 3\r\nhideInRun \"ja\"\r\n", 2, 2},
        {"size x=-5 y=99999\r\nposition x=2000000000 y=-7\r\n", 2, 2},
    };
    InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXInOut::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.substr(0, 40));
        auto* inout = rig.Add<GXInOut>("#5");
        inout->SetOutSource("#6");
        testing::LoadSection(set, *inout, c.entries);
        EXPECT_EQ(inout->Source.size(), c.input);
        EXPECT_EQ(inout->OutSource().size(), c.output);
        EXPECT_LE(inout->Denom.size(), 32u);
        EXPECT_GE(inout->width(), 0);
        EXPECT_LE(inout->height(), 9000);
    }
    // Whatever the file held, a compile pass and values on every channel stay harmless.
    rig.manager.CompileAll();
    for (int channel = 0; channel < 1000; ++channel)
        rig.hub->ParseCommand("#" + std::to_string(channel) + "F1;", nullptr, true);
}

}  // namespace
}  // namespace gaugix
