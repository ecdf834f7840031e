/*
 * Tests the core of a capitals quiz with Qt Test: reading lines and lists from bytes and files
 * (line ends, encodings, row and byte caps, binary detection), which paths may be read or written,
 * number parsing that ignores the C locale, grouping and collation that follow QLocale, answer
 * folding, Leitner-box levels built from the test history, and the Game rules over a MemoryStore.
 * Helpers in the anonymous namespace build history entries, list and score rows, and a GameBench
 * that plays whole tests. Each `_data` slot feeds the slot of the same name through QFETCH, and
 * init checks the shared temporary folder before every test. Tests that change the default
 * QLocale, LC_NUMERIC, LOCPATH or the file size limit undo the change on leaving, through
 * qScopeGuard or a nested scope.
 */
#include "core/FileIO.h"
#include "core/Game.h"
#include "core/HistoryFile.h"
#include "core/Levels.h"
#include "core/LineFile.h"
#include "core/ListFile.h"
#include "core/RowsModel.h"
#include "core/ScoreFile.h"
#include "core/SettingsFile.h"
#include "core/TextUtil.h"
#include "support/MemoryStore.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = TestRecord::Kind;

// One test at noon UTC on `day` (the same local date in any zone within
// eleven hours), asking each of `asked`: "Name+" right, "Name-" missed,
// "Name?" not answered.
historyfile::Entry testOn(const char* day, const QStringList& asked, Kind kind = Kind::States)
{
    // The entry time uses the date at noon UTC, and kind defaults to States, the kind most level
    // tests ask about.
    historyfile::Entry entry;
    entry.time =
        QDateTime(QDate::fromString(QString::fromLatin1(day), Qt::ISODate), QTime(12, 0), Qt::UTC);
    entry.kind = kind;
    for (const QString& item : asked) {
        // The last character of each item is the mark and is dropped from the name, so " OHIO +"
        // gives the name " OHIO " with mark '+'; the spaces stay for the name-folding row to
        // match.
        const QChar mark = item.back();
        const QString name = item.chopped(1);
        // A '?' leaves the given answer empty, and any other mark gives the answer "x". Only '+'
        // marks the question right. The expected capital is the name followed by " City".
        entry.questions.append({name, mark == u'?' ? std::nullopt : std::optional<QString>(u"x"_s),
                                name + u" City"_s, mark == u'+'});
    }
    return entry;
}

// `count` rows "Place n" with "Capital n".
Rows placeRows(int count)
{
    // Row i pairs "Place i" with "Capital i", so tests can name a real row, such as "Place 3" with
    // "Capital 3".
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({u"Place %1"_s.arg(i), u"Capital %1"_s.arg(i)});
    return rows;
}

// A top-ten table of these scores, named P0, P1 …
Rows scoreRows(const QList<int>& scores)
{
    Rows rows;
    for (int score : scores)
        rows.push_back({u"P%1"_s.arg(rows.size()), QString::number(score)});
    return rows;
}

// A Game over a memory store, both lists long enough for a test.
struct GameBench {
    // The store is declared before the game, so it is built first and the game can be handed a
    // reference to it.
    MemoryStore store;
    Game game{store};
    GameBench()
    {
        // The store learns its game only once both exist.
        store.attach(&game);
        // 50 and 60 rows, the size the struct's comment asks for, so a full test can start in
        // either kind.
        game.list(Kind::States)->setRows(placeRows(50));
        game.list(Kind::Countries)->setRows(placeRows(60));
    }
    // Plays a whole test of the chosen kind, `right` answers right.
    void play(int right)
    {
        const QuizSession& session = game.session();
        QCOMPARE(game.startTest(), Game::StartResult::Started);
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            // The correct answer is read from the session at each question, so the first `right`
            // questions are answered right. The others get "Nowhere", which matches no capital
            // that placeRows makes.
            game.answerTextChanged(question <= right ? session.state().CorrectAnswer
                                                     : u"Nowhere"_s);
            // Each answer is entered before the move to the next question. After the last question
            // the test must be over, as the check below requires.
            game.enterAnswer();
            game.nextQuestion();
        }
        QVERIFY(!session.testRunning());
    }
};

using testenv::readBytes;
using testenv::writeBytes;

// A list in every script the encodings must carry, long enough to span
// several chunks of the reader, with CRLF as spreadsheets write it.
QString listText()
{
    // One Latin row with an accented capital, then 3000 rows in other scripts, one letter lying
    // outside the BMP, so UTF-16 needs a surrogate pair for it. That makes 3001 rows in all, as
    // listEncodings expects.
    QString text = QStringLiteral("Colombia\tBogot\u00e1\r\n");
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("\u0420\u043e\u0441\u0441\u0438\u044f %1\t\U0001D11E "
                               "\u6771\u4eac\r\n")
                    .arg(i);
    return text;
}

// Feeds the bytes to a streaming LineReader with the given cap and collects every line until
// next() returns false.
QStringList readAll(const QByteArray& bytes, qsizetype maxLineBytes)
{
    // QBuffer takes a pointer to a non-const QByteArray, so it reads from a copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    linefile::LineReader reader(buffer, maxLineBytes);
    QStringList lines;
    QString line;
    while (reader.next(line))
        lines.append(line);
    return lines;
}

} // namespace

