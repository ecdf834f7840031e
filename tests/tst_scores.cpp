/*
 * Drives the high-score tables through their windows: a fresh App for each test loads the States
 * and Countries tables from files in the preferences folder, shows them in GameScoresWindow lists
 * and takes new names through CongratulationsWindow. Each test first sets up the file, either as
 * bytes written with testenv::writePreference or as a folder, a named pipe or a file-size limit in
 * its place, then drives the widgets and compares both the lists and the exact bytes written back.
 * The test desktop stands in for dialogs: answers are queued in confirmAnswers and askAnswers
 * before an action, and messages, confirmations and questions record what was shown. Windows are
 * made on first request through m_app, and a closed one is made again on the next request.
 */
#include "app/App.h"
#include "core/RowsModel.h"
#include "core/ScoreFile.h"
#include "platform/ListBox.h"
#include "platform/Preferences.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "scores/ScoreTable.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

using Kind = App::Kind;

// Names of the two table files inside the preferences folder; preferenceBytes and writePreference
// take them, and preferences::filePath turns one into a full path.
const QString statesFile = QStringLiteral("veltrano-statesshighscores.txt");
const QString countriesFile = QStringLiteral("veltrano-countrieshighscores.txt");

QByteArray tenLines(const QByteArray& line)
{
    // With " \t0\n" this gives the table a first start writes: ten rows, each a one-space name and
    // a score of 0.
    return line.repeated(10);
}

// A table file from "name score" pairs.
QByteArray tableBytes(const QList<QPair<QString, int>>& rows)
{
    // Each pair becomes name, TAB, score, LF, so {"A", 100} gives "A\t100\n", the line format a
    // save is expected to write.
    QByteArray bytes;
    for (const auto& [name, score] : rows)
        bytes += name.toUtf8() + '\t' + QByteArray::number(score) + '\n';
    return bytes;
}

QStringList names(const RowsModel* list)
{
    QStringList result;
    // Column 0 of every row, in order.
    for (const RowsModel::Row& row : list->rows())
        result.append(row[0]);
    return result;
}

QStringList scores(const RowsModel* list)
{
    QStringList result;
    // Column 1 as text, so a row with no score shows as an empty string rather than as 0.
    for (const RowsModel::Row& row : list->rows())
        result.append(row[1]);
    return result;
}

QLineEdit* nameField(QWidget* window)
{
    return GuiTest::control<QLineEdit>(window, "NameField");
}

// Types text key by key, as keyClicks does, but for any character.
void typeText(QWidget* widget, const QString& text)
{
    // Each character is sent as text with no key code, so the field's own filtering decides what
    // it keeps.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The default argument is evaluated where button is called, so GuiTest::control receives the
// test's location rather than this helper's.
QPushButton* button(QWidget* window, const char* name,
                    std::source_location where = std::source_location::current())
{
    return GuiTest::control<QPushButton>(window, name, where);
}

} // namespace

class ScoresTest : public GuiTest {
    Q_OBJECT

private:
    // Holds the windows, each created on first use, as in the program.
    std::unique_ptr<App> m_app;

private Q_SLOTS:
    void init()
    {
        // GuiTest::init runs first because App is built on its desktop(); cleanup undoes the two
        // in reverse order.
        GuiTest::init();
        m_app = std::make_unique<App>(desktop());
    }
    void cleanup()
    {
        m_app.reset();
        GuiTest::cleanup();
    }

