#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace gaugix {

// Double buffer with many writers and one reader. Writers append to one half under the lock;
// the reader owns the other half and reads it without the lock; BeginRead swaps the roles.
// Writers never wait for the reader and never block: an entry written to a full half is lost
// and the overflow handler fires once for it, in the writer's thread with the lock held (the
// handler must only set a flag).
//
// Fixed buffers keep their last slot as a scratch slot: at most Capacity-1 entries per cycle.
//
// Threads: Write* from any thread; BeginRead/Next/Read from one reader thread only; Clear from
// the owner while no read batch is in progress.
class BufferBase {
  public:
    using OverflowHandler = std::function<void(BufferBase&)>;

    explicit BufferBase(int capacity);
    BufferBase(const BufferBase&) = delete;
    BufferBase& operator=(const BufferBase&) = delete;
    virtual ~BufferBase() = default;

    // Set before the buffer is in use.
    void SetOnOverflow(OverflowHandler handler) { onOverflow_ = std::move(handler); }
    int Capacity() const { return capacity_; }

    void Clear();
    // Swaps halves when the writing half holds entries; the reader must then read to the end,
    // because only the final Next empties the half just read.
    bool BeginRead();
    // Advances to the next entry of the half being read; false at the end.
    bool Next();

  protected:
    // Called with the lock held after an entry was stored at WriteSlot().
    virtual void CommitWrite();
    // Called with the lock held at the end of Clear and right after a swap.
    virtual void Cleared() {}
    virtual void Swapped() {}
    void FireOverflow();

    int WriteHalf() const { return writeToA_ ? 0 : 1; }
    int ReadHalf() const { return writeToA_ ? 1 : 0; }
    int WriteSlot() const { return count_[WriteHalf()].load(std::memory_order_relaxed); }
    int ReadSlot() const { return readIndex_; }

    std::mutex lock_;
    // Counts are atomics because BeginRead looks at the writing half's count without the lock.
    std::atomic<int> count_[2] = {0, 0};
    const int capacity_;

  private:
    int readCount_ = 0;
    int readIndex_ = -1;
    bool writeToA_ = true;  // changed only by the reader, under the lock
    OverflowHandler onOverflow_;
};

// A buffer whose halves grow in steps of Capacity entries, optionally up to a limit; with
// limit L it returns at most L+1 entries per cycle. A half that grew shrinks back to Capacity
// when it becomes the writing half again (and on Clear).
class ExtendBufferBase : public BufferBase {
  public:
    explicit ExtendBufferBase(int capacity) : BufferBase(capacity) {}

    // 0 means unlimited. Set before the buffer is in use.
    void SetLimit(int limit) { limit_ = limit; }
    int Limit() const { return limit_; }

  protected:
    void CommitWrite() override;
    void Cleared() override;
    void Swapped() override;
    // Resizes the storage of one half to `entries` entries.
    virtual void SetCapacityA(int entries) = 0;
    virtual void SetCapacityB(int entries) = 0;

  private:
    void SetHalfCapacity(int half, int entries);

    int limit_ = 0;
    int halfCapacity_[2] = {capacity_, capacity_};
};

}  // namespace gaugix