// Each private slot is one test. QTest runs them in order and calls init before each.
class CoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test that writes under m_dir needs the folder to exist.
    void init() { QVERIFY(m_dir.isValid()); }

    // The rows show the rules: CR, LF and CRLF each end a line. A final line without an end is
    // still read, and a trailing line end adds no empty line, so "\n" alone is one empty line and
    // no bytes give none.
    void lineReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::addRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::addRow("CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        // Two CRs in a row are two line ends, so an empty line sits between "a" and "b".
        QTest::addRow("CR then empty line") << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
        QTest::addRow("empty line kept") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
        QTest::addRow("empty") << QByteArray() << QStringList{};
        QTest::addRow("only a line end") << QByteArray("\n") << QStringList{""};
        QTest::addRow("lone tab") << QByteArray("\t\n") << QStringList{"\t"};
        // Each line is read as UTF-8 when it is valid UTF-8. Otherwise it is read as Windows-1252,
        // where a byte with no letter of its own keeps its code point, as 0x8d becoming U+008D
        // shows.
        QTest::addRow("UTF-8") << QByteArray("S\xc3\xa3o\n") << QStringList{"S\u00e3o"};
        QTest::addRow("Latin-1") << QByteArray("Bogot\xe1\n") << QStringList{"Bogot\u00e1"};
        QTest::addRow("Windows-1252")
            << QByteArray("\x93x\x94 \x80 \x8d\n") << QStringList{"\u201cx\u201d \u20ac \u008d"};
        // The first line is not valid UTF-8 and the second is, and each is decoded by its own
        // choice.
        QTest::addRow("each line on its own")
            << QByteArray("Bogot\xe1\nS\xc3\xa3o\n") << QStringList{"Bogot\u00e1", "S\u00e3o"};
        // A byte-order mark opens the file only; elsewhere it is a letter.
        QTest::addRow("byte-order mark")
            << QByteArray("\xef\xbb\xbfx\n\xef\xbb\xbfy\n")
            << QStringList{QStringLiteral("x"), QStringLiteral("\ufeffy")};
        // A CRLF split across the reader's 64 KiB chunks is one line end.
        const QByteArray first(64 * 1024 - 1, 'a');
        // 65535 'a's put the CR at byte 65535, the last byte of the first 64 KiB chunk, and the LF
        // at byte 65536, the first byte of the next chunk.
        QTest::addRow("CRLF across chunks")
            << first + "\r\nb" << QStringList{QString::fromLatin1(first), "b"};
    }
    void lineReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        // A cap of 0 is passed to the reader. The same bytes must split alike through the
        // streaming reader and through splitLines over the whole buffer.
        QCOMPARE(readAll(bytes, 0), lines);
        QCOMPARE(linefile::splitLines(bytes), lines);
        // What is written reads back the same.
        QCOMPARE(linefile::splitLines(linefile::joinLines(lines)), lines);
    }

    // A long line is cut at the cap, never inside a letter; the next line
    // is read as usual.
    void lineCap()
    {
        // The reader here gets kMaxLineBytes as its cap.
        const qsizetype cap = linefile::kMaxLineBytes;
        const QByteArray ascii(cap + 1000, 'x');
        QByteArray letters;
        while (letters.size() < cap + 10)
            letters += "\xc3\xa1"; // á
        letters.prepend('y');      // so a letter straddles the cap
        // Three lines come out: the cut line does not spill its extra 1000 bytes into a line of
        // its own.
        const QStringList lines = readAll(ascii + "\nnext\n" + letters + "\n", cap);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString(cap, u'x'));
        QCOMPARE(lines[1], QStringLiteral("next"));
        // After 'y', cap − 1 bytes remain and each letter takes two. Integer division drops a half
        // letter, so for a cap of 10 the line holds 'y' and four letters, 9 bytes.
        QCOMPARE(lines[2].size(), 1 + (cap - 1) / 2);
        QVERIFY(lines[2].endsWith(u'\u00e1'));
    }

    // The limits used below are three rows and 100 bytes, the same {rows, bytes} order that
    // listFileOverTheLimitNamesIt relies on.
    void listLimits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("notRead");
        QTest::addColumn<bool>("tooLarge");
        QTest::addRow("at the row limit") << QByteArray("a\nb\nc\n") << 3 << 0 << false;
        // A list over the row limit gives no rows at all, not the first three.
        QTest::addRow("past the row limit") << QByteArray("a\nb\nc\nd\n") << 0 << 0 << true;
        // An empty line ends the list. The rows after it are counted in rowsNotRead but not read,
        // so "a b | c d e" gives 2 rows and 3 not read.
        QTest::addRow("rows after an empty line do not count")
            << QByteArray("a\nb\n\nc\nd\ne\n") << 2 << 3 << false;
        // A leading empty line ends the list at once. Of what follows, only the two non-empty
        // lines "a" and "b" are counted; the empty lines are not.
        QTest::addRow("rows after empty lines are counted")
            << QByteArray("\r\na\r\n\r\n\r\nb") << 0 << 2 << false;
        // 202 bytes against a limit of 100.
        QTest::addRow("past the byte limit")
            << QByteArray("a\n") + QByteArray(200, 'x') << 0 << 0 << true;
        // The byte limit still applies to what follows the empty line that ends the rows.
        QTest::addRow("past the byte limit after an empty line")
            << QByteArray("a\n\n") + QByteArray(200, 'x') << 0 << 0 << true;
        // 5000 bytes with no line end at all.
        QTest::addRow("one endless line") << QByteArray(5000, 'x') << 0 << 0 << true;
    }
    void listLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(int, notRead);
        QFETCH(bool, tooLarge);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The limits are {3 rows, 100 bytes}.
        const listfile::DeviceRead read = listfile::readRows(buffer, {3, 100});
        QCOMPARE(int(read.rows.size()), rows);
        QCOMPARE(int(read.rowsNotRead), notRead);
        QCOMPARE(read.tooLarge, tooLarge);
        // Going over a limit is reported through tooLarge only, not through the error text.
        if (tooLarge)
            QVERIFY(read.error.isEmpty());
    }

    // Lists as spreadsheets and editors save them ("Unicode Text" is UTF-16
    // with a byte-order mark), long enough to cross the reader's chunks with
    // letters outside the BMP, and what only looks like text.
    void listEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        // Encodes the shared listText, with a byte-order mark when asked.
        const auto encoded = [](QStringConverter::Encoding encoding, bool bom) {
            QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom
                                                 : QStringConverter::Flag::Default);
            return QByteArray(encoder.encode(listText()));
        };
        QTest::addRow("UTF-8") << encoded(QStringConverter::Utf8, false) << true;
        QTest::addRow("UTF-8 with a mark") << encoded(QStringConverter::Utf8, true) << true;
        QTest::addRow("UTF-16LE") << encoded(QStringConverter::Utf16LE, true) << true;
        QTest::addRow("UTF-16BE") << encoded(QStringConverter::Utf16BE, true) << true;
        QTest::addRow("UTF-32LE") << encoded(QStringConverter::Utf32LE, true) << true;
        QTest::addRow("UTF-32BE") << encoded(QStringConverter::Utf32BE, true) << true;
        // Without a mark, UTF-16 puts a zero byte beside each ASCII letter and is rejected as
        // binary.
        QTest::addRow("UTF-16 without a mark")
            << encoded(QStringConverter::Utf16LE, false) << false;
        // The length is given so the QByteArray keeps the NUL; the const char* constructor would
        // stop at it.
        QTest::addRow("NUL in a line") << QByteArray("A\0B\tC\n", 6) << false;
        // A NUL after the empty line that ends the rows still makes the file binary.
        QTest::addRow("NUL after an empty line") << QByteArray("A\tB\n\nC\0\n", 9) << false;
    }
    void listEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        // Every data row writes the same file name in m_dir, replacing the previous row's file.
        const QString path = m_dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(writeBytes(path, bytes));
        const listfile::FileRead read = listfile::readFile(path);
        if (!text) {
            QVERIFY(!read.ok() && !read.missing);
            QCOMPARE(read.error, listfile::binaryText());
            QVERIFY(read.value.empty());
            return;
        }
        QVERIFY2(read.ok(), qPrintable(read.error));
        // The expected rows come from the UTF-8 form, so every encoding must read to exactly the
        // same rows.
        const Rows expected = listfile::parseBytes(listText().toUtf8());
        // The Latin row plus 3000 generated rows.
        QCOMPARE(read.value.size(), std::size_t(3001));
        QCOMPARE(read.value.front()[1], QStringLiteral("Bogot\u00e1"));
        QVERIFY(read.value == expected);
        // listText has no empty line, so nothing is left unread.
        QCOMPARE(read.rowsNotRead, 0);
    }

    // A large binary file at a list path (an image saved under the wrong
    // name): its first empty line comes early, the NUL bytes only after it.
    void largeBinaryFileIsNoList()
    {
        const QString path = m_dir.filePath(QStringLiteral("binary.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The fixed seed gives the same bytes on every run.
        QRandomGenerator random(110);
        QByteArray head(128 * 1024, Qt::Uninitialized);
        for (char& byte : head)
            byte = char(1 + random.bounded(255));
        // Two line ends at offset 1000 make the empty line that would end list reading early.
        head.replace(1000, 2, "\n\n");
        QCOMPARE(file.write(head), head.size());
        // The file grows to 110,000,000 bytes, over the 64 MiB shown by tooLargeText({}). The
        // expected error is still binaryText, not tooLargeText.
        QVERIFY(file.resize(qint64(110) * 1000 * 1000)); // NULs to the end, sparse
        file.close();
        const listfile::FileRead read = listfile::readFile(path);
        QVERIFY(!read.ok() && !read.missing);
        QCOMPARE(read.error, listfile::binaryText());
        QVERIFY(read.value.empty());
    }

    void listFileOverTheLimitNamesIt()
    {
        const QString path = m_dir.filePath(QStringLiteral("big.txt"));
        QVERIFY(writeBytes(path, "a\tb\n"));
        // With the default limits the same file reads, so the failure below comes from the limits
        // alone.
        QVERIFY(listfile::readFile(path).ok());
        // A row limit of 0 leaves no room for the single row.
        const fileio::Read<Rows> read = listfile::readFile(path, {0, 100});
        QVERIFY(!read.ok() && !read.missing);
        // The error text is built from the limits it was given.
        QCOMPARE(read.error, listfile::tooLargeText({0, 100}));
        // The default limits appear in the message with thousands grouping.
        QVERIFY(listfile::tooLargeText({}).contains(QStringLiteral("1,000,000 rows")));
        QVERIFY(listfile::tooLargeText({}).contains(QStringLiteral("64 MiB")));
    }

    // Settings and score files: only the lines that count are read.
    void boundedReading()
    {
        const QString settings = m_dir.filePath(QStringLiteral("veltrano.plist"));
        // The first line "TRUE" and the second "states" give sound and states both true, and 8 MiB
        // of empty lines follow that reading does not need.
        QByteArray huge = "TRUE\nstates\n";
        huge += QByteArray(8 * 1024 * 1024, '\n');
        QVERIFY(writeBytes(settings, huge));
        const fileio::Read<Settings> read = readSettingsFile(settings);
        QVERIFY(read.ok());
        QVERIFY(read.value.sound && read.value.states);

        const QString scores = m_dir.filePath(QStringLiteral("scores.txt"));
        // The first name is 100 KiB long, so with the cap on line length its tab and score are
        // lost.
        QByteArray lines = QByteArray(100 * 1024, 'N') + "\t50\n";
        for (int i = 0; i < 20; ++i)
            lines += "Ann\t" + QByteArray::number(40 - i) + '\n';
        QVERIFY(writeBytes(scores, lines));
        const fileio::Read<Rows> table = scorefile::readFile(scores);
        QVERIFY(table.ok());
        // Only scorefile::tableRows rows are taken.
        QCOMPARE(int(table.value.size()), scorefile::tableRows);
        QCOMPARE(table.value[0][0].size(), linefile::kMaxLineBytes); // the score is cut off
        // Rows are kept in file order and not sorted on reading. Row 0 is the long name and row i
        // + 1 is Ann with 40 − i, so row 9 holds 32.
        QCOMPARE(table.value[9][1], QStringLiteral("32"));
    }

    // Reading takes only regular files; a FIFO never blocks.
    void readOnlyRegularFiles_data()
    {
        // Only a path that does not exist counts as missing with no error. A FIFO, a folder, a
        // link to a device and a dangling link each give an error and are not missing.
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("missing");
        QTest::addRow("missing") << "missing" << true;
        QTest::addRow("FIFO") << "fifo" << false;
        QTest::addRow("folder") << "folder" << false;
        QTest::addRow("link to a device") << "device" << false;
        QTest::addRow("dangling link") << "dangling" << false;
    }
    void readOnlyRegularFiles()
    {
        QFETCH(QString, what);
        QFETCH(bool, missing);
        // Each row uses its own name, so the special files do not clash.
        const QString path = m_dir.filePath(QStringLiteral("list-") + what);
        if (what == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (what == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (what == u"device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (what == u"dangling")
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path));

        const fileio::Read<Rows> list = listfile::readFile(path);
        QCOMPARE(list.missing, missing);
        QCOMPARE(list.error.isEmpty(), missing);
        // The line reader keeps the same rules as the list reader.
        const fileio::Read<QStringList> lines = fileio::readLines(path, 2);
        QCOMPARE(lines.missing, missing);
        QCOMPARE(lines.error.isEmpty(), missing);
    }

    void writeOnlyFileIsNotReadable()
    {
        const QString path = m_dir.filePath(QStringLiteral("write-only.txt"));
        QVERIFY(writeBytes(path, "Mine\tOwn\n"));
        // The file can be written but not read by anyone.
        QVERIFY(QFile(path).setPermissions(QFile::WriteOwner | QFile::WriteOther));
        // The folder keeps full rights for its owner and search for others, so another user can
        // reach the file but not read it.
        QVERIFY(QFile(m_dir.path())
                    .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ExeOther));
        const auto check = [&] {
            const fileio::Read<Rows> read = listfile::readFile(path);
            // The check returns 0 when reading fails with an error and is not reported as missing,
            // a value that can also serve as an exit code.
            return !read.ok() && !read.missing && !read.error.isEmpty() ? 0 : 1;
        };
        // Root passes permission bits, so as root the check runs as the user nobody. A negative
        // result means the privileges could not be dropped.
        if (::geteuid() != 0) {
            QCOMPARE(check(), 0);
            return;
        }
        const int result = testenv::runAsNobody(check);
        if (result < 0)
            QSKIP("cannot drop root's privileges here");
        QCOMPARE(result, 0);
    }

    // Writing replaces only regular files, never what a link points to.
    void writeOnlyRegularFiles()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = m_dir.filePath(QStringLiteral("device"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), device));
        const QString folder = m_dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        // A FIFO, a link to a device and a folder must each be refused with a message.
        for (const QString& path : {fifo, device, folder}) {
            const std::optional<QString> error = fileio::writeFile(path, "x\n");
            QVERIFY(error);
            QVERIFY(!error->isEmpty());
        }
        // The FIFO is still there and was not replaced by a regular file.
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        // The link itself still points where it did.
        QCOMPARE(QFileInfo(device).symLinkTarget(), QStringLiteral("/dev/null"));

        // A link to a regular file writes that file and keeps the link.
        const QString target = m_dir.filePath(QStringLiteral("target.txt"));
        QVERIFY(writeBytes(target, "old\n"));
        const QString link = m_dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(target, link));
        // writeFile returns no error on success.
        QVERIFY(!fileio::writeFile(link, "new\n"));
        QCOMPARE(readBytes(target), QByteArray("new\n"));
        // The target was rewritten in place, and the link was not replaced by a file.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // Writing never follows a link that another user made in a folder that
    // everyone may write to (as /tmp), whatever the kernel's own setting:
    // such a link could send a write onto any of the user's files.
    void foreignLinksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("linkOwner");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("followed");
        // A link is not followed when a user other than the folder's owner made it in a sticky,
        // world-writable folder, whether it is the last part of the path or a folder on the way.
        // The user's own link, a private folder, or a link made by the folder's owner are
        // followed.
        QTest::addRow("another's link in a shared folder") << "nobody"
                                                           << "shared" << false;
        QTest::addRow("another's link to a folder on the way") << "nobody"
                                                               << "on the way" << false;
        QTest::addRow("own link in a shared folder") << "self"
                                                     << "shared" << true;
        QTest::addRow("another's link in a private folder") << "nobody"
                                                            << "private" << true;
        QTest::addRow("the folder owner's link") << "nobody"
                                                 << "nobody's shared" << true;
    }
    void foreignLinksAreNotFollowed()
    {
        QFETCH(QString, linkOwner);
        QFETCH(QString, folder);
        QFETCH(bool, followed);
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        // 01777 is world-writable with the sticky bit, as /tmp is; 0755 keeps others out.
        QCOMPARE(
            ::chmod(QFile::encodeName(shared).constData(), folder == u"private" ? 0755 : 01777), 0);
        // Handing the folder and link to nobody needs root, so these rows are skipped otherwise.
        if (folder == u"nobody's shared" && !testenv::giveToNobody(shared))
            QSKIP("only root can give a folder to another user here");

        const QString mine = dir.filePath(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(mine));
        const QString secret = mine + QStringLiteral("/secret.txt");
        QVERIFY(writeBytes(secret, "secret\n"));
        const QString link = shared + QStringLiteral("/link");
        // On the way, the link points to the folder and the path passes through it. Otherwise the
        // link points straight at the file.
        QVERIFY(QFile::link(folder == u"on the way" ? mine : secret, link));
        if (linkOwner == u"nobody" && !testenv::giveToNobody(link))
            QSKIP("only root can give a link to another user here");
        const QString path = folder == u"on the way" ? link + QStringLiteral("/secret.txt") : link;

        // foreignLink returns a non-empty result exactly when writing must not follow the path.
        QCOMPARE(fileio::foreignLink(path).isEmpty(), followed);
        const std::optional<QString> error = fileio::writeFile(path, "list\n");
        QCOMPARE(!error, followed);
        // The file's content shows whether the write went through the link.
        QCOMPARE(readBytes(secret), followed ? QByteArray("list\n") : QByteArray("secret\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        if (!followed) {
            // The error names the link, in native separators.
            QVERIFY(error->contains(QDir::toNativeSeparators(link)));
            // Reading goes through it as ever.
            QCOMPARE(fileio::readLines(path, 1).value, QStringList{QStringLiteral("secret")});
        }
    }

    void writeUnderSizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addRow("small") << 1001;
        QTest::addRow("medium") << 40 * 1024;
        QTest::addRow("large") << 4 * 1024 * 1024;
    }
    void writeUnderSizeLimit()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        // The old content is the default score table as written to a file.
        const QByteArray old = scorefile::toBytes(scorefile::parse(scorefile::defaultLines()));
        QVERIFY(writeBytes(path, old));
        std::optional<QString> error;
        {
            // The size limit holds only inside this block, so the reads below are not limited.
            // Even the smallest row, 1001 bytes, is one byte over the limit.
            testenv::FileSizeLimit limit(1000);
            error = fileio::writeFile(path, QByteArray(size, 'x'));
        }
        QVERIFY(error);
        QCOMPARE(*error, testenv::fileTooLargeText());
        // A refused write leaves the old file whole.
        QCOMPARE(readBytes(path), old);
        // No temporary or partial file is left beside it, hidden ones included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("scores.txt")});
    }

    // Numbers read alike in every locale: a German LC_NUMERIC once made
    // "12.75" read 12, so 10.2 sorted above 10.9.
    void numbersIgnoreTheLocale()
    {
        QTemporaryDir locales;
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty())
            QSKIP("localedef is not installed");
        // Builds a German locale in a temporary folder, and LOCPATH points the C library at it.
        QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                      QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                      locales.filePath(QStringLiteral("de_DE.UTF-8"))});
        const QByteArray oldPath = qgetenv("LOCPATH");
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
        // The old name is copied, since the next setlocale call may overwrite the string it
        // returned.
        const std::string oldLocale = std::setlocale(LC_NUMERIC, nullptr);
        // The guard runs on every way out, the skips included.
        const auto restore = qScopeGuard([&] {
            std::setlocale(LC_NUMERIC, oldLocale.c_str());
            if (oldPath.isNull())
                qunsetenv("LOCPATH");
            else
                qputenv("LOCPATH", oldPath);
        });
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("the German locale cannot be made here");
        // strtod stops at the '.' under the German locale, which proves the locale is in effect.
        QCOMPARE(std::strtod("12.75", nullptr), 12.0); // the locale is in force

        QCOMPARE(textutil::numericValue(u"12.75"), 12.75);
        // A leading number with an exponent is read, and the text after it is ignored.
        QCOMPARE(textutil::numericValue(u"-0.5e1 pts"), -5.0);
        Rows table{{QStringLiteral("A"), QStringLiteral("10.2")},
                   {QStringLiteral("B"), QStringLiteral("10.9")}};
        // Scores sort highest first, so B with 10.9 comes before A with 10.2.
        scorefile::sortScores(table);
        QCOMPARE(table[0][0], QStringLiteral("B"));
    }

    void numericValueRanges()
    {
        // A value too large for a double becomes infinity, a negative one a very large negative
        // number, and one too small becomes 0.
        QVERIFY(std::isinf(textutil::numericValue(u"1e999")));
        QVERIFY(textutil::numericValue(u"-1e999") < -1e300);
        QCOMPARE(textutil::numericValue(u"1e-999"), 0.0);
        QCOMPARE(textutil::numericValue(u"+7"), 7.0);
    }

    void groupingFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addRow("C") << QLocale::c() << "1,234,567";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234,567";
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1.234.567";
    }
    void groupingFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // A default-built QLocale holds the current default, which the guard restores.
        const QLocale old;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(old); });
        // 1234567 is grouped with the locale's separator, while 999 and 0 get none.
        QCOMPARE(textutil::groupedCount(1234567), text);
        QCOMPARE(textutil::groupedCount(999), QStringLiteral("999"));
        QCOMPARE(textutil::groupedCount(0), QStringLiteral("0"));
    }

    void collationIgnoresCaseAndKnowsLetters_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("C") << QLocale::c();
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }
    void collationIgnoresCaseAndKnowsLetters()
    {
        QFETCH(QLocale, locale);
        const QLocale old;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(old); });
        // The collator must sort an umlauted O among the O's, before Z, and ignore case, even in
        // the C locale.
        const QCollator collator = textutil::caseBlindCollator();
        QVERIFY(collator.compare(u"\u00d6sterreich", u"Zimbabwe") < 0);
        QVERIFY(collator.compare(u"oman", u"\u00d6sterreich") < 0);
        QCOMPARE(collator.compare(u"paris", u"PARIS"), 0);
    }

    // What counts as the capital asked for: case, spaces and accents aside,
    // the letters must be the same.
    void answersAreFolded_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<bool>("right");
        const auto row = [](const char* name, const char* answer, const char* capital, bool right) {
            // Each row is named with newRow, and both strings are read from the UTF-8 literals.
            QTest::newRow(name) << QString::fromUtf8(answer) << QString::fromUtf8(capital) << right;
        };
        row("same", "Bogota", "Bogota", true);
        row("case", "bOGOTA", "Bogota", true);
        row("spaces around and accent", " Bogot\u00e1 ", "Bogota", true);
        row("accent in the list", "Bogota", "Bogot\u00e1", true);
        row("acute", "Asunci\u00f3n", "Asuncion", true);
        row("acute on i", "Reykjav\u00edk", "Reykjavik", true);
        row("combining accent", "Reykjavi\u0301k", "Reykjavik", true);
        row("cedilla and tilde", "S\u00e3o Tom\u00e9", "Sao Tome", true);
        row("capital accented letter", "\u00c9vora", "evora", true);
        row("inner runs of spaces", "Port   Louis", "Port Louis", true);
        row("tab and no-break space", "Port\t\u00a0Louis", "Port Louis", true);
        // Full-width letters and the fi ligature fold to their plain letters.
        row("full-width letters", "\uff2c\uff49\uff4d\uff41", "Lima", true);
        row("ligature", "\ufb01ji", "Fiji", true);
        row("other letter", "Bogata", "Bogota", false);
        row("letter missing", "Bogot", "Bogota", false);
        // Spaces inside an answer must match: one added in a word or one dropped between words
        // makes the answer wrong.
        row("space inside a word", "Bog ota", "Bogota", false);
        row("space dropped", "PortLouis", "Port Louis", false);
        // Hyphens, dashes, apostrophes, full stops and commas all fold, and "St" or "Ste" standing
        // as a word counts as Saint or Sainte.
        row("hyphen as a space", "Port-Louis", "Port Louis", true);
        row("en dash as a space", "Port\u2013au\u2013Prince", "Port-au-Prince", true);
        row("apostrophe left out", "Nukualofa", "Nuku'alofa", true);
        row("curly apostrophe", "N\u2019Djamena", "N'Djamena", true);
        row("full stops and commas", "Washington, D.C.", "Washington DC", true);
        row("St. is Saint", "St. Paul", "Saint Paul", true);
        row("Ste is Sainte", "Ste Marie", "Sainte-Marie", true);
        // "St" is not expanded inside a word.
        row("St inside a word stays", "Stockholm", "Saintockholm", false);
        row("dotless i", "Diyarbak\u0131r", "DIYARBAKIR", true);
        // A letter with a stroke does not fold to its plain letter.
        row("stroke is a letter of its own", "\u0141odz", "Lodz", false);
        // An empty answer is wrong for a real capital, yet two strings that fold to nothing are
        // equal.
        row("empty", "", "Bogota", false);
        row("only spaces", "   ", "", true);
    }
    void answersAreFolded()
    {
        QFETCH(QString, answer);
        QFETCH(QString, capital);
        QFETCH(bool, right);
        QCOMPARE(textutil::sameAnswer(answer, capital), right);
        // Matching must give the same result both ways round.
        QCOMPARE(textutil::sameAnswer(capital, answer), right);
    }

