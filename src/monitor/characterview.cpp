/*
 * Keeps the received bytes in a fixed ring and hands them to CharacterArea for painting, with a
 * scroll bar that picks the first visible row. Append writes each piece at head_ + size_, modulo
 * the ring size, and calls Trim, which moves head_ forward by whole rows. Row counts always depend
 * on the area's current width, so a resize changes how many rows exist, and resizeEvent has
 * UpdateScrollBar recompute the range.
 */
#include "monitor/characterview.h"

#include <QHBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "monitor/characterarea.h"

namespace gaugix {

CharacterView::CharacterView(QWidget* parent)
    : QWidget(parent),
      ring_(static_cast<std::size_t>(kMaxChars) + kChunk),
      area_(new CharacterArea(*this, this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area_, 1);
    layout->addWidget(scrollBar_);
    scrollBar_->setRange(1, 1);
    scrollBar_->setValue(1);
    // A new position only repaints; the area reads FirstRow itself while painting.
    connect(scrollBar_, &QScrollBar::valueChanged, area_, [this] { area_->update(); });
}

int CharacterView::PerRow() const {
    return std::max(1, area_->width() / kCellWidth);
}

int CharacterView::RowsFor(std::size_t count) const {
    const auto perRow = static_cast<std::size_t>(PerRow());
    // Rounds up: 100 characters at 20 per row make 5 rows, and 101 make 6.
    return count == 0 ? 1 : static_cast<int>((count + perRow - 1) / perRow);
}

int CharacterView::Rows() const {
    return RowsFor(size_);
}

int CharacterView::VisibleRows() const {
    return std::max(1, area_->height() / kRowHeight);
}

void CharacterView::Append(std::string_view chars) {
    while (!chars.empty()) {
        const std::size_t n = std::min(chars.size(), kChunk);
        for (std::size_t i = 0; i < n; ++i) {
            ring_[(head_ + size_) % ring_.size()] = static_cast<unsigned char>(chars[i]);
            ++size_;
        }
        chars.remove_prefix(n);
        Trim();
    }
    UpdateScrollBar();
    area_->update();
}

void CharacterView::Trim() {
    const auto perRow = static_cast<std::size_t>(PerRow());
    const int rows = Rows();
    const std::size_t charExcess = size_ > static_cast<std::size_t>(kMaxChars)
                                       ? size_ - static_cast<std::size_t>(kMaxChars)
                                       : 0;
    // Example at 20 per row with 36000 characters: that is 1800 rows, so the row limit asks for
    // 1600 and the character limit for 50. The larger, 1600 rows or 32000 characters, is dropped,
    // leaving 4000 characters in 200 rows.
    const int excess =
        std::max(rows - kMaxRows, static_cast<int>((charExcess + perRow - 1) / perRow));
    // Removing stops with two rows left.
    const int drop = std::min(excess, rows - 2);
    if (drop <= 0) return;
    // Clamped to size_ because the newest row may be partial.
    const std::size_t dropped = std::min(size_, static_cast<std::size_t>(drop) * perRow);
    head_ = (head_ + dropped) % ring_.size();
    size_ -= dropped;
}

void CharacterView::Clear() {
    // The bytes stay in the ring but are out of reach once size_ is 0.
    head_ = 0;
    size_ = 0;
    UpdateScrollBar();
    area_->update();
}

void CharacterView::UpdateScrollBar() {
    const int rows = Rows();
    const int visible = VisibleRows();
    // Positions run from 1 to last: 50 rows with 10 visible give 1 to 41, so the final page shows
    // rows 41 to 50.
    const int last = rows > visible ? rows - visible + 1 : 1;
    // setMaximum pulls a position beyond the new range back to it.
    scrollBar_->setMaximum(last);
    scrollBar_->setPageStep(visible);
    // When every row fits, the view goes back to the oldest row.
    if (rows <= visible) scrollBar_->setValue(1);
}

void CharacterView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateScrollBar();
}

void CharacterView::wheelEvent(QWheelEvent* event) {
    // Each 120 units of wheel angle scroll three rows, and turning up moves toward older rows;
    // smaller deltas are lost to the integer division.
    const int steps = event->angleDelta().y() / 120;
    scrollBar_->setValue(scrollBar_->value() - 3 * steps);
    event->accept();
}

}  // namespace gaugix
