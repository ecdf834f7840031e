/*
 * Exercises the history store, the history line format and the Progress window with Qt Test. Each
 * private slot is a case, and each runs after init(), which makes a fresh HistoryStore on the test
 * desktop. Helpers in the anonymous namespace build TestRecord and Entry values, turn them into
 * history lines, and compare two summaries field by field. Most cases write bytes to the history
 * file, act through recordTest, load or summary, and then check the bytes left on disk or what the
 * window shows. Window cases build Progress from ProgressLinks lambdas that read this store and,
 * where a case needs them, a fixed day and a capitals list.
 */
#include "app/App.h"
#include "core/Game.h"
#include "core/HistoryFigures.h"
#include "core/HistoryFile.h"
#include "core/HistorySummary.h"
#include "core/Levels.h"
#include "core/TestRecord.h"
#include "platform/FileErrors.h"
#include "platform/MenuBars.h"
#include "platform/Preferences.h"
#include "progress/BoxesBar.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "store/HistoryStore.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using historyfile::Entry;
using Kind = TestRecord::Kind;

namespace {

// The history's file name. It is used for the data-folder copy that writeHistory and historyBytes
// touch, and for the preferences copy that the move cases write with writePreference.
const QString kHistory = QString::fromLatin1(historyfile::kFileName);

// A finished test of twenty questions whose misses are `misses`, the rest
// right; points as the game counts them.
TestRecord finishedTest(Kind kind, const QList<CapitalPair>& misses, bool practice = false)
{
    TestRecord test;
    test.kind = kind;
    test.practice = practice;
    test.finished = true;
    // Each miss gets the wrong answer Atlantis. Question fields go name, answer, capital, right,
    // so here the capital is the third value, while the written line puts the capital before the
    // answer.
    for (const CapitalPair& miss : misses)
        test.questions.append({miss.name, QStringLiteral("Atlantis"), miss.capital, false});
    // Filler numbering starts at misses.size(). With one miss the fillers are Right 1 to Right 19,
    // each answered with its own town.
    for (qsizetype i = misses.size(); i < 20; ++i)
        test.questions.append({QStringLiteral("Right %1").arg(i), QStringLiteral("Town %1").arg(i),
                               QStringLiteral("Town %1").arg(i), true});
    // One miss gives 19 right and 5 * 19 - 1 = 94 points. Two misses give 18 right and 88 points.
    // Twenty misses leave the filler loop empty and give -20.
    test.points = 5 * test.rightAnswers() - int(misses.size());
    return test;
}

QDateTime utc(const char* text)
{
    // The tests pass only strings ending in Z, so the result is the instant written, held as UTC.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// The questions of a line written when only the misses were kept.
QList<TestRecord::Question> missesOnly(const QList<CapitalPair>& misses)
{
    QList<TestRecord::Question> questions;
    // The answer is std::nullopt because a misses-only line has no answer field. Each question
    // therefore reads back as unanswered, not as answered with empty text.
    for (const CapitalPair& miss : misses)
        questions.append({miss.name, std::nullopt, miss.capital, false});
    return questions;
}

// A test as a line of an earlier version records it: the misses alone.
Entry entry(const char* time, Kind kind, int points, bool practice = false,
            QList<CapitalPair> misses = {})
{
    Entry e;
    e.time = utc(time);
    e.kind = kind;
    e.points = points;
    // Clamped at zero, so more than twenty misses still give a non-negative count. Two misses give
    // 18.
    e.rightAnswers = std::max(0, 20 - int(misses.size()));
    e.practice = practice;
    e.questions = missesOnly(misses);
    // everyQuestion false selects the older layout, which writes two fields per miss and no
    // per-question result.
    e.everyQuestion = false;
    return e;
}

QByteArray linesOf(const QList<Entry>& entries)
{
    QByteArray bytes;
    // Each line gets its own LF here, because formatLine never writes one, as
    // linesReadBackAsWritten checks.
    for (const Entry& e : entries)
        bytes += historyfile::formatLine(e) + '\n';
    return bytes;
}

// A history of a few dozen tests of both kinds, oldest first, with a few
// capitals missed again and again.
QList<Entry> aFewDozenTests()
{
    // For k below 3 only the first four states can be drawn, so those four recur in nearly every
    // test and collect the most misses.
    const QList<CapitalPair> states = {
        {"Vermont", "Montpelier"},     {"Nevada", "Carson City"},   {"Kentucky", "Frankfort"},
        {"South Dakota", "Pierre"},    {"Delaware", "Dover"},       {"Michigan", "Lansing"},
        {"Washington", "Olympia"},     {"Illinois", "Springfield"}, {"New York", "Albany"},
        {"California", "Sacramento"},  {"Florida", "Tallahassee"},  {"Oregon", "Salem"},
        {"Missouri", "Jefferson City"}};
    QList<Entry> entries;
    QDateTime time = utc("2026-11-02T18:00:00Z");
    // Thirty-six States tests. After each one with i % 4 == 1 (nine in all), a Countries test
    // follows that misses the same two capitals.
    for (int i = 0; i < 36; ++i) {
        QList<CapitalPair> misses;
        // Fewer misses as the player learns; the hard ones keep coming back.
        const int count = std::max(1, 9 - i / 5 - (i % 3));
        for (int k = 0; k < count; ++k)
            misses.append(states[(i * 7 + k * k) % (k < 3 ? 4 : states.size())]);
        Entry e;
        e.time = time;
        e.kind = Kind::States;
        e.rightAnswers = 20 - count;
        e.points = 5 * e.rightAnswers - count;
        // i = 8, 17, 26 and 35 are practice tests, so the States figures hold 32 scored tests and
        // 4 practice tests.
        e.practice = i % 9 == 8;
        e.questions = missesOnly(misses);
        e.everyQuestion = false;
        entries.append(e);
        if (i % 4 == 1)
            entries.append(entry("2026-11-03T09:00:00Z", Kind::Countries, 40 + i, false,
                                 {{"Bhutan", "Thimphu"}, {"Malawi", "Lilongwe"}}));
        // Gaps start at nineteen hours and grow by 311 seconds per test, so every States time is
        // distinct.
        time = time.addSecs(3600 * 19 + i * 311);
    }
    return entries;
}

// Fails the running test where two summaries of a history tell anything
// apart.
void compareSummaries(const historyfile::Summary& actual, const historyfile::Summary& expected)
{
    // A failing QCOMPARE returns only from this helper. Callers therefore check
    // QTest::currentTestFailed() afterwards to stop their own case.
    QCOMPARE(actual.exists(), expected.exists());
    QCOMPARE(actual.error(), expected.error());
    QCOMPARE(actual.invalidLines(), expected.invalidLines());
    QCOMPARE(actual.newestKind(), expected.newestKind());
    for (Kind kind : {Kind::States, Kind::Countries}) {
        const historyfile::Figures& a = actual.figures(kind);
        const historyfile::Figures& b = expected.figures(kind);
        QCOMPARE(a.scored.size(), b.scored.size());
        for (qsizetype i = 0; i < a.scored.size(); ++i) {
            QCOMPARE(a.scored[i].time, b.scored[i].time);
            QCOMPARE(a.scored[i].points, b.scored[i].points);
            QCOMPARE(a.scored[i].day, b.scored[i].day);
        }
        QCOMPARE(a.rollingAverage, b.rollingAverage);
        QCOMPARE(a.bestSoFar, b.bestSoFar);
        QCOMPARE(a.best, b.best);
        QCOMPARE(a.bestOfLastTen, b.bestOfLastTen);
        QCOMPARE(a.averageOfLastTen, b.averageOfLastTen);
        QCOMPARE(a.practiceTests, b.practiceTests);
        // Levels are compared over the capitals the expected summary asked: first that list
        // itself, then the per-entry levels built from it.
        const QList<CapitalPair> asked = expected.levels(kind).asked();
        QCOMPARE(actual.levels(kind).asked(), asked);
        QCOMPARE(actual.levels(kind).summary(asked).entries,
                 expected.levels(kind).summary(asked).entries);
    }
}

// Every control of a window a player can reach by keyboard.
QList<QWidget*> focusableControls(QWidget* window)
{
    QList<QWidget*> controls;
    // findChildren searches the whole tree, so controls inside tab pages and nested layouts are
    // visited too.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Skipped: widgets that take no focus, widgets hidden within this window, widgets that
        // hand focus to a proxy, and direct children of a scroll area such as its viewport, which
        // is reached through the scroll area.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window) ||
            control->focusProxy() || qobject_cast<QAbstractScrollArea*>(control->parentWidget()))
            continue;
        controls.append(control);
    }
    return controls;
}

} // namespace

