// The blink LED: flashes and their one repeat for values arriving through a real UDP port,
// nothing while disconnected, rest on disconnect, its colours, its file section and settings
// no file should hold.
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "instruments/led/gxblinkled.h"
#include "instruments/led/ledproperties.h"
#include "ledtesting.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LinkedRig;
using testing::LoadInto;
using testing::SaveAlone;
using testing::ScratchFile;

constexpr Color kNight = 0x00001900;
constexpr Color kLight = 0x0000FF00;

// A blink LED on #5 with the shortest flash, connected to a device on 127.0.0.1.
class BlinkTest : public ::testing::Test {
  protected:
    BlinkTest() {
        led = rig.Add<GXBlinkLED>("#5");
        led->SetOnTime(0.1);
        rig.sheet.show();
    }

    // Waits until the LED has come to rest after at least `flashes` flashes, then for a
    // further flash and pause in which nothing more may happen.
    void Settle(const QSignalSpy& spy, int flashes) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return spy.count() >= flashes && led->CurrentPulseState() == 0; }, 10000));
        QTest::qWait(3 * led->PulseInterval());
    }

    LinkedRig rig;
    GXBlinkLED* led = nullptr;
};

TEST_F(BlinkTest, ValuesDuringAFlashOrItsPauseGiveExactlyOneRepeat) {
    ASSERT_TRUE(rig.Connect());
    std::string tenInOne;
    for (int i = 0; i < 10; ++i)
        tenInOne += "#5F" + std::to_string(i + 1) + ";";
    const struct {
        const char* what;
        std::vector<std::string> datagrams;
        int flashes;
        double value;
    } cases[] = {
        {"one value", {"#5F1;"}, 1, 1},
        {"a burst of ten datagrams",
         {"#5F1;", "#5F2;", "#5F3;", "#5F4;", "#5F5;", "#5F6;", "#5F7;", "#5F8;", "#5F9;",
          "#5F10;"},
         2,
         10},
        {"ten values in one datagram", {tenInOne}, 2, 10},
        {"values of 0 and below", {"#5F0;", "#5F-3;", "#5F0,0000001;"}, 0, 0.0000001},
        {"a value after 0", {"#5F0;", "#5F0,5;"}, 1, 0.5},
        {"0 during a flash", {"#5F1;", "#5F0;"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy spy(led, &GXBlinkLED::flashed);
        bool litWhenFlashed = true;
        const auto watch = QObject::connect(led, &GXBlinkLED::flashed, [&] {
            litWhenFlashed = litWhenFlashed && led->LampColor() == kLight;
        });
        for (const std::string& datagram : c.datagrams)
            rig.DeviceSends(datagram);
        ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetValue() == c.value; }, 5000));
        Settle(spy, c.flashes);
        EXPECT_EQ(spy.count(), c.flashes);
        EXPECT_TRUE(litWhenFlashed);
        EXPECT_EQ(led->LampColor(), kNight);
        EXPECT_FALSE(led->PulsePending());
        QObject::disconnect(watch);
    }
}