    void firstStartWritesBothFiles()
    {
        // With no files present, asking for both tables writes both of them as ten placeholder
        // rows.
        ScoreTable* states = m_app->scoreTable(Kind::States);
        ScoreTable* countries = m_app->scoreTable(Kind::Countries);
        for (const QString& file : {statesFile, countriesFile})
            QCOMPARE(testenv::preferenceBytes(file), tenLines(" \t0\n"));
        for (ScoreTable* table : {states, countries}) {
            QCOMPARE(names(table->list()), QStringList(10, QStringLiteral(" ")));
            // Row 9 is the last of the ten; row 10 lies past the end and reads as empty.
            QCOMPARE(table->scoreText(9), QStringLiteral("0"));
            QCOMPARE(table->scoreText(10), QString());
        }
        // Loading a table makes no window.
        QVERIFY(!find("StatesGameScores"));
        QVERIFY(!find("CountriesGameScores"));

        // The window is made hidden and reuses the loaded table and its list; later requests
        // return the same window and the same table.
        GameScoresWindow* window = m_app->scoresWindow(Kind::Countries);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->table(), countries);
        QCOMPARE(window->list(), countries->list());
        QCOMPARE(window->windowTitle(), QStringLiteral("High Scores - Countries"));
        QVERIFY(window->findChild<ListBox*>(QStringLiteral("CountriesHighScores")));
        QCOMPARE(m_app->scoresWindow(Kind::States)->objectName(),
                 QStringLiteral("StatesGameScores"));
        QCOMPARE(m_app->scoresWindow(Kind::Countries), window);
        QCOMPARE(m_app->scoreTable(Kind::States), states);
        // The first window shows the table as loaded; the files stay as written.
        for (const QString& file : {statesFile, countriesFile})
            QCOMPARE(testenv::preferenceBytes(file), tenLines(" \t0\n"));
        // A first start reports nothing to the user.
        QVERIFY(desktop().messages.isEmpty());
    }

    void tableFitsItsBox()
    {
        GameScoresWindow* window = m_app->scoresWindow(Kind::States);
        window->show();
        // Fixed geometry: the window is 250 by 236, with the list box at (20, 20) and 210 by 158.
        QCOMPARE(window->size(), QSize(250, 236));
        ListBox* view = window->listBox();
        QCOMPARE(view->geometry(), QRect(20, 20, 210, 158));
        // The bottom of row 9 must lie inside the viewport, so all ten rows show at once.
        QVERIFY(view->rowViewportPosition(9) + view->rowHeight(9) <= view->viewport()->height());
        // The two columns share the viewport's width exactly, with no gap at the right.
        QCOMPARE(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());
        QCOMPARE(view->model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Score")));
        // Names can be edited in place but scores cannot.
        const Qt::ItemFlags scoreFlags = window->list()->flags(window->list()->index(0, 1));
        QVERIFY(!(scoreFlags & Qt::ItemIsEditable));
        QVERIFY(window->list()->flags(window->list()->index(0, 0)) & Qt::ItemIsEditable);
    }

    void loadReadsTenRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("scores");
        // twelve holds P0 to P11 with scores 100 down to 89; only the first ten lines are expected
        // in the list.
        QStringList tenNames;
        QStringList tenScores;
        QByteArray twelve;
        for (int i = 0; i < 12; ++i) {
            twelve += "P" + QByteArray::number(i) + '\t' + QByteArray::number(100 - i) + '\n';
            if (i < 10) {
                tenNames << QStringLiteral("P%1").arg(i);
                tenScores << QString::number(100 - i);
            }
        }
        const QStringList sevenEmpty(7, QString());
        // Rows the file does not reach are padded with empty names and empty scores, so the list
        // always has ten rows.
        QTest::addRow("three lines") << QByteArray("Ann\t50\nBob\t40\nCy\t30\n")
                                     << QStringList{"Ann", "Bob", "Cy"} + sevenEmpty
                                     << QStringList{"50", "40", "30"} + sevenEmpty;
        QTest::addRow("twelve lines") << twelve << tenNames << tenScores;
        // CRLF and a lone CR each end a line, just as LF does.
        QTest::addRow("crlf and lone cr") << QByteArray("Ann\t50\r\nBob\t40\rCy\t30\r\n")
                                          << QStringList{"Ann", "Bob", "Cy"} + sevenEmpty
                                          << QStringList{"50", "40", "30"} + sevenEmpty;
        // A line with no TAB is all name and no score, fields after a second TAB are dropped, and
        // a leading TAB gives an empty name.
        QTest::addRow("no tab, extra fields, empty name")
            << QByteArray("Only a name\nAnn\t50\tmore\tstuff\n\t7\n")
            << QStringList{"Only a name", "Ann", ""} + sevenEmpty
            << QStringList{"", "50", "7"} + sevenEmpty;
        // A line that is not valid UTF-8 is expected to be read as Windows-1252; the expected name
        // is written with escapes.
        QTest::addRow("not UTF-8: Windows-1252")
            << QByteArray("Jos\xe9\xff\x80\t12\n")
            << QStringList{"Jos\u00e9\u00ff\u20ac"} + QStringList(9, QString())
            << QStringList{"12"} + QStringList(9, QString());
        // An empty file that exists gives ten empty rows and, as the check below shows, stays
        // empty until a save.
        QTest::addRow("empty file")
            << QByteArray() << QStringList(10, QString()) << QStringList(10, QString());
    }
    void loadReadsTenRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, scores);
        // The file exists before the window is first asked for, so loading reads it instead of
        // writing the defaults.
        testenv::writePreference(statesFile, bytes);
        GameScoresWindow* window = m_app->scoresWindow(Kind::States);
        QCOMPARE(::names(window->list()), names);
        QCOMPARE(::scores(window->list()), scores);
        // Loading never rewrites an existing file.
        QCOMPARE(testenv::preferenceBytes(statesFile), bytes);

        // The next save writes exactly ten LF lines, blank rows as a lone TAB.
        window->table()->saveScoresPlist(window);
        // Each expected line is the name, a TAB and the score exactly as the list holds them; for
        // "twelve lines" P10 and P11 are not written back, and for "crlf and lone cr" every line
        // end becomes LF.
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << names[i] + u'\t' + scores[i];
        QCOMPARE(testenv::preferenceBytes(statesFile), expected.join(u'\n').toUtf8() + '\n');
    }

    void clearScores_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("ok") << true;
        QTest::addRow("cancel") << false;
    }
    void clearScores()
    {
        QFETCH(bool, ok);
        // CRLF line ends: any rewrite would show as LF.
        const QByteArray before = tenLines("Ann\t50\r\n");
        testenv::writePreference(countriesFile, before);
        GameScoresWindow* window = m_app->scoresWindow(Kind::Countries);
        // One queued answer for the one confirmation the button asks for.
        desktop().confirmAnswers = {ok};
        QTest::mouseClick(button(window, "ClearScores"), Qt::LeftButton);

        // Exactly one confirmation is asked, with this text, whatever the answer.
        QCOMPARE(desktop().confirmations,
                 QStringList{QStringLiteral("Last chance - I'm going to clear the scores!")});
        if (ok) {
            // Clearing leaves empty names with scores of 0 and writes "\t0\n" ten times; unlike
            // the first-start defaults, these names hold no space.
            QCOMPARE(names(window->list()), QStringList(10, QString()));
            QCOMPARE(scores(window->list()), QStringList(10, QStringLiteral("0")));
            QCOMPARE(testenv::preferenceBytes(countriesFile), tenLines("\t0\n"));
        } else {
            // Cancelling leaves the list and the CRLF bytes untouched.
            QCOMPARE(names(window->list()), QStringList(10, QStringLiteral("Ann")));
            QCOMPARE(testenv::preferenceBytes(countriesFile), before);
        }
    }

    void sortScores_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // The 88 at index 10 goes after the two 88s already there, so equal scores keep their
        // order.
        QTest::addRow("new entry below equal scores")
            << QStringList{"100", "94", "88", "88", "82", "76", "70", "64", "58", "52", "88"}
            << QStringList{"100", "94", "88", "88", "88", "82", "76", "70", "64", "58", "52"};
        // The expected order ranks each score by its leading number: "1e999" tops even
        // "99999999999", "7 points" counts as 7, and "abc", "-0", "" and "0" tie at zero in their
        // input order, above -3.
        QTest::addRow("leading-number rule")
            << QStringList{"abc", "-0", "1e999", "99999999999", "", "7 points",
                           "-3",  "0",  "12",    "5",           "6"}
            << QStringList{"1e999", "99999999999", "12", "7 points", "6", "5",
                           "abc",   "-0",          "",   "0",        "-3"};
        // Twelve rows with "99" last: only the first eleven are ordered, so 11 leads and 99 stays
        // at index 11.
        QTest::addRow("only rows 0 to 10 move")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99"}
            << QStringList{"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "99"};
    }
    void sortScores()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // Each row's name is its index in before, so the check below can find the score that row
        // started with.
        std::vector<Row> rows;
        for (int i = 0; i < before.size(); ++i)
            rows.push_back({QString::number(i), before[i]});
        scorefile::sortScores(rows);
        QStringList sorted;
        for (const Row& row : rows)
            sorted << row[1];
        QCOMPARE(sorted, after);
        // Each name travels with its score.
        for (const Row& row : rows)
            QCOMPARE(row[1], before[row[0].toInt()]);
    }

    void entryInsertsBelowEqualScores()
    {
        // Ten rows with two 88s: an entry of 88 must land after D, and J, pushed to an eleventh
        // row, drops.
        testenv::writePreference(statesFile, tableBytes({{"A", 100},
                                                         {"B", 94},
                                                         {"C", 88},
                                                         {"D", 88},
                                                         {"E", 82},
                                                         {"F", 76},
                                                         {"G", 70},
                                                         {"H", 64},
                                                         {"I", 58},
                                                         {"J", 52}}));
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        QSignalSpy completed(entry, &CongratulationsWindow::nameEntered);
        entry->showForScore(88);
        QVERIFY(entry->isVisible());
        // The entry window opens at (600, 70), and the scores window later shows at the same
        // place.
        QCOMPARE(entry->pos(), QPoint(600, 70));
        QTest::keyClicks(nameField(entry), QStringLiteral("Zed"));
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);

        GameScoresWindow* scores = m_app->scoresWindow(Kind::States);
        QCOMPARE(names(scores->list()),
                 (QStringList{"A", "B", "C", "D", "Zed", "E", "F", "G", "H", "I"}));
        QCOMPARE(testenv::preferenceBytes(statesFile), tableBytes({{"A", 100},
                                                                   {"B", 94},
                                                                   {"C", 88},
                                                                   {"D", 88},
                                                                   {"Zed", 88},
                                                                   {"E", 82},
                                                                   {"F", 76},
                                                                   {"G", 70},
                                                                   {"H", 64},
                                                                   {"I", 58}}));
        // The entry window is hidden but kept; only the States scores window is made, and it is
        // shown.
        QVERIFY(!entry->isVisible());
        QVERIFY(find("StatesCongratulations"));
        QVERIFY(scores->isVisible());
        QCOMPARE(scores->pos(), QPoint(600, 70));
        QCOMPARE(completed.size(), 1);
        // nameEntered carries the typed name.
        QCOMPARE(completed.first().first().toString(), QStringLiteral("Zed"));
        QVERIFY(!find("CountriesGameScores"));
    }

    void entryIntoHandEditedTable()
    {
        QFile fixture(QStringLiteral(VELTRANO_TEST_DATA "/scores/unsorted.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        testenv::writePreference(countriesFile, fixture.readAll());
        CongratulationsWindow* entry = m_app->nameEntry(Kind::Countries);
        entry->showForScore(50);
        QTest::keyClicks(nameField(entry), QStringLiteral("New"));
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);

        // The saved table is in descending score order, with New's 50 between Fay's 60 and Gus's
        // 45, and ten rows in all.
        QCOMPARE(testenv::preferenceBytes(countriesFile), tableBytes({{"Dee", 90},
                                                                      {"Ivy", 80},
                                                                      {"Bob", 75},
                                                                      {"Fay", 60},
                                                                      {"New", 50},
                                                                      {"Gus", 45},
                                                                      {"Ann", 30},
                                                                      {"Hal", 20},
                                                                      {"Jo", 15},
                                                                      {"Cy", 10}}));
        QCOMPARE(m_app->scoresWindow(Kind::Countries)->list()->count(), 10);
    }

    void entryRecordsTheScoreItWasShownFor()
    {
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        QSignalSpy entered(entry, &CongratulationsWindow::nameEntered);
        // The score given to showForScore is what gets recorded; 45 beats every default 0, so Kim
        // lands in row 0.
        entry->showForScore(45);
        QTest::keyClicks(nameField(entry), QStringLiteral("Kim"));
        // Return in the field records the name, as the Enter button does.
        QTest::keyClick(nameField(entry), Qt::Key_Return);
        QCOMPARE(m_app->scoresWindow(Kind::States)->list()->cell(0, 0), QStringLiteral("Kim"));
        QCOMPARE(m_app->scoreTable(Kind::States)->scoreText(0), QStringLiteral("45"));
        // Once recorded, the showing is spent: a second press records nothing.
        entry->Enter_Action();
        QCOMPARE(entered.size(), 1);
        // A second 45 would have gone to row 1, just below Kim; row 1 still holds the default 0.
        QCOMPARE(m_app->scoreTable(Kind::States)->scoreText(1), QStringLiteral("0"));
    }

    void emptyNameIsStoredAsTabAndScore()
    {
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(-2);
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);
        // A negative score is below every default row, so it lands in row 10 and
        // is dropped; an entry of 7 shows the line format.
        QCOMPARE(testenv::preferenceBytes(statesFile), tenLines(" \t0\n"));
        // 7 beats every default 0 and takes row 0; the empty name is written as nothing before the
        // TAB, and the tenth default row drops.
        entry->showForScore(7);
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);
        QCOMPARE(testenv::preferenceBytes(statesFile), "\t7\n" + QByteArray(" \t0\n").repeated(9));
    }

    void closedScoreWindowReloadsItsFile()
    {
        GameScoresWindow* window = m_app->scoresWindow(Kind::States);
        window->show();
        // An in-place edit of a name saves the table.
        ListBox* view = window->listBox();
        const QModelIndex cell = window->list()->index(2, 0);
        view->setCurrentIndex(cell);
        view->edit(cell);
        // indexWidget gives the editor that edit opened, which must be a QLineEdit.
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        QVERIFY(editor);
        // selectAll so that typing replaces the row's one-space placeholder instead of adding to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Robin"));
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY_COMPARE processes events until the committed text reaches the list.
        QTRY_COMPARE(window->list()->cell(2, 0), QStringLiteral("Robin"));
        // Row 2 is preceded by a line end, so this matches the whole saved line "Robin\t0".
        QVERIFY(testenv::preferenceBytes(statesFile).contains("\nRobin\t0\n"));

        // A name still being typed when the close box is used is kept too.
        const QModelIndex other = window->list()->index(5, 0);
        view->setCurrentIndex(other);
        view->edit(other);
        editor = qobject_cast<QLineEdit*>(view->indexWidget(other));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Lee"));
        // close must succeed with an editor still open, and the text in that editor is kept.
        QVERIFY(window->close());
        // The window goes away only after events are processed, so the check retries until it is
        // gone.
        QTRY_VERIFY(!find("StatesGameScores"));

        // A fresh window reads the file again, finding both names and ten rows.
        GameScoresWindow* reopened = m_app->scoresWindow(Kind::States);
        QVERIFY(reopened != nullptr);
        QCOMPARE(reopened->list()->cell(2, 0), QStringLiteral("Robin"));
        QCOMPARE(reopened->list()->cell(5, 0), QStringLiteral("Lee"));
        QCOMPARE(reopened->list()->count(), 10);
    }

    void enterRecreatesAClosedScoreWindow()
    {
        // The scores window is closed before any entry is made.
        QVERIFY(m_app->scoresWindow(Kind::States)->close());
        QTRY_VERIFY(!find("StatesGameScores"));
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(20);
        QTest::keyClicks(nameField(entry), QStringLiteral("Max"));
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);

        // Entering a name makes the States scores window again and shows it at the entry's place,
        // with Max first because 20 beats every default 0.
        QVERIFY(find("StatesGameScores"));
        GameScoresWindow* window = m_app->scoresWindow(Kind::States);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), QPoint(600, 70));
        QCOMPARE(window->list()->count(), 10);
        QCOMPARE(names(window->list()).first(), QStringLiteral("Max"));
    }

    void closeBoxRecordsNothing()
    {
        const QByteArray before = tableBytes({{"A", 9}});
        testenv::writePreference(countriesFile, before);
        CongratulationsWindow* entry = m_app->nameEntry(Kind::Countries);
        QSignalSpy entered(entry, &CongratulationsWindow::nameEntered);
        QSignalSpy abandoned(entry, &CongratulationsWindow::entryAbandoned);
        entry->showForScore(30);
        QTest::keyClicks(nameField(entry), QStringLiteral("Nobody"));
        // The close box asks first; "Enter Name" (the default, and Escape)
        // keeps the window and the score.
        desktop().askAnswers = {QuestionAnswer::Default};
        // close returns false while the user keeps the window, and the score stays pending.
        QVERIFY(!entry->close());
        QVERIFY(entry->isVisible());
        // One question, whose message names the score, with a default and an alternate caption and
        // no Cancel button.
        QCOMPARE(desktop().questions.size(), 1);
        const QuestionDialog& question = desktop().questions.first();
        QCOMPARE(question.message, QStringLiteral("Discard your top-ten score of 30?"));
        QCOMPARE(question.defaultCaption, QStringLiteral("Enter Name"));
        QCOMPARE(question.alternateCaption, QStringLiteral("Discard"));
        QVERIFY(!question.cancelButton);
        QCOMPARE(abandoned.size(), 0);
        // "Discard" throws it away and records nothing.
        desktop().askAnswers = {QuestionAnswer::Alternate};
        // Asked again, Discard lets the window close; only entryAbandoned fires, and the file
        // keeps its one-row bytes.
        QVERIFY(entry->close());
        QTRY_VERIFY(!find("CountriesCongratulations"));
        QCOMPARE(testenv::preferenceBytes(countriesFile), before);
        QCOMPARE(abandoned.size(), 1);
        QCOMPARE(entered.size(), 0);
        // Each close attempt asks once, so there are two questions in all.
        QCOMPARE(desktop().questions.size(), 2);
    }

    void aNameAlreadyThereIsSelected()
    {
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(40, QStringLiteral("Ada"));
        QLineEdit* field = nameField(entry);
        // A name passed to showForScore fills the field and is selected whole.
        QCOMPARE(field->text(), QStringLiteral("Ada"));
        QCOMPARE(field->selectedText(), QStringLiteral("Ada"));
        // Typing replaces it.
        QTest::keyClicks(field, QStringLiteral("Bo"));
        QCOMPARE(field->text(), QStringLiteral("Bo"));
        // Shown again, what it holds is selected again: Return keeps it.
        entry->hide();
        // Shown for another score with no name, the field keeps "Bo" and selects it.
        entry->showForScore(41);
        QCOMPARE(field->selectedText(), QStringLiteral("Bo"));
        QSignalSpy entered(entry, &CongratulationsWindow::nameEntered);
        // Return enters the selected text as it stands.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.first().first().toString(), QStringLiteral("Bo"));
    }

    void nameFieldTakesTenLettersOrDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // At most ten characters: the eleventh is dropped.
        QTest::addRow("eleventh character") << "abcdefghijk"
                                            << "abcdefghij";
        // Spaces and punctuation are dropped while the letters around them are kept.
        QTest::addRow("space") << "Ann Lee"
                               << "AnnLee";
        QTest::addRow("punctuation") << "a.b,c!-d_e'f"
                                     << "abcdef";
        // Digits and letters outside ASCII are kept.
        QTest::addRow("digits and accents") << "Zoë2026"
                                            << "Zoë2026";
    }
    void nameFieldTakesTenLettersOrDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(10);
        // typeText rather than keyClicks, so each character reaches the field as its own key
        // event.
        typeText(nameField(entry), typed);
        QCOMPARE(nameField(entry)->text(), text);
    }

    void returnEntersOnlyWithAName()
    {
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(33);
        QLineEdit* field = nameField(entry);
        QPushButton* enter = button(entry, "Enter");
        // With the field empty, Enter is not the default button, and Return records nothing and
        // leaves the window open.
        QVERIFY(field->text().isEmpty());
        QVERIFY(!enter->isDefault());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(entry->isVisible());
        QVERIFY(!find("StatesGameScores"));

        // Enter becomes the default with the first character and stops being it when the field
        // empties again.
        QTest::keyClicks(field, QStringLiteral("Q"));
        QVERIFY(enter->isDefault());
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!enter->isDefault());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(entry->isVisible());

        QTest::keyClicks(field, QStringLiteral("Sam"));
        // 33 beats every default 0, so Sam lands in row 0 and the entry window hides.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!entry->isVisible());
        QCOMPARE(m_app->scoresWindow(Kind::States)->list()->cell(0, 0), QStringLiteral("Sam"));

        // A window made later starts from the last name, ready for Return.
        CongratulationsWindow* other = m_app->nameEntry(Kind::Countries);
        // The Countries entry window, made only now, is shown with the last name, and Enter is
        // default at once, so Return alone records Sam with 12.
        other->showForScore(12, QStringLiteral("Sam"));
        QCOMPARE(nameField(other)->text(), QStringLiteral("Sam"));
        QVERIFY(button(other, "Enter")->isDefault());
        QTest::keyClick(nameField(other), Qt::Key_Return);
        QCOMPARE(m_app->scoresWindow(Kind::Countries)->list()->cell(0, 0), QStringLiteral("Sam"));
        QCOMPARE(m_app->scoreTable(Kind::Countries)->scoreText(0), QStringLiteral("12"));
    }

    // Each save the user asks for (Clear Scores, a name entry) tells its
    // failure every time; the window's title says the file does not hold
    // what it shows.
    void unwritableScoreFile()
    {
        // A folder where the file should be: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(preferences::filePath(statesFile)));
        // Loading fails on the folder, so the list shows the placeholder rows and the title ends
        // in "(not saved)".
        GameScoresWindow* window = m_app->scoresWindow(Kind::States);
        QCOMPARE(names(window->list()), QStringList(10, QStringLiteral(" ")));
        QCOMPARE(window->table()->scoreText(9), QStringLiteral("0"));
        QCOMPARE(window->windowTitle(), QStringLiteral("High Scores - States (not saved)"));
        // Two queued yeses, one for each Clear Scores below.
        desktop().confirmAnswers = {true, true};
        window->ClearScores_Action();
        window->ClearScores_Action();
        // Three messages come from one load and two clears, each naming the file, and the third
        // says the save did not happen.
        QCOMPARE(desktop().messages.size(), 3);
        for (const QString& message : std::as_const(desktop().messages))
            QVERIFY(message.contains(statesFile));
        QVERIFY(desktop().messages[2].contains(QStringLiteral("did not save")));
        // The folder is still there, since no save replaced it.
        QVERIFY(QFileInfo(preferences::filePath(statesFile)).isDir());
        QCOMPARE(window->table()->scoreText(9), QStringLiteral("0"));
        // The Countries table loaded normally, so its title has no suffix.
        QCOMPARE(m_app->scoresWindow(Kind::Countries)->windowTitle(),
                 QStringLiteral("High Scores - Countries"));
    }

    // A name entry on a full disk (a file-size limit): the old scores stay
    // in the file, to the byte, each failed save is told, and the window
    // says "not saved" until a save goes through.
    void entryOnAFullDiskKeepsTheFile()
    {
        // Ten lines of 6 bytes each, 60 bytes in all.
        const QByteArray old = tenLines("Old\t5\n");
        testenv::writePreference(statesFile, old);
        GameScoresWindow* scores = m_app->scoresWindow(Kind::States);
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        QCOMPARE(scores->windowTitle(), QStringLiteral("High Scores - States"));
        {
            // With a 20-byte limit, both the new table ("New\t50\n" plus nine "Old\t5\n", 61
            // bytes) and the cleared one (ten "\t0\n", 30 bytes) are too large to write; the limit
            // lasts until the block ends.
            testenv::FileSizeLimit limit(20);
            entry->showForScore(50);
            QTest::keyClicks(nameField(entry), QStringLiteral("New"));
            QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);
            // The list takes the new name even though its save failed.
            QCOMPARE(scores->list()->cell(0, 0), QStringLiteral("New"));
            QCOMPARE(scores->windowTitle(), QStringLiteral("High Scores - States (not saved)"));
            desktop().confirmAnswers = {true};
            scores->ClearScores_Action();
        }
        // The clear also reached the list, while the file kept its old bytes.
        QCOMPARE(scores->list()->cell(0, 0), QString());
        QCOMPARE(testenv::preferenceBytes(statesFile), old);
        // Each of the two failed saves was reported once, with the file-size text.
        QCOMPARE(desktop().messages.size(), 2);
        for (const QString& message : std::as_const(desktop().messages))
            QVERIFY(message.contains(testenv::fileTooLargeText()));
        QCOMPARE(scores->windowTitle(), QStringLiteral("High Scores - States (not saved)"));

        // Room again: the next entry is saved, and the title says no more.
        entry->showForScore(60);
        // The limit is gone: setText replaces whatever the field still holds, the save succeeds,
        // the title drops its suffix and no message is added.
        nameField(entry)->setText(QStringLiteral("Next"));
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);
        QVERIFY(testenv::preferenceBytes(statesFile).startsWith("Next\t60\n"));
        QCOMPARE(scores->windowTitle(), QStringLiteral("High Scores - States"));
        QCOMPARE(desktop().messages.size(), 2);
    }

    // A score file that exists but cannot be read: placeholders stand in,
    // no entry writes over the real scores, and each entry tells so.
    void unreadableScoresAreNeverWrittenOver()
    {
        const QString path = preferences::filePath(statesFile);
        // A named pipe at the file's path exists but is not a regular file, and it must not be
        // read as a table or replaced.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        GameScoresWindow* scores = m_app->scoresWindow(Kind::States);
        // Placeholder rows are shown, and one message names the file.
        QCOMPARE(names(scores->list()), QStringList(10, QStringLiteral(" ")));
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY(desktop().messages[0].contains(statesFile));

        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(50);
        QTest::keyClicks(nameField(entry), QStringLiteral("New"));
        QTest::mouseClick(button(entry, "Enter"), Qt::LeftButton);
        // The entry still reaches the list, but the save leaves the pipe in place and says so.
        QCOMPARE(scores->list()->cell(0, 0), QStringLiteral("New"));
        QCOMPARE(desktop().messages.size(), 2);
        QVERIFY(desktop().messages[1].contains(QStringLiteral("did not save")));
        QCOMPARE(scores->windowTitle(), QStringLiteral("High Scores - States (not saved)"));
        scores->close();
        // Asking for the window again adds no message, and the pipe is still there rather than a
        // file.
        m_app->scoresWindow(Kind::States);
        QCOMPARE(desktop().messages.size(), 2);
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    void missingPreferencesFolderIsCreated()
    {
        // With the whole preferences folder gone, asking for a window must make the folder again
        // and write the default table.
        QVERIFY(QDir(preferences::folder()).removeRecursively());
        m_app->scoresWindow(Kind::States);
        QCOMPARE(testenv::preferenceBytes(statesFile), tenLines(" \t0\n"));
    }
};

QTEST_MAIN(ScoresTest)
#include "tst_scores.moc"
