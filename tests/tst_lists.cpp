/*
 * Drives the capital-list editor through Qt Test. Each case builds a CapitalList over a new
 * RowsModel, loads it from the preferences folder as at start-up, and puts a CapitalListWindow
 * over it. It then clicks, types or calls into the window and checks the rows, the row counter,
 * the files on disk and what desktop() recorded. Answers for dialogs, questions and confirmations
 * are queued on desktop() before an action. Questions, messages, confirmations and dialog folders
 * pile up there for the whole case, so later checks count from the start of the case. Widgets are
 * found by object name, so renaming a control in the window breaks these cases.
 */
#include "core/ListFile.h"
#include "core/RowsModel.h"
#include "core/TextUtil.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListKind.h"
#include "lists/CapitalListWindow.h"
#include "lists/DefaultLists.h"
#include "platform/Desktop.h"
#include "platform/ListBox.h"
#include "platform/MenuBars.h"
#include "platform/Preferences.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Also indexes m_held in freshWindow, so States must stay 0 and Countries 1 to fit the two-slot
// array.
enum Kind { States, Countries };

// The names each kind's list is persisted under in the preferences folder. Cases turn them into
// paths with preferences::filePath and read them back with testenv::preferenceBytes.
const char* const kStateFile = "veltrano-statemaintenance.txt";
const char* const kCountryFile = "veltrano-countrymaintenance.txt";

QString fileOf(Kind kind)
{
    return QString::fromLatin1(kind == States ? kStateFile : kCountryFile);
}

// Shared data function for cases that run once per kind. The column must be called "kind" because
// those cases QFETCH it by that name.
void bothKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("states") << States;
    QTest::addRow("countries") << Countries;
}

// The default argument captures the caller's source location, not this helper's, and hands it on
// to GuiTest::control with the object name.
QPushButton* button(QWidget* window, const char* name,
                    std::source_location where = std::source_location::current())
{
    return GuiTest::control<QPushButton>(window, name, where);
}

QLineEdit* field(QWidget* window, const char* name,
                 std::source_location where = std::source_location::current())
{
    return GuiTest::control<QLineEdit>(window, name, where);
}

// The name field's object name differs by kind (NewState or NewCountry in the geometry data), so
// it is read from the window's kind rather than written out here.
QLineEdit* nameField(CapitalListWindow* window)
{
    return field(window, window->kind().nameFieldName);
}

ListBox* view(QWidget* window)
{
    return GuiTest::control<ListBox>(window, "Wordwell");
}

// Cases compare the NumRows label as text, thousands grouping included, e.g. "1,234" for 1234
// rows.
QString counter(QWidget* window)
{
    return GuiTest::control<QLabel>(window, "NumRows")->text();
}

// Cells come from UTF-8 literals, so expected rows can be written with escaped bytes. Each pair
// becomes one row of {name, capital}.
Rows rows(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    Rows result;
    for (const auto& [name, capital] : cells)
        result.push_back({QString::fromUtf8(name), QString::fromUtf8(capital)});
    return result;
}

// "name/capital" per row, for readable failures.
QStringList text(const Rows& rows)
{
    QStringList lines;
    for (const auto& row : rows)
        lines.append(row[0] + u'/' + row[1]);
    return lines;
}

QStringList text(const RowsModel* model)
{
    return text(model->rows());
}