// Fixture for every case. Each private slot runs against the store init() makes, and each _data
// slot supplies rows to the case of the same name.
class ProgressTest : public GuiTest {
    Q_OBJECT

private:
    // These two read and write the copy under the data folder. aHistoryInBothPlacesReadsTheNewOne
    // shows the store reads that copy when the preferences also hold one.
    static void writeHistory(const QByteArray& bytes) { testenv::writeData(kHistory, bytes); }
    static QByteArray historyBytes() { return testenv::dataBytes(kHistory); }

    // The folder where Progress finds its chart module. aFewDozenTestsShown passes an empty folder
    // instead, to build the window without a chart.
    static QStringList moduleDirs() { return {QStringLiteral(VELTRANO_CHART_MODULE_DIR)}; }
    // A fixed today, after every test of aFewDozenTests().
    static QDate today() { return QDate(2026, 12, 20); }
    // Progress over the history of this test's store.
    ProgressLinks historyLinks()
    {
        ProgressLinks links;
        // The lambda captures this rather than the store, so each call reads whichever
        // HistoryStore init() made for the running case.
        links.history = [this] { return m_history->summary(); };
        return links;
    }
    ProgressLinks fixedDay()
    {
        ProgressLinks links = historyLinks();
        // Without a fixed today, which capitals are due would depend on the day the suite runs.
        links.today = [] { return today(); };
        return links;
    }

    // Made again in init() before each case, so a summary cached in one case cannot reach the
    // next.
    std::unique_ptr<HistoryStore> m_history;

private Q_SLOTS:
    void init()
    {
        GuiTest::init();
        // fileerrors::reset runs before each case. Cases that count desktop().messages expect
        // exactly one warning, and that warning must come from their own failures.
        fileerrors::reset();
        // The store is built on the test desktop, whose clock the cases set and whose messages
        // they read.
        m_history = std::make_unique<HistoryStore>(desktop());
    }

    // ---- The line format ----

    void linesReadBackAsWritten_data()
    {
        QTest::addColumn<Entry>("written");
        QTest::addRow("scored, no misses") << entry("2026-12-12T21:30:00Z", Kind::States, 100);
        QTest::addRow("practice, negative points")
            << entry("2026-01-01T00:00:00Z", Kind::Countries, -20, true,
                     {{"Peru", "Lima"}, {"Chad", "N'Djamena"}});
        // Tabs, line ends and backslashes in names must be escaped so the test stays one line of
        // tab-separated fields. The Back\\slash\\t name holds a literal backslash followed by t,
        // not a tab. The last pair is two empty strings.
        QTest::addRow("separators and escapes in names")
            << entry("2026-06-30T23:59:59Z", Kind::States, 13, false,
                     {{"Tab\there", "Line\nend"}, {"Back\\slash\\t", "CR\r\n"}, {"", ""}});
        QTest::addRow("letters beyond ASCII")
            << entry("2026-03-04T05:06:07Z", Kind::Countries, 55, false,
                     {{QStringLiteral("Côte d’Ivoire"), QStringLiteral("Yamoussoukro")},
                      {QStringLiteral("日本"), QStringLiteral("東京 🗼")}});
        // U+FEFF inside a field must read back unchanged, even when it is the whole field.
        QTest::addRow("a byte order mark in front of a name")
            << entry("2026-03-04T05:06:07Z", Kind::States, 5, false,
                     {{QStringLiteral("\uFEFFOhio"), QStringLiteral("\uFEFF")}});
        // entry() makes a practice States line with no misses. The fields set below turn it into
        // the every-question layout with one right answer.
        Entry every = entry("2026-12-12T21:30:00Z", Kind::States, 3, true);
        every.everyQuestion = true;
        every.rightAnswers = 1;
        // The four question states the every-question layout must tell apart: right; wrong with an
        // answer; wrong with an empty answer (QString()); and never answered (nullopt).
        every.questions = {{"Ohio", QStringLiteral("Columbus"), "Columbus", true},
                           {"Tab\there", QStringLiteral("Back\\slash\n"), "Line\nend", false},
                           {QStringLiteral("Côte d’Ivoire"), QString(), "Yamoussoukro", false},
                           {"Peru", std::nullopt, "Lima", false}};
        QTest::addRow("every question: right, wrong, empty and no answer") << every;
        every.questions.clear();
        // With no questions, the asked marker is still written (5 tabs), so the line reads back as
        // every-question rather than as misses-only.
        QTest::addRow("every question of none") << every;
    }

    void linesReadBackAsWritten()
    {
        QFETCH(Entry, written);
        const QByteArray line = historyfile::formatLine(written);
        // A raw CR or LF in the output would split the test into two lines when the file is read.
        QVERIFY(!line.contains('\n') && !line.contains('\r'));
        // The tab count fixes the layout. Five fixed fields plus the asked marker make 5 tabs,
        // plus 4 per question. The older layout has 4 tabs plus 2 per miss, so two misses give 8.
        QCOMPARE(line.count('\t'), written.everyQuestion ? 5 + 4 * written.questions.size()
                                                         : 4 + 2 * written.questions.size());
        const std::optional<Entry> read = historyfile::parseLine(line);
        QVERIFY(read);
        QCOMPARE(*read, written);
    }

    void lineFormatIsExact()
    {
        // Two misses make 18 right. The second pair shows both escapes: a tab becomes backslash-t
        // and a backslash is doubled.
        const Entry e = entry("2026-12-12T21:30:00Z", Kind::States, 43, false,
                              {{"Vermont", "Montpelier"}, {"A\tB", "C\\D"}});
        QCOMPARE(historyfile::formatLine(e),
                 QByteArray("2026-12-12T21:30:00Z\tStates\t43\t18\tscored\t"
                            "Vermont\tMontpelier\tA\\tB\tC\\\\D"));
        Entry every = e;
        every.everyQuestion = true;
        every.questions = {{"Ohio", QStringLiteral("Columbus"), "Columbus", true},
                           {"A\tB", QStringLiteral("x\\y"), "C", false},
                           {"Peru", std::nullopt, "Lima", false}};
        // Each question is written as result, name, capital, then answer, the opposite of the
        // struct's answer-before-capital order. The none question writes an empty answer field, so
        // the line ends with a tab.
        QCOMPARE(historyfile::formatLine(every),
                 QByteArray("2026-12-12T21:30:00Z\tStates\t43\t18\tscored\tasked\t"
                            "right\tOhio\tColumbus\tColumbus\t"
                            "wrong\tA\\tB\tC\tx\\\\y\t"
                            "none\tPeru\tLima\t"));
    }

