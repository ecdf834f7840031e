/*
 * Reads capital lists into rows of name and capital through the shared line reader, and writes
 * rows back as TAB-separated UTF-8 lines. readFile() opens the path, hands the file to readRows(),
 * and turns its flags into translated error texts. parseBytes() runs the same reading over bytes
 * in memory with no real limits.
 */
#include "core/ListFile.h"

#include "core/LineFile.h"
#include "core/TextUtil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace listfile {

Row parseLine(QStringView line)
{
    // Example: "Peru\tLima\tnote" gives Peru and Lima; "Peru" alone gives an empty capital.
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return {line.toString(), QString()};
    const QStringView rest = line.sliced(tab + 1);
    const qsizetype second = rest.indexOf(u'\t');
    return {line.first(tab).toString(), (second < 0 ? rest : rest.first(second)).toString()};
}

DeviceRead readRows(QIODevice& device, const Limits& limits)
{
    DeviceRead result;
    // The cap keeps one endless line from filling memory before the check.
    linefile::LineReader reader(device, qsizetype(std::min<qint64>(limits.bytes, 1LL << 40)) + 1);
    reader.stopAtNul();
    QString line;
    bool ended = false; // past the empty line that ends the list
    while (reader.next(line)) {
        // Rows are counted only before the empty line. One more non-empty line once limits.rows
        // are held makes the whole file too large, while lines after the empty line count only
        // toward the byte limit.
        if (reader.bytesRead() > limits.bytes ||
            (!ended && !line.isEmpty() && qsizetype(result.rows.size()) >= limits.rows)) {
            result = {};
            result.tooLarge = true;
            return result;
        }
        if (line.isEmpty())
            ended = true; // an empty line ends the list
        else if (ended)
            ++result.rowsNotRead;
        else
            result.rows.push_back(parseLine(line));
    }
    // NUL is checked after the loop, since stopAtNul() makes next() return false just as a normal
    // end would. It is checked before a read failure, so a binary file is reported as binary.
    if (reader.sawNul()) {
        result = {};
        result.binary = true;
    } else if (reader.failed()) {
        result = {};
        result.error = reader.errorString();
    }
    return result;
}

Rows parseBytes(QByteArrayView bytes)
{
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const qint64 all = std::numeric_limits<qint64>::max();
    return readRows(buffer, {std::numeric_limits<qsizetype>::max(), all}).rows;
}

Rows parseTable(QStringView text)
{
    Rows rows;
    for (const QStringView line : text.tokenize(u'\r'))
        rows.push_back(parseLine(line));
    return rows;
}

QStringList toLines(const Rows& rows)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        lines.append(row[0] % u'\t' % row[1]); // one allocation per line
    return lines;
}

QByteArray toBytes(const Rows& rows)
{
    return linefile::joinLines(toLines(rows));
}

QString tooLargeText(const Limits& limits)
{
    return QCoreApplication::translate("listfile",
                                       "A list may hold at most %1 rows and %2 MiB; this one "
                                       "holds more.")
        .arg(textutil::groupedCount(limits.rows))
        .arg(limits.bytes / (1024 * 1024));
}

QString binaryText()
{
    return QCoreApplication::translate("listfile", "It is not a text file: it holds NUL bytes.");
}

FileRead readFile(const QString& path, const Limits& limits)
{
    FileRead result;
    QFile file;
    // A missing file is not an error: it comes back with missing set, no rows and an empty error.
    result.error = fileio::openRegular(file, path, &result.missing);
    if (!result.error.isEmpty()) {
        if (result.missing)
            result.error.clear();
        return result;
    }
    DeviceRead read = readRows(file, limits);
    if (read.tooLarge)
        result.error = tooLargeText(limits);
    else if (read.binary)
        result.error = binaryText();
    else
        result.error = read.error;
    // Rows are moved even on error; readRows() has already cleared them in that case.
    result.value = std::move(read.rows);
    result.rowsNotRead = read.rowsNotRead;
    return result;
}

} // namespace listfile
