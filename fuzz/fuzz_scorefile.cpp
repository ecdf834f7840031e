// Score files: reading any lines into the table, writing it back, sorting it,
// and the numeric value a score cell counts as.
#include "FuzzCheck.h"

#include "core/LineFile.h"
#include "core/ScoreFile.h"
#include "core/TextUtil.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void checkParse(const QStringList& lines, const Rows& rows)
{
    FUZZ_CHECK(rows.size() == std::size_t(scorefile::tableRows));
    for (int i = 0; i < scorefile::tableRows; ++i) {
        const Row& row = rows[std::size_t(i)];
        FUZZ_CHECK(!row[0].contains(u'\t') && !row[1].contains(u'\t'));
        if (i >= lines.size()) {
            FUZZ_CHECK(row[0].isEmpty() && row[1].isEmpty());
            continue;
        }
        // The name is everything before the first TAB, the score what
        // follows it up to the next one.
        const QString& line = lines[i];
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            FUZZ_CHECK(row[0] == line && row[1].isEmpty());
        } else {
            FUZZ_CHECK(tab == row[0].size());
            FUZZ_CHECK(line.startsWith(row[0] + u'\t' + row[1]));
            const qsizetype after = tab + 1 + row[1].size();
            FUZZ_CHECK(after == line.size() || line[after] == u'\t');
        }
    }
}

// Saving and loading again gives the same ten rows.
void checkRoundTrip(const Rows& rows)
{
    const QStringList written = scorefile::format(rows);
    FUZZ_CHECK(written.size() == scorefile::tableRows);
    FUZZ_CHECK(scorefile::parse(linefile::splitLines(linefile::joinLines(written))) ==
               fuzzcheck::readBack(rows));
}

// Rows 0 to 10 end up as a stable sort by descending value would leave them;
// rows past them stay where they were.
void checkSort(Rows rows)
{
    const std::size_t sorted = std::min(rows.size(), std::size_t(scorefile::tableRows + 1));
    Rows expected = rows;
    std::stable_sort(expected.begin(), expected.begin() + std::ptrdiff_t(sorted),
                     [](const Row& a, const Row& b) {
                         return scorefile::scoreValue(a[1]) > scorefile::scoreValue(b[1]);
                     });
    scorefile::sortScores(rows);
    for (std::size_t i = 1; i < sorted; ++i)
        FUZZ_CHECK(scorefile::scoreValue(rows[i - 1][1]) >= scorefile::scoreValue(rows[i][1]));
    FUZZ_CHECK(rows == expected);
}

bool startsNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || text[i] == u'+' ||
                               text[i] == u'-' || text[i] == u'.');
}

void checkNumericValue(const QString& text)
{
    const double value = textutil::numericValue(text);
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(scorefile::scoreValue(text) == value);
    // The number is a prefix: what follows it, or blanks before it, change nothing.
    FUZZ_CHECK(textutil::numericValue(text + u'x') == value);
    FUZZ_CHECK(textutil::numericValue(QStringLiteral(" \t") + text) == value);
    if (!startsNumber(text))
        FUZZ_CHECK(value == 0.0);
    if (!text.isEmpty() && text[0] >= u'0' && text[0] <= u'9')
        FUZZ_CHECK(textutil::numericValue(u'-' + text) == -value);
}

// Numbers as the program writes them read back as the same value.
void checkWrittenNumbers(const QByteArray& bytes)
{
    if (bytes.size() < 8)
        return;
    const qint32 points = qFromLittleEndian<qint32>(bytes.constData());
    FUZZ_CHECK(textutil::numericValue(QString::number(points)) == double(points));
    double value = 0;
    std::memcpy(&value, bytes.constData(), sizeof value);
    if (std::isfinite(value))
        FUZZ_CHECK(textutil::numericValue(QString::number(value, 'g', 17)) == value);
}

Row rowOf(const QString& line)
{
    return {textutil::field(line, u'\t', 0), textutil::field(line, u'\t', 1)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzcheck::bytes(data, size);
    const QStringList lines = linefile::splitLines(bytes);

    const Rows rows = scorefile::parse(lines);
    checkParse(lines, rows);
    checkRoundTrip(rows);

    // The table alone, the table while an entry is inserted (an eleventh
    // row) or with more rows still, and a few rows only.
    checkSort(rows);
    Rows longer = rows;
    for (qsizetype i = scorefile::tableRows; i < std::min(lines.size(), qsizetype(13)); ++i)
        longer.push_back(rowOf(lines[i]));
    if (longer.size() == rows.size())
        longer.push_back({QStringLiteral("Newcomer"), QString::fromLatin1(bytes.left(24))});
    checkSort(longer);
    checkSort(Rows(rows.begin(), rows.begin() + std::ptrdiff_t(size % 4)));

    for (const Row& row : longer) {
        checkNumericValue(row[0]);
        checkNumericValue(row[1]);
    }
    checkNumericValue(QString::fromLatin1(bytes));
    checkWrittenNumbers(bytes);
    return 0;
}
