/*
 * Reads, writes and orders the ten-row top-ten tables, stored as name TAB score lines. parse
 * always yields ten rows; format writes at most ten lines. sortScores orders up to eleven rows by
 * numeric score, so a candidate appended as row 10 can climb into the table before it is written
 * back.
 */
#include "core/ScoreFile.h"

#include "core/LineFile.h"
#include "core/TextUtil.h"

#include <algorithm>
#include <utility>

namespace scorefile {

QStringList defaultLines()
{
    return QStringList(tableRows, QStringLiteral(" \t0"));
}

Rows parse(const QStringList& lines)
{
    Rows rows;
    rows.reserve(tableRows);
    for (int i = 0; i < tableRows; ++i) {
        // A missing line becomes an empty text, whose fields are empty, giving a blank row.
        const QString line = i < lines.size() ? lines[i] : QString();
        rows.push_back({textutil::field(line, u'\t', 0), textutil::field(line, u'\t', 1)});
    }
    return rows;
}

QStringList format(const Rows& rows)
{
    QStringList lines;
    // Rows past the tenth are dropped, and fewer rows give fewer lines.
    const std::size_t count = std::min(rows.size(), std::size_t(tableRows));
    lines.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        lines.append(rows[i][0] + u'\t' + rows[i][1]);
    return lines;
}

QByteArray toBytes(const Rows& rows)
{
    return linefile::joinLines(format(rows));
}

fileio::Read<Rows> readFile(const QString& path)
{
    const fileio::Read<QStringList> lines = fileio::readLines(path, tableRows);
    // A failed read gives an empty Rows, not ten blank rows, along with the error and missing
    // flags of the read.
    return {lines.ok() ? parse(lines.value) : Rows{}, lines.error, lines.missing};
}

double scoreValue(const QString& score)
{
    return textutil::numericValue(score);
}

void sortScores(Rows& rows)
{
    // The last index sorted is min(size, 11) minus 1. Eleven rows give 10, three rows give 2, and
    // no rows give -1, so no pass compares anything.
    const int last = std::min(int(rows.size()), tableRows + 1) - 1;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Each pass runs bottom-up, so a high score appended at the bottom rises to its place in a
        // single pass, and a second pass confirms the order.
        for (int f = last; f >= 1; --f) {
            const int e = f - 1;
            if (scoreValue(rows[std::size_t(e)][1]) < scoreValue(rows[std::size_t(f)][1])) {
                std::swap(rows[std::size_t(e)], rows[std::size_t(f)]);
                exchanged = true;
            }
        }
    }
}

} // namespace scorefile
