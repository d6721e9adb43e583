// The tone generator: its three modes driven by values from a real UDP port, nothing while
// the hub is disconnected, which of several generators is heard, settings held to their
// limits, caption and height by the name flag, and its file section. The tones are heard
// through a recording output: a real sine generator that the test reads instead of a sound
// card.
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beeptesting.h"
#include "instruments/beep/beepproperties.h"
#include "instruments/beep/gxbeep.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::HeardFrequency;
using testing::InstrumentRig;
using testing::LoopbackPeer;
using testing::RecordingSound;
using State = GXBeep::State;
using Calls = std::vector<int>;

// Starts and stops the streams of the instruments when the hub connects and disconnects, as
// the main window does.
class StreamClients : public testing::RecordingClients {
  public:
    explicit StreamClients(ElementWalks& walks) : walks_(walks) {}
    void StreamStartAll() override { walks_.StreamStartAll(); }
    void StreamStopAll() override { walks_.StreamStopAll(); }

  private:
    ElementWalks& walks_;
};

// Tone generators on a sheet, receiving through a real UDP port from a peer on 127.0.0.1.
class BeepPortTest : public ::testing::Test {
  protected:
    BeepPortTest() {
        rig.hub->SetPorts(&ports);
        rig.hub->SetDisplayClients(&clients);
        port = &static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
        port->OwnIP = "127.0.0.1";
        port->OwnPort = "0";
        port->SetPeer("127.0.0.1", peer.PortText());
        rig.sheet.show();
    }
    ~BeepPortTest() override {
        rig.hub->Disconnect();
        rig.hub->SetDisplayClients(nullptr);
    }

    GXBeep* AddBeep(const char* source, int mode, int hertz, double onTime = 0.3) {
        auto* beep = rig.Add<GXBeep>(source);
        beep->SetToneMode(mode);
        beep->SetFrequency(hertz);
        beep->SetOnTime(onTime);
        return beep;
    }
    void Connect() {
        rig.manager.CompileAll();
        rig.hub->Connect();
        ASSERT_TRUE(rig.hub->Connected);
    }
    void Send(const std::string& commands) { peer.SendTo(port->BoundPort(), commands); }
    // Turns the event loop until the output was told `calls` (a start's frequency, 0 for a
    // stop) and a moment more, so that a call too many would show.
    ::testing::AssertionResult CallsBecome(const Calls& calls) {
        const bool reached = QTest::qWaitFor([&] { return sound.Calls() == calls; }, 5000);
        QTest::qWait(30);
        if (reached && sound.Calls() == calls) return ::testing::AssertionSuccess();
        std::ostringstream text;
        for (int call : sound.Calls())
            text << call << ' ';
        return ::testing::AssertionFailure() << "the output was told: " << text.str();
    }

    RecordingSound sound;
    InstrumentRig rig;
    PortList ports{*rig.hub};
    LoopbackPeer peer;
    StreamClients clients{rig.walks};
    UdpPort* port = nullptr;
};

