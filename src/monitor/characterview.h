#pragma once

#include <QScrollBar>
#include <QWidget>

#include <cstddef>
#include <string_view>
#include <vector>

namespace gaugix {

class CharacterArea;

// The terminal page's character grid: every received byte in a cell 14 pixels wide and 30
// high, rows filled to the width of the drawing area. At most 200 rows and 35000 characters are
// kept: beyond either limit the oldest row goes (while at least 3 rows remain). The scroll bar
// at the right chooses the first row shown (1 = the oldest); new characters do not move it.
//
// User-interface thread only. The characters live in one ring allocated once; appending a
// batch does not allocate.
// Design name: CharacterView.
class CharacterView : public QWidget {
    Q_OBJECT
  public:
    explicit CharacterView(QWidget* parent = nullptr);

    void Append(std::string_view chars);
    // Back to one empty row.
    void Clear();

    int CharCount() const { return static_cast<int>(size_); }
    // The index-th character kept, oldest first.
    unsigned char CharAt(int index) const {
        return ring_[(head_ + static_cast<std::size_t>(index)) % ring_.size()];
    }
    // Cells per row at the drawing area's width (at least 1).
    int PerRow() const;
    // Rows in use (at least 1: an empty grid has one empty row).
    int Rows() const;
    int VisibleRows() const;
    // First row shown, 1-based.
    int FirstRow() const { return scrollBar_->value(); }
    QScrollBar* ScrollBar() const { return scrollBar_; }
    CharacterArea* Area() const { return area_; }

    static constexpr int kCellWidth = 14;
    static constexpr int kRowHeight = 30;
    static constexpr int kCodeHeight = 10;
    static constexpr int kMaxRows = 200;
    static constexpr int kMaxChars = 35000;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    int RowsFor(std::size_t count) const;
    // Drops whole rows from the oldest end while a limit is exceeded.
    void Trim();
    void UpdateScrollBar();

    // A batch is appended in pieces of at most kChunk characters, trimming after each, so the
    // ring never holds more than kMaxChars + kChunk.
    static constexpr std::size_t kChunk = 4096;

    std::vector<unsigned char> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
    CharacterArea* area_;
    QScrollBar* scrollBar_;
};

}  // namespace gaugix
