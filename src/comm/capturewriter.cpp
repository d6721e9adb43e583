/*
 * Records commands into a capture file without blocking the threads that report them. Take, from
 * any thread, claims a slot of a fixed ring by compare-and-swap on head_ and publishes it through
 * the slot's sequence number. One writer thread wakes every cycle or on Notify, formats ready
 * slots into a block in order and writes it. Stop waits for takers in flight, lets the writer
 * drain once more and closes the file; a byte limit ends the capture as Full, a write error as
 * Failed.
 */
#include "comm/capturewriter.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "comm/captureline.h"
#include "comm/terminal.h"

namespace gaugix {

// sequence drives the ring: equal to a position, the slot is free for that position's taker; at
// position + 1, it is filled for the writer; at position + kSlots, it is free again for the next
// lap.
struct CaptureWriter::Slot {
    std::atomic<std::uint64_t> sequence{0};
    std::uint64_t ms = 0;
    std::int32_t port = 0;
    std::uint16_t length = 0;
    bool forwarded = true;
    char text[kMaxCommandLength];
};

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr auto kWriterCycle = std::chrono::milliseconds(5);

}  // namespace

CaptureWriter::CaptureWriter() = default;

CaptureWriter::~CaptureWriter() {
    Stop();
}

std::string CaptureWriter::Error() const {
    std::lock_guard lock(textLock_);
    return error_;
}

std::string CaptureWriter::Path() const {
    std::lock_guard lock(textLock_);
    return path_;
}

bool CaptureWriter::Start(const std::string& path, std::string_view project,
                          std::uint64_t limitBytes, std::string& error) {
    // A running capture ends first, so Start also restarts.
    Stop();
    {
        std::lock_guard lock(textLock_);
        error_.clear();
        path_ = path;
    }
    lines_ = 0;
    bytes_ = 0;
    dropped_ = 0;
    lastMs_ = 0;
    limit_ = limitBytes;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        error = std::strerror(errno);
        End(State::Failed, error);
        return false;
    }
    // Our own blocks are the buffer: every write is a system call whose error is seen at once.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // The real start, also while a replay holds the run clock: the lines count real time.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string header = CaptureLine::Header(
        project, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    // A header longer than the limit fails with the EFBIG text, while a failed write keeps the
    // text WriteBlock stored.
    if (header.size() > limit_ || !WriteBlock(header.data(), header.size())) {
        error = Error();
        if (error.empty()) error = std::strerror(EFBIG);
        std::fclose(file_);
        file_ = nullptr;
        End(State::Failed, error);
        return false;
    }
    // The ring (a few megabytes) exists from the first capture on; takers reach it only
    // after `accepting_` is set below.
    if (slots_ == nullptr) slots_ = std::make_unique<Slot[]>(kSlots);
    for (std::size_t i = 0; i < kSlots; ++i)
        slots_[i].sequence.store(i, std::memory_order_relaxed);
    head_.store(0, std::memory_order_relaxed);
    tail_ = 0;
    start_ = std::chrono::steady_clock::now();
    stop_ = false;
    // State and start_ are set before the release store of accepting_, so a taker that sees it
    // accepting also sees them.
    state_.store(State::Running, std::memory_order_release);
    accepting_.store(true, std::memory_order_release);
    // The thread starts last; slots taken before it runs wait in the ring.
    writer_ = std::thread([this] { Run(); });
    return true;
}

void CaptureWriter::Stop() {
    accepting_.store(false);
    // A taker that saw `accepting_` still set finishes its slot before the writer's last round.
    while (inFlight_.load() != 0)
        std::this_thread::yield();
    stop_ = true;
    wakeup_.Notify();
    if (writer_.joinable()) writer_.join();
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    State running = State::Running;
    // Only Running becomes Off; a capture that ended Full or Failed keeps that state for the
    // caller.
    state_.compare_exchange_strong(running, State::Off);
}