// Continuous: the tone sounds from the first positive value until a value of 0 or less; the
// frame turns white meanwhile when "Tonausgabe zeigen" is set. "#c" stands for the channel.
TEST_F(BeepPortTest, ContinuousToneLastsWhileTheValueIsPositive) {
    const struct {
        const char* send;
        Calls calls;
        State state;
    } steps[] = {
        {"#cF1;", {500}, State::Sounding},         {"#cF5;", {500}, State::Sounding},
        {"#cF0;", {500, 0}, State::Idle},          {"#cF1;", {500, 0, 500}, State::Sounding},
        {"#cF-1;", {500, 0, 500, 0}, State::Idle}, {"#cF0.0000005;", {500, 0, 500, 0}, State::Idle},
    };
    GXBeep* shown = AddBeep("#2", GXBeep::kContinuous, 500);
    GXBeep* plain = AddBeep("#4", GXBeep::kContinuous, 500);
    plain->SetShowSound(false);
    Connect();
    for (GXBeep* beep : {shown, plain}) {
        sound.Output().calls.clear();
        for (const auto& step : steps) {
            const QString send = QString(step.send).replace("#c", beep == shown ? "#2" : "#4");
            SCOPED_TRACE(send.toStdString());
            Send(send.toStdString());
            ASSERT_TRUE(QTest::qWaitFor([&] { return beep->IsChanged(); }, 5000));
            beep->TakeChanged();
            ASSERT_TRUE(CallsBecome(step.calls));
            EXPECT_EQ(beep->ToneState(), step.state);
            const bool sounding = step.state == State::Sounding;
            EXPECT_NEAR(HeardFrequency(sound.Generator()), sounding ? 500 : 0, 2);
            const Color frame = sounding && beep == shown ? GXBeep::kWhite : GXBeep::kSilver;
            EXPECT_EQ(beep->BackColor(), frame);
            EXPECT_EQ(beep->PenColor(), frame);
        }
    }
    // A tone while the sound output is missing: the tooltip says why a beep is heard.
    sound.Output().note = "no sound output";
    Send("#2F1;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->ToneState() == State::Sounding; }, 5000));
    EXPECT_EQ(shown->toolTip(), "no sound output");
    Send("#2F0;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->ToneState() == State::Idle; }, 5000));
    sound.Output().note.clear();

    // On and off before the user-interface thread turns: never heard.
    sound.Output().calls.clear();
    shown->SetValue(1);
    shown->SetValue(0);
    EXPECT_TRUE(CallsBecome({}));
    EXPECT_EQ(HeardFrequency(sound.Generator()), 0);
}

// Interval: tone and pause of the on time each, over and over, until a value of 0.
TEST_F(BeepPortTest, IntervalToneAlternatesUntilTheValueFalls) {
    GXBeep* beep = AddBeep("#2", GXBeep::kInterval, 700, 0.1);
    Connect();
    Send("#2F1;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.Calls().size() >= 5; }, 5000));
    Send("#2F0;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return beep->ToneState() == State::Idle; }, 5000));
    QTest::qWait(300);
    const Calls& calls = sound.Calls();
    ASSERT_GE(calls.size(), 5u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], i % 2 == 0 ? 700 : 0) << "call " << i;
    }
    EXPECT_EQ(calls.back(), 0);
    EXPECT_FALSE(beep->TimerActive());
    EXPECT_EQ(HeardFrequency(sound.Generator()), 0);
}

// Single pulses of 0.3 s, each followed by a pause of 0.3 s; of all values arriving during a
// pulse and its pause, one more pulse follows. Values come through the port as the port
// thread delivers them, some in one datagram (so their posts to the user-interface thread
// coalesce). A step without a datagram only waits for the calls.
TEST_F(BeepPortTest, SinglePulsesKeepOneMoreForValuesDuringAPulse) {
    struct Step {
        const char* send;
        Calls calls;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        Calls result;
    } cases[] = {
        {"one value", {{"#2F1;", {900}}}, {900, 0}},
        {"three values one by one",
         {{"#2F1;", {900}}, {"#2F1;", {900}}, {"#2F1;", {900}}},
         {900, 0, 900, 0}},
        {"three values in one datagram", {{"#2F1;#2F1;#2F1;", {900}}}, {900, 0, 900, 0}},
        {"a value during the pause",
         {{"#2F1;", {900}}, {nullptr, {900, 0}}, {"#2F2;", {900, 0}}},
         {900, 0, 900, 0}},
        {"0 and 1 in one datagram start a fresh pulse", {{"#2F0;#2F1;", {900}}}, {900, 0}},
        // A value of 0 cuts the pulse short and with it the one kept for later: the next
        // value gives one pulse, not two.
        {"a value of 0 cancels the kept pulse",
         {{"#2F1;", {900}}, {"#2F1;", {900}}, {"#2F0;", {900, 0}}, {"#2F1;", {900, 0, 900}}},
         {900, 0, 900, 0}},
    };
    GXBeep* beep = AddBeep("#2", GXBeep::kPulse, 900, 0.3);
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sound.Output().calls.clear();
        for (const Step& step : c.steps) {
            if (step.send != nullptr) Send(step.send);
            ASSERT_TRUE(CallsBecome(step.calls)) << (step.send ? step.send : "waiting");
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sound.Calls() == c.result && beep->ToneState() == State::Idle; }, 5000));
        QTest::qWait(700);
        EXPECT_EQ(sound.Calls(), c.result);
        EXPECT_FALSE(beep->TimerActive());
        EXPECT_FALSE(beep->PulsePending());
    }
}

// The edge case of two generators: the one started last is heard; stopping it brings back the
// other, stopping the other first leaves it sounding.
TEST_F(BeepPortTest, TheGeneratorStartedLastIsHeard) {
    GXBeep* low = AddBeep("#2", GXBeep::kContinuous, 500);
    GXBeep* high = AddBeep("#3", GXBeep::kContinuous, 1000);
    using Stack = std::vector<ToneSource*>;
    const struct {
        const char* send;
        Stack stack;
        int heard;
    } steps[] = {
        {"#2F1;", {low}, 500},        {"#3F1;", {low, high}, 1000}, {"#3F0;", {low}, 500},
        {"#3F1;", {low, high}, 1000}, {"#2F0;", {high}, 1000},      {"#3F0;", {}, 0},
    };
    Connect();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.send);
        Send(step.send);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return SoundManager::Instance().Stack() == step.stack; }, 5000));
        EXPECT_NEAR(HeardFrequency(sound.Generator()), step.heard, 2);
    }
}

