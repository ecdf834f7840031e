#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

class QIODevice;

// The line reader under every file the program reads: settings, lists,
// scores and imports. Lines end with LF, CRLF or a lone CR; a line end at the
// very end does not start another line. A byte-order mark at the start says
// the text is UTF-8, UTF-16 or UTF-32 (as spreadsheets save "Unicode Text")
// and is dropped. Writing uses LF and UTF-8.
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
    // Whether the text read so far holds a NUL character: a binary file, or
    // UTF-16 without its byte-order mark, rather than text.
    bool sawNul() const { return m_sawNul; }
    // Makes next() return false once a NUL is seen, so a binary file is
    // refused without being read to its end.
    void stopAtNul() { m_stopAtNul = true; }
    QString errorString() const;
    // Bytes of text taken so far, line ends included (counted as UTF-8 when
    // the file is UTF-16 or UTF-32).
    qint64 bytesRead() const { return m_consumed; }

private:
    bool fill();
    // Turns the chunk just read from UTF-16 or UTF-32 into UTF-8.
    void transcode();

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
    bool m_sawNul = false;
    bool m_stopAtNul = false;
    bool m_encodingKnown = false;
    std::optional<QStringDecoder> m_decoder; // set for UTF-16 and UTF-32
};

// Every line of some bytes, none cut.
QStringList splitLines(QByteArrayView bytes);

// Lines with LF after each one, as UTF-8.
QByteArray joinLines(const QStringList& lines);

} // namespace linefile
