#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comm/bufferbase.h"

namespace gaugix {

// Storage for buffers whose entries are single values of type Entry, one vector per half.
// Base is BufferBase (fixed capacity) or ExtendBufferBase (growing).
template <typename Base, typename Entry>
class EntryBuffer : public Base {
  public:
    explicit EntryBuffer(int capacity) : Base(capacity) {
        data_[0].resize(static_cast<std::size_t>(this->capacity_));
        data_[1].resize(static_cast<std::size_t>(this->capacity_));
    }

  protected:
    // Stores one entry through `store(Entry&)` under the lock and commits it.
    template <typename Store>
    void WriteEntry(Store&& store) {
        std::lock_guard lock(this->lock_);
        store(data_[this->WriteHalf()][static_cast<std::size_t>(this->WriteSlot())]);
        this->CommitWrite();
    }
    // The next entry of the half being read, or null at the end of the batch.
    const Entry* ReadEntry() {
        if (!this->Next()) return nullptr;
        return &data_[this->ReadHalf()][static_cast<std::size_t>(this->ReadSlot())];
    }

    // Overrides ExtendBufferBase's resize hooks when Base is the growing base.
    void SetCapacityA(int entries) { data_[0].resize(static_cast<std::size_t>(entries)); }
    void SetCapacityB(int entries) { data_[1].resize(static_cast<std::size_t>(entries)); }

  private:
    std::vector<Entry> data_[2];
};

class CharBuffer : public EntryBuffer<BufferBase, char> {
  public:
    using EntryBuffer::EntryBuffer;
    void Write(char ch) {
        WriteEntry([ch](char& slot) { slot = ch; });
    }
    bool Read(char& ch) {
        const char* entry = ReadEntry();
        if (entry != nullptr) ch = *entry;
        return entry != nullptr;
    }
};

// Entries of one text (fixed or growing).
template <typename Base>
class TextBuffer : public EntryBuffer<Base, std::string> {
  public:
    using EntryBuffer<Base, std::string>::EntryBuffer;
    void Write(std::string_view text) {
        this->WriteEntry([text](std::string& slot) { slot.assign(text); });
    }
    bool Read(std::string& text) {
        const std::string* entry = this->ReadEntry();
        if (entry != nullptr) text = *entry;
        return entry != nullptr;
    }
};

// Entries of a text and a tag (a flag or a number).
template <typename Base, typename Tag>
class TaggedTextBuffer : public EntryBuffer<Base, std::pair<std::string, Tag>> {
  public:
    using EntryBuffer<Base, std::pair<std::string, Tag>>::EntryBuffer;
    void Write(std::string_view text, Tag tag) {
        this->WriteEntry([text, tag](std::pair<std::string, Tag>& slot) {
            slot.first.assign(text);
            slot.second = tag;
        });
    }
    bool Read(Tag& tag, std::string& text) {
        const auto* entry = this->ReadEntry();
        if (entry == nullptr) return false;
        text = entry->first;
        tag = entry->second;
        return true;
    }
};

class StringBuffer : public TextBuffer<BufferBase> {
  public:
    using TextBuffer::TextBuffer;
};

class StringExtendBuffer : public TextBuffer<ExtendBufferBase> {
  public:
    using TextBuffer::TextBuffer;
};

class StringBoolBuffer : public TaggedTextBuffer<BufferBase, bool> {
  public:
    using TaggedTextBuffer::TaggedTextBuffer;
};

class StringIntExtendBuffer : public TaggedTextBuffer<ExtendBufferBase, int> {
  public:
    using TaggedTextBuffer::TaggedTextBuffer;
};

// Rows of Width doubles (chart samples). Write copies Width values (missing ones become 0);
// Read hands out a copy of the row that stays valid until the next Read.
class RealArrayBuffer : public BufferBase {
  public:
    explicit RealArrayBuffer(int capacity, int width = 2);
    int Width() const { return width_; }
    // Clears the buffer and re-sizes it when `width` differs.
    void SetWidth(int width);
    void Write(std::span<const double> row);
    bool Read(std::span<const double>& row);

  private:
    int width_;
    std::vector<double> data_[2];
    std::vector<double> scratch_;
};

// Same behaviour as RealArrayBuffer; a type of its own for the time chart.
class DoubleArrayBuffer : public RealArrayBuffer {
  public:
    using RealArrayBuffer::RealArrayBuffer;
};

// Growing buffer of rows of Width cells, each a text or a number (recorder rows).
// Writers: BeginRow (takes the lock), SetText/SetNumber per column, EndRow (commits and
// releases the lock); use RowWriter to pair them. Reader: after BeginRead, NextRow until false,
// then IsNumber/Number/Text per column of the current row.
// Design name: MixedRowBuffer.
class MixedRowBuffer : public ExtendBufferBase {
  public:
    struct Cell {
        std::string text;
        double number = 0.0;
        bool isNumber = false;
    };

    explicit MixedRowBuffer(int capacity, int width = 2);
    int Width() const { return width_; }
    void SetWidth(int width);

    void BeginRow();
    void SetText(int column, std::string_view text);
    void SetNumber(int column, double value);
    void EndRow();

    bool NextRow() { return Next(); }
    bool IsNumber(int column) const { return CellAt(column).isNumber; }
    double Number(int column) const { return CellAt(column).number; }
    const std::string& Text(int column) const { return CellAt(column).text; }

  protected:
    void SetCapacityA(int entries) override;
    void SetCapacityB(int entries) override;

  private:
    Cell* WriteCell(int column);
    const Cell& CellAt(int column) const;

    int width_;
    std::vector<Cell> data_[2];
    Cell empty_;
};

// Scoped BeginRow/EndRow.
class RowWriter {
  public:
    explicit RowWriter(MixedRowBuffer& buffer) : buffer_(buffer) { buffer_.BeginRow(); }
    ~RowWriter() { buffer_.EndRow(); }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    void SetText(int column, std::string_view text) { buffer_.SetText(column, text); }
    void SetNumber(int column, double value) { buffer_.SetNumber(column, value); }

  private:
    MixedRowBuffer& buffer_;
};

}  // namespace gaugix
