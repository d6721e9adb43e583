/*
 * Makes the marks and labels of a time axis for QCustomPlot, with keys in seconds since the epoch.
 * generate takes the first step in kSteps that is at least the range divided by Count, ScaleOf
 * maps that step to one of seven scales, and QtFormat gives the scale's label format, translated
 * once from PascalFormats by PascalToQtFormat. Steps of a month and more fall on the first day of
 * calendar months; shorter ones fall on whole multiples of the step in local time. Labels show
 * local time, taken from the key in milliseconds.
 */
#include "instruments/timechart/clockticker.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 86400;
// Nominal lengths: they only choose the step and the scale, and give the number of months in a
// calendar step.
constexpr double kMonth = 30 * kDay;
constexpr double kYear = 365 * kDay;

// Calendar steps in seconds; months and years are counted on the calendar when marked.
constexpr double kSteps[] = {
    0.001,        0.002,        0.005,        0.01,       0.02,        0.05,
    0.1,          0.2,          0.5,          1,          2,           5,
    10,           15,           30,           kMinute,    2 * kMinute, 5 * kMinute,
    10 * kMinute, 15 * kMinute, 30 * kMinute, kHour,      2 * kHour,   3 * kHour,
    6 * kHour,    12 * kHour,   kDay,         2 * kDay,   7 * kDay,    14 * kDay,
    kMonth,       2 * kMonth,   3 * kMonth,   6 * kMonth, kYear,       2 * kYear,
    5 * kYear,    10 * kYear,   20 * kYear,   50 * kYear, 100 * kYear};

// Caps both mark loops, so a range far wider than the largest step still ends.
constexpr int kMaxTicks = 1000;

}  // namespace

const std::array<const char*, 7>& ClockTicker::PascalFormats() {
    static const std::array<const char*, 7> formats = {
        "s\".\"zzz",      "nn\".\"ss",   "hh\":\"nn", "dd\".\" hh\":\"00",
        "dd\".\"mm\".\"", "mm\".\"yyyy", "yyyy"};
    return formats;
}

QString ClockTicker::QtFormat(int scale) {
    // Built on the first call only, from the Pascal patterns.
    static const std::array<QString, 7> formats = [] {
        std::array<QString, 7> translated;
        for (std::size_t i = 0; i < translated.size(); ++i)
            translated[i] = PascalToQtFormat(QString::fromLatin1(PascalFormats()[i]));
        return translated;
    }();
    // The scale is clamped, so any int yields one of the seven formats.
    return formats[static_cast<std::size_t>(std::clamp(scale, 0, 6))];
}

QString ClockTicker::PascalToQtFormat(const QString& pattern) {
    QString out;
    bool afterHours = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Quoted text runs to the matching quote, or to the end when unclosed; if it holds letters
        // it is put in single quotes so Qt does not read them as fields, otherwise copied bare:
        // "s\".\"zzz" becomes "s.zzz".
        if (c == '"' || c == '\'') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const QString literal = pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            bool letters = false;
            for (QChar l : literal)
                letters = letters || l.isLetter();
            out += letters ? "'" + literal + "'" : literal;
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        // A run of one letter in either case is translated as one field.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower())
            ++run;
        const QChar lower = c.toLower();
        if (lower == 'n') {
            out += QString(run, 'm');
        } else if (lower == 'm') {
            // Quoted text does not reset afterHours, so in "hh\":\"mm" the "mm" gives minutes,
            // while "mm\".\"yyyy" gives "MM.yyyy".
            out += QString(run, afterHours ? 'm' : 'M');
        } else if (c.isLetter()) {
            out += QString(run, lower);
        } else {
            // Other characters, such as the "00" after the hours, stay as they are.
            out += QString(run, c);
        }
        if (c.isLetter()) afterHours = lower == 'h';
        i += run;
    }
    return out;
}

// For example, a 15-minute step of 900 s is below an hour and gives scale 2, the "hh:mm" labels.
int ClockTicker::ScaleOf(double step) {
    if (step < 1) return 0;
    if (step < kMinute) return 1;
    if (step < kHour) return 2;
    if (step < kDay) return 3;
    if (step < kMonth) return 4;
    if (step < kYear) return 5;
    return 6;
}

void ClockTicker::generate(const QCPRange& range, const QLocale&, QChar, int,
                           QVector<double>& ticks, QVector<double>* subTicks,
                           QVector<QString>* tickLabels) {
    // Cleared first, so every early return leaves an axis without marks.
    ticks.clear();
    if (subTicks != nullptr) subTicks->clear();
    if (tickLabels != nullptr) tickLabels->clear();
    const double span = range.upper - range.lower;
    // A span that is zero, negative, NaN or infinite gives no marks.
    if (!(span > 0) || !std::isfinite(span)) return;
    // A range of 3600 s with Count 5 wants 720 s per interval, so the step is 900 s and gives four
    // intervals.
    const double wanted = span / std::max(Count, 1);
    double step = kSteps[std::size(kSteps) - 1];
    for (double candidate : kSteps) {
        if (candidate >= wanted) {
            step = candidate;
            break;
        }
    }
    const QString format = QtFormat(ScaleOf(step));
    const auto add = [&](double key) {
        ticks.append(key);
        if (tickLabels != nullptr) {
            const auto ms = static_cast<qint64>(std::llround(key * 1000));
            tickLabels->append(QDateTime::fromMSecsSinceEpoch(ms).toString(format));
        }
    };
    if (step >= kMonth) {
        // Months and years on the calendar: the first of a month (or January) in local time.
        const int months = step >= kYear ? static_cast<int>(std::lround(step / kYear)) * 12
                                         : static_cast<int>(std::lround(step / kMonth));
        const QDateTime lower =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(range.lower * 1000));
        // A lower bound outside what QDateTime holds gives no marks.
        if (!lower.isValid()) return;
        const QDate from = lower.date();
        // Months counted from year 0, rounded up to a multiple of the step so marks line up: from
        // March 2021 with a 3-month step, 24254 becomes 24255, 1 April, and marks follow each
        // quarter.
        int monthIndex = from.year() * 12 + from.month() - 1;
        monthIndex = (monthIndex + months - 1) / months * months;
        for (int i = 0; i < kMaxTicks; ++i, monthIndex += months) {
            const QDateTime mark(QDate(monthIndex / 12, monthIndex % 12 + 1, 1), QTime(0, 0));
            const double key = static_cast<double>(mark.toMSecsSinceEpoch()) / 1000.0;
            if (key > range.upper) break;
            // The first of the start month can lie before the lower bound; such a mark is skipped.
            if (key >= range.lower) add(key);
        }
        return;
    }
    // Shorter steps on whole multiples of local time (days and hours from local midnight).
    const double offset =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(range.lower * 1000)).offsetFromUtc();
    // The small tolerance keeps a bound that lies on a multiple, up to rounding, from losing its
    // mark.
    const double first = std::ceil((range.lower + offset) / step - 1e-9) * step - offset;
    for (int i = 0; i < kMaxTicks; ++i) {
        const double key = first + step * i;
        // The same tolerance keeps a last mark lying a rounding error above the upper bound.
        if (key > range.upper + step * 1e-9) break;
        add(key);
    }
}

}  // namespace gaugix