// Values while the hub is disconnected sound nothing; a disconnect silences a sounding
// generator, also when a value's post was still under way; a generator deleted while it
// sounds leaves the stack.
TEST_F(BeepPortTest, NothingSoundsWhileDisconnected) {
    GXBeep* beep = AddBeep("#2", GXBeep::kInterval, 500);
    rig.manager.CompileAll();
    ASSERT_TRUE(rig.hub->ParseCommand("#2F1;", nullptr, true)) << "a simulated receive";
    EXPECT_EQ(beep->GetValue(), 1.0);
    EXPECT_TRUE(CallsBecome({}));
    EXPECT_EQ(beep->ToneState(), State::Idle);

    Connect();
    Send("#2F1;");
    ASSERT_TRUE(CallsBecome({500}));
    rig.hub->Disconnect();
    EXPECT_EQ(sound.Calls(), (Calls{500, 0}));
    EXPECT_EQ(beep->ToneState(), State::Idle);
    EXPECT_FALSE(beep->TimerActive());
    EXPECT_EQ(beep->BackColor(), GXBeep::kSilver);

    Connect();
    beep->SetValue(1);  // posted, not yet handled
    rig.hub->Disconnect();
    EXPECT_TRUE(CallsBecome({500, 0}));
    EXPECT_FALSE(beep->TimerActive());

    Connect();
    Send("#2F1;");
    ASSERT_TRUE(CallsBecome({500, 0, 500}));
    rig.hub->Unregister(beep);
    rig.list.Remove(beep);
    delete beep;
    EXPECT_EQ(sound.Calls(), (Calls{500, 0, 500, 0}));
    EXPECT_TRUE(SoundManager::Instance().Stack().empty());
}

// Values from the file or the editor are held to what the generator can do.
TEST(GXBeep, SettingsAreHeldToTheirLimits) {
    using P = BeepProperties;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int frequency;
        double onTime;
        int mode;
        int expectFrequency;
        double expectOnTime;
        int expectMode;
    } cases[] = {
        {50, 0.01, -1, 120, 0.1, GXBeep::kContinuous},
        {20000, 20000, 3, 15000, 10000, GXBeep::kPulse},
        {120, 0.1, 1, 120, 0.1, GXBeep::kInterval},
        {15000, 10000, 2, 15000, 10000, GXBeep::kPulse},
        {-7, -1, 0, 120, 0.1, GXBeep::kContinuous},
        {880, nan, 1, 880, 0.5, GXBeep::kInterval},
        {1000, inf, 2, 1000, 10000, GXBeep::kPulse},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.frequency << " Hz, " << c.onTime << " s, mode " << c.mode);
        auto* beep = rig.Add<GXBeep>();
        P::Frequency().write(*beep, 0, c.frequency);
        P::OnTime().write(*beep, 0, c.onTime);
        P::Mode().write(*beep, 0, c.mode);
        EXPECT_EQ(beep->Frequency(), c.expectFrequency);
        EXPECT_DOUBLE_EQ(beep->OnTime(), c.expectOnTime);
        EXPECT_EQ(beep->ToneMode(), c.expectMode);
    }
}

