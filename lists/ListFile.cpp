/*
 * Turns capital list text into rows and rows back into lines. parseLine splits one line into name
 * and capital. parseText walks the lines up to the first empty one, and parseBytes and readRows
 * first decode UTF-8. parseTable reads the CR-separated built-in tables instead. readFile reports
 * failures as a message paired with an empty row list, so callers test `error` rather than
 * catching anything.
 */
#include "lists/ListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringBuilder>

#include <algorithm>

namespace listfile {

Row parseLine(QStringView line)
{
    const qsizetype tab = line.indexOf(u'\t');
    // A line with no TAB is all name: "Paris" gives {"Paris", ""}.
    if (tab < 0)
        return {line.toString(), QString()};
    const QStringView rest = line.sliced(tab + 1);
    const qsizetype second = rest.indexOf(u'\t');
    // Cells past the second are dropped: "France\tParis\tx" gives {"France", "Paris"}.
    return {line.first(tab).toString(), (second < 0 ? rest : rest.first(second)).toString()};
}

Rows parseText(QStringView text)
{
    Rows rows;
    // One row per line end at most; reserving avoids the growth slack of a
    // long list.
    qsizetype lineEnds = std::count(text.begin(), text.end(), u'\n');
    if (lineEnds == 0)
        lineEnds = std::count(text.begin(), text.end(), u'\r');
    rows.reserve(std::size_t(lineEnds) + 1);

    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (end == start)
            break; // an empty line ends the list
        rows.push_back(parseLine(text.sliced(start, end - start)));
        // The LF of a CRLF is stepped over here; otherwise it would read as an empty line and end
        // the list after the first row.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return rows;
}

Rows parseBytes(const QByteArray& bytes)
{
    return parseText(QString::fromUtf8(bytes));
}

Rows readRows(QIODevice& device)
{
    return parseBytes(device.readAll());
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

ReadResult readFile(const QString& path)
{
    const QFileInfo info(path);
    // A path that exists but is not a file gets its own message. A missing file falls through to
    // open(), whose error text is returned.
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("listfile", "It is not a file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    Rows rows = readRows(file);
    // A read error after a successful open still gives no rows.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {std::move(rows), {}};
}

} // namespace listfile
