#include "core/HistoryFile.h"

#include "core/FileIO.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace historyfile {

namespace {

constexpr char kSeparator = '\t';

QByteArray kindText(TestRecord::Kind kind)
{
    return kind == TestRecord::Kind::States ? QByteArrayLiteral("States")
                                            : QByteArrayLiteral("Countries");
}

// The kind, and for a round of the atlas the way it asked.
QByteArray kindField(TestRecord::Kind kind, AskMode mode)
{
    QByteArray field = kindText(kind);
    if (mode != AskMode::Capital)
        field += '/' + askmode::key(mode).toByteArray();
    return field;
}

// A name or capital as the history keeps it: at most kMaxTextLength
// characters, never splitting a surrogate pair.
QString kept(QString text)
{
    if (text.size() > kMaxTextLength) {
        qsizetype length = kMaxTextLength;
        if (text.at(length - 1).isHighSurrogate())
            --length;
        text.truncate(length);
    }
    return text;
}

QByteArray escaped(const QString& whole)
{
    const QString text = kept(whole);
    QByteArray bytes;
    const QByteArray utf8 = text.toUtf8();
    bytes.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '\\':
            bytes += "\\\\";
            break;
        case '\t':
            bytes += "\\t";
            break;
        case '\n':
            bytes += "\\n";
            break;
        case '\r':
            bytes += "\\r";
            break;
        default:
            bytes += c;
        }
    }
    return bytes;
}

// The text of a field's bytes, which are UTF-8 or no line of ours. A byte
// order mark in front is part of the text, as it was written.
std::optional<QString> text(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    // A longer text (from a hand-edited file) reads as it would be written.
    return kept(decoder(bytes));
}

std::optional<QString> unescaped(QByteArrayView field)
{
    // Most fields hold nothing to unescape: read them as they stand.
    if (field.indexOf('\\') < 0 && field.indexOf('\r') < 0 && field.indexOf('\n') < 0) {
        return text(field);
    }
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\r' || c == '\n')
            return std::nullopt;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return text(bytes);
}

enum class Sign { Never, Allowed };

