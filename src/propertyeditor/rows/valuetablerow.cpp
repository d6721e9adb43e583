/*
 * Shows a read-only, two-column table filled by one of two callbacks: one gives a list of values,
 * the other gives x-y pairs. The constructor overload decides which callback is stored, and that
 * choice sets the default column headers in SetCaptions. Each ReadValue calls the stored callback
 * with the object and EffectiveIndex, formats the numbers, and replaces the whole grid content.
 */
#include "propertyeditor/rows/valuetablerow.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "propertyeditor/rows/numbertext.h"

namespace gaugix {

// The private constructor builds the caption and the grid. The public ones store their callback
// before calling SetCaptions; in the other order, pairs_ would still be empty and a pairs table
// would get the headers "Index" and "Wert".
ValueTableRow::ValueTableRow(PropertyListing& owner, int height)
    : PropertyRow(owner, height), grid_(new QTableWidget(0, 2, this)) {
    SetCaptionRoom(QRect(10, 10, 350, 20));
    MakeCaption({});
    // The grid starts at y 40 and ends 5 pixels above the row's bottom. A row 200 high gives a
    // grid 155 high, and very small heights clamp to 0.
    grid_->setGeometry(10, 40, 350, std::max(0, height - 45));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // Stretch divides the grid width between the two columns, so no horizontal scrolling is
    // needed.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

ValueTableRow::ValueTableRow(PropertyListing& owner, const QStringList& captions, int height,
                             Values values)
    : ValueTableRow(owner, height) {
    values_ = std::move(values);
    SetCaptions(captions);
}

ValueTableRow::ValueTableRow(PropertyListing& owner, const QStringList& captions, int height,
                             Pairs pairs)
    : ValueTableRow(owner, height) {
    pairs_ = std::move(pairs);
    SetCaptions(captions);
}

void ValueTableRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0, tr("Wertetabelle")));
    // A std::function converts to true only when it holds a callable, so this tests which
    // constructor was used.
    const bool pairs = static_cast<bool>(pairs_);
    grid_->setHorizontalHeaderLabels({CaptionAt(captions, 1, pairs ? tr("X") : tr("Index")),
                                      CaptionAt(captions, 2, pairs ? tr("Y") : tr("Wert"))});
}

void ValueTableRow::SetToolTips() {
    // The grid's corner button selects every cell.
    for (QAbstractButton* corner : grid_->findChildren<QAbstractButton*>())
        corner->setToolTip(tr("Alle Werte markieren"));
}

void ValueTableRow::ReadValue(const Persistent& object) {
    // The rows are collected first, so the row count is set only once.
    std::vector<std::array<QString, 2>> rows;
    // Pairs take precedence, although each public constructor sets only one of the two callbacks.
    if (pairs_) {
        for (const auto& [x, y] : pairs_(object, EffectiveIndex()))
            rows.push_back({NumberText<double>::Format(x), NumberText<double>::Format(y)});
    } else if (values_) {
        const std::vector<double> values = values_(object, EffectiveIndex());
        for (std::size_t i = 0; i < values.size(); ++i)
            rows.push_back({QString::number(i), NumberText<double>::Format(values[i])});
    }
    // When neither callback is set, the list is empty and the grid is emptied. The table takes
    // ownership of each new item.
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < 2; ++column) {
            grid_->setItem(row, column,
                           new QTableWidgetItem(rows[static_cast<std::size_t>(row)][column]));
        }
    }
}

}  // namespace gaugix
