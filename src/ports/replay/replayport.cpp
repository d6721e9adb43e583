#include "ports/replay/replayport.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "comm/commandhead.h"
#include "comm/framer.h"
#include "comm/runclock.h"
#include "comm/terminal.h"
#include "project/filenames.h"

namespace gaugix {

namespace {

using Steady = std::chrono::steady_clock;

// How often a waiting replay looks at its transport.
constexpr auto kLook = std::chrono::milliseconds(20);
// Commands played between two looks at the transport.
constexpr std::uint64_t kBatch = 256;

double RateOf(bool paused, int speed) {
    return paused || speed == ReplayPort::kFastest ? 0.0 : static_cast<double>(speed);
}

}  // namespace

ReplayPort::ReplayPort(Terminal& hub) : DevicePort(hub) {}

ReplayPort::~ReplayPort() {
    Disconnect();
}

bool ReplayPort::ValidSpeed(int speed) {
    return std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end();
}

ReplayPort::Config ReplayPort::Settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void ReplayPort::SetSettings(Config config) {
    if (!ValidSpeed(config.speed)) config.speed = 1;
    config.portFilter = std::max(config.portFilter, 0);
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(config);
}

void ReplayPort::SetSpeed(int speed) {
    if (ValidSpeed(speed)) speed_.store(speed);
}

std::string ReplayPort::FilePath() const {
    const std::string name = Settings().file;
    return FindProjectFile(name, ProjectPath());
}

std::string ReplayPort::Name() const {
    const std::string file = Settings().file;
    const std::size_t slash = file.find_last_of("/\\");
    return "Wiedergabe " + (slash == std::string::npos ? file : file.substr(slash + 1));
}

bool ReplayPort::Connect() {
    if (Connected.load()) return true;
    const Config config = Settings();
    std::string error;
    bool ok = !config.file.empty();
    if (!ok) error = std::strerror(ENOENT);
    if (ok) ok = reader_.Open(FilePath(), error);
    portFilter_ = config.portFilter;
    loop_ = config.loop;
    speed_.store(config.speed);
    go_.store(false);
    paused_.store(false);
    jumpTo_.store(-1);
    position_.store(0);
    duration_.store(ok ? reader_.DurationMs() : 0);
    finished_.store(false);
    badLines_.store(0);
    played_.store(0);
    Connected.store(ok);
    return ConnectTail(std::move(error));
}

void ReplayPort::Disconnect() {
    Connected.store(false);
    StopThread();
    reader_.Close();
    if (holdsClock_) RunClock::Release();
    holdsClock_ = false;
}

void ReplayPort::Start() {
    // Started already (the clock held by this port): nothing to take again.
    if (!Connected.load() || holdsClock_) return;
    // One replay holds the run clock; a second one beside it plays on the clock as it is.
    holdsClock_ = !RunClock::Following();
    if (holdsClock_)
        RunClock::Follow(reader_.StartEpochMs(), RateOf(paused_.load(), speed_.load()));
    StartThread([this] { Run(); });
}

bool ReplayPort::NextLine(CaptureLine& line) {
    bool found = false;
    while (!found && reader_.Next(line))
        found = portFilter_ == 0 || line.port == portFilter_;
    const std::uint64_t bad = reader_.BadLines();
    if (bad != badLines_.load(std::memory_order_relaxed))
        badLines_.store(bad, std::memory_order_relaxed);
    return found;
}

void ReplayPort::Jump(std::uint64_t target, std::uint64_t current, CaptureLine& line,
                      bool& pending) {
    std::bitset<kChannelCount> numbers;
    std::bitset<kChannelCount> texts;
    if (target < current) {
        // Back: from the beginning, on channels that hold nothing yet; every reader learns it.
        reader_.Rewind();
        Hub().ResetValues();
        numbers.set();
        pending = false;
    }
    // Like the framer would: the command up to its first ";"; the console's channel 0 is left
    // out (a jump shows states, it does not repeat the messages on the way).
    auto apply = [&] {
        const std::size_t end = line.command.find(';');
        if (end == std::string_view::npos) return;
        const std::string_view command = line.command.substr(0, end + 1);
        CommandHead head;
        if (!CommandHead::Read(command, head) || head.channel == 0) return;
        Hub().ParseCommand(command, &Filter, false);
        (head.number ? numbers : texts).set(static_cast<std::size_t>(head.channel));
    };
    if (pending && line.ms < target) {
        apply();
        pending = false;
    }
    while (!pending && !StopRequested() && NextLine(line)) {
        if (line.ms >= target) {
            pending = true;
            break;
        }
        apply();
    }
    Hub().Recalculate(numbers, texts);
}

void ReplayPort::Run() {
    while (!go_.load() && !StopRequested())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Framer framer(Hub(), &Filter);
    framer.SetPortNumber(Number());
    const std::int64_t startEpoch = reader_.StartEpochMs();
    const bool clock = holdsClock_;
    CaptureLine line;
    bool pending = false;
    bool playedThisPass = false;
    bool paused = paused_.load();
    int speed = speed_.load();
    // The recorded time is `anchorMs` at `anchorSteady`, advancing at `speed` unless paused.
    std::uint64_t anchorMs = 0;
    Steady::time_point anchorSteady = Steady::now();
    auto current = [&](Steady::time_point now) {
        if (paused || speed == kFastest) return anchorMs;
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(now - anchorSteady);
        return anchorMs + static_cast<std::uint64_t>(std::max<std::int64_t>(real.count(), 0)) *
                              static_cast<std::uint64_t>(speed);
    };
    auto dueOf = [&](const CaptureLine& l) {
        return anchorSteady + std::chrono::milliseconds((l.ms - std::min(l.ms, anchorMs)) /
                                                        static_cast<std::uint64_t>(speed));
    };
    // The clock stands still at the end, and runs again when a jump leaves it.
    auto setRate = [&] {
        if (clock) RunClock::SetRate(finished_.load() ? 0.0 : RateOf(paused, speed));
    };

    while (!StopRequested()) {
        const auto now = Steady::now();
        const bool nowPaused = paused_.load();
        const int nowSpeed = speed_.load();
        if (nowPaused != paused || nowSpeed != speed) {
            anchorMs = current(now);
            anchorSteady = now;
            paused = nowPaused;
            speed = nowSpeed;
            setRate();
        }
        if (jumpTo_.load(std::memory_order_relaxed) >= 0) {
            const std::int64_t target = jumpTo_.exchange(-1);
            auto to = static_cast<std::uint64_t>(std::max<std::int64_t>(target, 0));
            // A file whose length could not be read is not held to it.
            if (duration_.load() != 0) to = std::min(to, duration_.load());
            Jump(to, current(now), line, pending);
            finished_.store(false);
            anchorMs = to;
            anchorSteady = Steady::now();
            position_.store(to);
            if (clock) RunClock::SetEpoch(startEpoch + static_cast<std::int64_t>(to));
            setRate();
            continue;
        }
        if (paused || finished_.load()) {
            std::this_thread::sleep_for(kLook);
            continue;
        }

        // Plays what is due, at most kBatch commands between two looks at the transport.
        TerminalMonitor* monitor = IsTerminalPort.load() ? Hub().Monitor() : nullptr;
        std::uint64_t played = 0;
        std::uint64_t reached = anchorMs;
        bool ended = false;
        while (played < kBatch) {
            if (!pending) {
                if (!NextLine(line)) {
                    ended = true;
                    break;
                }
                pending = true;
            }
            if (speed != kFastest && now < dueOf(line)) break;
            // The "/" before the "#" of a silent update is the framer's to see.
            const std::size_t mark = line.forwarded ? 0 : 1;
            framer.FeedCommand(
                std::string_view(line.command.data() - mark, line.command.size() + mark), monitor);
            pending = false;
            ++played;
            reached = std::max(reached, line.ms);
        }
        if (played != 0) {
            playedThisPass = true;
            played_.fetch_add(played, std::memory_order_relaxed);
        }
        if (speed == kFastest) {
            if (clock && reached > anchorMs) RunClock::Advance(reached - anchorMs);
            anchorMs = reached;
        }
        const std::uint64_t length = duration_.load();
        const std::uint64_t at = std::max(reached, current(now));
        position_.store(length != 0 ? std::min(at, length) : at, std::memory_order_relaxed);
        if (ended) {
            if (loop_ && playedThisPass) {
                // A pass of no recorded length would start over at once, again and again.
                if (speed != kFastest) std::this_thread::sleep_for(kLook);
                reader_.Rewind();
                playedThisPass = false;
                position_.store(0);
                anchorMs = 0;
                anchorSteady = Steady::now();
                if (clock) RunClock::SetEpoch(startEpoch);
            } else {
                finished_.store(true);
                position_.store(std::max(length, at));
                setRate();
            }
            continue;
        }
        if (pending && speed != kFastest) {
            std::this_thread::sleep_until(std::min(dueOf(line), now + kLook));
        }
    }
}

}  // namespace gaugix
