#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QIODevice;

// The line reader under every file the program reads: settings, lists,
// scores and imports. Lines end with LF, CRLF or a lone CR; a line end at the
// very end does not start another line; a UTF-8 byte-order mark at the start
// is dropped. Writing uses LF and UTF-8.
namespace linefile {

// Settings and score lines longer than this are cut: only their start counts.
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;

// The text of a line's bytes: UTF-8 when they are valid UTF-8, otherwise
// Windows-1252, the usual encoding of lists saved by spreadsheets, so no
// letter is lost.
QString decode(QByteArrayView bytes);

// Reads a device line by line through a small buffer, so a huge file costs
// no more memory than the lines the caller keeps.
class LineReader {
public:
    // Lines longer than maxLineBytes are cut there (0: no cap); the rest of
    // such a line is skipped.
    explicit LineReader(QIODevice& device, qsizetype maxLineBytes = kMaxLineBytes);

    // The next line without its end; false at the end of the data or when
    // reading failed.
    bool next(QString& line);
    bool failed() const { return m_failed; }
    QString errorString() const;
    // Bytes taken from the device so far, line ends included.
    qint64 bytesRead() const { return m_consumed; }

private:
    bool fill();

    QIODevice& m_device;
    qsizetype m_maxLineBytes;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QByteArray m_line;
    qint64 m_consumed = 0;
    bool m_skipLineFeed = false;
    bool m_atStart = true;
    bool m_atEnd = false;
    bool m_failed = false;
};

// Every line of some bytes, none cut.
QStringList splitLines(QByteArrayView bytes);

// Lines with LF after each one, as UTF-8.
QByteArray joinLines(const QStringList& lines);

} // namespace linefile
