#include "ports/replay/replayport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comm/runclock.h"
#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/recording.h"
#include "support/scratchdir.h"
#include "support/waitfor.h"

namespace gaugix {
namespace {

using testing::RecordingCalc;
using testing::RecordingUser;
using testing::WaitFor;

class ReplayPortTest : public ::testing::Test {
  protected:
    ReplayPortTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->RegisterInput(1, &r1);
        hub->RegisterInput(2, &r2);
        hub->RegisterInput(3, &r3);
        hub->RegisterInput(60, &r60);
    }
    ~ReplayPortTest() override { port.Disconnect(); }

    void Capture(const std::string& lines) {
        std::ofstream(file, std::ios::binary)
            << "// Gaugix-Mitschnitt\tProjekt: p\tBeginn: 2026-12-17T21:30:00.000Z\n"
            << lines;
    }
    void Play(ReplayPort::Config config) {
        config.file = file.string();
        port.SetSettings(config);
        ASSERT_TRUE(port.Connect()) << port.LastError();
        port.Start();
        port.StreamsStarted();
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingUser r1{1}, r2{2}, r3{3}, r60{60};
    testing::ScratchDir dir;
    std::filesystem::path file = dir.Path() / "capture.txt";
    ReplayPort port{*hub};
};

// As fast as it goes: every command of the chosen port, in the file's order, through the port's
// channel filter; a silent update is stored without reaching the readers.
TEST_F(ReplayPortTest, PlaysTheChosenPortsCommandsInOrderThroughTheFilter) {
    Capture(
        "0.000\t1\t#1F1;\n"
        "0.100\t2\t#1F2;\n"
        "0.200\t2\t#60F5;\n"
        "0.300\t2\t/#2F7;\n"
        "0.400\t2\t#3SHallo;\n"
        "0.500\t2\t#1F3;\n");
    port.Filter.FilterActive = true;
    port.Filter.Low = 100;
    port.Filter.High = 200;
    Play({.file = {}, .portFilter = 2, .speed = ReplayPort::kFastest});
    ASSERT_TRUE(WaitFor([this] { return port.Finished(); }));
    EXPECT_EQ(r1.numbers, (std::vector<double>{2, 3}));
    EXPECT_TRUE(r2.numbers.empty());
    EXPECT_EQ(hub->Value(2), 7.0);
    EXPECT_EQ(r3.texts, (std::vector<std::string>{"Hallo"}));
    EXPECT_TRUE(r60.numbers.empty());
    EXPECT_EQ(port.Played(), 5u);
    EXPECT_EQ(port.PositionMs(), 500u);
    EXPECT_EQ(port.DurationMs(), 500u);
    port.Send("#1F1;");  // no device: nothing happens
}

// Paused, nothing plays and the run clock stands; the clock is the replay's while it is
// connected and live again afterwards.
TEST_F(ReplayPortTest, PauseHoldsThePlayAndTheRunClock) {
    Capture(
        "0.000\t1\t#1F1;\n"
        "0.050\t1\t#1F2;\n"
        "60.000\t1\t#1F3;\n");
    Play({.file = {}, .portFilter = 0, .speed = 1});
    EXPECT_TRUE(RunClock::Following());
    ASSERT_TRUE(WaitFor([this] { return port.Played() == 2; }));
    port.SetPaused(true);
    ASSERT_TRUE(WaitFor([] {
        const std::uint64_t a = RunClock::NowMs();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return RunClock::NowMs() == a;
    }));
    // Epoch: the recording's date, 50 ms and more after its start.
    EXPECT_GE(RunClock::EpochMs(), 1797543000050);
    EXPECT_LT(RunClock::EpochMs(), 1797543060000);
    const std::uint64_t at = port.PositionMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(port.PositionMs(), at);
    port.SetSpeed(ReplayPort::kFastest);
    port.SetPaused(false);
    ASSERT_TRUE(WaitFor([this] { return port.Finished(); }));
    EXPECT_EQ(r1.numbers, (std::vector<double>{1, 2, 3}));
    port.Disconnect();
    EXPECT_FALSE(RunClock::Following());
}

// A jump applies everything before the position silently and hands each touched channel to
// its readers once; backwards it starts over from channels at 0.
TEST_F(ReplayPortTest, AJumpShowsTheStateAtThatPosition) {
    std::string lines;
    for (int n = 1; n <= 100; ++n) {
        lines += std::to_string(10 + n) + ".000\t1\t#1F" + std::to_string(n) + ";\n";
        if (n == 60) lines += "70.500\t1\t#2F99;\n";
    }
    lines += "200.000\t1\t#1F0;\n";
    Capture(lines);
    Play({.file = {}, .portFilter = 0, .speed = 1});
    port.SetPaused(true);
    port.JumpTo(40'500);  // the 30th value came at 40 s, the 31st at 41 s
    ASSERT_TRUE(WaitFor([this] { return port.PositionMs() == 40'500; }));
    EXPECT_EQ(r1.numbers, (std::vector<double>{30}));
    port.JumpTo(80'500);
    ASSERT_TRUE(WaitFor([this] { return port.PositionMs() == 80'500; }));
    EXPECT_EQ(hub->Value(1), 70.0);
    EXPECT_EQ(hub->Value(2), 99.0);
    port.JumpTo(20'500);
    ASSERT_TRUE(WaitFor([this] { return port.PositionMs() == 20'500; }));
    EXPECT_EQ(hub->Value(1), 10.0);
    EXPECT_EQ(hub->Value(2), 0.0);  // its value came later
    EXPECT_EQ(r1.numbers, (std::vector<double>{30, 70, 10}));
    EXPECT_EQ(r2.numbers, (std::vector<double>{99, 0}));
    // Beyond the end: the last state, and the play has ended.
    port.SetPaused(false);
    port.JumpTo(999'000);
    ASSERT_TRUE(WaitFor([this] { return port.Finished(); }));
    EXPECT_EQ(hub->Value(1), 0.0);
}

TEST_F(ReplayPortTest, EndlessStartsOverAtTheEnd) {
    Capture("0.000\t1\t#1F1;\n0.001\t1\t#1F2;\n");
    Play({.file = {}, .portFilter = 0, .speed = ReplayPort::kFastest, .loop = true});
    ASSERT_TRUE(WaitFor([this] { return port.Played() >= 10; }));
    EXPECT_FALSE(port.Finished());
}

TEST_F(ReplayPortTest, AFileThatCannotBeOpenedFailsTheConnectWithItsReason) {
    port.SetSettings({.file = (dir.Path() / "missing.txt").string(), .portFilter = 0});
    EXPECT_FALSE(port.Connect());
    EXPECT_EQ(port.LastError(), "No such file or directory");
    port.SetSettings({});
    EXPECT_FALSE(port.Connect());
    EXPECT_FALSE(port.LastError().empty());
    EXPECT_FALSE(RunClock::Following());
}

// A project names its capture by its bare name when it lies in the project's folder.
TEST_F(ReplayPortTest, ABareFileNameLiesInTheProjectsFolder) {
    Capture("0.000\t1\t#1F4;\n");
    const std::string folder = dir.Path().string() + "/";
    port.SetProjectPath([folder] { return folder; });
    port.SetSettings({.file = "capture.txt", .portFilter = 0, .speed = ReplayPort::kFastest});
    EXPECT_EQ(port.FilePath(), file.string());
    ASSERT_TRUE(port.Connect()) << port.LastError();
    port.Start();
    port.StreamsStarted();
    ASSERT_TRUE(WaitFor([this] { return port.Finished(); }));
    EXPECT_EQ(hub->Value(1), 4.0);
    EXPECT_EQ(port.Name(), "Wiedergabe capture.txt");
}

}  // namespace
}  // namespace gaugix
