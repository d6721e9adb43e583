/*
 * Stores rows of doubles in a fixed double buffer and rows of text-or-number cells in a growing
 * one. Each half is one flat vector where row r starts at r times the width, so every resize and
 * index multiplies by the width. Writers touch only the writing half under the lock; readers touch
 * only the read half.
 */
#include "comm/buffers.h"

#include <algorithm>

namespace gaugix {

namespace {

// Negative products become 0 instead of wrapping to a huge size_t.
std::size_t Size(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

}  // namespace

RealArrayBuffer::RealArrayBuffer(int capacity, int width)
    : BufferBase(capacity), width_(std::max(width, 1)) {
    data_[0].resize(Size(capacity_ * width_));
    data_[1].resize(Size(capacity_ * width_));
    scratch_.resize(Size(width_));
}

void RealArrayBuffer::SetWidth(int width) {
    width = std::max(width, 1);
    // Clear takes the lock itself and std::mutex is not recursive, so it runs before the lock is
    // taken here.
    Clear();
    if (width == width_) return;
    std::lock_guard lock(lock_);
    width_ = width;
    data_[0].assign(Size(capacity_ * width_), 0.0);
    data_[1].assign(Size(capacity_ * width_), 0.0);
    scratch_.assign(Size(width_), 0.0);
}

void RealArrayBuffer::Write(std::span<const double> row) {
    std::lock_guard lock(lock_);
    double* slot = data_[WriteHalf()].data() + Size(WriteSlot() * width_);
    const std::size_t n = std::min(row.size(), Size(width_));
    std::copy_n(row.data(), n, slot);
    // With width 3 and a row of 2 values, the third column is written as 0.
    std::fill(slot + n, slot + width_, 0.0);
    CommitWrite();
}

bool RealArrayBuffer::Read(std::span<const double>& row) {
    if (!Next()) return false;
    const double* slot = data_[ReadHalf()].data() + Size(ReadSlot() * width_);
    std::copy_n(slot, width_, scratch_.data());
    // The span points at scratch_, which the next Read overwrites.
    row = std::span<const double>(scratch_);
    return true;
}

MixedRowBuffer::MixedRowBuffer(int capacity, int width)
    : ExtendBufferBase(capacity), width_(std::max(width, 1)) {
    data_[0].resize(Size(capacity_ * width_));
    data_[1].resize(Size(capacity_ * width_));
}

void MixedRowBuffer::SetWidth(int width) {
    width = std::max(width, 1);
    Clear();
    if (width == width_) return;
    std::lock_guard lock(lock_);
    // Clear already shrank both halves to Capacity rows.
    width_ = width;
    data_[0].assign(Size(capacity_ * width_), Cell{});
    data_[1].assign(Size(capacity_ * width_), Cell{});
}

void MixedRowBuffer::SetCapacityA(int entries) {
    // resize keeps the rows already written, which the half still holds when it grows during a
    // cycle.
    data_[0].resize(Size(entries * width_));
}
void MixedRowBuffer::SetCapacityB(int entries) {
    data_[1].resize(Size(entries * width_));
}

void MixedRowBuffer::BeginRow() {
    // The lock stays held until EndRow, so WriteSlot cannot move while the row's cells are filled.
    lock_.lock();
    // A row starts empty, so a column the writer leaves out does not show an old value.
    for (int column = 0; column < width_; ++column) {
        Cell* cell = WriteCell(column);
        cell->text.clear();
        cell->number = 0.0;
        cell->isNumber = false;
    }
}

MixedRowBuffer::Cell* MixedRowBuffer::WriteCell(int column) {
    // An out-of-range column gives null, so SetText and SetNumber ignore it.
    if (column < 0 || column >= width_) return nullptr;
    return &data_[WriteHalf()][Size(WriteSlot() * width_ + column)];
}

void MixedRowBuffer::SetText(int column, std::string_view text) {
    if (Cell* cell = WriteCell(column)) {
        cell->text.assign(text);
        cell->isNumber = false;
    }
}

void MixedRowBuffer::SetNumber(int column, double value) {
    if (Cell* cell = WriteCell(column)) {
        cell->number = value;
        cell->isNumber = true;
    }
}

void MixedRowBuffer::EndRow() {
    // CommitWrite expects the lock held, so it runs before the unlock.
    CommitWrite();
    lock_.unlock();
}

const MixedRowBuffer::Cell& MixedRowBuffer::CellAt(int column) const {
    // An out-of-range column reads as the empty cell: no text, 0, not a number.
    if (column < 0 || column >= width_) return empty_;
    return data_[ReadHalf()][Size(ReadSlot() * width_ + column)];
}

}  // namespace gaugix
