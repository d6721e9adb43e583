#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace gaugix {

// The console page: a read-only text of at most 201 lines that shows what arrives on
// channel 0. Text is appended to the last line; a new line pushes the oldest out once the limit
// is reached. A line is broken on screen after 2000 characters, so that a device that never
// ends its lines cannot grow the text without bound.
// User-interface thread only.
class ConsoleSheet : public QWidget {
    Q_OBJECT
  public:
    explicit ConsoleSheet(QWidget* parent = nullptr);

    void AppendToLine(const QString& text);
    void NewLine();
    // A single empty line.
    void Clear();
    void ScrollToEnd();
    void SetTextFont(const QFont& font, const QColor& color);
    void SetBackColor(const QColor& color);

    QPlainTextEdit* Memo() const { return memo_; }
    QStringList Lines() const;

    static constexpr int kMaxLines = 201;
    static constexpr qsizetype kMaxLineLength = 2000;

  private:
    QPlainTextEdit* memo_;
    qsizetype lineLength_ = 0;  // characters on the last line
};

}  // namespace gaugix