// The name line and the source line, or only the source in half the height; the height
// follows the flag whatever is asked for. The icon sits at the top left, the rest is silver.
TEST(GXBeep, CaptionAndHeightFollowTheNameFlag) {
    const struct {
        bool showName;
        const char* denom;
        int height;
        const char* caption;
    } cases[] = {
        {true, "Alarm", 40, "Alarm"},
        {false, "Alarm", 20, "=#2"},
        {true, "", 40, ""},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto* beep = rig.Add<GXBeep>("#2");
        EXPECT_EQ(beep->Denom, "Tongeber");
        EXPECT_EQ(beep->size(), QSize(120, 40));
        beep->SetDenom(c.denom);
        beep->SetShowName(c.showName);
        BeepProperties::Height().write(*beep, 0, 100);
        EXPECT_EQ(beep->height(), c.height);
        EXPECT_EQ(beep->CaptionText(), c.caption);
        EXPECT_EQ(beep->SourceText(), "=#2");
        EXPECT_EQ(beep->SourceShown(), c.showName);
        const QImage picture = beep->grab().toImage();
        EXPECT_LT(qGray(picture.pixel(3, 12)), 100) << "the loudspeaker";
        EXPECT_EQ(picture.pixel(beep->width() - 2, c.height / 2), QColor(192, 192, 192).rgb());
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SectionOf(const std::string& text) {
    return text.substr(text.find("GXBEEP"));
}

// Every key away from its default, saved in the written order and read into a new generator,
// which saves the same text.
TEST(GXBeep, FileSectionRoundTripsEveryKeyInItsOrder) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("gaugix-beep-" + std::to_string(getpid()));
    std::string first;
    {
        InstrumentRig rig;
        ProjectFile fileLoad;
        FLSet& set = GXBeep::AddFileSet(fileLoad, [] { return nullptr; });
        auto* b = rig.Add<GXBeep>("#7*2");
        b->SetDisabled(true);
        b->SetDenom("Alarm");
        b->SetShowName(false);
        b->SetPositionX(30);
        b->SetPositionY(40);
        b->SetSizeX(150);
        b->SetToneMode(GXBeep::kPulse);
        b->SetOnTime(2.5);
        b->SetFrequency(880);
        b->SetHiddenInRun(true);
        b->SetShowSound(false);
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&set, b}}));
        first = SectionOf(ReadFile(file));
    }
    const std::vector<std::string> keys = {"disabled",  "denom",     "source",  "showDenom",
                                           "position",  "size",      "mode",    "onTime",
                                           "frequency", "hideInRun", "showAnim"};
    std::istringstream lines(first);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> written;
    while (std::getline(lines, line) && !line.empty())
        written.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(written, keys);
    for (const char* entry : {"mode impuls", "onTime 2,5", "frequency 880", "size x=150 y=20"}) {
        EXPECT_NE(first.find(entry), std::string::npos) << entry;
    }

    InstrumentRig rig;
    ProjectFile fileLoad;
    FLSet& set = GXBeep::AddFileSet(fileLoad, [&rig] { return rig.Add<GXBeep>(); });
    fileLoad.SetProjectFileName(file.string());
    ASSERT_TRUE(fileLoad.LoadProject());
    ASSERT_EQ(rig.list.Elements().size(), 1u);
    auto* b = dynamic_cast<GXBeep*>(rig.list.Elements()[0]);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Disabled);
    EXPECT_EQ(b->Denom, "Alarm");
    EXPECT_EQ(b->Source, "#7*2");
    EXPECT_FALSE(b->ShowName());
    EXPECT_EQ(b->geometry(), QRect(30, 40, 150, 20));
    EXPECT_EQ(b->ToneMode(), GXBeep::kPulse);
    EXPECT_DOUBLE_EQ(b->OnTime(), 2.5);
    EXPECT_EQ(b->Frequency(), 880);
    EXPECT_TRUE(b->HiddenInRun());
    EXPECT_FALSE(b->ShowSound());
    ASSERT_TRUE(fileLoad.SaveProject({{&set, b}}));
    EXPECT_EQ(SectionOf(ReadFile(file)), first);
    fs::remove(file);
}

// A file with values no generator should hold loads them held to the limits.
TEST(GXBeep, FileValuesOutOfRangeAreHeldToTheLimits) {
    namespace fs = std::filesystem;
    const fs::path file =
        fs::temp_directory_path() / ("gaugix-beep-hostile-" + std::to_string(getpid()));
    const struct {
        const char* mode;
        const char* onTime;
        const char* frequency;
        const char* size;
        int expectMode;
        double expectOnTime;
        int expectFrequency;
        QSize expectSize;
    } cases[] = {
        {"pulsed", "0,01", "50", "x=150 y=300", GXBeep::kInterval, 0.1, 120, {150, 40}},
        {"IMPULS", "99999", "20000", "x=-5 y=-5", GXBeep::kPulse, 10000, 15000, {0, 40}},
        {"loud", "nonsense", "1e9", "x=9001 y=20", GXBeep::kContinuous, 0.5, 500, {120, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        {
            std::ofstream out(file, std::ios::binary);
            out << "GXBEEP\ndisabled false\ndenom Alarm\nsource #2\nshowDenom true\n"
                << "position x=10 y=10\nsize " << c.size << "\nmode " << c.mode << "\nonTime "
                << c.onTime << "\nfrequency " << c.frequency
                << "\nhideInRun false\nshowAnim true\n";
        }
        InstrumentRig rig;
        ProjectFile fileLoad;
        GXBeep::AddFileSet(fileLoad, [&rig] { return rig.Add<GXBeep>(); });
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.LoadProject());
        ASSERT_EQ(rig.list.Elements().size(), 1u);
        auto* b = dynamic_cast<GXBeep*>(rig.list.Elements()[0]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ToneMode(), c.expectMode);
        EXPECT_DOUBLE_EQ(b->OnTime(), c.expectOnTime);
        EXPECT_EQ(b->Frequency(), c.expectFrequency);
        EXPECT_EQ(b->size(), c.expectSize);
    }
    fs::remove(file);
}

}  // namespace
}  // namespace gaugix
