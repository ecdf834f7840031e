/*
 * Reads and writes line-based text files as UTF-8. Bytes are split at any line end into a string
 * list, and a list is joined back with an LF after each line. Writing goes through QSaveFile, so
 * the target is replaced only once every byte has been written and flushed. saveLines creates the
 * parent folder, writes, and on failure shows a message once per path per run; a process-wide set,
 * emptied by resetWarnings, remembers which paths have been reported.
 */
#include "platform/TextFile.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace textfile {

namespace {

QSet<QString>& warnedFiles()
{
    // A function-local static, built on first use and shared by saveLines and resetWarnings.
    static QSet<QString> files;
    return files;
}

} // namespace

QStringList splitLines(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // A CRLF pair is one line end. Skipping its LF keeps it from ending an empty line, so
        // "a\r\nb" gives ["a","b"], not ["a","","b"].
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end is the last line. "a\n" gives only ["a"], and empty input gives
    // no lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList readLines(QIODevice& device)
{
    return splitLines(device.readAll());
}

ReadResult readFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing path falls through to open(), whose error string then explains the failure.
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("textfile", "%1 is not a file").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return {readLines(file), {}};
}

QByteArray joinLines(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QByteArray bytes;
    // Reserves a quarter more than one byte per character and line end, as room for multibyte
    // UTF-8; the array still grows if it needs more.
    bytes.reserve(size + size / 4);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

std::optional<QString> writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Flushed here: commit() drops the error of a write that fails only as
    // the buffer is flushed (a full disk), and would replace the old file
    // with a cut-off one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        // Discards the unfinished temporary file, so the old file stays as it was.
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool saveLines(const QString& path, const QStringList& lines, QWidget* parent)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::optional<QString> error = writeFile(path, joinLines(lines));
    if (!error)
        return true;
    // Only the first failure for a path shows a message; later failures still return false.
    if (!warnedFiles().contains(path)) {
        warnedFiles().insert(path);
        desktop().message(parent,
                          QCoreApplication::translate("textfile", "Veltrano could not save %1:\n%2")
                              .arg(QDir::toNativeSeparators(path), *error));
    }
    return false;
}

void resetWarnings()
{
    warnedFiles().clear();
}

} // namespace textfile
