/*
 * Writers store an entry at WriteSlot under the lock, and CommitWrite then advances the writing
 * half's count or fires the overflow handler. The reader swaps halves with BeginRead and calls
 * Next to the end, which zeroes the half just read. The growing variant enlarges a half by
 * Capacity entries as it fills and shrinks it back through the Cleared and Swapped hooks.
 */
#include "comm/bufferbase.h"

#include <algorithm>

namespace gaugix {

// At least 2, so a fixed buffer keeps one usable slot besides its scratch slot.
BufferBase::BufferBase(int capacity) : capacity_(std::max(capacity, 2)) {}

void BufferBase::Clear() {
    std::lock_guard lock(lock_);
    count_[0].store(0, std::memory_order_relaxed);
    count_[1].store(0, std::memory_order_relaxed);
    readCount_ = 0;
    readIndex_ = -1;
    Cleared();
}

bool BufferBase::BeginRead() {
    if (count_[WriteHalf()].load(std::memory_order_acquire) == 0) return false;
    std::lock_guard lock(lock_);
    readCount_ = count_[WriteHalf()].load(std::memory_order_relaxed);
    writeToA_ = !writeToA_;
    readIndex_ = -1;
    Swapped();
    return true;
}

bool BufferBase::Next() {
    ++readIndex_;
    if (readIndex_ < readCount_) return true;
    // The half just read is free for writers after the next swap.
    count_[ReadHalf()].store(0, std::memory_order_relaxed);
    // Pinning the index at the count keeps further calls false instead of letting it run on.
    readIndex_ = readCount_;
    return false;
}

void BufferBase::CommitWrite() {
    auto& count = count_[WriteHalf()];
    const int next = count.load(std::memory_order_relaxed) + 1;
    // With capacity 4, counts 1, 2 and 3 are stored; the fourth write lands in slot 3, the scratch
    // slot, and the count stays 3.
    if (next >= capacity_) {
        count.store(capacity_ - 1, std::memory_order_release);
        FireOverflow();
    } else {
        count.store(next, std::memory_order_release);
    }
}

void BufferBase::FireOverflow() {
    if (onOverflow_) onOverflow_(*this);
}

void ExtendBufferBase::SetHalfCapacity(int half, int entries) {
    halfCapacity_[half] = entries;
    if (half == 0) {
        SetCapacityA(entries);
    } else {
        SetCapacityB(entries);
    }
}

void ExtendBufferBase::Cleared() {
    for (int half = 0; half < 2; ++half) {
        if (halfCapacity_[half] > capacity_) SetHalfCapacity(half, capacity_);
    }
}

void ExtendBufferBase::Swapped() {
    // The new writing half was emptied by the previous read batch; give back what it grew.
    const int half = WriteHalf();
    if (halfCapacity_[half] > capacity_ && count_[half].load(std::memory_order_relaxed) == 0) {
        SetHalfCapacity(half, capacity_);
    }
}

void ExtendBufferBase::CommitWrite() {
    const int half = WriteHalf();
    auto& count = count_[half];
    const int current = count.load(std::memory_order_relaxed);
    // With limit 3, entries at counts 0 to 3 are kept (four), and the fifth overflows.
    if (limit_ > 0 && current > limit_) {
        // The entry stays in the scratch slot at `current` and is never read.
        FireOverflow();
        return;
    }
    count.store(current + 1, std::memory_order_release);
    // Growing once the count reaches the storage keeps the next WriteSlot inside the half's
    // vector, including the scratch slot used past the limit.
    if (current + 1 >= halfCapacity_[half]) SetHalfCapacity(half, halfCapacity_[half] + capacity_);
}

}  // namespace gaugix
