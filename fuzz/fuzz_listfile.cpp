// Capital list files: reading any bytes, and writing rows then reading them
// back.
#include "FuzzCheck.h"

#include "core/LineFile.h"
#include "core/ListFile.h"
#include "core/TextUtil.h"

#include <QBuffer>

#include <algorithm>

namespace {

bool isClean(const QString& cell)
{
    return !cell.contains(u'\t') && !cell.contains(u'\r') && !cell.contains(u'\n');
}

// What is written must read back row for row. Cells never hold TAB, CR or LF,
// so every written line holds exactly one TAB and none is empty, not even the
// lone TAB of a row whose two cells are empty.
void checkRoundTrip(const Rows& rows)
{
    const QStringList lines = listfile::toLines(rows);
    for (const QString& line : lines)
        FUZZ_CHECK(line.count(u'\t') == 1);
    FUZZ_CHECK(listfile::parseBytes(linefile::joinLines(lines)) == fuzzcheck::readBack(rows));
}

void checkReading(const QByteArray& bytes)
{
    const Rows rows = listfile::parseBytes(bytes);
    for (const Row& row : rows)
        FUZZ_CHECK(isClean(row[0]) && isClean(row[1]));

    // The same rows from a device, unless they pass the limits (the bytes
    // limit counts the text as UTF-8, up to twice the size of UTF-16).
    QByteArray copy(bytes.constData(), bytes.size());
    QBuffer device(&copy);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    const listfile::DeviceRead read = listfile::readRows(device, {4, 1 << 20});
    FUZZ_CHECK(read.error.isEmpty());
    FUZZ_CHECK(read.tooLarge ? read.rows.empty() && (rows.size() > 4 || bytes.size() > (1 << 19))
                             : read.rows == rows);

    // Against the line splitter of the other files: one row per line up to
    // the first empty line, cells being the first two TAB fields; the other
    // non-empty lines are counted. Any NUL makes it no list at all.
    const QStringList lines = linefile::splitLines(bytes);
    const bool nul = std::any_of(lines.begin(), lines.end(),
                                 [](const QString& line) { return line.contains(QChar(0)); });
    FUZZ_CHECK(read.tooLarge || read.binary == nul);
    if (nul) {
        FUZZ_CHECK(rows.empty());
        return;
    }
    qsizetype count = 0;
    while (count < lines.size() && !lines[count].isEmpty())
        ++count;
    FUZZ_CHECK(qsizetype(rows.size()) == count);
    for (qsizetype i = 0; i < count; ++i) {
        const Row& row = rows[std::size_t(i)];
        FUZZ_CHECK(row[0] == textutil::field(lines[i], u'\t', 0));
        FUZZ_CHECK(row[1] == textutil::field(lines[i], u'\t', 1));
        FUZZ_CHECK(listfile::parseLine(lines[i]) == row);
    }
    if (!read.tooLarge)
        FUZZ_CHECK(read.rowsNotRead ==
                   std::count_if(lines.begin() + count, lines.end(),
                                 [](const QString& line) { return !line.isEmpty(); }));

    checkRoundTrip(rows);
}

// Rows as an editor can hold them: any text, empty cells included, with TAB,
// CR and LF replaced the way the editors replace them. The cells are the
// input's pieces between 0x1F bytes, two to a row.
void checkEditedRows(const QByteArray& bytes)
{
    const QList<QByteArray> pieces = bytes.split('\x1f');
    Rows rows;
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        const QString name = QString::fromUtf8(pieces[i]);
        const QString capital =
            i + 1 < pieces.size() ? QString::fromUtf8(pieces[i + 1]) : QString();
        const Row row{textutil::cellText(name), textutil::cellText(capital)};
        FUZZ_CHECK(row[0].size() == name.size() && row[1].size() == capital.size());
        FUZZ_CHECK(isClean(row[0]) && isClean(row[1]));
        rows.push_back(row);
    }
    checkRoundTrip(rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzcheck::bytes(data, size);
    checkReading(bytes);
    checkEditedRows(bytes);
    return 0;
}