    void invalidLinesAreRejected_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A valid five-field scored line. Each bad row changes one thing in it or in the asked
        // variant, so a rejection points at that one change.
        const QByteArray good = "2026-12-12T21:30:00Z\tStates\t43\t18\tscored";
        // If these base lines failed to parse, every reject row below would pass without testing
        // its own change.
        QVERIFY(historyfile::parseLine(good));
        QVERIFY(historyfile::parseLine(good + "\tOhio\tColumbus"));
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("too few fields") << QByteArray("2026-12-12T21:30:00Z\tStates\t43\t18");
        // The older layout takes fields in pairs after the fixed five, so a lone name with no
        // capital is refused.
        QTest::addRow("a name without capital") << good + "\tOhio";
        // Times must be UTC, end in Z, name a real day and have whole seconds, which is how
        // formatLine writes them.
        QTest::addRow("local time") << QByteArray("2026-12-12T21:30:00\tStates\t43\t18\tscored");
        QTest::addRow("time with offset")
            << QByteArray("2026-12-12T21:30:00+01:00\tStates\t43\t18\tscored");
        QTest::addRow("fractional seconds")
            << QByteArray("2026-12-12T21:30:00.5Z\tStates\t43\t18\tscored");
        QTest::addRow("no such day") << QByteArray("2026-02-30T21:30:00Z\tStates\t43\t18\tscored");
        QTest::addRow("kind in lower case")
            << QByteArray("2026-12-12T21:30:00Z\tstates\t43\t18\tscored");
        QTest::addRow("points not a number")
            << QByteArray("2026-12-12T21:30:00Z\tStates\t4x\t18\tscored");
        QTest::addRow("points with plus")
            << QByteArray("2026-12-12T21:30:00Z\tStates\t+4\t18\tscored");
        // 9999999999 exceeds a 32-bit int, so this points field is refused as well.
        QTest::addRow("points too long")
            << QByteArray("2026-12-12T21:30:00Z\tStates\t9999999999\t18\tscored");
        QTest::addRow("negative right answers")
            << QByteArray("2026-12-12T21:30:00Z\tStates\t43\t-1\tscored");
        QTest::addRow("neither practice nor scored")
            << QByteArray("2026-12-12T21:30:00Z\tStates\t43\t18\tPractice");
        // Only the escapes formatLine writes are accepted. Backslash-i is not one of them, and a
        // backslash at the very end of the line has nothing to escape.
        QTest::addRow("unknown escape") << good + "\tOh\\io\tColumbus";
        QTest::addRow("escape cut off") << good + "\tOhio\tColumbus\\";
        QTest::addRow("not UTF-8") << good + "\tOh\xffio\tColumbus";
        QTest::addRow("a line end inside") << good + "\tOh\nio\tColumbus";
        // A line over kMaxLineBytes is refused whatever it holds. longLinesSurviveARewrite checks
        // that such lines still stay in the file.
        QTest::addRow("over the length cap")
            << good + "\t" + QByteArray(historyfile::kMaxLineBytes, 'x') + "\ty";
        const QByteArray asked = good + "\tasked";
        // The asked marker alone is a valid line with no questions. A none question is valid only
        // with an empty answer field after it.
        QVERIFY(historyfile::parseLine(asked));
        QVERIFY(historyfile::parseLine(asked + "\tnone\tOhio\tColumbus\t"));
        QTest::addRow("odd fields without asked") << good + "\tOhio\tColumbus\tx";
        QTest::addRow("a question cut short") << asked + "\tright\tOhio";
        QTest::addRow("unknown result") << asked + "\tRight\tOhio\tColumbus\tColumbus";
        // none means no answer was given, so any text in the answer field makes the line invalid.
        QTest::addRow("an answer where none was given") << asked + "\tnone\tOhio\tColumbus\tx";
        QTest::addRow("an answer with a bad escape") << asked + "\twrong\tOhio\tColumbus\t\\q";
    }

    void invalidLinesAreRejected()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!historyfile::parseLine(line));
    }

    void longNamesAreCutToKeepTheLineWithinTheCap()
    {
        // Twenty misses of names far beyond any real one, in three-byte letters.
        const QString huge(500, QChar(0x6771));
        QList<CapitalPair> misses;
        for (int i = 0; i < 20; ++i)
            misses.append({huge + QString::number(i), huge});
        const Entry e = entry("2026-12-12T21:30:00Z", Kind::Countries, -20, false, misses);
        const QByteArray line = historyfile::formatLine(e);
        // Each name is over 1500 bytes here, so twenty pairs would pass the cap unless formatLine
        // cuts them.
        QVERIFY(line.size() <= historyfile::kMaxLineBytes);
        const std::optional<Entry> read = historyfile::parseLine(line);
        QVERIFY(read);
        QCOMPARE(read->misses().size(), 20);
        // The name read back is the first kMaxTextLength characters of the long text, so the
        // number appended to it is lost in the cut.
        QCOMPARE(read->misses()[0].name, huge.left(historyfile::kMaxTextLength));
    }

    // ---- Reading: bounded, garbage skipped, nothing crashes ----

    void garbageIsSkippedAndKept()
    {
        const Entry first =
            entry("2026-12-01T10:00:00Z", Kind::States, 50, false, {{"Ohio", "Columbus"}});
        const Entry second = entry("2026-12-02T10:00:00Z", Kind::Countries, 70, true);
        // The first line ends in CRLF. Its CR must not become part of the test's last field.
        QByteArray bytes = historyfile::formatLine(first) + "\r\n";
        // Blank lines are skipped and not counted. The three invalid lines are this typed text,
        // the binary junk and the over-long z line.
        bytes += "some text a person typed\n\n\n";
        // The explicit length keeps the leading zero byte, where the char-pointer constructor
        // would stop. The lone CR at the end also ends a line.
        bytes += QByteArray("\x00\x01\xfe\xff binary\tjunk", 17) + '\r';
        bytes += QByteArray(historyfile::kMaxLineBytes + 10, 'z') + '\n';
        // The last test has no line end after it and must still be read.
        bytes += historyfile::formatLine(second); // no line end at the very end
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const historyfile::Contents contents = historyfile::read(buffer);
        QVERIFY(contents.error.isEmpty());
        QCOMPARE(contents.entries, QList<Entry>({first, second}));
        QCOMPARE(contents.testsRead, 2);
        QCOMPARE(contents.invalidLines, 3);
    }

    // Lines too long to be a test of ours (a paste, another program's
    // notes) survive the rewrite after a test byte for byte.
    void longLinesSurviveARewrite()
    {
        const QByteArray older =
            historyfile::formatLine(entry("2026-12-01T10:00:00Z", Kind::States, 40));
        QByteArray justOver(historyfile::kMaxLineBytes + 1, 'a');
        // A tab near the start makes the line look like fields, but it is one byte over the cap.
        justOver[7] = '\t';
        QByteArray megabyte(1024 * 1024, 'b');
        // A byte that is not valid UTF-8, inside the megabyte line.
        megabyte[100] = '\xff';
        const QByteArray before = justOver + '\n' + older + '\n' + megabyte + '\n';
        writeHistory(before);
        QVERIFY(m_history->recordTest(finishedTest(Kind::Countries, {{"Peru", "Lima"}})));
        const QByteArray after = historyBytes();
        // Every byte before the new test stays, both unparsed long lines included.
        QVERIFY(after.startsWith(before));
        const historyfile::Contents contents = m_history->load();
        QCOMPARE(contents.entries.size(), 2);
        // The two long lines count as invalid. The store must neither drop them nor warn about
        // them.
        QCOMPARE(contents.invalidLines, 2);
        QVERIFY(desktop().messages.isEmpty());
    }

    void theNewestTenThousandAreKept()
    {
        QByteArray bytes;
        // Fifty lines over the cap, each with points i % 101 so its position can be told. load
        // keeps the newest kMaxTests, which start at i = 50.
        const int total = historyfile::kMaxTests + 50;
        for (int i = 0; i < total; ++i)
            bytes += historyfile::formatLine(entry("2020-01-01T00:00:00Z", Kind::States, i % 101)) +
                     '\n';
        writeHistory(bytes);
        historyfile::Contents contents = m_history->load();
        QCOMPARE(contents.entries.size(), historyfile::kMaxTests);
        QCOMPARE(contents.entries.first().points, 50 % 101);
        QCOMPARE(contents.entries.last().points, (total - 1) % 101);

        // Appending drops the oldest lines: the file stays at the cap.
        QVERIFY(m_history->recordTest(finishedTest(Kind::Countries, {{"Peru", "Lima"}})));
        // The new test puts the file one over the cap again, so the first line left is i = 51.
        const QList<QByteArray> lines = historyBytes().split('\n');
        // split leaves an empty piece after the final LF, hence one piece more than there are
        // lines.
        QCOMPARE(lines.size(), historyfile::kMaxTests + 1); // after the last LF
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(historyfile::parseLine(lines.first())->points, 51 % 101);
        // The new Countries test is the last line, just before that empty piece.
        QCOMPARE(historyfile::parseLine(lines[lines.size() - 2])->kind, Kind::Countries);
        QVERIFY(desktop().messages.isEmpty());
    }

    void aHugeFileIsReadOnlyFromItsEnd()
    {
        // One endless line, then two tests: only the end of the file is read,
        // and the rest is kept unread.
        QByteArray bytes(historyfile::kMaxReadBytes + 4096, 'g');
        const Entry last = entry("2026-12-12T21:30:00Z", Kind::States, 88);
        // The run of g bytes is longer than kMaxReadBytes and ends only at this LF. Only `last`
        // must come back as an entry.
        bytes += '\n' + historyfile::formatLine(last) + '\n';
        writeHistory(bytes);
        const historyfile::Contents contents = m_history->load();
        QVERIFY(contents.error.isEmpty());
        QCOMPARE(contents.entries, QList<Entry>{last});
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {})));
        QCOMPARE(m_history->load().entries.size(), 2);
        const QByteArray after = historyBytes();
        // The unread run is still there byte for byte, and the new test adds exactly one LF.
        QVERIFY(after.startsWith(bytes));
        QCOMPARE(after.count('\n'), bytes.count('\n') + 1);
    }

    // A rewrite after a test loses nothing the program did not read: the
    // part before the read cap and every line that is not a test stay byte
    // for byte, and the newest-tests rule drops only whole, read, oldest
    // tests. 62 MB of 10,000 tests with long names once became 5,388.
    void aRewriteLosesNothingUnread_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("kept"); // what of it the rewrite keeps

        // Tests of long names, about 4 KB a line, with 1 MB lines of junk
        // among them, before and within the part read.
        Entry longNames = entry("2026-01-01T00:00:00Z", Kind::Countries, 60);
        longNames.questions.clear();
        for (int i = 0; i < 20; ++i)
            longNames.questions.append(
                {QString(60, QChar(u'a' + i)), QString(60, u'x'), QString(60, u'y'), i % 2 == 0});
        longNames.everyQuestion = true;
        const QByteArray longLine = historyfile::formatLine(longNames);
        // Twenty questions with 60-character texts, written in the every-question layout, make
        // each line longer than 3500 bytes.
        QVERIFY(longLine.size() > 3500);
        const QByteArray junk(1024 * 1024, 'j');
        QByteArray big;
        // Builds just over 40 MB. Line ends switch between LF and CRLF by i % 3, and after i = 7,
        // 407, 807 and so on a megabyte of junk follows.
        for (int i = 0; big.size() < 40 * 1024 * 1024; ++i) {
            big += longLine + (i % 3 ? "\n" : "\r\n");
            if (i % 400 == 7)
                big += junk + '\n';
        }
        QVERIFY(big.size() > historyfile::kMaxReadBytes);
        // Here the expected bytes are the whole input, so the rewrite may only append.
        QTest::addRow("40 MB, past the read cap") << big << big;

        // The tests read are at the cap: the oldest test goes, the junk
        // before and among them stays, line ends and all.
        QByteArray full = "junk before\r\n\n";
        QByteArray rest;
        // Test lines end in LF for even i and a lone CR for odd i. A not-a-test line follows i =
        // 0, 1000, 2000 and so on.
        for (int i = 0; i < historyfile::kMaxTests; ++i) {
            rest += historyfile::formatLine(entry("2020-01-01T00:00:00Z", Kind::States, i % 101,
                                                  false, {{"Ohio", "Columbus"}})) +
                    (i % 2 ? "\r" : "\n");
            if (i % 1000 == 0)
                rest += "not a test\r\n";
        }
        // i = 0 ends with LF, so the first LF closes the oldest test. oldest is that line together
        // with its LF.
        const qsizetype firstEnd = rest.indexOf('\n');
        const QByteArray oldest = rest.left(firstEnd + 1);
        // Confirms that the cut holds exactly one whole test.
        QVERIFY(historyfile::parseLine(oldest.chopped(1)));
        // Expected: the junk before the oldest test and the not-a-test line right after it both
        // stay, and only the oldest test goes. The next row removes the file's final line end;
        // there the rewrite must end the last line with LF before appending, whatever byte was
        // dropped.
        QTest::addRow("at the cap") << full + rest << full + rest.mid(oldest.size());
        // Without a line end at the end of the file.
        QTest::addRow("no last line end")
            << full + rest.chopped(1) << full + rest.mid(oldest.size()).chopped(1) + '\n';
    }

    void aRewriteLosesNothingUnread()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, kept);
        writeHistory(before);
        // Frees the input copy, tens of megabytes in the first row, before the rewrite runs.
        before.clear();
        // A fixed clock makes the appended line predictable, so it can be rebuilt with entryFor
        // and formatLine.
        desktop().clock = QDateTime(QDate(2026, 12, 12), QTime(21, 30), Qt::UTC);
        const TestRecord test = finishedTest(Kind::States, {{"Peru", "Lima"}});
        QVERIFY(m_history->recordTest(test));
        const QByteArray line =
            historyfile::formatLine(historyfile::entryFor(test, desktop().clock)) + '\n';
        const QByteArray after = historyBytes();
        // With matching size, start and end, the file must be exactly kept followed by the new
        // line.
        QCOMPARE(after.size(), kept.size() + line.size());
        QVERIFY(after.startsWith(kept));
        QVERIFY(after.endsWith(line));
        QVERIFY(desktop().messages.isEmpty());
    }

    // ---- Recording tests ----

    void finishedTestsAreRecordedAbandonedOnesNot()
    {
        // The clock carries 600 milliseconds. The written time shows 21:30:15 with no fraction,
        // which fits the parser's refusal of fractional seconds.
        desktop().clock = QDateTime(QDate(2026, 12, 12), QTime(21, 30, 15, 600), Qt::UTC);
        const TestRecord scored = finishedTest(Kind::States, {{"Vermont", "Montpelier"}});
        QVERIFY(m_history->recordTest(scored));
        TestRecord abandoned = finishedTest(Kind::States, {{"Ohio", "Columbus"}});
        abandoned.finished = false;
        // An unfinished test cut to seven questions. recordTest returns false and writes nothing,
        // so the file ends up with two lines.
        abandoned.questions.resize(7);
        QVERIFY(!m_history->recordTest(abandoned));
        desktop().clock = desktop().clock.addSecs(600);
        TestRecord practice =
            finishedTest(Kind::Countries, {{"Peru", "Lima"}, {"Chad", "N'Djamena"}}, true);
        // The second question, a miss, loses its answer, so it is written as none with an empty
        // answer field.
        practice.questions[1].answer.reset(); // ended before it was answered
        QVERIFY(m_history->recordTest(practice));
        const QList<QByteArray> lines = historyBytes().split('\n');
        // Two test lines plus the empty piece after the final LF. The abandoned test left no line.
        QCOMPARE(lines.size(), 3);
        // New tests are written in the every-question layout. One miss gives 19 right and 94
        // points, and the second question is the filler Right 1.
        QVERIFY(lines[0].startsWith("2026-12-12T21:30:15Z\tStates\t94\t19\tscored\tasked\t"
                                    "wrong\tVermont\tMontpelier\tAtlantis\t"
                                    "right\tRight 1\tTown 1\tTown 1\t"));
        // Two misses in a practice test: 18 right and 88 points. The third question is the filler
        // Right 2 because filler numbering starts at the miss count.
        QVERIFY(lines[1].startsWith("2026-12-12T21:40:15Z\tCountries\t88\t18\tpractice\tasked\t"
                                    "wrong\tPeru\tLima\tAtlantis\tnone\tChad\tN'Djamena\t\t"
                                    "right\tRight 2\t"));
        // Every question comes back as it was asked.
        const historyfile::Contents contents = m_history->load();
        QCOMPARE(contents.entries.size(), 2);
        // recordOf rebuilds a TestRecord from an entry. Equality with the recorded test shows
        // every question, answer and none case survived.
        QCOMPARE(historyfile::recordOf(contents.entries[0]), scored);
        QCOMPARE(historyfile::recordOf(contents.entries[1]), practice);
        // newest() is the last test recorded.
        QCOMPARE(m_history->newest(), contents.entries[1]);
        QVERIFY(desktop().messages.isEmpty());
    }

    // The summary Progress shows is read once and follows the file: a test
    // recorded extends it, a file changed by anything else is read again.
    void theSummaryFollowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        // dozens is the sample history as lines. The second row wraps it in a typed line before
        // and a test cut short after, both invalid.
        const QByteArray dozens = linesOf(aFewDozenTests());
        QTest::addRow("no file") << QByteArray();
        QTest::addRow("a few dozen tests, garbage among them")
            << QByteArray("not a test\n") + dozens + "2026-01-02T00:00:00Z\tStates\n";
        // Full: the oldest line, garbage, and the oldest test make room.
        QByteArray full = "garbage\n";
        for (int i = 1; i < historyfile::kMaxTests; ++i)
            full += historyfile::formatLine(entry("2020-01-01T00:00:00Z",
                                                  i % 3 ? Kind::States : Kind::Countries, i % 101,
                                                  i % 7 == 6, {{"Peru", "Lima"}})) +
                    '\n';
        QTest::addRow("full") << full;
    }

    void theSummaryFollowsTheFile()
    {
        QFETCH(QByteArray, before);
        // The no-file row writes nothing, so the summary comes from a history that does not exist.
        if (!before.isEmpty())
            writeHistory(before);
        const auto first = m_history->summary();
        QCOMPARE(m_history->summary(), first); // not read again
        // The cached summary must match one built straight from load(), in every figure and level
        // compareSummaries checks.
        compareSummaries(*first, historyfile::Summary(m_history->load()));
        // compareSummaries reports failures only by returning from itself, so this case stops here
        // if it failed.
        QVERIFY(!QTest::currentTestFailed());

        desktop().clock = QDateTime(QDate(2026, 12, 12), QTime(21, 30), Qt::UTC);
        // A scored States test and a practice Countries test are recorded, so the newest kind
        // becomes Countries.
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {{"Ohio", "Columbus"}})));
        QVERIFY(m_history->recordTest(
            finishedTest(Kind::Countries, {{"Peru", "Lima"}}, /*practice=*/true)));
        // Recording replaces the cached summary. Two calls again return the same object, and it
        // matches a fresh load.
        const auto recorded = m_history->summary();
        QCOMPARE(m_history->summary(), recorded);
        compareSummaries(*recorded, historyfile::Summary(m_history->load()));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(recorded->newestKind(), Kind::Countries);

        // Changed by hand, in place: read again.
        QByteArray edited = historyBytes();
        // State is not a known kind, so every States line becomes invalid and the States figures
        // empty out once the file is read again.
        edited.replace("\tStates\t", "\tState\t");
        // Written through testenv rather than through the store, so the store can notice the
        // change only from the file itself.
        QVERIFY(testenv::writeBytes(m_history->filePath(), edited));
        compareSummaries(*m_history->summary(), historyfile::Summary(m_history->load()));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_history->summary()->figures(Kind::States).scored.size(), 0);
    }

    void theHistoryMovesOutOfThePreferencesOnce_data()
    {
        QTest::addColumn<bool>("moveFails");
        QTest::addRow("moved") << false;
        QTest::addRow("the data folder cannot be made") << true;
    }

    void theHistoryMovesOutOfThePreferencesOnce()
    {
        QFETCH(bool, moveFails);
        // A line of an earlier version, kept byte for byte through the move
        // and the rewrite that follows.
        const QByteArray old = "2026-11-01T08:00:00Z\tStates\t94\t19\tscored\tOhio\tColumbus\n";
        // A line in the older misses-only layout, stored under the preferences. It must open the
        // history file unchanged after the move and one recorded test.
        testenv::writePreference(kHistory, old);
        // Written when others could read it: the move makes it private,
        // and the folders it makes too.
        const mode_t oldMask = ::umask(022);
        // With umask 022 a new file would be readable by group and others. The 0600 and 0700 modes
        // checked at the end must therefore be set by the store. The guard restores the umask even
        // if a QVERIFY returns early.
        const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
        QVERIFY(QFile::setPermissions(HistoryStore::oldFilePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther));
        const QString dataParent = QFileInfo(preferences::dataFolder()).absolutePath();
        // Removing the parent of the data folder makes the store create both folders, whose modes
        // are then checked.
        QVERIFY(QDir(dataParent).removeRecursively());
        if (moveFails) {
            // A file where the folder should be.
            QDir(preferences::dataFolder()).removeRecursively();
            // A regular file at the data folder's path makes creating that folder fail, so the
            // history stays at its old path.
            QDir().mkpath(QFileInfo(preferences::dataFolder()).absolutePath());
            QFile blocker(preferences::dataFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Moved or not, the one old line reads back as a single entry with its single miss.
        QCOMPARE(m_history->load().entries.size(), 1);
        QCOMPARE(m_history->newest()->misses(), (QList<CapitalPair>{{"Ohio", "Columbus"}}));
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {})));
        // The file to check is the old one when the move failed, otherwise the new one. Either way
        // it holds the old line and the new test: two LFs.
        const QByteArray where = moveFails ? testenv::preferenceBytes(kHistory) : historyBytes();
        QVERIFY(where.startsWith(old));
        QCOMPARE(where.count('\n'), 2);
        // After a move the preferences copy is empty or gone. After a failed move it still holds
        // the history.
        QCOMPARE(testenv::preferenceBytes(kHistory).isEmpty(), !moveFails);
        QCOMPARE(m_history->filePath() == HistoryStore::oldFilePath(), moveFails);
        QVERIFY(desktop().messages.isEmpty());
        if (!moveFails) {
            const auto modeOf = [](const QString& path) {
                struct stat info {};
                // Masking with 07777 keeps only the permission bits. A failed stat gives
                // mode_t(-1), which matches none of the expected modes.
                return ::stat(QFile::encodeName(path).constData(), &info) == 0
                           ? info.st_mode & 07777
                           : mode_t(-1);
            };
            QCOMPARE(modeOf(m_history->filePath()), mode_t(0600));
            QCOMPARE(modeOf(preferences::dataFolder()), mode_t(0700));
            QCOMPARE(modeOf(dataParent), mode_t(0700));
        }
        // Removes the blocking file so later cases can create the folder.
        if (moveFails)
            QFile::remove(preferences::dataFolder());
    }

    void aHistoryInBothPlacesReadsTheNewOne()
    {
        // Different kinds and points in the two files show which one load() read.
        const QByteArray old = linesOf({entry("2026-11-01T08:00:00Z", Kind::States, 10)});
        const QByteArray current = linesOf({entry("2026-12-01T08:00:00Z", Kind::Countries, 20)});
        testenv::writePreference(kHistory, old);
        writeHistory(current);
        QCOMPARE(m_history->load().entries.first().points, 20);
        // Loading rewrites neither file.
        QCOMPARE(testenv::preferenceBytes(kHistory), old);
        QCOMPARE(historyBytes(), current);
    }

    void aFileThatCannotBeReadIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("FIFO") << "fifo";
        QTest::addRow("folder") << "folder";
        QTest::addRow("no read permission") << "mode0200";
    }

    void aFileThatCannotBeReadIsNeverWrittenOver()
    {
        QFETCH(QString, what);
        const QString path = m_history->filePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray old = linesOf({entry("2026-01-01T00:00:00Z", Kind::States, 40)});
        // Opening a FIFO for reading blocks until a writer appears. The two recordTest calls below
        // must still return.
        if (what == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // Root bypasses file modes, so for root a write-only file would still be readable.
            if (geteuid() == 0)
                QSKIP("root reads any file");
            writeHistory(old);
            // Write-only: the file can be opened for writing but its contents cannot be read.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        // Two tests in a row: one warning, nothing replaced, nothing hangs.
        QVERIFY(!m_history->recordTest(finishedTest(Kind::States, {})));
        // Both calls fail, but desktop().messages gains a single warning.
        QVERIFY(!m_history->recordTest(finishedTest(Kind::Countries, {})));
        QCOMPARE(desktop().messages.size(), 1);
        // The warning names reading, not saving, as what failed.
        QVERIFY(desktop().messages[0].contains(QStringLiteral("could not read")));
        const QFileInfo info(path);
        if (what == "fifo") {
            QVERIFY(!info.isFile() && info.exists());
        } else if (what == "folder") {
            QVERIFY(info.isDir());
        } else {
            // Read permission comes back first, so the bytes can be compared with what was
            // written.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(historyBytes(), old);
        }
        // The window says so instead of showing an empty history.
        Progress window(moduleDirs(), fixedDay());
        QVERIFY(control<QLabel>(&window, "Summary")
                    ->text()
                    .contains(QStringLiteral("could not be read")));
    }

    void aFailedWriteKeepsTheOldFileAndWarnsOnce()
    {
        const QByteArray old = linesOf({entry("2026-01-01T00:00:00Z", Kind::States, 40)});
        writeHistory(old);
        // A full disk, for real: no file may grow past a few bytes.
        struct sigaction ignore = {};
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        ignore.sa_handler = SIG_IGN;
        struct sigaction previous = {};
        sigaction(SIGXFSZ, &ignore, &previous);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit saved = limit;
        // With the soft limit at 16 bytes, no file can be written past its first 16 bytes, whether
        // the store appends or rewrites.
        limit.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const bool first = m_history->recordTest(finishedTest(Kind::States, {}));
        const bool second = m_history->recordTest(finishedTest(Kind::States, {}));
        // The limit and the handler are restored before any QVERIFY, so a failed check cannot
        // leave them in place for later cases.
        setrlimit(RLIMIT_FSIZE, &saved);
        sigaction(SIGXFSZ, &previous, nullptr);
        QVERIFY(!first && !second);
        // The failed saves left the old bytes untouched.
        QCOMPARE(historyBytes(), old);
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QStringLiteral("could not save")));
        // Room again: the next test is added to what was there.
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {})));
        // Once writes work again, the new test is added after the old one: two entries.
        QCOMPARE(m_history->load().entries.size(), 2);
    }

    void garbageFilesLoseNothingWhenATestIsAdded()
    {
        // Three invalid lines around one valid test: a typed line, control bytes, and a test whose
        // points field is a word.
        const QByteArray garbage = QByteArray("not a test\n\x01\x02\x03\n") +
                                   linesOf({entry("2026-01-01T00:00:00Z", Kind::States, 40)}) +
                                   "2026-01-02T00:00:00Z\tStates\tforty\t18\tscored\n";
        writeHistory(garbage);
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {})));
        const QByteArray bytes = historyBytes();
        QVERIFY(bytes.startsWith(garbage));
        const historyfile::Contents contents = m_history->load();
        QCOMPARE(contents.entries.size(), 2);
        QCOMPARE(contents.invalidLines, 3);
    }

    // ---- Figures ----

    void practiceTestsStayOutOfTheScoredFigures()
    {
        QList<Entry> entries;
        const int points[] = {10, 30, 20, 95, 40, 50, 60, 70, 80, 90, 35, 45};
        for (int p : points)
            entries.append(entry("2026-12-01T00:00:00Z", Kind::States, p));
        // Practice tests and the other kind in between change nothing.
        entries.insert(3, entry("2026-12-01T00:00:00Z", Kind::States, 100, true));
        // Inserted at index 7 after the practice line, this Countries test sits among the States
        // tests.
        entries.insert(7, entry("2026-12-01T00:00:00Z", Kind::Countries, 100));
        entries.append(entry("2026-12-01T00:00:00Z", Kind::States, -20, true));

        // Twelve scored States tests. The two States practice tests and the Countries test are
        // left out of scored.
        const historyfile::Figures f = historyfile::figures(entries, Kind::States);
        QCOMPARE(f.scored.size(), 12);
        QCOMPARE(f.practiceTests, 2);
        QCOMPARE(f.best, 95);
        // The last ten: 20 95 40 50 60 70 80 90 35 45.
        QCOMPARE(f.bestOfLastTen, 95);
        // The last ten scored add up to 585, so the average is 58.5.
        QCOMPARE(*f.averageOfLastTen, 58.5);
        // Before ten tests the rolling average covers every test so far, so index 2 is (10 + 30 +
        // 20) / 3 = 20.
        QCOMPARE(f.rollingAverage[0], 10.0);
        QCOMPARE(f.rollingAverage[2], 20.0);
        QCOMPARE(f.rollingAverage[11], 58.5);
        // At index 10 the window of ten drops the first test and covers indices 1 to 10.
        QCOMPARE(f.rollingAverage[10], (30 + 20 + 95 + 40 + 50 + 60 + 70 + 80 + 90 + 35) / 10.0);

        const historyfile::Figures countries = historyfile::figures(entries, Kind::Countries);
        QCOMPARE(countries.scored.size(), 1);
        QCOMPARE(countries.best, 100);
        QCOMPARE(countries.practiceTests, 0);
        // An empty history gives no best and no average at all, not zeros.
        const historyfile::Figures none = historyfile::figures({}, Kind::States);
        QVERIFY(none.scored.isEmpty() && !none.best && !none.averageOfLastTen);
    }

    // However many tests, the chart's points stay apart: one per test while
    // they fit, else one per day, week or month. Each point is the mean of
    // its tests; the average line is the mean of the last ten points and the
    // best line the best test so far, on the same scale.
    void chartKeepsItsPointsApart_data()
    {
        QTest::addColumn<int>("tests");
        QTest::addColumn<int>("hoursApart");
        QTest::addColumn<historyfile::Chart::Period>("period");
        using Period = historyfile::Chart::Period;
        QTest::addRow("one test") << 1 << 24 << Period::Test;
        // Sixty tests a day apart fit the 60-point limit at one point per test.
        QTest::addRow("sixty, a day apart") << 60 << 24 << Period::Test;
        // Two hundred tests six hours apart span 50 days, so one point per day fits.
        QTest::addRow("two hundred, four a day") << 200 << 6 << Period::Day;
        // A thousand span about 250 days, too many for daily points, so the chart uses weeks
        // (about 36).
        QTest::addRow("a thousand, four a day") << 1000 << 6 << Period::Week;
        // Five thousand span about 1250 days, about 179 weeks, so the chart uses months (about
        // 41).
        QTest::addRow("five thousand, four a day") << 5000 << 6 << Period::Month;
    }

    void chartKeepsItsPointsApart()
    {
        QFETCH(int, tests);
        QFETCH(int, hoursApart);
        QFETCH(historyfile::Chart::Period, period);
        historyfile::Figures figures;
        const QDateTime first = utc("2020-01-01T12:00:00Z");
        for (int i = 0; i < tests; ++i) {
            // (i * 37) % 121 - 20 jumps around between -20 and 100, so means and best-so-far
            // values change from point to point.
            Entry e = entry("2020-01-01T12:00:00Z", Kind::States, (i * 37) % 121 - 20);
            e.time = first.addSecs(qint64(i) * hoursApart * 3600);
            figures.add(e);
        }
        // 60 is the most points the chart may hold.
        const historyfile::Chart chart = historyfile::chartOf(figures, 60);
        QCOMPARE(chart.period, period);
        QVERIFY(chart.points.size() <= 60);
        // test walks through scored in step with the points, so each point must cover the next run
        // of tests with no gap and no overlap.
        qsizetype test = 0;
        for (qsizetype i = 0; i < chart.points.size(); ++i) {
            const historyfile::ChartPoint& point = chart.points[i];
            QVERIFY(point.tests > 0);
            QCOMPARE(point.from, figures.scored[test].day);
            double sum = 0;
            for (int k = 0; k < point.tests; ++k)
                sum += figures.scored[test + k].points;
            test += point.tests;
            QCOMPARE(point.to, figures.scored[test - 1].day);
            QCOMPARE(point.points, sum / point.tests);
            // A point's best line is the best so far at that point's last test.
            QCOMPARE(point.best, figures.bestSoFar[test - 1]);
            double window = 0;
            for (qsizetype k = std::max<qsizetype>(0, i - 9); k <= i; ++k)
                window += chart.points[k].points;
            // The average line is the mean of the last ten points, or of fewer near the start.
            // Point 3's average is the mean of points 0 to 3.
            QCOMPARE(point.average, window / double(std::min<qsizetype>(i + 1, 10)));
            if (i > 0)
                QVERIFY(chart.points[i - 1].to < point.from);
        }
        // Every test falls in exactly one point.
        QCOMPARE(test, qsizetype(tests));
        if (period == historyfile::Chart::Period::Test)
            QCOMPARE(chart.points.size(), qsizetype(tests));
    }

    // ---- The window ----

    void noHistoryIsSaidInWords()
    {
        Progress window(moduleDirs(), fixedDay());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QStringLiteral("Progress"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Progress"));
        QVERIFY(control<QLabel>(&window, "Summary")
                    ->text()
                    .startsWith(QStringLiteral("No history yet")));
        // With no history, the tabs and the to-practise table are hidden and Practice These is
        // disabled, so Return emits nothing.
        QVERIFY(!control<QTabWidget>(&window, "ProgressTabs")->isVisible());
        QVERIFY(!control<QTableWidget>(&window, "ToPractise")->isVisible());
        QVERIFY(!control<QPushButton>(&window, "PracticeThese")->isEnabled());
        QSignalSpy practice(&window, &Progress::practiceRequested);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(practice.size(), 0);
    }

    void aFewDozenTestsShown_data()
    {
        QTest::addColumn<bool>("module");
        QTest::addRow("chart module") << true;
        QTest::addRow("no chart module") << false;
    }

    void aFewDozenTestsShown()
    {
        QFETCH(bool, module);
        const QList<Entry> entries = aFewDozenTests();
        writeHistory(linesOf(entries));
        QTemporaryDir empty;
        // The empty temporary folder holds no chart module, so the window has no chart and only
        // one tab.
        Progress window(module ? moduleDirs() : QStringList{empty.path()}, fixedDay());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.hasChart(), module);

        // The kind of the newest test is shown first.
        QCOMPARE(window.kind(), entries.last().kind);
        // The sample's last entry, i = 35, is a States test, so States is already shown. The click
        // checks that the button keeps it.
        QTest::mouseClick(control<QRadioButton>(&window, "ProgressStates"), Qt::LeftButton);
        QCOMPARE(window.kind(), Kind::States);
        // Figures computed straight from the entries serve as the reference for what the window
        // shows.
        const historyfile::Figures f = historyfile::figures(entries, Kind::States);
        const QString summary = control<QLabel>(&window, "Summary")->text();
        QVERIFY2(summary.contains(QStringLiteral("%1 scored States tests").arg(f.scored.size())),
                 qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Best: %1.").arg(*f.best)));
        // The average is printed with one decimal, as in 58.5.
        QVERIFY(summary.contains(
            QStringLiteral("Average of the last 10: %1.").arg(*f.averageOfLastTen, 0, 'f', 1)));
        QVERIFY(
            summary.contains(QStringLiteral("%1 practice tests not counted").arg(f.practiceTests)));

        auto* tabs = control<QTabWidget>(&window, "ProgressTabs");
        QVERIFY(tabs->isVisible());
        QCOMPARE(tabs->count(), module ? 2 : 1);
        QAbstractItemModel* figures = control<QTableView>(&window, "FiguresTable")->model();
        QCOMPARE(figures->rowCount(), f.scored.size());
        // Newest first.
        QCOMPARE(figures->index(0, 2).data().toString(), QString::number(f.scored.last().points));
        // Row 0 is the newest test. Column 2 holds its points and column 0 its number, which
        // equals the count of scored tests.
        QCOMPARE(figures->index(0, 0).data().toString(), QString::number(f.scored.size()));

        // Without a list, the entries the history asked get levels; lines
        // of misses alone put every one in box 1, due on the fixed day.
        QCOMPARE(window.levels().entries.size(), 13);
        // The sample's thirteen states all appear among the misses.
        QCOMPARE(window.levels().perBox[1], 13);
        QCOMPARE(control<QLabel>(&window, "Known")->text(), QStringLiteral("Known: 0 of 13"));
        // The window's list must equal levels::toPractise on the same levels and the same fixed
        // day.
        QCOMPARE(window.toPractise(), levels::toPractise(window.levels(), today()));
        auto* practise = control<QTableWidget>(&window, "ToPractise");
        QCOMPARE(practise->rowCount(), 13);
        // Column 0's header follows the kind: State here, Country after switching.
        QCOMPARE(practise->horizontalHeaderItem(0)->text(), QStringLiteral("State"));
        for (int row = 0; row < 13; ++row) {
            QCOMPARE(practise->item(row, 0)->text(), window.toPractise()[row].name);
            QCOMPARE(practise->item(row, 1)->text(), window.toPractise()[row].capital);
            QCOMPARE(practise->item(row, 3)->text(),
                     QString::number(window.toPractise()[row].timesMissed));
        }
        // The most missed come first.
        for (int row = 1; row < 13; ++row)
            QVERIFY(window.toPractise()[row - 1].timesMissed >=
                    window.toPractise()[row].timesMissed);
        if (module) {
            // The chart draws: the points line shows in its own colour, and the
            // chart tells its figures to assistive technology.
            auto* chart = control<QWidget>(&window, "Chart");
            QVERIFY(chart->isVisible());
            const QImage image = chart->grab().toImage();
            int pointsPixels = 0;
            // Counts pixels of exactly the points-line colour. Over 200 such pixels shows the line
            // was drawn.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pointsPixels += image.pixelColor(x, y) == QColor(0x37, 0x5e, 0x97);
            QVERIFY2(pointsPixels > 200, qPrintable(QString::number(pointsPixels)));
            QVERIFY(
                chart->accessibleDescription().contains(QString::number(f.scored.last().points)));
            // The chart's accessible description carries the newest score and the whole summary
            // text.
            QVERIFY(chart->accessibleDescription().contains(summary));
            const QString shot = QDir(QStringLiteral(VELTRANO_SCREENSHOT_DIR))
                                     .filePath(QStringLiteral("progress-window.png"));
            // Saves a picture of the window to the screenshot folder; the case checks nothing
            // about the file.
            window.grab().save(shot);
        }

        // The other kind, by keyboard: an arrow key in the radio buttons.
        control<QRadioButton>(&window, "ProgressStates")->setFocus();
        // The right arrow among the radio buttons checks the next one and switches to Countries,
        // whose two capitals then fill the table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(window.kind(), Kind::Countries);
        QCOMPARE(practise->rowCount(), 2);
        QCOMPARE(practise->horizontalHeaderItem(0)->text(), QStringLiteral("Country"));
        QCOMPARE(figures->rowCount(), historyfile::figures(entries, Kind::Countries).scored.size());
    }

    void keyboardOnly()
    {
        writeHistory(linesOf(aFewDozenTests()));
        Progress window(moduleDirs(), fixedDay());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Tab visits every control a player needs, and comes round again.
        control<QRadioButton>(&window, "ProgressStates")->setFocus();
        QSet<QString> visited;
        // Twelve Tab presses, recording the object name of each widget that held focus.
        for (int i = 0; i < 12; ++i) {
            visited.insert(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char* name : {"ProgressStates", "ToPractise", "PracticeThese"})
            QVERIFY2(visited.contains(QString::fromLatin1(name)), name);
        // The figures table is a Tab stop only while its tab page is shown. When page 0 is current
        // it may be missed.
        QVERIFY(visited.contains(QStringLiteral("FiguresTable")) ||
                control<QTabWidget>(&window, "ProgressTabs")->currentIndex() == 0);

        // Return, from the table, presses "Practice These" with the ranking.
        control<QTableWidget>(&window, "ToPractise")->setFocus();
        QSignalSpy practice(&window, &Progress::practiceRequested);
        // Return from the table acts as Practice These: practiceRequested carries the kind and the
        // listed capitals in ranking order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(practice.size(), 1);
        QCOMPARE(practice[0][0].value<Kind>(), window.kind());
        const auto entries = practice[0][1].value<QList<CapitalPair>>();
        QCOMPARE(entries.size(), window.toPractise().size());
        QCOMPARE(entries.first().name, window.toPractise().first().name);
        QCOMPARE(entries.first().capital, window.toPractise().first().capital);

        // Escape closes the window from any control.
        control<QTableView>(&window, "FiguresTable")->setFocus();
        // Escape hides the window even while a table has focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void everyControlHasAnAccessibleName()
    {
        writeHistory(linesOf(aFewDozenTests()));
        Progress window(moduleDirs(), fixedDay());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QWidget*> controls = focusableControls(&window);
        // At least five controls take keyboard focus. Each needs a non-blank accessible name, and
        // a failure reports its object and class name.
        QVERIFY(controls.size() >= 5);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName() + u' ' +
                                QString::fromLatin1(control->metaObject()->className())));
        }
        // The chart is checked outside the loop, for both an accessible name and a description.
        auto* chart = control<QWidget>(&window, "Chart");
        QVERIFY(!chart->accessibleName().isEmpty());
        QVERIFY(!chart->accessibleDescription().isEmpty());
    }

    void refreshShowsANewTest()
    {
        writeHistory(linesOf({entry("2026-01-01T00:00:00Z", Kind::Countries, 40)}));
        Progress window(moduleDirs(), fixedDay());
        QCOMPARE(window.kind(), Kind::Countries);
        // One Countries test only, so Countries is shown and the table has one row.
        QCOMPARE(control<QTableView>(&window, "FiguresTable")->model()->rowCount(), 1);
        // One test is its own best and average: said once.
        const QString one = control<QLabel>(&window, "Summary")->text();
        QVERIFY2(one.startsWith(u"1 scored Countries test, on ") && one.endsWith(u". Best: 40.") &&
                     !one.contains(u"of the last"),
                 qPrintable(one));
        QVERIFY(m_history->recordTest(finishedTest(Kind::Countries, {{"Peru", "Lima"}})));
        // refresh() reads through the links again and picks up the test just recorded.
        window.refresh();
        QCOMPARE(control<QTableView>(&window, "FiguresTable")->model()->rowCount(), 2);
        // The miss comes first, the right answers after it, all due by now.
        QCOMPARE(window.toPractise().first().name, QStringLiteral("Peru"));
        QCOMPARE(window.toPractise().first().box, 1);
        // A kind the player chose stays chosen when a test of the other kind comes in.
        window.setKind(Kind::Countries);
        // After setKind, a newer States test does not move the window off Countries.
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, {})));
        window.refresh();
        QCOMPARE(window.kind(), Kind::Countries);
    }

    // More due than one practice takes: the heading says how many, and once
    // those are practised the next ones follow.
    void practiseSaysHowManyAreDue()
    {
        QList<CapitalPair> list;
        for (int i = 0; i < 40; ++i)
            list.append({QStringLiteral("State %1").arg(i), QStringLiteral("Town %1").arg(i)});
        desktop().clock = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
        // Each test misses twenty different states (0 right, -20 points), so all forty are due the
        // next day.
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, list.mid(0, 20))));
        QVERIFY(m_history->recordTest(finishedTest(Kind::States, list.mid(20))));
        ProgressLinks links = historyLinks();
        links.list = [&](Kind kind) { return kind == Kind::States ? list : QList<CapitalPair>{}; };
        links.today = [] { return QDate(2026, 12, 2); };
        Progress window(moduleDirs(), links);
        auto* heading = control<QLabel>(&window, "PractiseHeading");
        // Only twenty are listed, and the heading says twenty of forty are due.
        QCOMPARE(heading->text(), QStringLiteral("To practise (20 of 40 due):"));
        QCOMPARE(window.toPractise().size(), 20);

        TestRecord practice;
        practice.kind = Kind::States;
        practice.practice = true;
        practice.finished = true;
        QStringList first;
        for (const levels::Level& level : window.toPractise()) {
            // Each listed capital is answered right in a practice test recorded on the due day.
            practice.questions.append({level.name, level.capital, level.capital, true});
            first << level.name;
        }
        desktop().clock = QDateTime(QDate(2026, 12, 2), QTime(12, 0), Qt::UTC);
        QVERIFY(m_history->recordTest(practice));
        window.refresh();
        // The twenty left fit one practice, so the heading has no count, and none of them is a
        // capital just practised.
        QCOMPARE(heading->text(), QStringLiteral("To practise:"));
        QCOMPARE(window.toPractise().size(), 20);
        for (const levels::Level& level : window.toPractise())
            QVERIFY2(!first.contains(level.name), qPrintable(level.name));
    }

    void levelsMoveAsTheLearnerLearns()
    {
        // Ohio missed, Utah right, Iowa never asked; the list is the judge.
        const QList<CapitalPair> list = {
            {"Ohio", "Columbus"}, {"Utah", "Salt Lake City"}, {"Iowa", "Des Moines"}};
        desktop().clock = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
        TestRecord first = finishedTest(Kind::States, {{"Ohio", "Columbus"}});
        // Replaces the filler Right 1 with Utah answered right. Ohio is missed, Utah right and
        // Iowa never asked.
        first.questions[1] = {"Utah", QStringLiteral("Salt Lake City"), "Salt Lake City", true};
        QVERIFY(m_history->recordTest(first));
        ProgressLinks links = historyLinks();
        links.list = [&](Kind kind) { return kind == Kind::States ? list : QList<CapitalPair>{}; };
        QDate day(2026, 12, 2);
        // today returns day by reference, so assigning day and calling refresh moves the window's
        // day.
        links.today = [&] { return day; };
        Progress window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* known = control<QLabel>(&window, "Known");
        auto* boxes = control<BoxesBar>(&window, "Boxes");
        QCOMPARE(known->text(), QStringLiteral("Known: 1 of 3"));
        // Counts go new first, then boxes 1 to 5: Iowa new, Ohio in box 1, Utah in box 2. Known
        // counts Utah alone.
        QCOMPARE(boxes->counts(), (BoxesBar::Counts{1, 1, 1, 0, 0, 0}));
        QVERIFY(boxes->isVisible());
        QCOMPARE(boxes->accessibleDescription(),
                 QStringLiteral("New: 1, box 1: 1, box 2: 1, box 3: 0, box 4: 0, box 5: 0"));
        QCOMPARE(window.toPractise().size(), 1);
        QCOMPARE(window.toPractise().first().name, QStringLiteral("Ohio"));
        QCOMPARE(control<QLabel>(&window, "PractiseHeading")->text(),
                 QStringLiteral("To practise:"));

        // Ohio right in practice: known, and nothing is left to practise.
        TestRecord practice;
        practice.kind = Kind::States;
        practice.practice = true;
        practice.finished = true;
        practice.points = 5;
        practice.questions = {{"Ohio", QStringLiteral("Columbus"), "Columbus", true}};
        desktop().clock = QDateTime(QDate(2026, 12, 2), QTime(12, 0), Qt::UTC);
        QVERIFY(m_history->recordTest(practice));
        window.refresh();
        QCOMPARE(known->text(), QStringLiteral("Known: 2 of 3"));
        // Ohio moves from box 1 to box 2, so two capitals sit in box 2 and Known becomes 2 of 3.
        QCOMPARE(boxes->counts(), (BoxesBar::Counts{1, 0, 2, 0, 0, 0}));
        QVERIFY(window.toPractise().isEmpty());
        QVERIFY(!control<QTableWidget>(&window, "ToPractise")->isVisible());
        QVERIFY(!control<QPushButton>(&window, "PracticeThese")->isEnabled());
        QCOMPARE(control<QLabel>(&window, "PractiseHeading")->text(),
                 QStringLiteral("Nothing to practise today."));
        // The scores never saw the practice test.
        QVERIFY(
            control<QLabel>(&window, "Summary")->text().contains(u"1 practice test not counted"));

        // Days later both are due again, weakest first.
        day = QDate(2026, 12, 10);
        // Eight days on, both box-2 capitals are due, with Ohio first.
        window.refresh();
        QCOMPARE(window.toPractise().size(), 2);
        QCOMPARE(window.toPractise()[0].name, QStringLiteral("Ohio"));
        QSignalSpy asked(&window, &Progress::practiceRequested);
        // Clicking Practice These requests both capitals in that order.
        control<QPushButton>(&window, "PracticeThese")->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0][1].value<QList<CapitalPair>>(),
                 (QList<CapitalPair>{{"Ohio", "Columbus"}, {"Utah", "Salt Lake City"}}));
    }

    void practiceTheseAsksTheTwentyMostDue()
    {
        QList<CapitalPair> list;
        QList<CapitalPair> misses;
        for (int i = 0; i < 30; ++i) {
            list.append({QStringLiteral("State %1").arg(i), QStringLiteral("Town %1").arg(i)});
            if (i < 20)
                misses.append(list.last());
        }
        desktop().clock = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
        // Twenty misses leave no filler, so this test has no right answers at all.
        TestRecord test = finishedTest(Kind::States, misses);
        for (int i = 20; i < 30; ++i) // ten more missed in the same test
            test.questions.append({list[i].name, QStringLiteral("x"), list[i].capital, false});
        // Thirty questions, all missed, so all thirty are due on the later day.
        QVERIFY(m_history->recordTest(test));
        ProgressLinks links = historyLinks();
        links.list = [&](Kind) { return list; };
        links.today = [] { return QDate(2026, 12, 5); };
        Progress window(moduleDirs(), links);
        // Thirty are due, but the list stops at twenty.
        QCOMPARE(window.toPractise().size(), 20);
        QSignalSpy asked(&window, &Progress::practiceRequested);
        // Calls the button's handler directly. The request carries the same twenty.
        window.PracticeThese_Action();
        QCOMPARE(asked[0][1].value<QList<CapitalPair>>().size(), 20);
    }

    // ---- In the application ----

    void showProgressFromTheScoresMenu()
    {
        writeHistory(linesOf(aFewDozenTests()));
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main.data()));

            // The Scores menu is found under the main window by its object name.
            auto* scores = control<QMenu>(main, "ScoresMenu");
            QVERIFY(scores);
            // The third item of the Scores menu is Show Progress, on Ctrl+G.
            QAction* item = scores->actions().at(2);
            QCOMPARE(item->objectName(), QStringLiteral("ScoresShowProgress"));
            QCOMPARE(item->text(), QStringLiteral("Show &Progress"));
            QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

            QVERIFY(!app.progressWindow());
            QTest::keyClick(main.data(), Qt::Key_G, Qt::ControlModifier);
            QPointer<Progress> window = app.progressWindow();
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->toPractise().size(), 13);
            // Triggering the command again while the window is open gives the same window, not a
            // second one.
            item->trigger();
            QCOMPARE(app.progressWindow(), window.data());

            // A test that ends while it is open shows at once.
            const int before = control<QTableView>(window, "FiguresTable")->model()->rowCount();
            window->setKind(Kind::States);
            // A test recorded through the game shows in the open window with no refresh call.
            app.game().recordTest(finishedTest(Kind::States, {{"Ohio", "Columbus"}}));
            QCOMPARE(control<QTableView>(window, "FiguresTable")->model()->rowCount(), before + 1);
            TestRecord abandoned = finishedTest(Kind::States, {});
            abandoned.finished = false;
            app.game().recordTest(abandoned);
            // The abandoned test was not stored: the file holds the sample plus one test.
            QCOMPARE(m_history->load().entries.size(), aFewDozenTests().size() + 1);

            // Closed, it is gone; the next command opens a fresh one.
            window->close();
            // The closed window is deleted later, so deferred deletes are flushed before the
            // QPointer is checked.
            flushDeferredDeletes();
            QVERIFY(!window);
            QVERIFY(!app.progressWindow());

            // During a test the capitals would give the answers away.
            control<QPushButton>(main, "StartTest")->click();
            QVERIFY(main->testRunning());
            // With a test running, the command warns instead of opening the window.
            item->trigger();
            QVERIFY(!app.progressWindow());
            QCOMPARE(desktop().messages, QStringList{QStringLiteral("No peeking during a test!")});
            control<QPushButton>(main, "Quit")->click();
            item->trigger();
            QVERIFY(app.progressWindow());

            // "Practice These" starts a practice test on the capitals shown.
            const QList<levels::Level> missed = app.progressWindow()->toPractise();
            // Return in the Progress window starts a practice of exactly the listed capitals, of
            // the shown kind, and hides the window.
            QTest::keyClick(app.progressWindow(), Qt::Key_Return);
            QVERIFY(main->session().practiceRunning());
            QCOMPARE(main->session().testLength(), int(missed.size()));
            QCOMPARE(main->session().kind(), app.progressWindow()->kind());
            QVERIFY(!app.progressWindow()->isVisible());
            QCOMPARE(main->windowTitle(), QStringLiteral("Veltrano! - Practice"));
            // The state being asked is one of the listed capitals.
            const QString asked = control<QLineEdit>(main, "ChosenState")->text();
            QVERIFY(std::any_of(missed.cbegin(), missed.cend(),
                                [&](const auto& m) { return m.name == asked; }));
            // The main window is deleted before app goes out of scope.
            delete main.data();
        }
        // The application has freed every window it held.
        flushDeferredDeletes();
        // Once the app is gone and deferred deletes have run, no top-level window may remain; any
        // left are named in the failure.
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
    }
};

// Builds the QApplication and runs each private slot in turn, with init() before each.
QTEST_MAIN(ProgressTest)
#include "tst_progress.moc"
