#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Line files: one record per line, read with any line end, written with LF.
namespace textfile {

// Splits UTF-8 text into lines at LF, CRLF or a lone CR. A line end at the
// very end does not start another line. Invalid UTF-8 becomes U+FFFD.
QStringList splitLines(const QByteArray& bytes);

// Reads every line of a device.
QStringList readLines(QIODevice& device);

struct ReadResult {
    QStringList lines;
    QString error; // empty when the file was read
};

// Reads a whole file. A missing file, a directory or an unreadable file gives
// no lines and an error text.
ReadResult readFile(const QString& path);

// Joins lines with LF after each one, as UTF-8.
QByteArray joinLines(const QStringList& lines);

// Replaces the file with exactly these bytes. The old file stays whole until
// the new one is complete. Returns the reason on failure.
std::optional<QString> writeFile(const QString& path, const QByteArray& bytes);

// writeFile(joinLines(lines)), creating the parent folder when missing; a
// failure is reported to the user once per file per run.
bool saveLines(const QString& path, const QStringList& lines, QWidget* parent = nullptr);

// Forgets which files have already been reported (tests start afresh).
void resetWarnings();

} // namespace textfile