// Scrolls first because a row outside the viewport has a visual rect the click would miss. The
// click then lands in the centre of the cell.
void clickCell(ListBox* list, int row, int column)
{
    list->scrollTo(list->model()->index(row, column));
    const QRect rect = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// A missing fixture ends the whole run through qFatal, not just the current case.
QByteArray fixtureBytes(const char* name)
{
    QFile file(QStringLiteral(VELTRANO_TEST_DATA "/lists/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return file.readAll();
}

using testenv::readBytes;

// QVERIFY and QCOMPARE return from this helper only. A failed write is recorded as a failure, but
// the calling case carries on after the call.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Registers the types used in QTest::addColumn and QFETCH. Without these declarations the Kind,
// QuestionAnswer and Rows columns would not compile.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(QuestionAnswer)
Q_DECLARE_METATYPE(Rows)

class ListsTest : public GuiTest {
    Q_OBJECT

private Q_SLOTS:
    // Each case gets its own temporary folder for import and export files. Assigning a new one
    // destroys the previous QTemporaryDir, which removes its folder.
    void init()
    {
        GuiTest::init();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Lists and windows are released before the base class cleans up, so none of them outlives its
    // case.
    void cleanup()
    {
        for (Held& held : m_held)
            release(held);
        GuiTest::cleanup();
    }

    // Samples are looked up by index, so they need not be listed in order. outOfOrder lists the
    // rows whose name does not sort after the row above under the case-blind collator.
    // longestCapital is measured in UTF-16 units; for countries it is 25, the length of "Sri
    // Jayawardenepura Kotte".
    void builtInTables_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("samples");   // "index/name/capital"
        QTest::addColumn<QList<int>>("outOfOrder"); // rows that break the order
        QTest::addColumn<int>("longestCapital");
        QTest::addRow("states") << States << 50
                                << QStringList{"0/Alabama/Montgomery", "19/Maryland/Annapolis",
                                               "22/Minnesota/Saint Paul",
                                               "47/West Virginia/Charleston", "49/Wyoming/Cheyenne"}
                                << QList<int>{} << 14;
        QTest::addRow("countries") << Countries << 195
                                   << QStringList{"0/Afghanistan/Kabul",
                                                  "11/The Bahamas/Nassau",
                                                  "24/Brunei/Bandar Seri Begawan",
                                                  "38/Congo, Republic of the/Brazzaville",
                                                  "39/Congo, Democratic Republic of the/Kinshasa",
                                                  "27/Burundi/Gitega",
                                                  "28/Cabo Verde/Praia",
                                                  "41/Côte d'Ivoire/Yamoussoukro",
                                                  "45/Czechia/Prague",
                                                  "47/Djibouti/Djibouti",
                                                  "56/Eswatini/Mbabane",
                                                  "62/The Gambia/Banjul",
                                                  "92/Kyrgyzstan/Bishkek",
                                                  "112/Federated States of Micronesia/Palikir",
                                                  "121/Nauru/Yaren",
                                                  "149/São Tomé and Príncipe/São Tomé",
                                                  "173/Timor-Leste/Dili",
                                                  "178/Türkiye/Ankara",
                                                  "163/Sri Lanka/Sri Jayawardenepura Kotte",
                                                  "175/Tonga/Nuku'alofa",
                                                  "185/United States/Washington D.C.",
                                                  "194/Zimbabwe/Harare"}
                                   << QList<int>{12, 39, 63, 112} << 25;
    }
    void builtInTables()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(QStringList, samples);
        QFETCH(QList<int>, outOfOrder);
        QFETCH(int, longestCapital);

        // First start: no file, so the live list is the built-in table.
        CapitalListWindow* window = freshWindow(kind);
        // live is the model the window edits. On a first start wordwell1 holds the same rows, as
        // the two checks below show.
        const RowsModel* live = window->wordwell();
        QCOMPARE(window->wordwell1()->count(), count);
        // Comparing row text rather than only the count shows the rows match in order as well.
        QCOMPARE(text(live), text(window->wordwell1()));
        QCOMPARE(counter(window), QString::number(count));

        // Each sample has the form "index/name/capital" and is split on '/'. No sample name or
        // capital contains a slash.
        for (const QString& sample : samples) {
            const QStringList parts = sample.split(u'/');
            const int row = parts[0].toInt();
            QCOMPARE(live->cell(row, 0), parts[1]);
            QCOMPARE(live->cell(row, 1), parts[2]);
        }
        // QString::size counts UTF-16 code units, so longestCapital is in those units rather than
        // bytes.
        int longest = 0;
        for (const auto& row : live->rows()) {
            for (const QString& cell : row) {
                // An empty cell, a TAB or a CR in the table would break the one-row-per-line,
                // TAB-separated file format the list is saved in.
                QVERIFY2(!cell.isEmpty() && !cell.contains(u'\t') && !cell.contains(u'\r'),
                         qPrintable(cell));
                // Letters of their own, but no control characters.
                for (QChar c : cell)
                    QVERIFY2(c.unicode() >= 32 && c.unicode() != 127, qPrintable(cell));
            }
            longest = std::max(longest, int(row[1].size()));
        }
        QCOMPARE(longest, longestCapital);
        // Alphabetical as people read (Côte among the Co…) but for the rows
        // the table files out of order.
        const QCollator collator = textutil::caseBlindCollator();
        QList<int> breaks;
        for (int row = 1; row < count; ++row) {
            if (collator.compare(live->cell(row - 1, 0), live->cell(row, 0)) >= 0)
                breaks.append(row);
        }
        QCOMPARE(breaks, outOfOrder);

        // Use Default List throws away edits and writes nothing.
        window->wordwell()->setRows(rows({{"Atlantis", "Poseidonia"}}));
        button(window, "UseDefaultList")->click();
        QCOMPARE(text(live), text(window->wordwell1()));
        QCOMPARE(counter(window), QString::number(count));
        // With no file present at the start, the absence of the file afterwards shows the click
        // saved nothing.
        QVERIFY(!QFile::exists(preferences::filePath(fileOf(kind))));
    }

    // Today's country table, row for row; the first start writes it out.
    void countryTableMatchesFixture()
    {
        // The fixture ends every row with LF, so 195 rows give 195 newlines. The stored text joins
        // the same 195 rows with 194 CRs and ends with none.
        const QByteArray expected = fixtureBytes("countries.txt");
        QCOMPARE(expected.count('\n'), 195);
        const QString stored = QString::fromUtf8(defaultlists::countriesText());
        QCOMPARE(stored.count(u'\r'), 194);
        QVERIFY(!stored.contains(u'\n'));
        // Parsing both forms and comparing row text checks the built-in table against the fixture,
        // whatever their line endings.
        QCOMPARE(text(listfile::parseTable(stored)), text(listfile::parseBytes(expected)));

        // No country file exists, so the load takes the built-in table. Closing the window is what
        // writes it out, and the bytes must equal the fixture with its LF endings.
        CapitalListWindow* window = freshWindow(Countries);
        window->close();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), expected);
        // The states are as they were.
        window = freshWindow(States);
        QCOMPARE(window->wordwell()->count(), 50);
    }

    // Each earlier edition, rebuilt from today's table and its corrections.
    void earlierCountryTables_data()
    {
        // The edition index is passed to earlierTable: 0 gives the table with 195 rows and 1 the
        // first table with 193.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("rows");
        QTest::addRow("2026") << 0 << "countries-2026.txt" << 195;
        QTest::addRow("first") << 1 << "countries-before-2026.txt" << 193;
    }
    void earlierCountryTables()
    {
        QFETCH(int, edition);
        QFETCH(QString, fixture);
        QFETCH(int, rows);
        // Rebuilds an earlier table from today's text and the list of country editions, picking
        // one by index.
        const Rows earlier = defaultlists::earlierTable(
            defaultlists::countriesText(), defaultlists::countryEditions(), std::size_t(edition));
        QCOMPARE(text(earlier),
                 text(listfile::parseBytes(fixtureBytes(fixture.toLatin1().constData()))));
        QCOMPARE(earlier.size(), std::size_t(rows));
        // With no editions, index 0 gives the states table as it stands, so an empty edition list
        // changes nothing.
        QVERIFY(defaultlists::earlierTable(defaultlists::statesText(), {}, 0) ==
                defaultlists::table(defaultlists::statesText()));
    }

    // A list that is still the earlier table is offered today's once, at the
    // first show of its editor; nothing is written by itself.
    void earlierTableIsOfferedOnce_data()
    {
        // Each row names an earlier fixture, its row count, the change lines the question must
        // contain, the answer given and whether the list should end with today's 195 rows.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<bool>("updated");
        // The question's explanation must contain each of these lines. Each one describes a row
        // that differs between that earlier table and today's.
        const QStringList first{"Kyrgyzstan: Bishtek \u2192 Bishkek",
                                "Swaziland, Mbabana \u2192 Eswatini, Mbabane",
                                "Macedonia \u2192 North Macedonia (Skopje)",
                                "Serbia and Montenegro \u2192 Serbia (Belgrade)",
                                "New: South Sudan, Juba",
                                "Burundi: Bujumbura \u2192 Gitega",
                                "Turkey \u2192 T\u00fcrkiye (Ankara)"};
        const QStringList of2026{"Burundi: Bujumbura \u2192 Gitega", "Nauru: none \u2192 Yaren",
                                 "Turkey \u2192 T\u00fcrkiye (Ankara)",
                                 "Colombia: Bogota \u2192 Bogot\u00e1",
                                 "Sao Tome and Principe, Sao Tome \u2192 S\u00e3o Tom\u00e9 and "
                                 "Pr\u00edncipe, S\u00e3o Tom\u00e9"};
        // Default stands for the Update button and Cancel for Keep Mine, as the captions checked
        // below show.
        QTest::addRow("first edition, Update")
            << "countries-before-2026.txt" << 193 << first << QuestionAnswer::Default << true;
        QTest::addRow("first edition, Keep Mine")
            << "countries-before-2026.txt" << 193 << first << QuestionAnswer::Cancel << false;
        QTest::addRow("2026 edition, Update")
            << "countries-2026.txt" << 195 << of2026 << QuestionAnswer::Default << true;
        QTest::addRow("2026 edition, Keep Mine")
            << "countries-2026.txt" << 195 << of2026 << QuestionAnswer::Cancel << false;
    }
    void earlierTableIsOfferedOnce()
    {
        QFETCH(QString, fixture);
        QFETCH(int, rows);
        QFETCH(QStringList, changes);
        QFETCH(QuestionAnswer, answer);
        QFETCH(bool, updated);
        const QByteArray earlier = fixtureBytes(fixture.toLatin1().constData());
        // The earlier table is stored byte for byte as the country list's persisted file, as if a
        // previous run had saved it.
        testenv::writePreference(fileOf(Countries), earlier);

        // Loaded at start-up as it is; asked only once the editor shows.
        CapitalListWindow* window = freshWindow(Countries);
        QCOMPARE(window->wordwell()->count(), rows);
        QCoreApplication::processEvents();
        QVERIFY(desktop().questions.isEmpty());

        // The answer is queued before show because the question is asked once the editor shows. It
        // may come after show returns, so QTRY_COMPARE waits for it.
        desktop().askAnswers = {answer};
        window->show();
        QTRY_COMPARE(desktop().questions.size(), 1);
        const QuestionDialog& question = desktop().questions[0];
        QCOMPARE(question.defaultCaption, "Update");
        QCOMPARE(question.cancelCaption, "Keep Mine");
        QVERIFY(question.alternateCaption.isEmpty());
        for (const QString& change : changes)
            QVERIFY2(question.explanation.contains(change), qPrintable(change));
        // The counter follows the model, so it must match the count under both answers.
        QCOMPARE(window->wordwell()->count(), updated ? 195 : rows);
        QCOMPARE(counter(window), QString::number(updated ? 195 : rows));
        // Nothing written but the choice to keep.
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), earlier);
        QCOMPARE(QFile::exists(preferences::filePath(QStringLiteral("veltrano-keptlists.txt"))),
                 !updated);

        // Once per run.
        window->hide();
        window->show();
        QCoreApplication::processEvents();
        QCOMPARE(desktop().questions.size(), 1);

        // The next run: an updated list has nothing to offer; a kept one is
        // not asked about again.
        window->close();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)),
                 updated ? fixtureBytes("countries.txt") : earlier);
        // shownWindow builds a new list and window, as at the next start. The total staying at 1
        // shows that neither case asks again.
        window = shownWindow(Countries);
        QCoreApplication::processEvents();
        QCOMPARE(desktop().questions.size(), 1);
        QCOMPARE(window->wordwell()->count(), updated ? 195 : rows);
    }

    // Only the earlier table itself, row for row, is offered an update.
    void otherListsAreNotOfferedAnUpdate_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        // Each row differs from the earlier table in one way (one capital, one extra row, the row
        // order, or the kind of list), so none matches it row for row.
        const QByteArray earlier = fixtureBytes("countries-before-2026.txt");
        QTest::addRow("first start") << Countries << QByteArray();
        QTest::addRow("one capital edited")
            << Countries << QByteArray(earlier).replace("Zimbabwe\tHarare", "Zimbabwe\tHarare!");
        QTest::addRow("a row more") << Countries << earlier + "Atlantis\tPoseidonia\n";
        // std::sort with a plain QString comparison on the capital column gives an order unlike
        // the table's order by name.
        QTest::addRow("sorted by capital") << Countries << listfile::toBytes([&] {
            Rows rows = listfile::parseBytes(earlier);
            std::sort(rows.begin(), rows.end(),
                      [](const Row& a, const Row& b) { return a[1] < b[1]; });
            return rows;
        }());
        QTest::addRow("the earlier table as states") << States << earlier;
    }
    void otherListsAreNotOfferedAnUpdate()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        // An empty QByteArray stands for the first start, where no file is written at all rather
        // than an empty one.
        if (!bytes.isEmpty())
            testenv::writePreference(fileOf(kind), bytes);
        shownWindow(kind);
        QCoreApplication::processEvents();
        QVERIFY(desktop().questions.isEmpty());
    }

    // A kept-lists file that cannot be read is never written over.
    void unreadableKeptListsFileIsLeftAlone()
    {
        // A folder is made at the path of the kept-lists file, so that file cannot be opened as a
        // file.
        const QString kept = preferences::filePath(QStringLiteral("veltrano-keptlists.txt"));
        QVERIFY(QDir().mkpath(kept));
        testenv::writePreference(fileOf(Countries), fixtureBytes("countries-before-2026.txt"));
        // Keep Mine is answered so that the code tries to record the choice in that file.
        desktop().askAnswers = {QuestionAnswer::Cancel};
        shownWindow(Countries);
        QTRY_COMPARE(desktop().questions.size(), 1);
        // The folder is still there afterwards, and no message is shown for the failed write.
        QVERIFY(QFileInfo(kept).isDir());
        QVERIFY(desktop().messages.isEmpty());
    }

    void storedStateTableKeepsItsExtraTabs()
    {
        const QString stored = QString::fromUtf8(defaultlists::statesText());
        // Two stored rows end with a TAB before their CR, which gives them an empty third field.
        // 49 CRs join the 50 rows, and there is none after the last row.
        QVERIFY(stored.contains(u"Maryland\tAnnapolis\t\r"));
        QVERIFY(stored.contains(u"West Virginia\tCharleston\t\r"));
        QCOMPARE(stored.count(u"\t\r"), 2);
        QVERIFY(!stored.endsWith(u'\r'));
        QCOMPARE(stored.count(u'\r'), 49);

        // Written out, those rows carry no trailing TAB.
        CapitalListWindow* window = freshWindow(States);
        // Saving does not need an edit. The written rows have lost the empty third field, as the
        // reading rule "third field dropped" would also do on load.
        window->savePersistedList();
        const QByteArray bytes = testenv::preferenceBytes(fileOf(States));
        QVERIFY(bytes.startsWith("Alabama\tMontgomery\n"));
        QVERIFY(bytes.contains("\nMaryland\tAnnapolis\nMassachusetts\t"));
        QVERIFY(bytes.contains("\nWest Virginia\tCharleston\nWisconsin\t"));
        QVERIFY(bytes.endsWith("\nWyoming\tCheyenne\n"));
    }

    void persistedListRoundTrip_data() { bothKinds(); }
    void persistedListRoundTrip()
    {
        QFETCH(Kind, kind);
        // Covers an empty capital, a fully empty row, a non-ASCII letter and spaces at both ends
        // of both cells.
        const Rows list = rows({{"Ohio", ""},
                                {"", ""},
                                {"Iceland", "Reykjav\u00edk"},
                                {" spaced ", " x "},
                                {"Zed", "Zed"}});
        CapitalListWindow* window = freshWindow(kind);
        window->wordwell()->setRows(list);
        window->savePersistedList();
        // Every row is written as name, TAB, capital, LF, the last one included, in UTF-8. The
        // empty row becomes "\t\n", which reads back as a row ("lone tab is a row") and not as an
        // empty line that would end the list.
        QCOMPARE(testenv::preferenceBytes(fileOf(kind)),
                 QByteArray("Ohio\t\n\t\nIceland\tReykjav\xc3\xadk\n spaced \t x \nZed\tZed\n"));

        // freshWindow replaces the list and window, so this reads the file just written.
        window = freshWindow(kind);
        QCOMPARE(text(window->wordwell()), text(list));
        QCOMPARE(counter(window), "5");

        // Loading again appends to what the list holds.
        window->loadPersistedList();
        QCOMPARE(window->wordwell()->count(), 10);
    }

    // The same reading rules for the persisted file and for Load File. Rows
    // after an empty line are not read, and the user hears how many.
    void readingRules_data()
    {
        // notRead is how many rows after the first empty line the user is told were skipped.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("expected");
        QTest::addColumn<int>("notRead");
        QTest::addRow("no tab") << QByteArray("Paris\n") << rows({{"Paris", ""}}) << 0;
        QTest::addRow("empty line ends the list")
            << QByteArray("A\tB\n\nC\tD\n") << rows({{"A", "B"}}) << 1;
        QTest::addRow("third field dropped") << QByteArray("A\tB\tC\n") << rows({{"A", "B"}}) << 0;
        QTest::addRow("empty file") << QByteArray() << Rows{} << 0;
        QTest::addRow("first line empty") << QByteArray("\nA\tB\n") << Rows{} << 1;
        QTest::addRow("only empty lines after")
            << QByteArray("A\tB\n\n\n") << rows({{"A", "B"}}) << 0;
        QTest::addRow("lone tab is a row")
            << QByteArray("\t\nA\tB\n") << rows({{"", ""}, {"A", "B"}}) << 0;
        QTest::addRow("no final line end")
            << QByteArray("A\tB\nC") << rows({{"A", "B"}, {"C", ""}}) << 0;
        QTest::addRow("nothing trimmed") << QByteArray("  \t B \n") << rows({{"  ", " B "}}) << 0;
        QTest::addRow("CRLF") << QByteArray("A\tB\r\nC\tD\r\n") << rows({{"A", "B"}, {"C", "D"}})
                              << 0;
        // Lines A, empty, C and E: only the row before the empty line is read, and the 2 rows
        // after it are counted.
        QTest::addRow("CRLF empty line")
            << QByteArray("A\tB\r\n\r\nC\tD\r\nE\r\n") << rows({{"A", "B"}}) << 2;
        QTest::addRow("lone CR") << QByteArray("A\tB\rC\tD\r") << rows({{"A", "B"}, {"C", "D"}})
                                 << 0;
        // Bytes that are not valid UTF-8 make the file read as a single-byte code page, one
        // character per byte. The expected rows are written here as UTF-8.
        QTest::addRow("not UTF-8: Windows-1252")
            << QByteArray("Caf\xff\tB\xc3\n") << rows({{"Caf\xc3\xbf", "B\xc3\x83"}}) << 0;
        QTest::addRow("Latin-1 letter")
            << QByteArray("Colombia\tBogot\xe1\n") << rows({{"Colombia", "Bogot\xc3\xa1"}}) << 0;
        QTest::addRow("Windows-1252 quotes and euro")
            << QByteArray("\x93Q\x94\t\x80\n")
            << rows({{"\xe2\x80\x9cQ\xe2\x80\x9d", "\xe2\x82\xac"}}) << 0;
        QTest::addRow("UTF-8") << QByteArray("S\xc3\xa3o Tom\xc3\xa9\tx\n")
                               << rows({{"S\xc3\xa3o Tom\xc3\xa9", "x"}}) << 0;
        // "Unicode Text" as a spreadsheet saves it.
        QTest::addRow("UTF-16 with its mark")
            << QByteArray("\xff\xfeS\0\xe3\0o\0\t\0x\0\r\0\n\0\r\0\n\0y\0", 22)
            << rows({{"S\xc3\xa3o", "x"}}) << 1;
    }
    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, expected);
        QFETCH(int, notRead);
        // Matches the message's singular and plural forms, e.g. notRead 2 gives "the 2 rows after
        // it were not read".
        const QString told =
            notRead == 1 ? QStringLiteral("the 1 row after it was not read")
                         : QStringLiteral("the %1 rows after it were not read").arg(notRead);

        // First through the persisted state file at load, then through Load File into a country
        // window below, so both paths are held to the same expected rows.
        testenv::writePreference(fileOf(States), bytes);
        CapitalListWindow* window = freshWindow(States);
        QCOMPARE(text(window->wordwell()), text(expected));
        QCOMPARE(counter(window), QString::number(expected.size()));
        QCOMPARE(desktop().messages.size(), notRead ? 1 : 0);
        if (notRead) {
            QVERIFY2(desktop().messages[0].contains(told), qPrintable(desktop().messages[0]));
            // The message names the file in native separators, as the user would see it.
            QVERIFY(desktop().messages[0].contains(
                QDir::toNativeSeparators(preferences::filePath(fileOf(States)))));
            // The rows that were not read stay in the file.
            window->close();
            QCOMPARE(testenv::preferenceBytes(fileOf(States)), bytes);
        }

        // The state window stays alive in its own m_held slot while the country window is made.
        window = freshWindow(Countries);
        const QString path = m_dir->filePath(QStringLiteral("import.txt"));
        writeBytes(path, bytes);
        desktop().openFileAnswers = {path};
        button(window, "LoadFile")->click();
        QCOMPARE(text(window->wordwell()), text(expected));
        QCOMPARE(counter(window), QString::number(expected.size()));
        // Messages pile up within the case: the load message from the state file is index 0 and
        // the Load File message is index 1.
        QCOMPARE(desktop().messages.size(), notRead ? 2 : 0);
        if (notRead) {
            QVERIFY(desktop().messages[1].contains(told));
            QVERIFY(desktop().messages[1].contains(QDir::toNativeSeparators(path)));
        }
    }

    // Rows after an empty line stay in the persisted file for the whole run,
    // edits or not, until the user exports the list onto that file.
    void rowsAfterAnEmptyLineStayUntilExportedOver()
    {
        const QByteArray bytes("A\tB\n\nC\tD\nE\tF\n");
        testenv::writePreference(fileOf(Countries), bytes);
        CapitalListWindow* window = shownWindow(Countries);
        // Only the row before the empty line is read.
        QCOMPARE(text(window->wordwell()), QStringList{"A/B"});
        nameField(window)->setText(QStringLiteral("G"));
        button(window, "AddRow")->click();
        // Two saves after an edit leave the file as it was. The one message is the load-time note,
        // which tells how to replace the file.
        window->savePersistedList();
        window->savePersistedList();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), bytes);
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QStringLiteral("export it onto the file")));

        // Saved on purpose: from then on the file is the list's.
        desktop().saveFileAnswers = {preferences::filePath(fileOf(Countries))};
        button(window, "SaveFile")->click();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), QByteArray("A\tB\nG\t\n"));
        // After that export, later saves write the list again, as closing shows with the appended
        // row.
        window->wordwell()->appendRow(QStringLiteral("H"), QStringLiteral("I"));
        window->close();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), QByteArray("A\tB\nG\t\nH\tI\n"));
        // No further message: neither the export nor the later save adds one.
        QCOMPARE(desktop().messages.size(), 1);
    }

    // A list saved by a spreadsheet in Windows-1252 keeps its letters and is
    // written back as UTF-8, without an edit.
    void latin1ListIsWrittenBackAsUtf8()
    {
        // The first row holds a byte that is not valid UTF-8, so the whole file is read one
        // character per byte.
        testenv::writePreference(fileOf(Countries), "Colombia\tBogot\xe1\n\x80uro\t\n");
        CapitalListWindow* window = freshWindow(Countries);
        QCOMPARE(window->wordwell()->cell(0, 1), QStringLiteral("Bogot\u00e1"));
        // Closing without an edit still writes the file, now in UTF-8.
        window->close();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)),
                 QByteArray("Colombia\tBogot\xc3\xa1\n\xe2\x82\xacuro\t\n"));
    }

    void loadFileDialogAndFailures()
    {
        CapitalListWindow* window = shownWindow(Countries);

        // Cancel: nothing changes. Ctrl+O presses the hidden Load File.
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(desktop().openDialogTitles, QStringList{"Select a Text file"});
        QCOMPARE(desktop().openDialogFilters, QStringList{"Text files (*.txt);;All files (*)"});
        QCOMPARE(desktop().dialogFolders, QStringList{preferences::documentsFolder()});
        QCOMPARE(window->wordwell()->count(), 195);
        QCOMPARE(counter(window), "195");

        // A picked file that vanished leaves an empty list.
        desktop().openFileAnswers = {m_dir->filePath(QStringLiteral("gone.txt"))};
        button(window, "LoadFile")->click();
        QCOMPARE(window->wordwell()->count(), 0);
        QCOMPARE(counter(window), "0");

        // A file that cannot be read keeps the list and says why.
        window->wordwell()->setRows(rows({{"Keep", "Me"}}));
        // The temporary folder itself is picked. It exists but cannot be read as a file, so the
        // list is kept and one message names the path.
        desktop().openFileAnswers = {m_dir->path()};
        button(window, "LoadFile")->click();
        QCOMPARE(text(window->wordwell()), QStringList{"Keep/Me"});
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QDir::toNativeSeparators(m_dir->path())));
    }

    void loadFileTakesLongRowsAndLongLists()
    {
        const QString path = m_dir->filePath(QStringLiteral("big.txt"));
        // 100,000 CRLF rows follow one row whose name is 4 MiB long.
        QByteArray bytes;
        for (int i = 0; i < 100000; ++i)
            bytes +=
                "Name " + QByteArray::number(i) + "\tCapital " + QByteArray::number(i) + "\r\n";
        const QByteArray longName(4 * 1024 * 1024, 'x');
        bytes.prepend(longName + "\ty\n");
        writeBytes(path, bytes);

        CapitalListWindow* window = freshWindow(States);
        desktop().openFileAnswers = {path};
        button(window, "LoadFile")->click();
        // 100,001 rows in all. The last, at index 100000, is "Capital 99999" because the long row
        // takes index 0. The counter groups thousands.
        QCOMPARE(window->wordwell()->count(), 100001);
        QCOMPARE(counter(window), "100,001");
        QCOMPARE(window->wordwell()->cell(0, 0).size(), longName.size());
        QCOMPARE(window->wordwell()->cell(100000, 1), "Capital 99999");

        // Saved back with LF line ends.
        window->savePersistedList();
        const QByteArray saved = testenv::preferenceBytes(fileOf(States));
        // Saving replaces each CRLF with LF. The long first row already ended with LF.
        QCOMPARE(saved, QByteArray(bytes).replace("\r\n", "\n"));
    }

    void saveFileExports()
    {
        CapitalListWindow* window = shownWindow(States);
        const QString path = m_dir->filePath(QStringLiteral("export.txt"));
        // An old export file is put in place so that a cancelled save can be seen to leave it
        // alone.
        writeBytes(path, "old contents\n");

        // Cancel writes nothing.
        button(window, "SaveFile")->click();
        QCOMPARE(desktop().dialogFolders,
                 QStringList{QDir(preferences::documentsFolder()).filePath("States capitals.txt")});
        QCOMPARE(readBytes(path), QByteArray("old contents\n"));

        window->wordwell()->setRows(rows({{"A", "B"}, {"C", ""}}));
        desktop().saveFileAnswers = {path};
        // Ctrl+S exports like the button. An empty capital still gets its TAB.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readBytes(path), QByteArray("A\tB\nC\t\n"));

        // An empty list gives an empty file; the persisted file is untouched.
        window->wordwell()->clear();
        desktop().saveFileAnswers = {path};
        button(window, "SaveFile")->click();
        QVERIFY(QFile::exists(path));
        QCOMPARE(readBytes(path), QByteArray());
        QVERIFY(!QFile::exists(preferences::filePath(fileOf(States))));
    }

    // Every failed export is told, not only the first: the user asked each
    // time. The old file stays as it was.
    void everyFailedExportIsTold()
    {
        CapitalListWindow* window = freshWindow(States);
        const QString path = m_dir->filePath(QStringLiteral("export.txt"));
        writeBytes(path, "old\n");
        {
            // The limit holds only within this block. It is lifted before the old file is read
            // back below.
            testenv::FileSizeLimit limit(4);
            for (int i = 0; i < 2; ++i) {
                desktop().saveFileAnswers = {path};
                button(window, "SaveFile")->click();
            }
        }
        // Both attempts failed and each produced its own message, naming the path and the text for
        // a file that is too large.
        QCOMPARE(desktop().messages.size(), 2);
        for (const QString& message : std::as_const(desktop().messages)) {
            QVERIFY(message.contains(QDir::toNativeSeparators(path)));
            QVERIFY(message.contains(testenv::fileTooLargeText()));
        }
        QCOMPARE(readBytes(path), QByteArray("old\n"));
    }

    // Export never writes through a link that another user planted in a
    // shared folder: the user is told and picks another name. Import still
    // reads through it.
    void exportRefusesAnotherUsersLink()
    {
        QTemporaryDir shared;
        // Mode 01777 makes the folder writable by everyone with the sticky bit set, as a shared
        // temporary folder is.
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QString secret = m_dir->filePath(QStringLiteral("secret.txt"));
        writeBytes(secret, "secret\n");
        const QString link = shared.filePath(QStringLiteral("list.txt"));
        QVERIFY(QFile::link(secret, link));
        // Giving the link to another user needs rights only root has here, so without them the
        // case is skipped.
        if (!testenv::giveToNobody(link))
            QSKIP("only root can give a link to another user here");

        CapitalListWindow* window = freshWindow(States);
        window->wordwell()->setRows(rows({{"A", "B"}}));
        const QString other = shared.filePath(QStringLiteral("other.txt"));
        // Two answers are queued: the link is refused, then the dialog opens again and takes the
        // second name.
        desktop().saveFileAnswers = {link, other};
        button(window, "SaveFile")->click();
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QDir::toNativeSeparators(link)));
        QVERIFY(desktop().messages[0].contains(QStringLiteral("choose another name")));
        // The second dialog starts in the shared folder with the kind's export name suggested.
        QCOMPARE(desktop().dialogFolders.size(), 2);
        QCOMPARE(desktop().dialogFolders[1],
                 shared.filePath(QStringLiteral("States capitals.txt")));
        // The link's target is untouched and the link is still a link, while the list went to the
        // other name.
        QCOMPARE(readBytes(secret), QByteArray("secret\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(other), QByteArray("A\tB\n"));

        // Import reads through the same link. The single line "secret" becomes one row with an
        // empty capital.
        desktop().openFileAnswers = {link};
        button(window, "LoadFile")->click();
        QCOMPARE(text(window->wordwell()), QStringList{"secret/"});
    }

    // With no Documents folder the dialogs start at home, never in a missing
    // folder whose name they would offer as a file name.
    void dialogsStartInAFolderThatExists()
    {
        if (QFileInfo(QStringLiteral("/Documents")).isDir())
            QSKIP("this machine has a /Documents folder");
        QTemporaryDir home;
        // HOME is pointed at an empty temporary folder. The scope guard puts it back even when a
        // failed check returns from the case early.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });

        CapitalListWindow* window = freshWindow(States);
        // No answers are queued, so both dialogs are cancelled. Load records a folder, while Save
        // records a folder with the export name.
        button(window, "LoadFile")->click();
        button(window, "SaveFile")->click();
        const QString exportName = QStringLiteral("States capitals.txt");
        QCOMPARE(desktop().dialogFolders,
                 (QStringList{home.path(), QDir(home.path()).filePath(exportName)}));

        // Once a Documents folder exists under the new home, the next pair of dialogs starts
        // there. mid(2) keeps only that pair.
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkdir(documents));
        button(window, "LoadFile")->click();
        button(window, "SaveFile")->click();
        QCOMPARE(desktop().dialogFolders.mid(2),
                 (QStringList{documents, QDir(documents).filePath(exportName)}));
    }

    // Export offers a file name of the list's kind; both dialogs start where
    // the last import or export was, while that folder is there.
    void dialogsRememberTheLastFolder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("exportName");
        QTest::addRow("states") << States << "States capitals.txt";
        QTest::addRow("countries") << Countries << "Countries capitals.txt";
    }
    void dialogsRememberTheLastFolder()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, exportName);
        CapitalListWindow* window = freshWindow(kind);
        const QString documents = preferences::documentsFolder();
        const QDir first(m_dir->filePath(QStringLiteral("first")));
        QDir second(m_dir->filePath(QStringLiteral("second")));
        QVERIFY(QDir().mkpath(first.path()) && QDir().mkpath(second.path()));
        writeBytes(second.filePath(QStringLiteral("in.txt")), "A\tB\n");

        // The six dialogs recorded below, in order: the first save starts in Documents; after
        // exporting into first, a cancelled save and a cancelled load both start in first; the
        // load that picks second/in.txt also starts in first; the save after it starts in second;
        // and once second is removed, the last save falls back to Documents. Cancelled dialogs
        // leave the remembered folder as it was.
        desktop().saveFileAnswers = {first.filePath(QStringLiteral("mine.txt"))};
        button(window, "SaveFile")->click();
        QVERIFY(QFile::exists(first.filePath(QStringLiteral("mine.txt"))));
        button(window, "SaveFile")->click(); // cancelled
        button(window, "LoadFile")->click(); // cancelled
        desktop().openFileAnswers = {second.filePath(QStringLiteral("in.txt"))};
        button(window, "LoadFile")->click();
        button(window, "SaveFile")->click();
        QVERIFY(second.removeRecursively());
        button(window, "SaveFile")->click();
        QCOMPARE(desktop().dialogFolders,
                 (QStringList{QDir(documents).filePath(exportName), first.filePath(exportName),
                              first.path(), first.path(), second.filePath(exportName),
                              QDir(documents).filePath(exportName)}));
        // The only import was in.txt, so the list now holds its one row.
        QCOMPARE(text(window->wordwell()), QStringList{"A/B"});
    }

    void importPastTheLimitIsRefused()
    {
        const QString path = m_dir->filePath(QStringLiteral("huge.txt"));
        // 2,000,002 newlines with each "\n\n" replaced by "a\n" gives 1,000,001 lines of "a", one
        // past the limit.
        writeBytes(path, QByteArray(1'000'001 * 2, '\n').replace("\n\n", "a\n"));
        CapitalListWindow* window = freshWindow(Countries);
        desktop().openFileAnswers = {path};
        button(window, "LoadFile")->click();
        // A refused import keeps the 195 built-in rows, and one message states the limit.
        QCOMPARE(window->wordwell()->count(), 195);
        QCOMPARE(counter(window), "195");
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QStringLiteral("1,000,000 rows")));

        // Exactly at the limit it is taken.
        writeBytes(path, QByteArray(1'000'000 * 2, '\n').replace("\n\n", "a\n"));
        desktop().openFileAnswers = {path};
        button(window, "LoadFile")->click();
        QCOMPARE(window->wordwell()->count(), 1'000'000);
        QCOMPARE(desktop().messages.size(), 1);
    }

    // After a delete nothing is selected: further Returns delete nothing.
    void returnAfterDeleteDeletesNothingMore()
    {
        CapitalListWindow* window = shownWindow(States);
        // Row 3 is selected, so the first Return deletes it. The next two find nothing selected
        // and delete nothing.
        clickCell(view(window), 3, 0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view(window), Qt::Key_Return);
        QCOMPARE(window->wordwell()->count(), 49);
        QCOMPARE(view(window)->selectedRow(), -1);
        // California, the row after the deleted one, has moved up to index 3.
        QCOMPARE(window->wordwell()->cell(3, 0), QStringLiteral("California"));
    }

    void contextMenuFindsImportAndExport()
    {
        CapitalListWindow* window = shownWindow(Countries);
        ListBox* list = view(window);
        // With ActionsContextMenu, the list's own actions form its context menu, in the order
        // checked below.
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList seen;
        for (QAction* action : list->actions()) {
            if (action->isSeparator()) {
                seen << QStringLiteral("-");
                continue;
            }
            seen << action->objectName() + u'=' + action->text() + u'=' +
                        action->shortcut().toString(QKeySequence::PortableText);
            // Each item shows its shortcut in the context menu.
            QVERIFY(action->isShortcutVisibleInContextMenu());
        }
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("UndoItem=&Undo=Ctrl+Z"),
                              QStringLiteral("RedoItem=&Redo=Ctrl+Shift+Z"), QStringLiteral("-"),
                              QStringLiteral("ImportList=&Import List\u2026=Ctrl+O"),
                              QStringLiteral("ExportList=&Export List\u2026=Ctrl+S"),
                              QStringLiteral("DeleteRowItem=&Delete Row=Del"),
                              QStringLiteral("SortItem=&Sort=")}));

        // Indexes 3 and 4 are ImportList and ExportList in the order checked above. No answers are
        // queued, so both dialogs are cancelled, and the two folder entries are one from each.
        list->actions()[3]->trigger();
        QCOMPARE(desktop().openDialogTitles, QStringList{"Select a Text file"});
        list->actions()[4]->trigger();
        QCOMPARE(desktop().dialogFolders.size(), 2);

        // Delete on the list deletes the chosen row; in a text field it edits text.
        clickCell(list, 0, 0);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->wordwell()->count(), 194);
        QLineEdit* name = nameField(window);
        name->setText(QStringLiteral("ab"));
        name->setFocus();
        name->setCursorPosition(0);
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(name->text(), QStringLiteral("b"));
        QCOMPARE(window->wordwell()->count(), 194);
    }

    // The editor has no menu bar here: a List menu in sight holds the same
    // commands, import and export among them, each with its access key.
    void listMenuInSight_data() { bothKinds(); }

    void listMenuInSight()
    {
        QFETCH(Kind, kind);
        CapitalListWindow* window = shownWindow(kind);
        QPushButton* opener = button(window, "ListMenuButton");
        QVERIFY(opener->isVisible() && opener->isEnabled());
        QCOMPARE(opener->text(), QStringLiteral("&List"));
        QCOMPARE(QAccessible::queryAccessibleInterface(opener)->text(QAccessible::Name),
                 QStringLiteral("List"));
        // The opener lies inside the window and overlaps none of the named controls.
        QVERIFY(window->rect().contains(opener->geometry()));
        // Beside the row counter and Use Default List, clear of both.
        for (const char* other : {"NumRows", "UseDefaultList", "StaticText1", "ClearTable"})
            QVERIFY2(!opener->geometry().intersects(
                         GuiTest::control<QWidget>(window, other)->geometry()),
                     other);
        QMenu* menu = opener->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("ListMenu"));
        QStringList names;
        QSet<QChar> keys;
        // Each item needs an '&'. The letter after it, lowercased, must not repeat across the
        // menu, so every item has its own access key.
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            names << action->objectName();
            const qsizetype amp = action->text().indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(action->text()));
            const QChar key = action->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
        QCOMPARE(names, (QStringList{"UndoItem", "RedoItem", "ImportList", "ExportList",
                                     "DeleteRowItem", "SortItem"}));

        // Import from the menu replaces the list and counts it.
        const QString path = m_dir->filePath(QStringLiteral("menu.txt"));
        writeBytes(path, "Paris\tFrance\nRome\tItaly\n");
        desktop().openFileAnswers = {path};
        // Finds a menu item by object name and returns null if there is none.
        const auto item = [menu](const char* name) {
            const QList<QAction*> actions = menu->actions();
            const auto found = std::find_if(actions.begin(), actions.end(), [name](QAction* a) {
                return a->objectName() == QLatin1String(name);
            });
            return found == actions.end() ? nullptr : *found;
        };
        item("ImportList")->trigger();
        QCOMPARE(text(window->wordwell()), (QStringList{"Paris/France", "Rome/Italy"}));
        QCOMPARE(counter(window), "2");
        // Export from the menu asks where, with the list's own name.
        item("ExportList")->trigger();
        QCOMPARE(desktop().dialogFolders.size(), 2);
        QVERIFY(desktop().dialogFolders.last().endsWith(
            kind == States ? u"States capitals.txt" : u"Countries capitals.txt"));
    }

    // A paste longer than the capital field holds keeps what fits, and the
    // field says what it left out; a paste that fits says nothing.
    void capitalPasteCutIsTold_data()
    {
        // The capital field holds at most 19 characters. "how" picks paste by Ctrl+V or by the
        // field's context menu.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("told");
        for (const char* how : {"keys", "menu"}) {
            QTest::addRow("%s: fits", how) << how << "" << false << "Rome"
                                           << "Rome" << false;
            // "St. " (4) plus the 15 pasted characters fill exactly 19, so nothing is cut and
            // nothing is said.
            QTest::addRow("%s: exactly full", how) << how << "St. " << false << "John's, D.C.-x "
                                                   << "St. John's, D.C.-x " << false;
            QTest::addRow("%s: too long", how) << how << "" << false << "Sri Jayawardenepura Kotte"
                                               << "Sri Jayawardenepura" << true;
            // After "Old " (4 characters), only 15 pasted characters fit: "Sri Jayawardene".
            QTest::addRow("%s: too long after text", how)
                << how << "Old " << false << "Sri Jayawardenepura Kotte"
                << "Old Sri Jayawardene" << true;
            // With all the text selected, the paste replaces it, so the first 19 pasted characters
            // fit.
            QTest::addRow("%s: over a selection", how)
                << how << "replaced" << true << "Sri Jayawardenepura Kotte"
                << "Sri Jayawardenepura" << true;
        }
    }

    void capitalPasteCutIsTold()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(bool, told);
        CapitalListWindow* window = shownWindow(States);
        QLineEdit* capital = field(window, "NewCapital");
        capital->setText(before);
        capital->setFocus();
        if (selectAll)
            capital->selectAll();
        QApplication::clipboard()->setText(pasted);
        // Hides any tooltip left over from an earlier step, so only this paste can make one
        // visible.
        QToolTip::hideText();
        if (how == u"keys") {
            QTest::keyClick(capital, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Emits the signal directly instead of right-clicking. The menu may appear only after
            // the event loop runs, so QTRY_VERIFY waits for the active popup.
            Q_EMIT capital->customContextMenuRequested(QPoint(2, 2));
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QAction* paste = nullptr;
            // Matches on the translated "&Paste" prefix, since the item text may carry more after
            // it, such as a shortcut.
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            QVERIFY(paste && paste->isEnabled());
            // As a click does: the menu goes, then its item acts.
            menu->hide();
            paste->trigger();
            menu->deleteLater();
        }
        QCOMPARE(capital->text(), after);
        QCOMPARE(QToolTip::isVisible(), told);
        // When the paste is cut, the note goes both into a tooltip and into the accessible
        // description.
        QCOMPARE(capital->accessibleDescription().isEmpty(), !told);
        if (told) {
            QVERIFY2(QToolTip::text().contains(u"19 characters"), qPrintable(QToolTip::text()));
            // Typing on drops the note.
            QTest::keyClick(capital, Qt::Key_Backspace);
            QVERIFY(capital->accessibleDescription().isEmpty());
        }
        QToolTip::hideText();
    }

    // A cell still being edited is part of the list before anything saves or
    // replaces it: the end of the run, Clear Table, Use Default List.
    void openEditIsCommittedFirst_data()
    {
        // Clear Table runs with no confirmation answer queued, which counts as Cancel, as the row
        // name says.
        QTest::addColumn<QString>("then");
        QTest::addRow("end of the run") << "close";
        QTest::addRow("Clear Table, Cancel") << "clear";
        QTest::addRow("Use Default List") << "default";
        QTest::addRow("export") << "export";
    }
    void openEditIsCommittedFirst()
    {
        QFETCH(QString, then);
        CapitalListWindow* window = shownWindow(States);
        ListBox* list = view(window);
        // Opens an editor on row 0, column 0 and types "Zed" without committing it.
        const QModelIndex cell = window->wordwell()->index(0, 0);
        list->setCurrentIndex(cell);
        list->edit(cell);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Zed");

        if (then == u"close") {
            window->close();
            // Closing saves the list, and the open edit must be in it.
            QVERIFY(testenv::preferenceBytes(fileOf(States)).startsWith("Zed\tMontgomery\n"));
        } else if (then == u"clear") {
            button(window, "ClearTable")->click();
            QCOMPARE(window->wordwell()->cell(0, 0), QStringLiteral("Zed"));
        } else if (then == u"default") {
            button(window, "UseDefaultList")->click();
            // The open edit is committed and then replaced by the built-in table, whose first name
            // is Alabama.
            QCoreApplication::processEvents();
            QCOMPARE(window->wordwell()->cell(0, 0), QStringLiteral("Alabama"));
        } else {
            const QString path = m_dir->filePath(QStringLiteral("export.txt"));
            desktop().saveFileAnswers = {path};
            button(window, "SaveFile")->click();
            QVERIFY(readBytes(path).startsWith("Zed\tMontgomery\n"));
        }
        // After each action the in-place editor is gone or hidden.
        QVERIFY(!list->viewport()->findChild<QLineEdit*>() ||
                !list->viewport()->findChild<QLineEdit*>()->isVisible());
    }

    // The window is a view: the list is loaded and changed without one, a
    // window made later shows it as it stands, and the list outlives it.
    // Saving the list puts an edit still open in the window into it first.
    void windowShowsItsListAsItStands()
    {
        QByteArray bytes;
        for (int i = 0; i < 1233; ++i)
            bytes += "n\tc\n";
        testenv::writePreference(fileOf(Countries), bytes);
        // The list lives without any window. The nullptr passed to load and save stands where the
        // window versions supply their own argument.
        RowsModel rows;
        // 1233 rows are loaded, plus one appended, give 1234.
        CapitalList list(desktop(), CapitalListKind::of(TestRecord::Kind::Countries), &rows);
        list.loadPersistedList(nullptr);
        list.wordwell()->appendRow(QStringLiteral("Atlantis"), QStringLiteral("Poseidonia"));
        {
            CapitalListWindow window(desktop(), &list);
            QCOMPARE(window.wordwell(), list.wordwell());
            // A window made after those changes shows all 1234 rows at once.
            QCOMPARE(counter(&window), "1,234");
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QModelIndex cell = list.wordwell()->index(0, 0);
            view(&window)->setCurrentIndex(cell);
            view(&window)->edit(cell);
            auto* editor = view(&window)->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, "Zed");
            // Saved while the editor is still open in the window. The file shows "Zed", so the
            // open edit went in first.
            list.savePersistedList(nullptr);
        }
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)),
                 "Zed\tc\n" + QByteArray("n\tc\n").repeated(1232) + "Atlantis\tPoseidonia\n");
        // The window is destroyed at the closing brace, yet the list keeps its 1234 rows and the
        // committed edit.
        QCOMPARE(list.wordwell()->count(), 1234);
        QCOMPARE(list.wordwell()->cell(0, 0), QStringLiteral("Zed"));
        QVERIFY(desktop().messages.isEmpty());
    }

    void addRowAppendsAndSorts_data() { bothKinds(); }
    void addRowAppendsAndSorts()
    {
        QFETCH(Kind, kind);
        CapitalListWindow* window = shownWindow(kind);
        window->wordwell()->setRows(rows({{"Texas", "Austin"}, {"Ohio", "Columbus"}}));

        QLineEdit* name = nameField(window);
        QTest::keyClicks(name, "Ohio");
        button(window, "AddRow")->click();
        // No duplicate check; re-sorted by name; an empty capital is fine.
        QCOMPARE(text(window->wordwell()), (QStringList{"Ohio/Columbus", "Ohio/", "Texas/Austin"}));
        QCOMPARE(counter(window), "3");
        QVERIFY(name->text().isEmpty());
        QVERIFY(field(window, "NewCapital")->text().isEmpty());
        QVERIFY(name->hasFocus());

        // A pasted TAB cannot break the line format.
        name->setText(QStringLiteral("Bad\tName"));
        field(window, "NewCapital")->setText(QStringLiteral("Cap"));
        button(window, "AddRow")->click();
        QCOMPARE(window->wordwell()->cell(0, 0), "Bad Name");

        // Shift held: sorted by capital.
        desktop().shift = true;
        QTest::keyClicks(name, "Zulu");
        QTest::keyClicks(field(window, "NewCapital"), "Aardvark");
        button(window, "AddRow")->click();
        QCOMPARE(text(window->wordwell()), (QStringList{"Ohio/", "Zulu/Aardvark", "Texas/Austin",
                                                        "Bad Name/Cap", "Ohio/Columbus"}));
    }

    // After Add Row the new row is chosen and in sight, wherever the sort
    // put it in a long list.
    void addedRowIsChosenAndInSight()
    {
        CapitalListWindow* window = shownWindow(Countries);
        // "Mmm" sorts into the middle of the 195 countries, so the view must scroll to it.
        QTest::keyClicks(nameField(window), "Mmm");
        button(window, "AddRow")->click();
        const int row = view(window)->selectedRow();
        QCOMPARE(window->wordwell()->cell(row, 0), QStringLiteral("Mmm"));
        const QRect shown = view(window)->viewport()->rect();
        QVERIFY(shown.contains(view(window)->visualRect(window->wordwell()->index(row, 0))));
        QVERIFY(nameField(window)->hasFocus());
    }

    // Each change to the list is one step that Ctrl+Z takes back and
    // Ctrl+Shift+Z puts back, counter included, from wherever the focus is
    // after the command.
    void undoAndRedoEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("after");
        // The expected rows for Use Default List come from parsing the kind's built-in table
        // itself.
        const QStringList builtIn = text(listfile::parseTable(
            QString::fromUtf8(CapitalListKind::of(TestRecord::Kind::States).builtInTable)));
        QTest::addRow("add row, sorted") << "add" << QStringList{"Alpha/A", "Beta/", "Zed/Z"};
        QTest::addRow("delete row") << "delete" << QStringList{"Alpha/A"};
        // An in-place edit changes only that cell and does not re-sort.
        QTest::addRow("in-place edit") << "edit" << QStringList{"Zed/Z", "Alpha/Aa"};
        QTest::addRow("clear table") << "clear" << QStringList{};
        QTest::addRow("use default list") << "default" << builtIn;
        QTest::addRow("import") << "import" << QStringList{"Paris/"};
        QTest::addRow("sort") << "sort" << QStringList{"Alpha/A", "Zed/Z"};
    }
    void undoAndRedoEachCommand()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, after);
        CapitalListWindow* window = shownWindow(States);
        const QStringList before{"Zed/Z", "Alpha/A"};
        // setRows records no undo step, so both actions start disabled.
        window->wordwell()->setRows(rows({{"Zed", "Z"}, {"Alpha", "A"}}));
        ListBox* list = view(window);
        QAction* undo = window->findChild<QAction*>(QStringLiteral("UndoItem"));
        QAction* redo = window->findChild<QAction*>(QStringLiteral("RedoItem"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        if (command == u"add") {
            QTest::keyClicks(nameField(window), "Beta");
            QTest::keyClick(nameField(window), Qt::Key_Return);
        } else if (command == u"delete") {
            clickCell(list, 0, 0);
            QTest::keyClick(list, Qt::Key_Delete);
        } else if (command == u"edit") {
            const QModelIndex cell = window->wordwell()->index(1, 1);
            clickCell(list, 1, 1);
            list->edit(cell);
            auto* editor = list->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, "Aa");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(window->wordwell()->cell(1, 1), QStringLiteral("Aa"));
        } else if (command == u"clear") {
            // Clear Table asks first; the queued true answers OK.
            desktop().confirmAnswers = {true};
            button(window, "ClearTable")->click();
        } else if (command == u"default") {
            button(window, "UseDefaultList")->click();
        } else if (command == u"import") {
            const QString path = m_dir->filePath(QStringLiteral("import.txt"));
            writeBytes(path, "Paris\n");
            desktop().openFileAnswers = {path};
            QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        } else {
            list->findChild<QAction*>(QStringLiteral("SortItem"))->trigger();
        }
        QCOMPARE(text(window->wordwell()), after);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        // Ctrl+Z is sent to whatever widget holds the focus after the command, which must be in
        // this window.
        QWidget* keys = QApplication::focusWidget();
        QVERIFY(keys && keys->window() == window);

        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(window->wordwell()), before);
        QCOMPARE(counter(window), "2");
        // Undo leaves nothing selected, and the counter goes back to 2.
        QCOMPARE(list->selectedRow(), -1);
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        // Nothing more to undo: the list stays.
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(window->wordwell()), before);

        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text(window->wordwell()), after);
        // groupedCount gives the expected counter text, e.g. "50" for the 50-row built-in table.
        QCOMPARE(counter(window), textutil::groupedCount(after.size()));
        QVERIFY(undo->isEnabled() && !redo->isEnabled());

        // And once more through the list's menu items.
        undo->trigger();
        QCOMPARE(text(window->wordwell()), before);
        redo->trigger();
        QCOMPARE(text(window->wordwell()), after);
    }

    // Several steps go back in order; a field's own typing is undone before
    // the list's steps; a new change drops what could be redone.
    void undoStepsBackInOrder()
    {
        CapitalListWindow* window = shownWindow(Countries);
        window->wordwell()->setRows(rows({{"B", "2"}}));
        QLineEdit* name = nameField(window);
        for (const char* added : {"C", "A"}) {
            // Each Return adds a row and sorts it in, so the rows go B, then B and C, then A, B
            // and C.
            QTest::keyClicks(name, added);
            QTest::keyClick(name, Qt::Key_Return);
        }
        QCOMPARE(text(window->wordwell()), (QStringList{"A/", "B/2", "C/"}));
        // The field's own typing is undone first. The list still has 3 rows after that Ctrl+Z.
        QTest::keyClicks(name, "xy");
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QString());
        QCOMPARE(window->wordwell()->count(), 3);
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(window->wordwell()), (QStringList{"B/2", "C/"}));
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(window->wordwell()), QStringList{"B/2"});
        // The next redo step is named after the command, here the add of "C".
        QCOMPARE(window->undoStack()->redoText(), QStringLiteral("Add Row"));

        view(window)->selectRow(0);
        // A new step after the undos clears the redo stack.
        button(window, "DeleteRow")->click();
        QCOMPARE(window->wordwell()->count(), 0);
        QVERIFY(!window->undoStack()->canRedo());
        window->undoStack()->undo();
        QCOMPARE(text(window->wordwell()), QStringList{"B/2"});
    }

    // On a desktop with one menu bar for every window, the Edit menu's Undo
    // and Redo reach the list of the window in front.
    void editMenuUndoesInTheList()
    {
        QWidget host;
        // Builds the shared menu bar on a separate widget. Its Edit items must act on the active
        // window's list.
        const menubars::MenuBar1Items items = menubars::buildMenuBar1(&host);
        QCOMPARE(items.editRedo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        CapitalListWindow* window = shownWindow(States);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        view(window)->setFocus();
        // Edit Undo is disabled until the list has a step to undo.
        QVERIFY(!items.editUndo->isEnabled());
        view(window)->selectRow(0);
        button(window, "DeleteRow")->click();
        QCOMPARE(window->wordwell()->count(), 49);
        QVERIFY(items.editUndo->isEnabled() && !items.editRedo->isEnabled());
        items.editUndo->trigger();
        QCOMPARE(window->wordwell()->count(), 50);
        // Undo puts back the deleted first row, Alabama.
        QCOMPARE(window->wordwell()->cell(0, 0), QStringLiteral("Alabama"));
        QVERIFY(!items.editUndo->isEnabled() && items.editRedo->isEnabled());
        items.editRedo->trigger();
        QCOMPARE(window->wordwell()->count(), 49);
    }

    void addRowNeedsAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<int>("added");
        QTest::addRow("both empty") << ""
                                    << "" << 0;
        QTest::addRow("capital only") << ""
                                      << "Paris" << 0;
        // A name of spaces is not empty, so it is added. An empty name adds nothing, and the
        // capital text stays in its field.
        QTest::addRow("spaces are a name") << "   "
                                           << "" << 1;
    }
    void addRowNeedsAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, capital);
        QFETCH(int, added);
        CapitalListWindow* window = freshWindow(States);
        nameField(window)->setText(name);
        field(window, "NewCapital")->setText(capital);
        button(window, "AddRow")->click();
        QCOMPARE(window->wordwell()->count(), 50 + added);
        QCOMPARE(counter(window), QString::number(50 + added));
        if (!added)
            QCOMPARE(field(window, "NewCapital")->text(), capital);
        // Refusing an empty name shows no message.
        QVERIFY(desktop().messages.isEmpty());
    }

    void returnPressesTheDefaultButton()
    {
        CapitalListWindow* window = shownWindow(States);
        QPushButton* addRow = button(window, "AddRow");
        QPushButton* deleteRow = button(window, "DeleteRow");
        // Neither button is the default until the user types a name or clicks a cell.
        QVERIFY(!addRow->isDefault() && !deleteRow->isDefault());

        // Typing a name makes Add Row the default.
        nameField(window)->setFocus();
        QTest::keyClicks(nameField(window), "A");
        QVERIFY(addRow->isDefault() && !deleteRow->isDefault());
        QTest::keyClick(nameField(window), Qt::Key_Return);
        QCOMPARE(window->wordwell()->count(), 51);
        // "A" sorts ahead of every state name, so it lands at index 0.
        QCOMPARE(window->wordwell()->cell(0, 0), "A");

        // Clicking a cell makes Delete Selected Row the default.
        clickCell(view(window), 3, 1);
        QVERIFY(deleteRow->isDefault() && !addRow->isDefault());
        // The name at row 3 is recorded before Return deletes it. The check after it searches the
        // joined rows for "name/".
        const QString clicked = window->wordwell()->cell(3, 0);
        QTest::keyClick(view(window), Qt::Key_Return);
        QCOMPARE(window->wordwell()->count(), 50);
        QVERIFY(!text(window->wordwell()).join(u',').contains(clicked + u'/'));
        QCOMPARE(counter(window), "50");
    }

    void deleteSelectedRow()
    {
        CapitalListWindow* window = freshWindow(Countries);
        window->wordwell()->setRows(rows({{"A", "1"}, {"B", "2"}}));
        // Nothing is selected, so Delete Row removes nothing.
        button(window, "DeleteRow")->click();
        QCOMPARE(window->wordwell()->count(), 2);

        view(window)->selectRow(1);
        button(window, "DeleteRow")->click();
        QCOMPARE(text(window->wordwell()), QStringList{"A/1"});
        QCOMPARE(counter(window), "1");
        view(window)->selectRow(0);
        button(window, "DeleteRow")->click();
        QCOMPARE(window->wordwell()->count(), 0);
        QCOMPARE(counter(window), "0");
        // Delete Row never asks for a confirmation.
        QVERIFY(desktop().confirmations.isEmpty());
    }

    void clearTable_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("OK") << true;
        QTest::addRow("Cancel") << false;
    }
    void clearTable()
    {
        QFETCH(bool, ok);
        CapitalListWindow* window = freshWindow(States);
        desktop().confirmAnswers = {ok};
        button(window, "ClearTable")->click();
        QCOMPARE(desktop().confirmations,
                 QStringList{"Last chance - I'm going to clear the table!"});
        // OK empties the list; Cancel keeps the 50 rows.
        QCOMPARE(window->wordwell()->count(), ok ? 0 : 50);
        QCOMPARE(counter(window), ok ? "0" : "50");

        // Cleared and saved, the next start shows an empty list, not the table.
        window->close();
        window = freshWindow(States);
        QCOMPARE(window->wordwell()->count(), ok ? 0 : 50);
        QCOMPARE(counter(window), ok ? "0" : "50");
    }

    void counterGroupsThousands()
    {
        QByteArray bytes;
        // 1233 rows read back as "1,233"; one more makes "1,234"; the built-in countries give
        // "195".
        for (int i = 0; i < 1233; ++i)
            bytes += "n\tc\n";
        testenv::writePreference(fileOf(Countries), bytes);
        CapitalListWindow* window = freshWindow(Countries);
        QCOMPARE(counter(window), "1,233");
        nameField(window)->setText(QStringLiteral("x"));
        button(window, "AddRow")->click();
        QCOMPARE(counter(window), "1,234");
        button(window, "UseDefaultList")->click();
        QCOMPARE(counter(window), "195");
    }

    void capitalFieldTakesNineteenCharacters()
    {
        CapitalListWindow* window = shownWindow(States);
        QLineEdit* capital = field(window, "NewCapital");
        // The 20th character, the final 'y', is refused, so "St. John's, D.C.-x " keeps 19.
        QTest::keyClicks(capital, "St. John's, D.C.-x y");
        QCOMPARE(capital->text(), "St. John's, D.C.-x ");
        capital->clear();
        QTest::keyClicks(capital, "Rome");
        QCOMPARE(capital->text(), "Rome");
        // The name field has no limit.
        const QString longName(300, u'n');
        nameField(window)->setText(longName);
        QCOMPARE(nameField(window)->text(), longName);
    }

    void inPlaceEditing()
    {
        CapitalListWindow* window = shownWindow(States);
        window->wordwell()->setRows(rows({{"Zed", "Z"}, {"Alpha", "A"}}));
        const QModelIndex cell = window->wordwell()->index(0, 1);
        // The capital column is centre-aligned through the model's alignment role.
        QCOMPARE(window->wordwell()->data(cell, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));

        ListBox* list = view(window);
        const QPoint at = list->visualRect(cell).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // A single click first, then a double click, opens the in-place editor on the cell.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Zurich");
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the edit once back in the event loop. Neither
        // sorted nor counted.
        QTRY_COMPARE(text(window->wordwell()), (QStringList{"Zed/Zurich", "Alpha/A"}));
        // The counter still shows the 50 rows from the load, because neither setRows nor the
        // in-place edit refreshes it.
        QCOMPARE(counter(window), "50");
    }

    void geometry_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        // Each control gets a fixed rectangle in window coordinates. Some differ between kinds,
        // and so does the name field's object name.
        for (Kind kind : {States, Countries}) {
            const char* tag = kind == States ? "states" : "countries";
            const auto row = [&](const char* name, QRect rect) {
                QTest::addRow("%s %s", tag, name) << kind << QString::fromLatin1(name) << rect;
            };
            row("Wordwell", {18, 36, 562, 169});
            row("NumRows", {149, 226, 65, 20});
            row("DeleteRow", {224, 327, 157, 20});
            row("AddRow", {27, 327, 85, 20});
            row(kind == States ? "NewState" : "NewCountry", {18, 288, 272, 22});
            row("NewCapital", {291, 288, 289, 22});
            row("Separator2", {18, 256, 560, 10});
            row("ClearTable", {482, 226, 96, 20});
            row("UseDefaultList", {291, 226, 120, 20});
            row("StaticText4", {15, 16, 275, 20});
            row("SortTable", kind == States ? QRect(484, 398, 96, 20) : QRect(490, 407, 96, 20));
            row("LoadFile", kind == States ? QRect(286, 398, 80, 20) : QRect(270, 407, 80, 20));
            row("SaveFile", kind == States ? QRect(388, 398, 80, 20) : QRect(378, 407, 80, 20));
            row("CloseWindow",
                kind == States ? QRect(464, 327, 104, 20) : QRect(471, 327, 104, 20));
            row("Wordwell1", kind == States ? QRect(626, 42, 562, 178) : QRect(626, 36, 562, 169));
        }
    }
    void geometry()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        CapitalListWindow* window = freshWindow(kind);
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
        // The window is never shown here, so the layout is checked as built.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->size(), QSize(596, 367));
        // Equal minimum and maximum sizes make the window's size fixed at 596 by 367.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(window->objectName(), kind == States ? "StateMaintenance" : "CountryMaintenance");
        QCOMPARE(window->windowTitle(),
                 kind == States ? "State Capital Maintenance" : "Country Capital Maintenance");
        QCOMPARE(GuiTest::control<QLabel>(window, "StaticText2")->text(),
                 kind == States ? "State" : "Country");
    }

    void closeSavesAndCloseWindowHides()
    {
        QPointer<CapitalListWindow> window = freshWindow(Countries);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        nameField(window)->setText(QStringLiteral("kept"));
        window->wordwell()->setRows(rows({{"A", "B"}}));

        // Close Window only hides: nothing is saved, and the name field keeps its text when shown
        // again.
        button(window, "CloseWindow")->click();
        QVERIFY(!window->isVisible());
        QVERIFY(!QFile::exists(preferences::filePath(fileOf(Countries))));
        window->show();
        QCOMPARE(nameField(window)->text(), "kept");

        // The program closes the editors as it ends, hidden or not.
        window->hide();
        window->close();
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), QByteArray("A\tB\n"));
        // Kept for the run: closing does not discard it.
        flushDeferredDeletes();
        QVERIFY(window);
    }

    // A list file that exists but cannot be read as a regular file: the
    // built-in list stands in, the user is told once, and nothing in the run
    // writes over it, not even the saves at the end. A FIFO does not block.
    void unreadableListIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("FIFO") << "fifo";
        QTest::addRow("folder") << "folder";
        QTest::addRow("link to a device") << "device";
        QTest::addRow("mode 0200") << "write-only";
        QTest::addRow("NUL bytes") << "nul";
        QTest::addRow("110 MB binary file") << "binary";
    }
    // Each case puts something other than a readable regular list file at the state list's path.
    void unreadableListIsNeverWrittenOver()
    {
        QFETCH(QString, what);
        const QString path = preferences::filePath(fileOf(States));
        const QByteArray mine("Mine\tOwn\n");
        if (what == u"fifo") {
            // The FIFO has no writer. Loading must not wait on it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == u"folder") {
            QDir().mkpath(path);
            writeBytes(path + QStringLiteral("/inside"), mine);
        } else if (what == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else if (what == u"nul") {
            // The explicit length of 16 keeps the NUL byte in the data.
            writeBytes(path, QByteArray("Mine\tOwn\nA\0B\tC\n", 16));
        } else if (what == u"binary") {
            // Not a NUL before its first empty line, so only reading on finds it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray head(100 * 1024, 'x');
            // The list row comes first and an empty line at offset 500 ends reading there. resize
            // then extends the file to 110,000,000 bytes without writing them.
            head.replace(0, mine.size(), mine).replace(500, 2, "\n\n");
            QCOMPARE(file.write(head), head.size());
            QVERIFY(file.resize(qint64(110) * 1000 * 1000)); // sparse
        } else {
            // Root can read a mode 0200 file, so under root this row cannot check anything.
            if (::geteuid() == 0)
                QSKIP("root reads a mode 0200 file; the core test checks it as another user");
            writeBytes(path, mine);
            QFile(path).setPermissions(QFile::WriteOwner);
        }

        CapitalListWindow* window = freshWindow(States);
        // The built-in 50 states stand in, and one message names the path and the built-in list.
        QCOMPARE(window->wordwell()->count(), 50);
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(QDir::toNativeSeparators(path)));
        QVERIFY(desktop().messages[0].contains(QStringLiteral("built-in list")));

        nameField(window)->setText(QStringLiteral("Atlantis"));
        button(window, "AddRow")->click();
        // An edit, an explicit save and closing add no second message and do not touch the file.
        window->savePersistedList();
        window->close();
        QCOMPARE(desktop().messages.size(), 1);

        const QFileInfo after(path);
        if (what == u"fifo") {
            QVERIFY(!after.isFile() && !after.isDir() && after.exists());
        } else if (what == u"folder") {
            QCOMPARE(readBytes(path + QStringLiteral("/inside")), mine);
        } else if (what == u"device") {
            QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/null"));
        } else if (what == u"nul") {
            QCOMPARE(readBytes(path), QByteArray("Mine\tOwn\nA\0B\tC\n", 16));
        } else if (what == u"binary") {
            QCOMPARE(after.size(), qint64(110) * 1000 * 1000);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(4).startsWith("Mine"));
        } else {
            // Read permission is given back so that the unchanged content can be read.
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(readBytes(path), mine);
        }
    }

    void refusedSaveKeepsTheOldFile()
    {
        testenv::writePreference(fileOf(Countries), "Old\tFile\n");
        QFile folder(preferences::folder());
        const auto permissions = folder.permissions();
        // The preferences folder is made read-and-search only. The probe shows whether this
        // process is really refused new files there.
        folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        const bool refused =
            !QFile(preferences::filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        CapitalListWindow* window = freshWindow(Countries);
        window->wordwell()->setRows(rows({{"New", "List"}}));
        // Two saves are made, but the expected single message shows the refusal is told only once.
        window->savePersistedList();
        window->savePersistedList();
        // Permissions are restored before any QSKIP, so the folder can still be cleaned up
        // afterwards.
        folder.setPermissions(permissions);
        QFile::remove(preferences::filePath(QStringLiteral("probe")));
        if (!refused)
            QSKIP("running with rights that ignore folder permissions");
        QCOMPARE(testenv::preferenceBytes(fileOf(Countries)), QByteArray("Old\tFile\n"));
        QCOMPARE(desktop().messages.size(), 1);
    }

private:
    // The lists and their windows under test, freed at the end of each case.
    struct Held {
        // The live rows, which Game keeps in the program.
        std::unique_ptr<RowsModel> rows;
        // The list was built over rows.get(), and the window over list.get().
        std::unique_ptr<CapitalList> list;
        std::unique_ptr<CapitalListWindow> window;
    };
    // One slot per Kind, indexed by its enum value.
    std::array<Held, 2> m_held;

    // Tears down in the reverse order of construction: the window, then the list it was built
    // over, then the rows that list was given.
    static void release(Held& held)
    {
        held.window.reset();
        held.list.reset();
        held.rows.reset();
    }

    // A list loaded afresh, as at start-up, and a window over it.
    CapitalListWindow* freshWindow(Kind kind)
    {
        // Only this kind's slot is replaced. The other kind's list and window stay alive for the
        // rest of the case.
        Held& held = m_held[kind];
        release(held);
        held.rows = std::make_unique<RowsModel>();
        held.list = std::make_unique<CapitalList>(
            desktop(),
            CapitalListKind::of(kind == States ? TestRecord::Kind::States
                                               : TestRecord::Kind::Countries),
            held.rows.get());
        // Loads as at start-up: from the persisted file when there is one, otherwise from the
        // built-in table.
        held.list->loadPersistedList(nullptr);
        held.window = std::make_unique<CapitalListWindow>(desktop(), held.list.get());
        return held.window.get();
    }

    // The same, on screen, for cases that type and click.
    CapitalListWindow* shownWindow(Kind kind)
    {
        CapitalListWindow* window = freshWindow(kind);
        window->show();
        // A window that is never exposed only logs a warning. The case goes on and may fail in its
        // later checks.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }

    // Replaced in init for every case, so files written in one case are not seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Creates the application and runs every private slot with its data function. The moc include is
// needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ListsTest)
#include "tst_lists.moc"
