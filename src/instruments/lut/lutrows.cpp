/*
 * Property-editor rows for a lookup table. LutFileRow adds a check button and a status label to
 * the file picker. LutGridRow shows the loaded values in a QTableView through LutGridModel, which
 * reads them straight from a shared LutTable. Both rows reach the edited object only through
 * callbacks given at construction, and ReadValue pulls the current state from it. The check button
 * commits the typed name first, then runs the check, rereads the row and tells the editor the
 * object changed.
 */
#include "instruments/lut/lutrows.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include "instruments/lut/luttable.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/numbertext.h"

namespace gaugix {

// --- LutFileRow ---

LutFileRow::LutFileRow(PropertyListing& owner, const QStringList& captions,
                       Accessor<std::string> name, Check check, Status status)
    : OpenFileRow(owner, captions, std::move(name)),
      check_(std::move(check)),
      statusOf_(std::move(status)),
      button_(new QPushButton(this)),
      status_(MakeLabel(10, 68, 360)) {
    // The status label sits at y 68 with a height of 30 and ends at y 98, inside the 100-pixel row
    // height.
    setFixedSize(kWidth, kRowHeight);
    button_->setGeometry(140, 38, 140, 26);
    status_->setWordWrap(true);
    status_->setGeometry(10, 68, 360, 30);
    SetCaptions(captions);
    connect(button_, &QPushButton::clicked, this, [this] { RunCheck(); });
}

void LutFileRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // The dialog title falls back to "Datei öffnen" when the captions do not give one; the filter
    // has no fallback.
    SetDialogTexts(CaptionAt(captions, 1, tr("Datei öffnen")), CaptionAt(captions, 2));
    if (button_ != nullptr) button_->setText(CaptionAt(captions, 3, tr("Datei prüfen")));
}

void LutFileRow::SetToolTips() {
    OpenFileRow::SetToolTips();
    button_->setToolTip(tr("Tabellendatei laden und prüfen"));
}

int LutFileRow::ArrangeControls() {
    // The button grows to fit its text but never becomes narrower than 140 pixels.
    button_->resize(std::max(140, button_->sizeHint().width()), button_->height());
    // A long status (a reason with the line at fault) gets the lines it needs.
    const int needed = std::max(30, WrappedHeight(status_->font(), status_->text(), 360));
    status_->resize(360, needed);
    // Returns the height the label's bottom plus a 2-pixel margin reaches beyond BaseHeight(), and
    // 0 when it fits. For example, a status needing 45 pixels ends at 68 + 45 + 2 = 115.
    return std::max(0, status_->y() + needed + 2 - BaseHeight());
}

void LutFileRow::ReadValue(const Persistent& object) {
    OpenFileRow::ReadValue(object);
    // Without a status callback the label is cleared.
    status_->setText(statusOf_ ? statusOf_(object) : QString());
}

void LutFileRow::RunCheck() {
    // A name typed but not yet applied is the one the user means to check.
    FinishEditing();
    Persistent* object = Target();
    // Without a target object or a check callback the button does nothing.
    if (object == nullptr || !check_) return;
    check_(*object);
    // Rereading refreshes both the field and the status, and only then is the editor told the
    // object changed.
    ReadValue(*object);
    Editor().ObjectChanged();
}

// --- LutGridModel ---

void LutGridModel::SetTable(std::shared_ptr<const LutTable> table) {
    // Passing the same table again does not reset the model, so the view keeps its scroll position
    // and selection.
    if (table == table_) return;
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void LutGridModel::SetHeaders(const QString& x, const QString& y) {
    headers_[0] = x;
    headers_[1] = y;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

int LutGridModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: a valid parent has no children, and a null table gives zero rows.
    return parent.isValid() || !table_ ? 0 : table_->Size();
}

int LutGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant LutGridModel::data(const QModelIndex& index, int role) const {
    // Only display text is given. A row past the table's size, which an index from before a reset
    // can still ask for, yields nothing.
    if (role != Qt::DisplayRole || !index.isValid() || !table_ || index.row() >= table_->Size()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    return NumberText<double>::Format(index.column() == 0 ? table_->X()[row] : table_->Y()[row]);
}

QVariant LutGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1, as the file's lines are.
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < 2 ? headers_[section] : QVariant();
}

// --- LutGridRow ---

LutGridRow::LutGridRow(PropertyListing& owner, const QStringList& captions, int height, Table table)
    : PropertyRow(owner, height),
      table_(std::move(table)),
      model_(new LutGridModel(this)),
      grid_(new QTableView(this)) {
    SetCaptionRoom(QRect(10, 10, 350, 20));
    MakeCaption({});
    grid_->setModel(model_);
    // The grid starts below the caption at y 40 and leaves 5 pixels at the bottom; a height under
    // 45 leaves it with no height at all.
    grid_->setGeometry(10, 40, 350, std::max(0, height - 45));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With fixed row sections and one default size, rows are not measured one by one, which
    // matters for tables with many lines.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SetCaptions(captions);
}

void LutGridRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0, tr("Tabellenwerte")));
    model_->SetHeaders(CaptionAt(captions, 1, tr("X")), CaptionAt(captions, 2, tr("Y")));
}

void LutGridRow::SetToolTips() {
    // The grid's corner button selects every cell.
    for (QAbstractButton* corner : grid_->findChildren<QAbstractButton*>())
        corner->setToolTip(tr("Alle Werte markieren"));
}

void LutGridRow::ReadValue(const Persistent& object) {
    // Without a callback the grid is given a null table and shows no rows.
    model_->SetTable(table_ ? table_(object) : nullptr);
}

}  // namespace gaugix