void CaptureWriter::Take(int port, std::string_view command, bool forwarded) {
    if (!accepting_.load(std::memory_order_acquire)) return;
    // Sequentially consistent with Stop: either Stop sees this taker in flight, or the taker
    // sees that Stop no longer accepts.
    inFlight_.fetch_add(1);
    if (!accepting_.load()) {
        inFlight_.fetch_sub(1, std::memory_order_release);
        return;
    }
    const auto ms =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start_)
                                       .count());
    std::uint64_t position = head_.load(std::memory_order_relaxed);
    Slot* slot = nullptr;
    for (;;) {
        slot = &slots_[position % kSlots];
        const std::uint64_t sequence = slot->sequence.load(std::memory_order_acquire);
        const auto diff = static_cast<std::int64_t>(sequence - position);
        if (diff == 0) {
            // On failure compare_exchange_weak reloads position, so the loop retries with the new
            // head.
            if (head_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed))
                break;
        } else if (diff < 0) {
            // The writer is behind by a whole ring: this copy is lost.
            dropped_.fetch_add(1, std::memory_order_relaxed);
            inFlight_.fetch_sub(1, std::memory_order_release);
            return;
        } else {
            // Another taker claimed this position first; start again from the current head.
            position = head_.load(std::memory_order_relaxed);
        }
    }
    slot->ms = ms;
    slot->port = port;
    slot->forwarded = forwarded;
    const std::size_t length =
        command.size() < kMaxCommandLength ? command.size() : kMaxCommandLength;
    std::memcpy(slot->text, command.data(), length);
    slot->length = static_cast<std::uint16_t>(length);
    // Publishing position + 1 with release makes the filled fields visible to the writer's acquire
    // load.
    slot->sequence.store(position + 1, std::memory_order_release);
    inFlight_.fetch_sub(1, std::memory_order_release);
}

void CaptureWriter::Run() {
    std::vector<char> block(kBlock);
    for (;;) {
        // stop_ is read before draining, so the last round still collects everything taken before
        // Stop set it.
        const bool last = stop_.load();
        if (!Drain(block.data(), block.size()) || last) return;
        wakeup_.WaitFor(kWriterCycle);
    }
}

bool CaptureWriter::Drain(char* block, std::size_t blockSize) {
    std::size_t used = 0;
    std::uint64_t lines = 0;
    for (;;) {
        Slot& slot = slots_[tail_ % kSlots];
        if (slot.sequence.load(std::memory_order_acquire) != tail_ + 1) break;
        // Flushing when less than kMaxFormatted remains keeps Format inside the block.
        if (blockSize - used < CaptureLine::kMaxFormatted) {
            if (!WriteBlock(block, used)) return false;
            lines_.fetch_add(lines, std::memory_order_relaxed);
            used = 0;
            lines = 0;
        }
        // Takers stamp before they claim a slot, so two may land a millisecond out of order.
        if (slot.ms > lastMs_) lastMs_ = slot.ms;
        const std::size_t length =
            CaptureLine::Format(block + used, lastMs_, slot.port,
                                std::string_view(slot.text, slot.length), slot.forwarded);
        // The slot is freed only after Format has copied its fields out.
        slot.sequence.store(tail_ + kSlots, std::memory_order_release);
        ++tail_;
        // With limit 1000, 900 bytes written and 80 pending, a 30-byte line writes the 80 and ends
        // the capture; that line and its slot are dropped.
        if (bytes_.load(std::memory_order_relaxed) + used + length > limit_) {
            // The limit ends the capture on a whole line.
            const bool written = WriteBlock(block, used);
            lines_.fetch_add(written ? lines : 0, std::memory_order_relaxed);
            if (written) End(State::Full, {});
            return false;
        }
        used += length;
        ++lines;
    }
    if (used != 0 && !WriteBlock(block, used)) return false;
    lines_.fetch_add(lines, std::memory_order_relaxed);
    return true;
}

bool CaptureWriter::WriteBlock(const char* data, std::size_t size) {
    if (size == 0) return true;
    // errno is cleared so an old error is not reported; a short write without errno reports EIO.
    errno = 0;
    const std::size_t written = std::fwrite(data, 1, size, file_);
    // Bytes of a partial write still count toward the limit.
    bytes_.fetch_add(written, std::memory_order_relaxed);
    if (written == size) return true;
    End(State::Failed, std::strerror(errno != 0 ? errno : EIO));
    return false;
}

void CaptureWriter::End(State state, std::string error) {
    // Takers stop first, and the error text is stored before state_ is released, so a caller that
    // sees the new state finds its text.
    accepting_.store(false, std::memory_order_release);
    {
        std::lock_guard lock(textLock_);
        error_ = std::move(error);
    }
    state_.store(state, std::memory_order_release);
}

}  // namespace gaugix
