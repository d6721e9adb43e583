// The marks and labels of the chart axes: the fixed-interval source as the user zooms, the
// label cut, and the clock-time formats.
#include <QDateTime>

#include <gtest/gtest.h>

#include <vector>

#include "instruments/chartcore/fixedintervalchartsource.h"
#include "instruments/chartcore/fixedintervalticker.h"
#include "instruments/timechart/clockticker.h"

namespace gaugix {
namespace {

TEST(FixedIntervalChartSource, MarksFollowTheZoomInWholeSteps) {
    // Worked steps: the 0..10 range with Count 5 gives step 2; a view 0..1 gives 0.2 with one
    // extra decimal; a view 5..5.1 gives 0.02 with two extra decimals. With PowerOfTwoSteps, 0..8
    // with Count 4 gives step 2, a view 0..2 gives 0.5 and a view 0..32 gives 8.
    const struct {
        const char* what;
        bool powerOfTwo;
        int count;
        double origin, max, lo, hi;
        std::vector<double> marks;
        int extraDecimals;
    } cases[] = {
        {"configured range", false, 5, 0, 10, 0, 10, {0, 2, 4, 6, 8, 10}, 0},
        {"tenfold zoom", false, 5, 0, 10, 0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1},
        {"hundredfold zoom", false, 5, 0, 10, 5, 5.1, {5, 5.02, 5.04, 5.06, 5.08, 5.1}, 2},
        {"twofold zoom", false, 5, 0, 10, 2, 7, {2, 3, 4, 5, 6, 7}, 1},
        {"zoomed out", false, 5, 0, 10, 0, 100, {0, 20, 40, 60, 80, 100}, 0},
        {"panned: first mark below the view", false, 5, 0, 10, 3, 13, {2, 4, 6, 8, 10, 12}, 0},
        {"left of the origin", false, 5, 0, 10, -5, 5, {-4, -2, 0, 2, 4}, 0},
        {"power of two, zoomed in", true, 4, 0, 8, 0, 2, {0, 0.5, 1, 1.5, 2}, 1},
        {"power of two, zoomed out", true, 4, 0, 8, 0, 32, {0, 8, 16, 24, 32}, 0},
        {"empty view", false, 5, 0, 10, 3, 3, {}, 0},
        {"reversed configuration", false, 5, 10, 0, 0, 10, {}, 0},
        {"more than 1000 marks give one", false, 5000, 0, 10, 0, 10, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedIntervalChartSource source;
        source.PowerOfTwoSteps = c.powerOfTwo;
        source.Count = c.count;
        source.Origin = c.origin;
        source.Max = c.max;
        std::vector<double> marks;
        // Marks fills the vector and returns the step; ExtraDecimals then turns that step into
        // decimals added for the zoom.
        const double step = source.Marks(c.lo, c.hi, marks);
        ASSERT_EQ(marks.size(), c.marks.size());
        for (std::size_t i = 0; i < marks.size(); ++i)
            EXPECT_DOUBLE_EQ(marks[i], c.marks[i]) << i;
        // The decimals are checked only where two or more marks are expected, since one mark or
        // none has no spacing to check.
        if (!marks.empty() && c.marks.size() > 1) {
            EXPECT_EQ(source.ExtraDecimals(step), c.extraDecimals);
        }
    }
}

TEST(FixedIntervalChartSource, LabelsAreCutNotRoundedAndPaddedWhenFixed) {
    // Labels are cut, not rounded: 2/3 with 2 decimals gives "0.66", and -12.75 with 1 decimal
    // gives "-12,7". With fixed set, zeros pad the label ("4" becomes "4.00"), very small values
    // take the exponent form, and the separator replaces the point.
    const struct {
        double value;
        int decimals;
        bool fixed;
        char separator;
        const char* label;
    } cases[] = {
        {2.0 / 3.0, 2, false, '.', "0.66"},
        {2.0 / 3.0, 0, false, ',', "0"},
        {0.2, 3, true, ',', "0,200"},
        {4, 2, true, '.', "4.00"},
        {4, 2, false, '.', "4"},
        {1.5e-7, 1, false, '.', "1.5E-7"},
        {-12.75, 1, false, ',', "-12,7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkLabel(c.value, c.decimals, c.fixed, c.separator), c.label) << c.value;
    }
}

// The axis gets the marks inside its range, labelled with one more decimal per tenfold zoom.
TEST(FixedIntervalTicker, TenfoldZoomLabelsCarryOneMoreDecimal) {
    // Configured step 2 over 0..10 with no decimals.
    FixedIntervalTicker ticker;
    ticker.Source.Count = 5;
    ticker.Source.Origin = 0;
    ticker.Source.Max = 10;
    ticker.Decimals = 0;
    ticker.Separator = ',';
    QVector<double> ticks;
    QVector<QString> labels;
    // The view 3..4 is a tenfold zoom, so the step is 0.2 and each label gets one decimal, written
    // with ',' as the separator; nullptr means no sub-ticks are wanted.
    ticker.generate(QCPRange(3, 4), QLocale(), 'g', 6, ticks, nullptr, &labels);
    EXPECT_EQ(labels, QVector<QString>({"3", "3,2", "3,4", "3,6", "3,8", "4"}));
    // The source alone would start this view at mark 2 (the panned case above); the ticker keeps
    // only ticks inside 3..13.
    ticker.generate(QCPRange(3, 13), QLocale(), 'g', 6, ticks, nullptr, &labels);
    EXPECT_EQ(ticks, QVector<double>({4, 6, 8, 10, 12})) << "the mark below the view is left out";
}

TEST(ClockTicker, PascalPatternsBecomeQtFormatsByScale) {
    // One Qt date-time format per scale, from seconds with milliseconds at scale 0 up to years at
    // scale 6.
    const QString expected[] = {"s.zzz",  "mm.ss",   "hh:mm", "dd. hh:00",
                                "dd.MM.", "MM.yyyy", "yyyy"};
    for (int scale = 0; scale < 7; ++scale)
        EXPECT_EQ(ClockTicker::QtFormat(scale), expected[scale]) << scale;
    // A double-quoted literal becomes single-quoted, because Qt date formats use single quotes for
    // literal text.
    EXPECT_EQ(ClockTicker::PascalToQtFormat("hh:mm \"Uhr\""), "hh:mm 'Uhr'");
    // A span of 0.5 s falls on scale 0 and one day on scale 4; the values in between show where
    // the scales 1 to 3 lie.
    EXPECT_EQ(ClockTicker::ScaleOf(0.5), 0);
    EXPECT_EQ(ClockTicker::ScaleOf(10), 1);
    EXPECT_EQ(ClockTicker::ScaleOf(600), 2);
    EXPECT_EQ(ClockTicker::ScaleOf(7200), 3);
    EXPECT_EQ(ClockTicker::ScaleOf(86400), 4);
}

TEST(ClockTicker, TwentySecondsAreMarkedInWholeSecondsWithMinutesAndSeconds) {
    const QDateTime start(QDate(2026, 3, 4), QTime(10, 15, 0));
    // The axis counts seconds since the epoch, so the milliseconds are divided by 1000.
    const double lo = static_cast<double>(start.toMSecsSinceEpoch()) / 1000.0;
    ClockTicker ticker;
    ticker.Count = 5;
    QVector<double> ticks;
    QVector<QString> labels;
    // A 20 s view gives five ticks 5 s apart, labelled in the minutes-and-seconds form with the
    // minute 15 in front.
    ticker.generate(QCPRange(lo, lo + 20), QLocale(), 'g', 6, ticks, nullptr, &labels);
    EXPECT_EQ(labels, QVector<QString>({"15.00", "15.05", "15.10", "15.15", "15.20"}));
}

}  // namespace
}  // namespace gaugix