// A decimal integer of at most six digits, with a minus sign when allowed.
std::optional<int> number(QByteArrayView field, Sign sign)
{
    const bool negative = sign == Sign::Allowed && field.startsWith('-');
    const QByteArrayView digits = negative ? field.sliced(1) : field;
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<QDateTime> utcTime(QByteArrayView field)
{
    const QString text = QString::fromLatin1(field);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // Only the exact form the writer uses: UTC, whole seconds.
    if (!time.isValid() || time.toUTC().toString(Qt::ISODate) != text)
        return std::nullopt;
    return time.toUTC();
}

QDateTime wholeSecondsUtc(const QDateTime& time)
{
    QDateTime utc = time.toUTC();
    const QTime t = utc.time();
    utc.setTime(QTime(t.hour(), t.minute(), t.second()));
    return utc;
}

QByteArray timeText(const QDateTime& time)
{
    return wholeSecondsUtc(time).toString(Qt::ISODate).toLatin1();
}

// Where the part of a file that is read begins: its last maxBytes.
qint64 readStart(qint64 size, qint64 maxBytes)
{
    return size > maxBytes ? size - maxBytes : 0;
}

// Reads the lines of a device into the contents: the tests, newest kept,
// and a count of the rest.
class LineCollector {
public:
    LineCollector(bool skipFirst, Contents& contents) : m_skipping(skipFirst), m_contents(contents)
    {
    }

    void add(const char* data, qsizetype size)
    {
        qsizetype i = 0;
        while (i < size) {
            // A CR LF pair ends one line, not two.
            if (std::exchange(m_afterCr, false) && data[i] == '\n') {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
            // A line longer than a test is no test: only its start is held.
            if (!m_skipping && m_line.size() <= kMaxLineBytes)
                m_line.append(data + i, std::min(end - i, kMaxLineBytes + 1 - m_line.size()));
            m_nonEmpty = m_nonEmpty || end > i;
            if (end == size)
                break;
            m_afterCr = data[end] == '\r';
            endLine();
            i = end + 1;
        }
    }

    void finish()
    {
        endLine();
        m_contents.entries.reserve(qsizetype(m_entries.size()));
        for (Entry& entry : m_entries)
            m_contents.entries.append(std::move(entry));
    }

private:
    void endLine()
    {
        if (m_skipping) {
            // The line cut by the start of the read: none of it is read.
            m_skipping = false;
        } else if (m_nonEmpty) {
            if (std::optional<Entry> entry = parseLine(m_line)) {
                ++m_contents.testsRead;
                m_entries.push_back(std::move(*entry));
                if (m_entries.size() > std::size_t(kMaxTests))
                    m_entries.pop_front();
            } else {
                ++m_contents.invalidLines;
            }
        }
        m_line.clear();
        m_nonEmpty = false;
    }

    bool m_skipping;
    bool m_afterCr = false;
    bool m_nonEmpty = false;
    QByteArray m_line;
    std::deque<Entry> m_entries;
    Contents& m_contents;
};

// Copies a history from one device to another, line by line where lines
// are dropped, in whole chunks elsewhere. Lines end as the reader takes
// them: at LF, CR, or a CR LF pair.
class Rewriter {
public:
    Rewriter(QIODevice& in, QIODevice& out) : m_in(in), m_out(out) {}

    const std::optional<QString>& error() const { return m_error; }

    // Copies `n` bytes as they stand.
    bool copy(qint64 n)
    {
        while (n > 0 && fill()) {
            const qsizetype take = qsizetype(std::min<qint64>(n, m_buffer.size() - m_pos));
            if (!put(QByteArrayView(m_buffer).sliced(m_pos, take)))
                return false;
            m_pos += take;
            n -= take;
        }
        return !m_error;
    }

    // Copies the rest as it stands.
    bool copyRest() { return copy(std::numeric_limits<qint64>::max()); }

    enum class Line { Keep, DropIfTest };
    // Takes one line with its end: left out when it is a test and asked
    // to be, else copied. False at the end of the input or on a failure.
    bool line(Line what, bool* dropped = nullptr)
    {
        QByteArray head;
        bool long_ = false; // past kMaxLineBytes: written as it comes
        for (;;) {
            if (!fill()) {
                if (!m_error && !long_ && !head.isEmpty())
                    end(head, {}, what, dropped);
                return false;
            }
            const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_pos);
            qsizetype stop = 0;
            while (stop < rest.size() && rest[stop] != '\n' && rest[stop] != '\r')
                ++stop;
            if (long_ || head.size() + stop > kMaxLineBytes || what == Line::Keep) {
                if (!long_ && !put(head))
                    return false;
                long_ = true;
                if (!put(rest.first(stop)))
                    return false;
            } else {
                head += rest.first(stop);
            }
            m_pos += stop;
            if (stop == rest.size())
                continue;
            const bool cr = rest[stop] == '\r';
            ++m_pos;
            QByteArray lineEnd(1, rest[stop]);
            if (cr && fill() && m_buffer[m_pos] == '\n') {
                lineEnd += '\n';
                ++m_pos;
            }
            if (m_error)
                return false;
            if (long_)
                return put(lineEnd);
            return end(head, lineEnd, what, dropped);
        }
    }

    // Ends what was written with a line end, when it has none.
    bool endLastLine() { return !m_last || *m_last == '\n' || *m_last == '\r' || put("\n"); }

    bool put(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return true;
        if ((m_error = fileio::writeAll(m_out, bytes)))
            return false;
        m_last = bytes.back();
        return true;
    }

private:
    bool end(const QByteArray& head, QByteArrayView lineEnd, Line what, bool* dropped)
    {
        if (what == Line::DropIfTest && !head.isEmpty() && parseLine(head)) {
            if (dropped)
                *dropped = true;
            return true;
        }
        return put(head) && put(lineEnd);
    }

    // Whether a byte waits in the buffer, reading more when none does.
    bool fill()
    {
        if (m_pos < m_buffer.size())
            return true;
        if (m_error)
            return false;
        m_buffer.resize(64 * 1024);
        m_pos = 0;
        const qint64 n = m_in.read(m_buffer.data(), m_buffer.size());
        if (n < 0)
            m_error = m_in.errorString();
        m_buffer.resize(n < 0 ? 0 : qsizetype(n));
        return n > 0;
    }

    QIODevice& m_in;
    QIODevice& m_out;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    std::optional<char> m_last;
    std::optional<QString> m_error;
};

} // namespace

