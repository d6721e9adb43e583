/*
 * Builds the console page as a margin-free layout around one read-only, non-wrapping text edit,
 * and appends through a cursor moved to the document's end each time. lineLength_ counts the
 * characters of the last block so that AppendToLine can start a new block at the length limit.
 * NewLine and Clear reset that count.
 */
#include "monitor/consolesheet.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace gaugix {

ConsoleSheet::ConsoleSheet(QWidget* parent) : QWidget(parent), memo_(new QPlainTextEdit(this)) {
    setAutoFillBackground(true);
    memo_->setReadOnly(true);
    memo_->setUndoRedoEnabled(false);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The document drops its first line itself once there are more than the limit.
    memo_->setMaximumBlockCount(kMaxLines);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
}

void ConsoleSheet::AppendToLine(const QString& text) {
    QTextCursor cursor(memo_->document());
    cursor.movePosition(QTextCursor::End);
    qsizetype done = 0;
    // The text is written in pieces that each fit the rest of the current line, so one call can
    // span several lines.
    while (done < text.size()) {
        // The break comes before writing, so a line that ends exactly at the limit starts the next
        // line only when more text arrives. For example, 1990 characters plus a text of 25 gives
        // 10 more on this line (2000) and 15 on a new one.
        if (lineLength_ == kMaxLineLength) {
            cursor.insertBlock();
            lineLength_ = 0;
        }
        const qsizetype part = std::min(text.size() - done, kMaxLineLength - lineLength_);
        cursor.insertText(text.mid(done, part));
        lineLength_ += part;
        done += part;
    }
}

void ConsoleSheet::NewLine() {
    QTextCursor cursor(memo_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    lineLength_ = 0;
}

void ConsoleSheet::Clear() {
    // After clear the document keeps its single empty block, so the count starts again at zero.
    memo_->clear();
    lineLength_ = 0;
}

void ConsoleSheet::ScrollToEnd() {
    // Setting the bar to its maximum shows the newest line at the bottom.
    QScrollBar* bar = memo_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ConsoleSheet::SetTextFont(const QFont& font, const QColor& color) {
    memo_->setFont(font);
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Text, color);
    memo_->setPalette(palette);
}

void ConsoleSheet::SetBackColor(const QColor& color) {
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, color);
    memo_->setPalette(palette);
}

QStringList ConsoleSheet::Lines() const {
    QStringList lines;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

}  // namespace gaugix
