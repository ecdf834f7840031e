#pragma once

#include "platform/RowsModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class QIODevice;

// Capital list files: one row per line, name TAB capital. Reading takes the
// first two TAB fields of each line and stops at the first empty line;
// nothing is trimmed. Lines may end with LF, CRLF or a lone CR; writing uses LF.
namespace listfile {

using Row = RowsModel::Row;
using Rows = std::vector<Row>;

// One line (without its line end) as a row.
Row parseLine(QStringView line);

// The rows of a file's text, up to the first empty line.
Rows parseText(QStringView text);
// The same for UTF-8 bytes; invalid sequences become U+FFFD.
Rows parseBytes(const QByteArray& bytes);
Rows readRows(QIODevice& device);

// The stored form of the built-in tables: rows split at CR, cells at TAB,
// cells past the second dropped.
Rows parseTable(QStringView text);

// Name TAB capital for every row: the lines textfile::saveLines writes.
QStringList toLines(const Rows& rows);

struct ReadResult {
    Rows rows;
    QString error; // empty when the file was read
};

// Reads a whole list file. A missing file, a directory or an unreadable file
// gives no rows and the reason.
ReadResult readFile(const QString& path);

} // namespace listfile
