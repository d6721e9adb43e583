#pragma once

#include <memory>
#include <string>

#include "receiver.h"
#include "transport.h"

namespace gaugix::devsim {

// The board on a serial line: the master side of a new pseudo-terminal, whose other side
// (printed as "serial: /dev/pts/N") Gaugix opens as its serial port. The simulator keeps the
// other side open too, in raw mode, so the line stays up while Gaugix connects and
// disconnects; what is written while nobody reads waits in the line, up to its buffers.
//
// Threads: one owner. Owns both descriptors; the receiver must outlive it.
class PtyTransport : public Transport {
  public:
    static std::unique_ptr<PtyTransport> Open(Receiver& receiver, std::string& error);
    ~PtyTransport() override;
    PtyTransport(const PtyTransport&) = delete;
    PtyTransport& operator=(const PtyTransport&) = delete;

    const std::string& DevicePath() const { return path_; }

    std::string Describe() const override { return "serial: " + path_; }
    bool Offer(OutCommand command) override;
    void AddPollFds(std::vector<pollfd>& fds) override;
    void HandlePoll(const std::vector<pollfd>& fds, std::size_t first) override;
    bool Ready() const override { return pending_.size() < kSignalLimit; }
    long long CommandsSent() const override { return sent_; }

    // Bytes waiting for the line: signals are refused beyond kSignalLimit, answers beyond
    // kReactionLimit (a peer that never reads cannot grow it without bound).
    static constexpr std::size_t kSignalLimit = 4096;
    static constexpr std::size_t kReactionLimit = 1 << 20;

  private:
    PtyTransport(int master, int slave, std::string path, Receiver& receiver)
        : master_(master), slave_(slave), path_(std::move(path)), receiver_(receiver) {}
    void Flush();

    int master_;
    int slave_;
    std::string path_;
    Receiver& receiver_;
    std::string pending_;  // written to the line as it takes it
    long long sent_ = 0;
};

}  // namespace gaugix::devsim