// The port thread's part, SetValue, from a thread of its own; the flash follows on the
// user-interface thread.
TEST_F(BlinkTest, ValuesFromAnotherThreadFlashTheLamp) {
    ASSERT_TRUE(rig.Connect());
    QSignalSpy spy(led, &GXBlinkLED::flashed);
    std::thread port([this] {
        for (int i = 0; i < 50; ++i)
            led->SetValue(1);
    });
    port.join();
    Settle(spy, 2);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(BlinkTest, DisconnectedTheValueIsKeptButNothingFlashes) {
    QSignalSpy spy(led, &GXBlinkLED::flashed);
    rig.manager.CompileAll();
    ASSERT_FALSE(rig.hub->Connected);
    ASSERT_TRUE(rig.hub->ParseCommand("#5F7;", nullptr, true));
    EXPECT_EQ(led->GetValue(), 7);
    QTest::qWait(3 * led->PulseInterval());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(led->CurrentPulseState(), GXBlinkLED::kIdle);
    EXPECT_EQ(led->LampColor(), kNight);
}

// A disconnect in the middle of a flash puts the lamp out and forgets the repeat; the next
// connect starts afresh.
TEST_F(BlinkTest, DisconnectPutsTheLampOutAndConnectStartsAfresh) {
    led->SetOnTime(5);
    ASSERT_TRUE(rig.Connect());
    QSignalSpy spy(led, &GXBlinkLED::flashed);
    rig.DeviceSends("#5F1;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 5000));
    rig.DeviceSends("#5F2;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->PulsePending(); }, 5000));
    EXPECT_EQ(led->LampColor(), kLight);
    rig.hub->Disconnect();
    EXPECT_EQ(led->LampColor(), kNight);
    EXPECT_EQ(led->CurrentPulseState(), GXBlinkLED::kIdle);
    EXPECT_FALSE(led->PulsePending());

    led->SetOnTime(0.1);
    ASSERT_TRUE(rig.Connect());
    rig.DeviceSends("#5F3;");
    Settle(spy, 2);
    EXPECT_EQ(spy.count(), 2) << "one flash before the disconnect, one after";
}

// The night colour follows the light colour at a tenth, unless a file gives its own, which
// files write before the light colour.
TEST(GXBlinkLED, NightColourIsATenthOfTheLightUnlessGiven) {
    InstrumentRig rig;
    auto* led = rig.Add<GXBlinkLED>();
    EXPECT_EQ(led->NightColor(), kNight);
    EXPECT_EQ(led->LightColor(), kLight);
    EXPECT_EQ(led->LampColor(), kNight);
    led->SetLightColor(0x00FF8040);  // 255, 128, 64 per channel
    EXPECT_EQ(led->NightColor(), 0x00190C06u);
    EXPECT_EQ(led->LampColor(), 0x00190C06u);
    led->SetNightColor(0x00030405);
    EXPECT_EQ(led->LampColor(), 0x00030405u);

    const struct {
        const char* block;
        Color night;
    } cases[] = {
        {"GXBLINKLED\r\nledOffColor $00030405\r\nledColor $000000FF\r\n", 0x00030405},
        {"GXBLINKLED\r\nledColor $000000FF\r\nledOffColor $00030405\r\n", 0x00030405},
        {"GXBLINKLED\r\nledColor $000000FF\r\n", 0x00000019},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        ScratchFile file("blink-colours");
        file.Write(c.block);
        const std::vector<GXBlinkLED*> loaded = LoadInto<GXBlinkLED>(file, rig);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0]->LightColor(), 0x000000FFu);
        EXPECT_EQ(loaded[0]->NightColor(), c.night);
        EXPECT_EQ(loaded[0]->LampColor(), c.night);
    }
}

TEST(GXBlinkLED, FileSectionRoundTripsEveryKeyInItsOrder) {
    ScratchFile file("blink");
    {
        InstrumentRig rig;
        auto* led = rig.Add<GXBlinkLED>("#4");
        led->SetDisabled(true);
        led->SetDenom("Puls");
        led->SetShowDenom(true);
        led->SetShowSource(true);
        led->move(5, 6);
        led->resize(30, 40);
        led->SetLightColor(0x000000FF);
        led->SetNightColor(0x00102030);
        led->SetOnTime(2.25);
        led->SetFont({"Serif", 11, 0x00FF0000, false, true, false, false});
        led->SetFrameColor(0x00ABCDEF);
        led->SetFrameWidth(2);
        ASSERT_TRUE(SaveAlone(file, *led));
    }
    EXPECT_EQ(file.Keys("GXBLINKLED"),
              (std::vector<std::string>{"disabled", "denom", "source", "showDenom", "showSource",
                                        "position", "size", "ledOffColor", "ledColor", "onTime",
                                        "font", "frameColor", "framewidth"}));
    InstrumentRig rig;
    const std::vector<GXBlinkLED*> leds = LoadInto<GXBlinkLED>(file, rig);
    ASSERT_EQ(leds.size(), 1u);
    const GXBlinkLED& led = *leds[0];
    EXPECT_TRUE(led.Disabled);
    EXPECT_EQ(led.Denom, "Puls");
    EXPECT_EQ(led.Source, "#4");
    EXPECT_EQ(led.CaptionText(), "Puls=#4");
    EXPECT_EQ(led.geometry(), QRect(5, 6, 30, 40));
    EXPECT_EQ(led.LightColor(), 0x000000FFu);
    EXPECT_EQ(led.NightColor(), 0x00102030u);
    EXPECT_EQ(led.OnTime(), 2.25);
    EXPECT_EQ(led.PulseInterval(), 2250);
    EXPECT_EQ(led.Font().name, "Serif");
    EXPECT_EQ(led.Font().color, 0x00FF0000u);
    EXPECT_TRUE(led.Font().italic);
    EXPECT_EQ(led.FrameColor(), 0x00ABCDEFu);
    EXPECT_EQ(led.FrameWidth(), 2);
}

// On-times a hand-edited file or a typo could bring: held to 0.1 .. 10000 seconds, and
// not-a-number refused, so the pulse timer always has a sane interval.
TEST(GXBlinkLED, HostileOnTimesAreHeldOrRefused) {
    const struct {
        const char* written;
        double onTime;
    } cases[] = {
        {"0", 0.1},         {"-5", 0.1},     {"0,04", 0.1}, {"1e-300", 0.1},
        {"Nan", 0.5},       {"+Inf", 10000}, {"-Inf", 0.1}, {"1e300", 10000},
        {"10000,5", 10000}, {"3,5", 3.5},    {"abc", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ScratchFile file("blink-ontime");
        file.Write(std::string("GXBLINKLED\r\nonTime ") + c.written + "\r\n");
        InstrumentRig rig;
        const std::vector<GXBlinkLED*> leds = LoadInto<GXBlinkLED>(file, rig);
        ASSERT_EQ(leds.size(), 1u);
        EXPECT_EQ(leds[0]->OnTime(), c.onTime);
        EXPECT_EQ(leds[0]->PulseInterval(), std::lround(c.onTime * 1000));
    }
}

}  // namespace
}  // namespace gaugix
