/*
 * Fills QCustomPlot's tick and label lists from the axis' FixedIntervalChartSource and ignores the
 * locale, format character and precision that QCustomPlot passes in.
 */
#include "instruments/chartcore/fixedintervalticker.h"

namespace gaugix {

void FixedIntervalTicker::generate(const QCPRange& range, const QLocale&, QChar, int,
                                   QVector<double>& ticks, QVector<double>* subTicks,
                                   QVector<QString>* tickLabels) {
    ticks.clear();
    if (subTicks != nullptr) subTicks->clear();
    if (tickLabels != nullptr) tickLabels->clear();
    // marks_ is refilled on every call. A step of 0 means there are no marks, and all lists are
    // left empty.
    const double step = Source.Marks(range.lower, range.upper, marks_);
    if (step <= 0) return;
    const int decimals = Decimals + Source.ExtraDecimals(step);
    // A billionth of a step of tolerance keeps marks that were rounded to 12 decimals at the range
    // ends.
    const double slack = step * 1e-9;
    for (double mark : marks_) {
        // The first mark may lie below the visible range; it is not drawn.
        if (mark < range.lower - slack || mark > range.upper + slack) continue;
        ticks.append(mark);
        if (tickLabels != nullptr) {
            tickLabels->append(
                QString::fromStdString(MarkLabel(mark, decimals, FixedDecimals, Separator)));
        }
    }
}

}  // namespace gaugix