QList<CapitalPair> Entry::misses() const
{
    QList<CapitalPair> pairs;
    for (const TestRecord::Question& question : questions) {
        if (!question.right)
            pairs.append({question.name, question.capital});
    }
    return pairs;
}

Entry entryFor(const TestRecord& test, const QDateTime& when)
{
    Entry entry;
    entry.time = wholeSecondsUtc(when);
    entry.kind = test.kind;
    entry.mode = test.mode;
    entry.points = test.points;
    entry.rightAnswers = test.rightAnswers();
    entry.practice = test.practice;
    entry.questions = test.questions;
    return entry;
}

TestRecord recordOf(const Entry& entry)
{
    TestRecord record;
    record.kind = entry.kind;
    record.mode = entry.mode;
    record.points = entry.points;
    record.practice = entry.practice;
    record.finished = true;
    record.questions = entry.questions;
    if (!entry.everyQuestion)
        record.unlistedRight = entry.rightAnswers;
    return record;
}

QByteArray formatLine(const Entry& entry)
{
    QByteArray line = timeText(entry.time);
    line += kSeparator + kindField(entry.kind, entry.mode);
    line += kSeparator + QByteArray::number(entry.points);
    line += kSeparator + QByteArray::number(entry.rightAnswers);
    line += kSeparator + (entry.practice ? QByteArrayLiteral("practice") : "scored");
    if (entry.everyQuestion)
        line += kSeparator + QByteArrayLiteral("asked");
    for (const TestRecord::Question& question : entry.questions) {
        QByteArray fields;
        if (entry.everyQuestion) {
            fields += kSeparator;
            fields += !question.answer ? "none" : question.right ? "right" : "wrong";
        }
        fields += kSeparator + escaped(question.name) + kSeparator + escaped(question.capital);
        if (entry.everyQuestion)
            fields += kSeparator + escaped(question.answer.value_or(QString()));
        if (line.size() + fields.size() > kMaxLineBytes)
            break;
        line += fields;
    }
    return line;
}

std::optional<Entry> parseLine(QByteArrayView line)
{
    if (line.size() > kMaxLineBytes)
        return std::nullopt;
    const QList<QByteArrayView> fields = [&] {
        QList<QByteArrayView> parts;
        qsizetype start = 0;
        for (qsizetype tab; (tab = line.indexOf(kSeparator, start)) >= 0; start = tab + 1)
            parts.append(line.sliced(start, tab - start));
        parts.append(line.sliced(start));
        return parts;
    }();
    if (fields.size() < 5)
        return std::nullopt;
    // Lines of earlier versions hold the misses in pairs; "asked" and groups
    // of four make the count after the fifth field odd.
    const bool everyQuestion = (fields.size() - 5) % 2 != 0;
    if (everyQuestion && (fields[5] != "asked" || (fields.size() - 6) % 4 != 0))
        return std::nullopt;

    Entry entry;
    const std::optional<QDateTime> time = utcTime(fields[0]);
    const std::optional<int> points = number(fields[2], Sign::Allowed);
    const std::optional<int> right = number(fields[3], Sign::Never);
    if (!time || !points || !right)
        return std::nullopt;
    entry.time = *time;
    entry.points = *points;
    entry.rightAnswers = *right;

    const qsizetype slash = fields[1].indexOf('/');
    const QByteArrayView kind = slash < 0 ? fields[1] : fields[1].first(slash);
    if (kind == kindText(TestRecord::Kind::States))
        entry.kind = TestRecord::Kind::States;
    else if (kind == kindText(TestRecord::Kind::Countries))
        entry.kind = TestRecord::Kind::Countries;
    else
        return std::nullopt;
    if (slash >= 0) {
        const std::optional<AskMode> mode = askmode::fromKey(fields[1].sliced(slash + 1));
        // "Countries/" names no way of asking, and the main test's way has no word.
        if (!mode || *mode == AskMode::Capital)
            return std::nullopt;
        entry.mode = *mode;
    }

    if (fields[4] == "practice")
        entry.practice = true;
    else if (fields[4] != "scored")
        return std::nullopt;

    entry.everyQuestion = everyQuestion;
    if (!everyQuestion) {
        for (qsizetype i = 5; i < fields.size(); i += 2) {
            std::optional<QString> name = unescaped(fields[i]);
            std::optional<QString> capital = unescaped(fields[i + 1]);
            if (!name || !capital)
                return std::nullopt;
            entry.questions.append({std::move(*name), std::nullopt, std::move(*capital), false});
        }
        return entry;
    }
    for (qsizetype i = 6; i < fields.size(); i += 4) {
        const QByteArrayView result = fields[i];
        std::optional<QString> name = unescaped(fields[i + 1]);
        std::optional<QString> capital = unescaped(fields[i + 2]);
        std::optional<QString> answer = unescaped(fields[i + 3]);
        if (!name || !capital || !answer)
            return std::nullopt;
        TestRecord::Question question{std::move(*name), std::move(*answer), std::move(*capital),
                                      result == "right"};
        if (result == "none") {
            if (!question.answer->isEmpty())
                return std::nullopt;
            question.answer.reset();
        } else if (result != "right" && result != "wrong") {
            return std::nullopt;
        }
        entry.questions.append(std::move(question));
    }
    return entry;
}

