#pragma once

#include "core/HistoryFile.h"
#include "core/TestRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// The figures of a history's scored tests, and the chart points they bin
// into: what the Progress window shows of the entries the file holds.
namespace historyfile {

// A time on the learner's clock, and its calendar date. The system's time
// zone is looked up once: converting thousands of tests one by one with
// toLocalTime() read the zone's file again each time.
QDateTime localTime(const QDateTime& time);
QDate localDate(const QDateTime& time);

// The points of one scored test.
struct ScoredTest {
    QDateTime time;
    int points = 0;
    QDate day; // localDate(time)
};

// What the progress of one kind of test looks like. Practice tests are
// counted but never part of the scored figures.
struct Figures {
    QList<ScoredTest> scored; // oldest first
    // For each scored test, the average of it and up to nine before it.
    QList<double> rollingAverage;
    // For each scored test, the best of it and every one before it.
    QList<int> bestSoFar;
    std::optional<int> best;
    std::optional<int> bestOfLastTen;
    std::optional<double> averageOfLastTen;
    int practiceTests = 0;

    // Counts one more test, newest last; a test of another kind or a round
    // of the atlas is the caller's to leave out.
    void add(const Entry& entry);
};

Figures figures(const QList<Entry>& entries, TestRecord::Kind kind);

// What the chart draws: one point per scored test while they stay apart,
// else one per day, week or month, whichever is the first to need no more
// than `maxPoints` (months always do, short of five years at sixty).
struct ChartPoint {
    QDate from; // local dates of the first and last test in it
    QDate to;
    double points = 0; // the mean of its tests
    // The mean of its points and those of up to nine points before it: the
    // average of the last ten tests while each point is a test, and as
    // smooth as the points when each is a day, week or month.
    double average = 0;
    int best = 0; // the best up to its last test
    int tests = 0;
};
struct Chart {
    enum class Period { Test, Day, Week, Month };
    Period period = Period::Test;
    QList<ChartPoint> points;
};
Chart chartOf(const Figures& figures, int maxPoints = 60);

} // namespace historyfile
