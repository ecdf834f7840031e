#pragma once

#include "core/FileIO.h"
#include "core/Row.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// Capital list files: one row per line, name TAB capital. Reading takes the
// first two TAB fields of each line and stops at the first empty line;
// nothing is trimmed. Lines may end with LF, CRLF or a lone CR; writing uses LF.
// The rest of the file is still looked through, so that rows after an empty
// line are counted rather than lost unseen, and a binary file (NUL bytes, no
// byte-order mark) is refused rather than read as a list.
namespace listfile {

// The most a list file may hold: rows up to its first empty line, bytes in
// all. A larger one is refused whole rather than read into memory.
struct Limits {
    qsizetype rows = 1'000'000;
    qint64 bytes = qint64(64) * 1024 * 1024;
};

// One line (without its line end) as a row.
Row parseLine(QStringView line);

// The rows of some bytes, up to the first empty line, without limits.
Rows parseBytes(QByteArrayView bytes);

struct DeviceRead {
    Rows rows;
    QString error;             // a read error; empty otherwise
    bool tooLarge = false;     // past the limits: no rows
    bool binary = false;       // holds NUL characters: not a list, no rows
    qsizetype rowsNotRead = 0; // non-empty lines after the empty line
};

// Reads rows from a device up to the first empty line or the limits, and
// counts the rows after it.
DeviceRead readRows(QIODevice& device, const Limits& limits = {});

// The stored form of the built-in tables: rows split at CR, cells at TAB,
// cells past the second dropped.
Rows parseTable(QStringView text);

// Name TAB capital for every row.
QStringList toLines(const Rows& rows);
QByteArray toBytes(const Rows& rows);

// A list file's rows. Over the limits or binary, it is an error saying so.
struct FileRead : fileio::Read<Rows> {
    qsizetype rowsNotRead = 0; // rows after an empty line, which the list lacks
};

FileRead readFile(const QString& path, const Limits& limits = {});

// The error text for a list past the limits.
QString tooLargeText(const Limits& limits);
// The error text for a file that is not text.
QString binaryText();

} // namespace listfile
