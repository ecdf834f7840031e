#pragma once

#include "core/TestRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>

#include <optional>

// The history of finished tests, "veltrano-history.txt" in the program's
// data folder: one line per test, newest last, fields separated by one TAB:
//
//   time  kind  points  right  practice|scored  asked  [result  name  capital  answer]...
//
// time is ISO 8601 in UTC ("2026-12-12T21:30:00Z"), kind "States" or
// "Countries", followed for a round of the atlas by a slash and the way it
// asked ("Countries/where", see AskMode), points and right answers decimal integers; then "asked"
// and every question in the order asked: its result ("right", "wrong", or "none" when the test
// ended before an answer), name, capital and the answer given (empty for "none"). Lines written by
// earlier versions hold only the misses, as name and capital after the fifth field; they keep
// reading: their fields after the fifth come in pairs, where "asked" makes the count odd. In names,
// capitals and answers a backslash, TAB, LF and CR are written as
// \\, \t, \n and \r, so no field can hold a separator or a line end. A line
// that does not read exactly so is skipped by the figures and kept as it
// stands when the file is rewritten. The figures drawn from the entries are
// in core/HistoryFigures.h.
namespace historyfile {

inline constexpr char kFileName[] = "veltrano-history.txt";
// Only the newest tests are kept, so the file and its reading stay bounded.
inline constexpr int kMaxTests = 10000;
// A longer line is no test of ours: skipped by the figures, and kept as
// it stands when the file is rewritten, like any line that does not read.
inline constexpr qsizetype kMaxLineBytes = 16 * 1024;
// No more than this is read from the end of the file: far more than the
// newest kMaxTests tests of real names take. What lies before it is kept
// unread when the file is rewritten.
inline constexpr qint64 kMaxReadBytes = 32 * 1024 * 1024;
// Names and capitals are cut to this many characters when written, so
// that every line of a twenty-question test stays within kMaxLineBytes.
inline constexpr qsizetype kMaxTextLength = 100;

// One finished test as the history keeps it.
struct Entry {
    QDateTime time; // UTC, whole seconds
    TestRecord::Kind kind = TestRecord::Kind::States;
    AskMode mode = AskMode::Capital;
    int points = 0;
    int rightAnswers = 0;
    bool practice = false;
    // The questions in the order they were asked: every one, or for a line
    // of an earlier version only the misses, with no answer.
    QList<TestRecord::Question> questions;
    bool everyQuestion = true;

    QList<CapitalPair> misses() const;

    friend bool operator==(const Entry&, const Entry&) = default;
};

// The entry of a finished test that ended at `when`.
Entry entryFor(const TestRecord& test, const QDateTime& when);

// The test an entry records, as the review of a last test shows it.
TestRecord recordOf(const Entry& entry);

// The line of an entry, without a line end. Questions that would make the
// line longer than kMaxLineBytes are left out (only absurdly long names do).
QByteArray formatLine(const Entry& entry);
// The entry a line holds, or none when it is not a valid line.
std::optional<Entry> parseLine(QByteArrayView line);

struct Contents {
    bool exists = false;
    // Set when the file exists but could not be read: it must not be
    // written over, or the tests in it would be lost.
    QString error;
    // The newest kMaxTests tests read, oldest first.
    QList<Entry> entries;
    // Every test read, though entries holds no more than kMaxTests.
    qsizetype testsRead = 0;
    // Non-empty lines read that are not a test: skipped by the figures,
    // and kept as they stand when the file is rewritten.
    int invalidLines = 0;
};

// Reads a history from a device, from its last `maxBytes` on.
Contents read(QIODevice& device, qint64 maxBytes = kMaxReadBytes);
// Reads the history file. A missing file is an empty history; a folder, a
// FIFO or any file that cannot be opened or read gives an error.
Contents read(const QString& path, qint64 maxBytes = kMaxReadBytes);

// The newest test of the history file (of the main window: no round of the
// atlas), read from its end alone so that a long history costs no more than
// a short one; none when there is none or the file cannot be read.
std::optional<Entry> newest(const QString& path);

// Writes to `out` the history `in` holds (read into `contents` with the same
// `maxBytes`) with `entry` added as its newest line. Streamed, so the file is
// never held whole, and kept byte for byte but for the oldest tests read:
// as many are left out as keep the part read at kMaxTests tests. Lines that
// are not a test and everything before the part read stay as they stand,
// since nothing the program did not read may be lost. The reason on failure.
std::optional<QString> writeWithEntry(QIODevice& in, QIODevice& out, const Contents& contents,
                                      const Entry& entry, qint64 maxBytes = kMaxReadBytes);

} // namespace historyfile