Contents read(QIODevice& device, qint64 maxBytes)
{
    Contents contents;
    contents.exists = true;
    qint64 start = 0;
    if (!device.isSequential()) {
        start = readStart(device.size(), maxBytes);
        if (!device.seek(start)) {
            contents.error = device.errorString();
            return contents;
        }
    }
    LineCollector collector(start > 0, contents);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = device.read(chunk.data(), chunk.size());
        if (n < 0) {
            Contents failed;
            failed.exists = true;
            failed.error = device.errorString();
            return failed;
        }
        if (n == 0)
            break;
        collector.add(chunk.constData(), n);
        // A device that keeps growing (or never ends) is read no further.
        total += n;
        if (total >= maxBytes)
            break;
    }
    collector.finish();
    return contents;
}

Contents read(const QString& path, qint64 maxBytes)
{
    QFile file;
    bool missing = false;
    // Never a FIFO or a device: reading it could block for ever.
    const QString error = fileio::openRegular(file, path, &missing);
    if (missing)
        return {};
    if (!error.isEmpty()) {
        Contents contents;
        contents.exists = true;
        contents.error = error;
        return contents;
    }
    return read(file, maxBytes);
}

std::optional<Entry> newest(const QString& path)
{
    // Rounds of the atlas since are no test to review.
    const auto newestTest = [](const Contents& contents) -> std::optional<Entry> {
        for (auto entry = contents.entries.crbegin(); entry != contents.entries.crend(); ++entry) {
            if (entry->mode == AskMode::Capital)
                return *entry;
        }
        return std::nullopt;
    };
    // Room for a few whole lines, whatever cut the first; where rounds of the
    // atlas fill it, the whole read a history gets.
    for (const qint64 maxBytes : {4 * kMaxLineBytes, kMaxReadBytes}) {
        const Contents contents = read(path, maxBytes);
        if (!contents.error.isEmpty())
            return std::nullopt;
        if (auto found = newestTest(contents))
            return found;
    }
    return std::nullopt;
}

std::optional<QString> writeWithEntry(QIODevice& in, QIODevice& out, const Contents& contents,
                                      const Entry& entry, qint64 maxBytes)
{
    if (!in.seek(0))
        return in.errorString();
    Rewriter rewriter(in, out);
    const qint64 start = readStart(in.size(), maxBytes);
    // What was not read, the line cut by the start of the read included.
    if (!rewriter.copy(start) ||
        (start > 0 && !rewriter.line(Rewriter::Line::Keep) && rewriter.error()))
        return rewriter.error();
    // The oldest tests read make room for the new one, and only they.
    qsizetype drop = std::max<qsizetype>(0, contents.testsRead + 1 - kMaxTests);
    while (drop > 0) {
        bool dropped = false;
        const bool more = rewriter.line(Rewriter::Line::DropIfTest, &dropped);
        if (dropped)
            --drop;
        if (!more)
            break;
    }
    if (rewriter.error() || !rewriter.copyRest() || !rewriter.endLastLine() ||
        !rewriter.put(formatLine(entry) + '\n'))
        return rewriter.error();
    return std::nullopt;
}

} // namespace historyfile
