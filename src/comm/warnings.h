#pragma once

#include <array>
#include <atomic>

namespace gaugix {

// The program-wide warnings shown by the main window's red labels.
enum class Warning : int {
    SendLoss = 0,          // "Paketverlust (Senden)"
    ReceiveLoss = 1,       // "Paketverlust (Empfang)"
    ConnectionLost = 2,    // "Verbindungsabbruch"
    RecordingStopped = 3,  // "Aufzeichnung gestoppt": a recorder could not write its file
};
inline constexpr int kWarningCount = 4;

// Set by any thread (buffer overflow handlers, port supervision), read and cleared by the
// display tick on the user-interface thread.
class WarningFlags {
  public:
    void Set(Warning w) { flags_[Index(w)].store(true, std::memory_order_relaxed); }
    bool IsSet(Warning w) const { return flags_[Index(w)].load(std::memory_order_relaxed); }
    // Clears the flag and returns whether it was set.
    bool Take(Warning w) { return flags_[Index(w)].exchange(false, std::memory_order_relaxed); }
    void ClearAll() {
        for (auto& flag : flags_)
            flag.store(false, std::memory_order_relaxed);
    }

  private:
    static std::size_t Index(Warning w) { return static_cast<std::size_t>(w); }
    std::array<std::atomic<bool>, kWarningCount> flags_{};
};

}  // namespace gaugix
