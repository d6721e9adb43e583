#pragma once

#include <qcustomplot.h>

#include <QString>

#include <array>

namespace gaugix {

// The clock-time marks of the time axis in "Uhrzeit und Datum": keys are seconds since the
// epoch; the step is the smallest calendar step (milliseconds to years) that divides the range
// into at most Count intervals, and the labels take the format of the step's scale.
class ClockTicker : public QCPAxisTicker {
  public:
    int Count = 5;

    // The label formats by scale (milliseconds, seconds, minutes, hours, days and weeks,
    // months, years), as written in the project's help (Pascal date patterns: "nn" minutes,
    // "mm" month) and as Qt reads them.
    static const std::array<const char*, 7>& PascalFormats();
    static QString QtFormat(int scale);
    // Translates a Pascal date-time pattern to Qt's: quoted text stays literal, "nn" becomes
    // minutes ("mm"), "mm" the month ("MM") unless it follows hours, as in Pascal.
    static QString PascalToQtFormat(const QString& pattern);
    // The scale (index into the formats) of a step in seconds.
    static int ScaleOf(double stepSeconds);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;
};

}  // namespace gaugix
