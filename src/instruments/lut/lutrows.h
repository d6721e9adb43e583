#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <string>

#include "propertyeditor/propertyrow.h"
#include "propertyeditor/rows/filepickerrow.h"

class QLabel;
class QPushButton;
class QTableView;

namespace gaugix {

class LutTable;

// The table file of a lookup table: the file field with its open dialog, a button that loads
// and checks the file at once, and below it the status text of the last load.
// Captions: {caption, dialog title, dialog filter, button text}.
class LutFileRow : public OpenFileRow {
    Q_OBJECT
  public:
    using Check = std::function<void(Persistent&)>;
    using Status = std::function<QString(const Persistent&)>;
    static constexpr int kRowHeight = 100;

    LutFileRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> name,
               Check check, Status status);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    QPushButton* CheckButton() const { return button_; }
    QLabel* StatusLabel() const { return status_; }

  protected:
    int ArrangeControls() override;

  private:
    void RunCheck();

    Check check_;
    Status statusOf_;
    QPushButton* button_;
    QLabel* status_;
};

// The rows of a table as a model, read straight from the table (a million lines cost no
// items). Shares the table, so it stays valid when its instrument loads another one.
class LutGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit LutGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetTable(std::shared_ptr<const LutTable> table);
    void SetHeaders(const QString& x, const QString& y);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const LutTable> table_;
    QString headers_[2];
};

// "Tabellenwerte": the loaded X and Y values in a read-only two-column grid below the caption
// (from y 40), in a row of the given height. Captions: {caption, first column, second column}.
class LutGridRow : public PropertyRow {
    Q_OBJECT
  public:
    using Table = std::function<std::shared_ptr<const LutTable>(const Persistent&)>;

    LutGridRow(PropertyListing& owner, const QStringList& captions, int height, Table table);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    QTableView* Grid() const { return grid_; }
    const LutGridModel& Model() const { return *model_; }

  private:
    Table table_;
    LutGridModel* model_;
    QTableView* grid_;
};

}  // namespace gaugix
