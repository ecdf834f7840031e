/*
 * Turns a history's entries into the Progress window's figures and chart. figures() feeds one
 * kind's main-test entries, oldest first, to Figures::add, which keeps a rolling average and
 * running best per test. chartOf() then bins those tests by the finest period that fits maxPoints.
 */
#include "core/HistoryFigures.h"

#include <QTimeZone>

#include <algorithm>

namespace historyfile {

QDateTime localTime(const QDateTime& time)
{
    // A function-local static, so the zone is read on the first call and reused by every later
    // one.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return time.toTimeZone(zone);
}

QDate localDate(const QDateTime& time)
{
    return localTime(time).date();
}

void Figures::add(const Entry& entry)
{
    if (entry.practice) {
        ++practiceTests;
        return;
    }
    scored.append({entry.time, entry.points, localDate(entry.time)});
    const qsizetype n = scored.size();
    // The last ten scored tests at most, this one included: scores 5 then 7 give (5+7)/2 = 6 on
    // the second call.
    const qsizetype window = std::min<qsizetype>(n, 10);
    // Summed afresh over the ten, so no rounding error builds up over
    // thousands of tests.
    double sum = 0;
    int bestOfTen = entry.points;
    for (qsizetype i = n - window; i < n; ++i) {
        sum += scored[i].points;
        bestOfTen = std::max(bestOfTen, scored[i].points);
    }
    rollingAverage.append(sum / double(window));
    // best stays empty until the first scored test, so value_or seeds it with that test's points.
    best = std::max(best.value_or(entry.points), entry.points);
    bestSoFar.append(*best);
    averageOfLastTen = rollingAverage.last();
    bestOfLastTen = bestOfTen;
}

Figures figures(const QList<Entry>& entries, TestRecord::Kind kind)
{
    Figures result;
    for (const Entry& entry : entries) {
        // Atlas rounds (any mode but Capital) and other kinds are dropped here, as add expects.
        if (entry.kind == kind && entry.mode == AskMode::Capital)
            result.add(entry);
    }
    return result;
}

Chart chartOf(const Figures& figures, int maxPoints)
{
    using Period = Chart::Period;
    const QList<ScoredTest>& scored = figures.scored;
    const auto bucketOf = [](Period period, const QDate& day) -> qint64 {
        switch (period) {
        case Period::Test:
        case Period::Day:
            return day.toJulianDay();
        case Period::Week:
            // Stepping back dayOfWeek()-1 days reaches that week's Monday, so every day from
            // Monday to Sunday gives one number.
            return (day.toJulianDay() - (day.dayOfWeek() - 1)) / 7;
        case Period::Month:
            return qint64(day.year()) * 12 + day.month();
        }
        return 0;
    };
    Chart chart;
    chart.period = Period::Test;
    // Finest period first, and Month stays if none fits. Example: 70 tests over 40 days with
    // maxPoints 60 gives 40 day buckets, so Day is kept.
    if (scored.size() > maxPoints) {
        for (Period period : {Period::Day, Period::Week, Period::Month}) {
            chart.period = period;
            qsizetype count = 0;
            std::optional<qint64> last;
            for (const ScoredTest& test : scored) {
                const qint64 bucket = bucketOf(period, test.day);
                if (bucket != last)
                    ++count;
                last = bucket;
            }
            if (count <= maxPoints)
                break;
        }
    }
    std::optional<qint64> last;
    double sum = 0;
    for (qsizetype i = 0; i < scored.size(); ++i) {
        const QDate day = scored[i].day;
        const qint64 bucket =
            chart.period == Period::Test ? qint64(i) : bucketOf(chart.period, day);
        if (bucket != last) {
            chart.points.append({day, day});
            sum = 0;
            last = bucket;
        }
        ChartPoint& point = chart.points.last();
        point.to = day;
        ++point.tests;
        sum += scored[i].points;
        point.points = sum / point.tests;
        // bestSoFar runs in test order, so this is the best up to the point's latest test.
        point.best = figures.bestSoFar.value(i);
    }
    for (qsizetype i = 0; i < chart.points.size(); ++i) {
        // The first nine points average fewer than ten.
        const qsizetype first = std::max<qsizetype>(0, i - 9);
        double window = 0;
        for (qsizetype k = first; k <= i; ++k)
            window += chart.points[k].points;
        chart.points[i].average = window / double(i - first + 1);
    }
    return chart;
}

} // namespace historyfile
