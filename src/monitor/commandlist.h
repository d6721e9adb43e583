#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <string_view>

namespace gaugix {

// A command list of the terminal page ("Empfangene Befehle" with the "verarbeitet" column,
// "Gesendete Befehle"). Every entry gets the next running number and reads
// number + " | " + quoted command; in the received list an "x" marks a command that was handed
// to an instrument. The newest entry is at the bottom; at most 51 rows are kept, older ones
// scroll out at the top.
//
// User-interface thread only. Entries are added in batches between BeginBatch and EndBatch,
// so that the views are told once per batch.
class CommandList : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `headers` has one entry per column (one or two columns).
    explicit CommandList(QStringList headers, QObject* parent = nullptr);

    void BeginBatch();
    void Add(std::string_view quotedCommand, bool forwarded);
    void EndBatch();
    // No rows, numbering starts again at 1.
    void Clear();
    void SetHeaders(QStringList headers);

    // Running number of the last entry.
    int Count() const { return count_; }
    int Rows() const { return size_; }
    QString Text(int row) const { return At(row).text; }
    bool Forwarded(int row) const { return At(row).forwarded; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int kMaxRows = 51;

  private:
    struct Row {
        QString text;
        bool forwarded = false;
    };
    const Row& At(int row) const {
        return rows_[static_cast<std::size_t>((first_ + row) % kMaxRows)];
    }

    QStringList headers_;
    std::array<Row, kMaxRows> rows_;
    int first_ = 0;
    int size_ = 0;
    int count_ = 0;
    bool inBatch_ = false;
};

}  // namespace gaugix