private:
    // One folder serves the whole test object and is removed with it, so tests share file names in
    // it.
    QTemporaryDir m_dir;

    // Everything below is a test again: the member above must not hide them.
private Q_SLOTS:
    // ---- Levels: Leitner boxes over the history ----

    void levelsFromHistories_data()
    {
        // Box n falls due 2^(n−1) days after the last test: 1, 2, 4, 8 or 16 days. A right answer
        // moves a name up one box, up to 5, and a miss sends it to box 1. Box 0 means never asked,
        // with no due date.
        QTest::addColumn<QList<historyfile::Entry>>("history");
        QTest::addColumn<int>("box");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<int>("timesMissed");
        using H = QList<historyfile::Entry>;
        const auto day = [](const char* text) {
            return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
        };
        QTest::addRow("never asked: new") << H{} << 0 << QDate() << 0;
        QTest::addRow("asked in the other kind only")
            << H{testOn("2026-12-01", {"Ohio+"}, Kind::Countries)} << 0 << QDate() << 0;
        QTest::addRow("first answer right: box 2, due in 2 days")
            << H{testOn("2026-12-01", {"Ohio+"})} << 2 << day("2026-12-03") << 0;
        QTest::addRow("first answer missed: box 1, due the next day")
            << H{testOn("2026-12-01", {"Ohio-"})} << 1 << day("2026-12-02") << 1;
        QTest::addRow("not answered counts as a miss")
            << H{testOn("2026-12-01", {"Ohio?"})} << 1 << day("2026-12-02") << 1;
        // Right on day D, D+2 and D+6 reaches box 4, due at D+6+8 = D+14.
        QTest::addRow("right three times: box 4, 8 days")
            << H{testOn("2026-12-01", {"Ohio+"}), testOn("2026-12-03", {"Ohio+"}),
                 testOn("2026-12-07", {"Ohio+"})}
            << 4 << day("2026-12-15") << 0;
        // Six right answers still stop at box 5, due 16 days after the last.
        QTest::addRow("box 5 is the top: 16 days")
            << H{testOn("2026-11-01", {"Ohio+"}), testOn("2026-11-02", {"Ohio+"}),
                 testOn("2026-11-03", {"Ohio+"}), testOn("2026-11-04", {"Ohio+"}),
                 testOn("2026-11-05", {"Ohio+"}), testOn("2026-11-06", {"Ohio+"})}
            << 5 << day("2026-11-22") << 0;
        QTest::addRow("a miss sends box 4 back to 1")
            << H{testOn("2026-12-01", {"Ohio+"}), testOn("2026-12-03", {"Ohio+"}),
                 testOn("2026-12-07", {"Ohio+"}), testOn("2026-12-15", {"Ohio-"})}
            << 1 << day("2026-12-16") << 1;
        QTest::addRow("right after a miss: box 2")
            << H{testOn("2026-12-01", {"Ohio-"}), testOn("2026-12-02", {"Ohio+"})} << 2
            << day("2026-12-04") << 1;
        // Within one test the later answer decides the box, and the miss is counted.
        QTest::addRow("twice in one test, right then missed")
            << H{testOn("2026-12-01", {"Ohio+", "Ohio-"})} << 1 << day("2026-12-02") << 1;
        // " OHIO " and "ohio" both match "Ohio": box 3, due 2 + 4 days after the first test.
        QTest::addRow("matched whatever the case and spacing")
            << H{testOn("2026-12-01", {" OHIO +"}), testOn("2026-12-03", {"ohio+"})} << 3
            << day("2026-12-07") << 0;
        // An entry with everyQuestion false still counts its miss, which sends Ohio back to box 1.
        historyfile::Entry old = testOn("2026-12-05", {"Ohio-"});
        old.everyQuestion = false;
        QTest::addRow("a line of an earlier version counts its misses")
            << H{testOn("2026-12-01", {"Ohio+"}), old} << 1 << day("2026-12-06") << 1;
        // Utah's answers leave Ohio in box 2, due two days after its one test.
        QTest::addRow("other entries leave it alone")
            << H{testOn("2026-12-01", {"Ohio+", "Utah-"}), testOn("2026-12-02", {"Utah+"})} << 2
            << day("2026-12-03") << 0;
    }

    void levelsFromHistories()
    {
        QFETCH(QList<historyfile::Entry>, history);
        QFETCH(int, box);
        QFETCH(QDate, due);
        QFETCH(int, timesMissed);
        const QList<CapitalPair> list = {{"Ohio", "Columbus"}, {"Utah", "Salt Lake City"}};
        // Only States entries count, and entries follow the list's order.
        const levels::Summary summary = levels::summarise(history, Kind::States, list);
        QCOMPARE(summary.entries.size(), 2);
        const levels::Level& ohio = summary.entries[0];
        QCOMPARE(ohio.name, u"Ohio"_s);
        QCOMPARE(ohio.capital, u"Columbus"_s);
        QCOMPARE(ohio.box, box);
        QCOMPARE(ohio.due, due);
        QCOMPARE(ohio.timesMissed, timesMissed);
        QCOMPARE(ohio.isNew(), box == 0);
        // Known means box 2 or higher.
        QCOMPARE(ohio.isKnown(), box >= 2);
        if (due.isValid()) {
            QVERIFY(!ohio.isDue(due.addDays(-1)));
            QVERIFY(ohio.isDue(due));
        }
        int counted = 0;
        for (int n : summary.perBox)
            counted += n;
        QCOMPARE(counted, 2);
        // perBox is indexed by box directly, so slot 0 holds the new names.
        QVERIFY(summary.perBox[std::size_t(box)] >= 1);
    }

    void knownAndBoxesOfAList()
    {
        const QList<CapitalPair> list = {{"Ohio", "Columbus"},
                                         {"Utah", "Salt Lake City"},
                                         {"Iowa", "Des Moines"},
                                         {"Maine", "Augusta"},
                                         {"ohio", "Columbus"}}; // listed twice: counted once
        const QList<historyfile::Entry> history = {
            testOn("2026-12-01", {"Ohio+", "Utah-", "Iowa+", "Texas-"}),
            testOn("2026-12-02", {"Iowa+"})};
        // Texas is in the history but not the list, so it is left out. "ohio" folds to Ohio and
        // makes no entry of its own.
        const levels::Summary summary = levels::summarise(history, Kind::States, list);
        QCOMPARE(summary.entries.size(), 4);
        QCOMPARE(summary.known, 2);
        // Maine is new (box 0), Utah in box 1, Ohio in box 2, and Iowa, right twice, in box 3.
        // Ohio and Iowa are the two known.
        QCOMPARE(summary.perBox, (std::array<int, levels::kBoxes + 1>{1, 1, 1, 1, 0, 0}));
    }

    void theDueComeWeakestThenMostMissedFirst()
    {
        const QList<CapitalPair> list = {{"Ohio", "C"},  {"Utah", "S"},  {"Iowa", "D"},
                                         {"Maine", "A"}, {"Idaho", "B"}, {"Texas", "A"}};
        const QList<historyfile::Entry> history = {
            testOn("2026-12-01", {"Ohio-", "Utah-", "Iowa+", "Maine+", "Idaho-"}),
            testOn("2026-12-02", {"Utah-", "Idaho+"}), testOn("2026-12-03", {"Maine-"})};
        // Ohio and Utah are missed on the first day, and Utah again the next, so both are in box
        // 1. Idaho is missed then right and lands in box 2, due four days after the first test.
        // Iowa, right once, is in box 2 and due on day three. Maine, right then missed on day
        // three, is in box 1 and due on day four.
        const levels::Summary summary = levels::summarise(history, Kind::States, list);
        const auto names = [&](QDate today, int count) {
            QStringList result;
            for (const levels::Level& level : levels::toPractise(summary, today, count))
                result << level.name;
            return result;
        };
        // Utah: box 1, missed twice; Ohio: box 1, missed once, due earlier
        // than Maine; Iowa and Idaho in box 2; Texas never asked.
        QCOMPARE(names(QDate(2026, 12, 2), 20), (QStringList{"Ohio"}));
        // On day three Utah, Ohio and Iowa are due, with Utah first for its two misses.
        QCOMPARE(names(QDate(2026, 12, 3), 20), (QStringList{"Utah", "Ohio", "Iowa"}));
        QCOMPARE(names(QDate(2026, 12, 10), 20),
                 (QStringList{"Utah", "Ohio", "Maine", "Idaho", "Iowa"}));
        // The count cuts the ordered list after the first two.
        QCOMPARE(names(QDate(2026, 12, 10), 2), (QStringList{"Utah", "Ohio"}));
        // On the day of the first test nothing is due yet.
        QVERIFY(names(QDate(2026, 12, 1), 20).isEmpty());
    }

    // --- Game: the rules between the session, the lists and the tables -----

    // A test that beats the tenth score opens the name entry; the name joins
    // the table below every row of its score or more, the table is saved
    // with eleven rows (the file keeps ten) and then cut back to ten.
    void gameEntersANameIntoTheTable_data()
    {
        // `right` answers right and the rest wrong score 6 x right - 20.
        QTest::addColumn<int>("right");
        // With `right` answers right the score is 6 × right − 20: 14 gives 64, placed at row 5
        // between 70 and 58; 13 gives 58, placed below both 58s at row 7; 11 gives 46, which beats
        // 45 for row 9 but not a tenth score of 46.
        QTest::addColumn<QList<int>>("table");
        QTest::addColumn<int>("row"); // where the name lands; -1: no entry
        const QList<int> full = {90, 85, 80, 75, 70, 58, 58, 55, 50, 45};
        const QList<int> empty = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("best") << 20 << full << 0;
        QTest::addRow("between") << 14 << full << 5;
        QTest::addRow("equal stays below") << 13 << full << 7;
        QTest::addRow("just above the tenth") << 11 << full << 9;
        QTest::addRow("equal to the tenth")
            << 11 << QList<int>{90, 85, 80, 75, 70, 58, 58, 55, 50, 46} << -1;
        QTest::addRow("below the table") << 10 << full << -1;
        QTest::addRow("an empty table takes any score") << 4 << empty << 0;
        // A test with no right answer gives no entry, even against a table of zeros.
        QTest::addRow("no points, no entry") << 0 << empty << -1;
    }
    void gameEntersANameIntoTheTable()
    {
        QFETCH(int, right);
        QFETCH(QList<int>, table);
        QFETCH(int, row);
        GameBench bench;
        // With the second flag off the test is of the Countries kind, as the signal's kind shows
        // below.
        bench.game.applySettings({false, false});
        bench.game.scores(Kind::Countries)->setRows(scoreRows(table));
        QSignalSpy entry(&bench.game, &Game::nameEntryRequested);

        bench.play(right);
        QCOMPARE(entry.size(), row < 0 ? 0 : 1);
        if (row < 0) {
            QCOMPARE(bench.game.scores(Kind::Countries)->rows(), scoreRows(table));
            QVERIFY(bench.store.saves.isEmpty());
            return;
        }
        // The signal carries the kind and then the points.
        const qint32 points = entry[0][1].value<qint32>();
        QCOMPARE(entry[0][0].value<Kind>(), Kind::Countries);
        QCOMPARE(points, bench.game.session().state().Points);
        bench.game.enterName(Kind::Countries, u"Ann"_s, points);

        const RowsModel* after = bench.game.scores(Kind::Countries);
        QCOMPARE(after->count(), 10);
        // The store saw eleven rows at its last score save, yet the table now holds ten.
        QCOMPARE(bench.store.rowsAtLastScoreSave, 11);
        QCOMPARE(bench.store.saves, QStringList{u"Countries scores"_s});
        // scores[1] holds the Countries file, which must parse to the same rows as the table.
        QCOMPARE(scorefile::parse(linefile::splitLines(*bench.store.files.scores[1])),
                 after->rows());
        QCOMPARE(after->cell(row, 0), u"Ann"_s);
        QCOMPARE(after->cell(row, 1), QString::number(points));
        // The table stays sorted highest first.
        for (int i = 1; i < 10; ++i)
            QVERIFY(after->cell(i - 1, 1).toInt() >= after->cell(i, 1).toInt());
        // The States table was never touched.
        QCOMPARE(bench.game.scores(Kind::States)->count(), 0);
        QCOMPARE(bench.game.session().state().Name, u"Ann"_s);
        QVERIFY(!bench.game.session().pendingEntry(Kind::Countries));
    }

    // A score that awaits its name holds back the next test of its kind,
    // which could replace it; the other kind, a practice and an abandoned
    // entry let a test start.
    void gameWaitsForAnAwaitedName()
    {
        GameBench bench;
        Game& game = bench.game;
        game.applySettings({false, true});
        bench.play(20);
        // Twenty right answers give 100 points awaiting a name for States.
        QCOMPARE(game.awaitedName(Kind::States), 100);

        QSignalSpy awaited(&game, &Game::nameAwaited);
        // A second States test is refused and signals the awaited score.
        QCOMPARE(game.startTest(), Game::StartResult::NameAwaited);
        QVERIFY(!game.session().testRunning());
        QCOMPARE(awaited.size(), 1);
        QCOMPARE(awaited[0][0].value<Kind>(), Kind::States);
        QCOMPARE(awaited[0][1].value<qint32>(), 100);

        // A practice of the same kind is still allowed.
        QCOMPARE(game.startPractice(Kind::States, {{u"Place 3"_s, u"Capital 3"_s}}),
                 Game::StartResult::Started);
        game.resetQuiz();
        game.applySettings({false, false});
        // With the second flag off a Countries test starts, and the States score still waits.
        QCOMPARE(game.startTest(), Game::StartResult::Started);
        game.resetQuiz();
        QCOMPARE(game.awaitedName(Kind::States), 100);

        game.applySettings({false, true});
        // Entering the name clears the wait and puts 100 at the top of the States table.
        game.enterName(Kind::States, u"Ann"_s, 100);
        QVERIFY(!game.awaitedName(Kind::States));
        QCOMPARE(game.scores(Kind::States)->cell(0, 1), u"100"_s);
        bench.play(20);
        // Once an entry is abandoned, a new test starts without another nameAwaited signal.
        game.nameEntryAbandoned(Kind::States);
        QCOMPARE(game.startTest(), Game::StartResult::Started);
        QCOMPARE(awaited.size(), 1);
    }

    // A test reads the list as it stands; the lists and the study windows
    // stay shut while it runs; the end of the run saves the settings and
    // both lists once, whichever way it ends.
    void gameRulesAroundATest()
    {
        GameBench bench;
        Game& game = bench.game;
        game.applySettings({false, true});
        // One row short of a full test, so the start is refused.
        game.list(Kind::States)->setRows(placeRows(kRowsForFullTest - 1));
        QVERIFY(game.mayPeek());
        QCOMPARE(game.startTest(), Game::StartResult::TooFewRows);
        // The row count is read when the test starts, so one appended row is enough.
        game.list(Kind::States)->appendRow(u"Ohio"_s, u"Columbus"_s);
        QCOMPARE(game.startTest(), Game::StartResult::Started);
        // No peeking at the lists while a test runs, and peeking is allowed again once it is
        // reset.
        QVERIFY(!game.mayPeek());
        game.resetQuiz();
        QVERIFY(game.mayPeek());

        QCOMPARE(game.startPractice(Kind::Countries, {{u"Place 3"_s, u"Capital 3"_s}}),
                 Game::StartResult::Started);
        QCOMPARE(game.session().kind(), Kind::Countries);
        QVERIFY(!game.mayPeek());
        // Nothing is saved while tests and practices run.
        QVERIFY(bench.store.saves.isEmpty());

        QVERIFY(!game.ended());
        game.endRun();
        QVERIFY(game.ended());
        QVERIFY(!game.session().testRunning());
        QVERIFY(!game.session().isArmed(QuizSession::Timer::Timer1));
        // The practice ended unfinished: the kind the player chose is saved.
        QCOMPARE(bench.store.saves,
                 (QStringList{u"settings"_s, u"States list"_s, u"Countries list"_s}));
        // The saved settings still pick States, though the last practice was Countries.
        QCOMPARE(*bench.store.files.settings, settingsBytes({false, true}));
        // A second endRun saves nothing more, and leaveRun then returns false.
        game.endRun();
        QVERIFY(!game.leaveRun());
        QCOMPARE(bench.store.saves.size(), 3);
    }

    // The last test is this run's, else the newest the history holds; only
    // a finished test joins the history.
    void gameKeepsTheLastTest()
    {
        GameBench bench;
        Game& game = bench.game;
        QVERIFY(!game.lastTest());
        TestRecord earlier;
        earlier.kind = Kind::Countries;
        earlier.finished = true;
        earlier.questions = {{u"Peru"_s, u"Lima"_s, u"Lima"_s, true}};
        // With no test in this run, lastTest gives the newest entry of the stored history.
        bench.store.files.history = {earlier};
        QCOMPARE(*game.lastTest(), earlier);

        QSignalSpy history(&game, &Game::historyChanged);
        QCOMPARE(game.startTest(), Game::StartResult::Started);
        // A reset test is not added to the history and emits no signal, yet it becomes this run's
        // last test, unfinished.
        game.resetQuiz();
        QCOMPARE(history.size(), 0);
        QCOMPARE(bench.store.files.history.size(), 1);
        QVERIFY(!game.lastTest()->finished);
        QCOMPARE(game.lastTest()->kind, Kind::States);

        // A finished test is appended once, signalled once, and becomes the last test, here with
        // 100 points.
        bench.play(20);
        QCOMPARE(history.size(), 1);
        QCOMPARE(bench.store.files.history.size(), 2);
        QCOMPARE(*game.lastTest(), bench.store.files.history.back());
        QCOMPARE(game.lastTest()->points, 100);
    }

    // A Game started from what another saved holds the same lists, tables
    // and settings.
    void gameStartsFromWhatItSaved()
    {
        GameBench bench;
        bench.game.applySettings({false, false});
        bench.game.list(Kind::States)->setRows(placeRows(31));
        // The table runs from 9 down to 0, and "Bo" with 5 goes below every row of 5 or more, that
        // is below P0 to P4, at row 5.
        bench.game.scores(Kind::States)->setRows(scoreRows({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        bench.game.enterName(Kind::States, u"Bo"_s, 5);
        bench.game.endRun();

        // A copy of the saved files seeds a fresh store, so the second Game reads only what the
        // first saved.
        MemoryStore::Files files = bench.store.files;
        MemoryStore store;
        store.files = files;
        Game next(store);
        store.attach(&next);
        // The store loads its files into the new game once it is attached.
        store.load(next);
        for (Kind kind : {Kind::States, Kind::Countries})
            QCOMPARE(next.list(kind)->rows(), bench.game.list(kind)->rows());
        // The Countries table never changed, so never saved: the next reads
        // the blank table a missing file gives.
        QCOMPARE(next.scores(Kind::States)->rows(), bench.game.scores(Kind::States)->rows());
        QCOMPARE(next.scores(Kind::Countries)->count(), 10);
        QCOMPARE(next.settings().sound, bench.game.settings().sound);
        QCOMPARE(next.settings().states, bench.game.settings().states);
        QCOMPARE(next.scores(Kind::States)->cell(5, 0), u"Bo"_s);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
