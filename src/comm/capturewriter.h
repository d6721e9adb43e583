#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "comm/hubinterfaces.h"
#include "comm/wakeup.h"

namespace gaugix {

// Writes every command the ports receive to a capture file ("Mitschnitt", see CaptureLine),
// off the receiving threads: Take copies the command into a fixed ring of slots and returns;
// a writer thread of its own formats the lines and writes them in large blocks. A full ring
// loses the capture's copy of a command (counted in Dropped), never the command itself.
// A write error ends the capture (Failed, with the system's reason) and keeps what was
// written; reaching the size limit ends it cleanly (Full).
//
// Threads: Take from any receiving thread, lock-free and allocation-free. Start, Stop and the
// readings on the user-interface thread (the readings from any thread).
// Ownership: the hub holds a pointer to it (Terminal::SetCapture) for as long as ports may
// run, so it is made once and outlives the ports; Start and Stop switch it on and off.
class CaptureWriter final : public CaptureSink {
  public:
    enum class State { Off, Running, Failed, Full };

    static constexpr std::uint64_t kDefaultLimit = 1ULL << 30;
    static constexpr std::size_t kSlots = 8192;

    CaptureWriter();
    ~CaptureWriter() override;
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // Creates (or empties) `path`, writes the header naming `project` and the start time, and
    // starts taking commands. `limitBytes` is the largest size of the file. On failure returns
    // false with the system's reason in `error`, and the state is Failed.
    bool Start(const std::string& path, std::string_view project, std::uint64_t limitBytes,
               std::string& error);
    // Writes what was taken and closes the file. Keeps a Failed or Full state and its reason.
    void Stop();

    void Take(int port, std::string_view command, bool forwarded) override;

    State GetState() const { return state_.load(std::memory_order_acquire); }
    bool Running() const { return GetState() == State::Running; }
    // Why the capture failed, as the system put it.
    std::string Error() const;
    std::string Path() const;
    std::uint64_t Lines() const { return lines_.load(std::memory_order_relaxed); }
    std::uint64_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }
    std::uint64_t Dropped() const { return dropped_.load(std::memory_order_relaxed); }

  private:
    struct Slot;
    void Run();
    // Formats and writes what the ring holds; false when the capture ended (error or limit).
    bool Drain(char* block, std::size_t blockSize);
    bool WriteBlock(const char* data, std::size_t size);
    void End(State state, std::string error);

    std::unique_ptr<Slot[]> slots_;
    std::atomic<std::uint64_t> head_{0};  // next slot to claim (takers)
    std::uint64_t tail_ = 0;              // next slot to write (writer thread)
    std::atomic<bool> accepting_{false};
    std::atomic<int> inFlight_{0};
    std::atomic<State> state_{State::Off};
    std::atomic<std::uint64_t> lines_{0};
    std::atomic<std::uint64_t> bytes_{0};
    std::atomic<std::uint64_t> dropped_{0};
    std::chrono::steady_clock::time_point start_;
    std::uint64_t lastMs_ = 0;  // writer thread: lines never go back in time
    std::uint64_t limit_ = kDefaultLimit;
    std::FILE* file_ = nullptr;  // writer thread while running
    std::atomic<bool> stop_{false};
    Wakeup wakeup_;
    std::thread writer_;
    mutable std::mutex textLock_;
    std::string error_;
    std::string path_;
};

}  // namespace gaugix
