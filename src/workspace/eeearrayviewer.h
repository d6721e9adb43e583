#pragma once

#include <array>
#include <functional>
#include <vector>

#include "eeeintrag.h"

class QTableWidget;

namespace gaugix {

// A read-only table of an object's values: the caption "Wertetabelle" and a grid below it
// (from y 40) with the columns "Index" and "Wert", or "X" and "Y" for pairs of values. The row
// height is given when added. Captions: {caption, first column, second column}.
class EEEArrayViewer : public EEEintrag {
    Q_OBJECT
  public:
    using Values = std::function<std::vector<double>(const Persistent&, int index)>;
    using Pairs = std::function<std::vector<std::array<double, 2>>(const Persistent&, int index)>;

    EEEArrayViewer(EEListing& owner, const QStringList& captions, int height, Values values);
    EEEArrayViewer(EEListing& owner, const QStringList& captions, int height, Pairs pairs);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    QTableWidget* Grid() const { return grid_; }

  private:
    EEEArrayViewer(EEListing& owner, int height);

    Values values_;
    Pairs pairs_;
    QTableWidget* grid_;
};

}  // namespace gaugix
