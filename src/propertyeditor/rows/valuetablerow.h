#pragma once

#include <array>
#include <functional>
#include <vector>

#include "propertyeditor/propertyrow.h"

class QTableWidget;

namespace gaugix {

// A read-only table of an object's values: the caption "Wertetabelle" and a grid below it
// (from y 40) with the columns "Index" and "Wert", or "X" and "Y" for pairs of values. The row
// height is given when added. Captions: {caption, first column, second column}.
// Design name: EEEArrayViewer.
class ValueTableRow : public PropertyRow {
    Q_OBJECT
  public:
    using Values = std::function<std::vector<double>(const Persistent&, int index)>;
    using Pairs = std::function<std::vector<std::array<double, 2>>(const Persistent&, int index)>;

    ValueTableRow(PropertyListing& owner, const QStringList& captions, int height, Values values);
    ValueTableRow(PropertyListing& owner, const QStringList& captions, int height, Pairs pairs);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    QTableWidget* Grid() const { return grid_; }

  private:
    ValueTableRow(PropertyListing& owner, int height);

    Values values_;
    Pairs pairs_;
    QTableWidget* grid_;
};

}  // namespace gaugix
