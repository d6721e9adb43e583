#pragma once

#include <qcustomplot.h>

#include "instruments/chartcore/fixedintervalchartsource.h"

namespace gaugix {

// The marks and labels of a chart axis in plain numbers, from FixedIntervalChartSource: the
// configured range divided into Count intervals, refined by 1-2-5 as the user zooms, labels cut
// to the axis' decimals plus one for each tenfold zoom. User-interface thread (drawing).
class FixedIntervalTicker : public QCPAxisTicker {
  public:
    FixedIntervalChartSource Source;
    int Decimals = 20;
    bool FixedDecimals = false;
    char Separator = '.';

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;

  private:
    std::vector<double> marks_;
};

}  // namespace gaugix
