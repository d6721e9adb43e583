/*
 * Holds the newest command entries in a fixed 51-slot ring and serves them to Qt views as a table
 * model. first_ is the slot of the oldest entry and size_ the number in use. At maps a view row to
 * its slot, so view row 0 is the oldest entry kept. Every change is reported as a model reset,
 * around a whole batch or around a single Add made outside one.
 */
#include "monitor/commandlist.h"

namespace gaugix {

CommandList::CommandList(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void CommandList::SetHeaders(QStringList headers) {
    headers_ = std::move(headers);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void CommandList::BeginBatch() {
    // Repeated BeginBatch calls are ignored, so a reset is begun once per batch.
    if (inBatch_) return;
    inBatch_ = true;
    beginResetModel();
}

void CommandList::EndBatch() {
    if (!inBatch_) return;
    inBatch_ = false;
    endResetModel();
}

void CommandList::Add(std::string_view quotedCommand, bool forwarded) {
    const bool batch = inBatch_;
    // Outside a batch, each Add is its own reset.
    if (!batch) BeginBatch();
    ++count_;
    int slot = 0;
    // Until the ring is full, entries go after the last used slot. After that the oldest slot is
    // overwritten and first_ moves on: entry 52 replaces entry 1 in slot 0, and first_ becomes 1.
    if (size_ < kMaxRows) {
        slot = (first_ + size_) % kMaxRows;
        ++size_;
    } else {
        slot = first_;
        first_ = (first_ + 1) % kMaxRows;
    }
    Row& row = rows_[static_cast<std::size_t>(slot)];
    // Device bytes are shown one character per byte, as in the character grid.
    row.text =
        QString::number(count_) + QStringLiteral(" | ") +
        QString::fromLatin1(quotedCommand.data(), static_cast<qsizetype>(quotedCommand.size()));
    row.forwarded = forwarded;
    if (!batch) EndBatch();
}

void CommandList::Clear() {
    beginResetModel();
    first_ = 0;
    size_ = 0;
    count_ = 0;
    endResetModel();
}

int CommandList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size_;
}

int CommandList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant CommandList::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size_) return {};
    const Row& row = At(index.row());
    if (index.column() == 0) return row.text;
    // Any other column is the forwarded mark.
    return row.forwarded ? QStringLiteral("x") : QString();
}

QVariant CommandList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= headers_.size()) {
        return {};
    }
    return headers_.at(section);
}

}  // namespace gaugix
