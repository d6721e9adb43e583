#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "ports/deviceport.h"
#include "ports/replay/replayreader.h"

namespace gaugix {

// The replay port ("Wiedergabe"): plays a capture file into the hub as if its commands arrived
// from a device, at their recorded times scaled by the speed, through the same framing and
// filter as every port. It has no device: sends to it are dropped silently. While it plays it
// holds the run clock (RunClock), which then runs at the replay's speed and stands still while
// paused, so time charts and recorders see the recording's time.
//
// The transport (Pause, SetSpeed, JumpTo) works while connected. A jump applies every command
// before the new position as a silent update and then hands the channels it touched to their
// readers once, so every instrument shows the state it had then; a jump backwards starts from
// the file's beginning with every channel's number at 0 (and hands every channel on). At the end
// the port stops (Finished) or, with Loop, starts over.
//
// Threads: see DevicePort. The file is read only by the port's thread, so a file of any size
// plays in constant memory. The settings are read at connect; the transport's calls and the
// readings are atomics, any thread.
class ReplayPort : public DevicePort {
  public:
    // Speed factors; kFastest: as fast as the file can be read.
    static constexpr int kFastest = 0;

    struct Config {
        std::string file;    // as the project stores it; see SetProjectPath
        int portFilter = 0;  // 0: every port's commands; n: only those of port n
        int speed = 1;       // 1, 2, 5, 10 or kFastest
        bool loop = false;   // "Endlos"

        bool operator==(const Config&) const = default;
    };

    explicit ReplayPort(Terminal& hub);
    ~ReplayPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    // Playing begins only now, so that recorders and charts see the first command.
    void StreamsStarted() override { go_.store(true); }
    void Send(std::string_view) override {}
    // "Wiedergabe <file name>".
    std::string Name() const override;

    Config Settings() const;
    void SetSettings(Config config);
    // Where a relative file name is looked for: the project's folder.
    void SetProjectPath(std::function<std::string()> projectPath) {
        projectPath_ = std::move(projectPath);
    }
    std::string ProjectPath() const { return projectPath_ ? projectPath_() : std::string(); }
    // The file as it is opened.
    std::string FilePath() const;

    // --- Transport ---
    void SetPaused(bool paused) { paused_.store(paused); }
    bool Paused() const { return paused_.load(); }
    void SetSpeed(int speed);
    int Speed() const { return speed_.load(); }
    void JumpTo(std::uint64_t ms) { jumpTo_.store(static_cast<std::int64_t>(ms)); }
    // The recorded time reached, and the time of the last command of the file.
    std::uint64_t PositionMs() const { return position_.load(); }
    std::uint64_t DurationMs() const { return duration_.load(); }
    bool Finished() const { return finished_.load(); }
    // Lines skipped as unreadable in this pass through the file.
    std::uint64_t BadLines() const { return badLines_.load(); }
    // Commands played (after the port-number filter) since the connect.
    std::uint64_t Played() const { return played_.load(); }

    static constexpr std::array<int, 5> kSpeeds{1, 2, 5, 10, kFastest};
    static bool ValidSpeed(int speed);

  private:
    void Run();
    // Plays every command before `target` silently and hands the touched channels to their
    // readers once. `line` is the pending (read, not yet played) line, if `pending`.
    void Jump(std::uint64_t target, std::uint64_t current, CaptureLine& line, bool& pending);
    // Reads the next line that passes the port-number filter.
    bool NextLine(CaptureLine& line);

    ReplayReader reader_;
    std::function<std::string()> projectPath_;
    mutable std::mutex settingsLock_;
    Config settings_;
    int portFilter_ = 0;  // taken at connect
    bool loop_ = false;
    bool holdsClock_ = false;  // user-interface thread
    std::atomic<bool> go_{false};
    std::atomic<bool> paused_{false};
    std::atomic<int> speed_{1};
    std::atomic<std::int64_t> jumpTo_{-1};
    std::atomic<std::uint64_t> position_{0};
    std::atomic<std::uint64_t> duration_{0};
    std::atomic<bool> finished_{false};
    std::atomic<std::uint64_t> badLines_{0};
    std::atomic<std::uint64_t> played_{0};
};

}  // namespace gaugix
