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
namespace listfile {

// The most a list file may hold up to its first empty line. A larger one is
// refused whole rather than read into memory.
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
    QString error;         // a read error; empty otherwise
    bool tooLarge = false; // past the limits: no rows
};

// Reads rows from a device up to the first empty line or the limits.
DeviceRead readRows(QIODevice& device, const Limits& limits = {});

// The stored form of the built-in tables: rows split at CR, cells at TAB,
// cells past the second dropped.
Rows parseTable(QStringView text);

// Name TAB capital for every row.
QStringList toLines(const Rows& rows);
QByteArray toBytes(const Rows& rows);

// The rows of a list file. Over the limits it is an error naming them.
fileio::Read<Rows> readFile(const QString& path, const Limits& limits = {});

// The error text for a list past the limits.
QString tooLargeText(const Limits& limits);

} // namespace listfile
