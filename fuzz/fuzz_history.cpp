// The history file: reading any bytes, the figures and the most-missed list
// drawn from what was read, and the rewrite after a test.
#include "FuzzCheck.h"

#include "core/HistoryFigures.h"
#include "core/HistoryFile.h"
#include "core/Levels.h"

#include <QBuffer>

#include <algorithm>

namespace {

using historyfile::Contents;
using historyfile::Entry;

// The non-empty lines of some bytes, split at LF, CRLF and lone CR.
QList<QByteArray> plainLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (!line.isEmpty())
            lines.append(line);
        line.clear();
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

Contents readBytes(QByteArray bytes, qint64 maxBytes = historyfile::kMaxReadBytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return historyfile::read(buffer, maxBytes);
}

// Every line is kept byte for byte, and each is either a test or counted as
// skipped; a valid line reads back the same once written again.
void checkRead(const QByteArray& bytes, const Contents& contents)
{
    FUZZ_CHECK(contents.error.isEmpty());
    const QList<QByteArray> lines = plainLines(bytes);
    FUZZ_CHECK(contents.testsRead + contents.invalidLines == lines.size());
    FUZZ_CHECK(contents.entries.size() ==
               std::min<qsizetype>(contents.testsRead, historyfile::kMaxTests));
    qsizetype tests = 0;
    for (const QByteArray& line : lines)
        tests += historyfile::parseLine(line) ? 1 : 0;
    FUZZ_CHECK(tests == contents.testsRead);
    for (const Entry& entry : contents.entries) {
        const QByteArray line = historyfile::formatLine(entry);
        FUZZ_CHECK(line.size() <= historyfile::kMaxLineBytes);
        FUZZ_CHECK(historyfile::parseLine(line) == entry);
    }
}

// The rewrite keeps every byte, read or not (the read cut anywhere), and
// adds the new line; fewer tests than the cap are never dropped.
void checkRewrite(QByteArray bytes, const Entry& entry, qint64 maxBytes)
{
    const Contents contents = readBytes(bytes, maxBytes);
    FUZZ_CHECK(contents.testsRead < historyfile::kMaxTests);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(!historyfile::writeWithEntry(in, out, contents, entry, maxBytes));
    QByteArray expected = bytes;
    if (!expected.isEmpty() && !expected.endsWith('\n') && !expected.endsWith('\r'))
        expected += '\n';
    FUZZ_CHECK(written == expected + historyfile::formatLine(entry) + '\n');
    const Contents again = readBytes(written);
    FUZZ_CHECK(again.entries.last() == historyfile::parseLine(historyfile::formatLine(entry)));
}

// Names and capitals of any text come back whole, or cut to their start
// when longer than the history keeps.
void checkEntryText(const Entry& entry)
{
    const std::optional<Entry> read = historyfile::parseLine(historyfile::formatLine(entry));
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->time == entry.time && read->kind == entry.kind &&
               read->points == entry.points && read->practice == entry.practice);
    // Questions that would make the line too long are left out at its end.
    FUZZ_CHECK(read->questions.size() <= entry.questions.size());
    for (qsizetype i = 0; i < read->questions.size(); ++i) {
        const TestRecord::Question& in = entry.questions[i];
        const TestRecord::Question& out = read->questions[i];
        FUZZ_CHECK(out.right == in.right && out.answer.has_value() == in.answer.has_value());
        for (const auto& [original, kept] :
             {std::pair(in.name, out.name), std::pair(in.capital, out.capital),
              std::pair(in.answer.value_or(QString()), out.answer.value_or(QString()))}) {
            FUZZ_CHECK(original.startsWith(kept));
            FUZZ_CHECK(kept == original || kept.size() >= historyfile::kMaxTextLength - 1);
        }
    }
}

void checkFigures(const QList<Entry>& entries, TestRecord::Kind kind)
{
    const historyfile::Figures figures = historyfile::figures(entries, kind);
    const auto ofKind = std::count_if(entries.begin(), entries.end(),
                                      [kind](const Entry& e) { return e.kind == kind; });
    FUZZ_CHECK(figures.scored.size() + figures.practiceTests == ofKind);
    FUZZ_CHECK(figures.rollingAverage.size() == figures.scored.size());
    FUZZ_CHECK(figures.best.has_value() == !figures.scored.isEmpty());
    for (const historyfile::ScoredTest& test : figures.scored)
        FUZZ_CHECK(test.points <= *figures.best);
    if (figures.bestOfLastTen)
        FUZZ_CHECK(*figures.bestOfLastTen <= *figures.best);

    // Every entry asked has a box, and the due ones come weakest first.
    levels::Tracker tracker(kind);
    for (const Entry& entry : entries)
        tracker.add(entry);
    const QList<CapitalPair> asked = tracker.asked();
    const levels::Summary summary = tracker.summary(asked);
    FUZZ_CHECK(summary.entries.size() == asked.size());
    FUZZ_CHECK(summary.perBox[0] == 0);
    const QList<levels::Level> due = levels::toPractise(summary, QDate(9999, 12, 31), 5);
    FUZZ_CHECK(due.size() <= 5);
    for (qsizetype i = 1; i < due.size(); ++i)
        FUZZ_CHECK(due[i - 1].box <= due[i].box);
}

// A test made of the input: its text as names and capitals.
Entry entryOf(const QByteArray& bytes)
{
    Entry entry;
    entry.time = QDateTime(QDate(2026, 12, 12), QTime(21, 30), Qt::UTC);
    entry.kind = bytes.size() % 2 ? TestRecord::Kind::Countries : TestRecord::Kind::States;
    entry.points = int(bytes.size() % 121) - 20;
    entry.rightAnswers = int(bytes.size() % 21);
    entry.practice = bytes.size() % 3 == 0;
    const QList<QByteArray> pieces = bytes.split('\t');
    // Every third question unanswered, the others right when the answer is
    // the capital.
    for (qsizetype i = 0; i + 2 < pieces.size() && entry.questions.size() < 20; i += 3) {
        TestRecord::Question question;
        question.name = QString::fromUtf8(pieces[i]);
        question.capital = QString::fromUtf8(pieces[i + 1]);
        if (entry.questions.size() % 3 != 2) {
            question.answer = QString::fromUtf8(pieces[i + 2]);
            question.right = *question.answer == question.capital;
        }
        entry.questions.append(question);
    }
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzcheck::bytes(data, size);
    const Contents contents = readBytes(bytes);
    checkRead(bytes, contents);

    const Entry entry = entryOf(bytes);
    checkEntryText(entry);
    checkRewrite(bytes, entry, historyfile::kMaxReadBytes);
    checkRewrite(bytes, entry, qint64(size / 2));

    checkFigures(contents.entries, TestRecord::Kind::States);
    checkFigures(contents.entries, TestRecord::Kind::Countries);
    return 0;
}
