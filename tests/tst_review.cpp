/*
 * GUI tests for reviewing the last test and retrying its misses, run both on a lone LastTest
 * window and through a full App. A LastTest is fed a TestRecord with showRecord and shows it as a
 * summary label and a table with one row per question. Pressing Return there emits retryRequested
 * with the kind and the missed pairs. In the App flows, the Review Last Test menu action, the
 * Progress window and the history file all feed practice sessions, which playTo drives to their
 * end. Each App is built in its own scope, and deferred deletes are flushed after it so that
 * windowsLeft() can be checked as empty.
 */
#include "app/App.h"
#include "core/Levels.h"
#include "core/QuestionPool.h"
#include "core/RowsModel.h"
#include "core/TestRecord.h"
#include "lists/CapitalList.h"
#include "platform/FileErrors.h"
#include "platform/MenuBars.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CongratulationsWindow.h"
#include "store/HistoryStore.h"
#include "support/GuiTest.h"
#include "support/LanguageScope.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using Kind = TestRecord::Kind;

namespace {

// Four questions: right, wrong, right, and one left unanswered.
TestRecord mixedRecord()
{
    // Countries, 9 points and finished false, so the summary must say "ended early". Each question
    // holds the name, the given answer (nullopt when unanswered), the capital and whether it
    // counted as right. Chad and Laos are the misses, so a retry must carry exactly those two in
    // that order.
    TestRecord record;
    record.kind = Kind::Countries;
    record.points = 9;
    record.finished = false;
    record.questions = {{"Peru", QStringLiteral("Lima"), "Lima", true},
                        {"Chad", QStringLiteral("Niamey"), "N'Djamena", false},
                        {"Fiji", QStringLiteral("suva"), "Suva", true},
                        {"Laos", std::nullopt, "Vientiane", false}};
    return record;
}

// Gathers the text of every column of one row, left to right. Each cell in the row must hold an
// item, because item() is dereferenced without a check.
QStringList rowText(const QTableWidget* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

} // namespace

// The controls are found by object name through control<>(), so a renamed widget in a window
// breaks these tests rather than passing silently.
class ReviewTest : public GuiTest {
    Q_OBJECT

    // Plays the running test to its end: the answer is right where `right` says.
    static void playTo(Window1* main, const std::function<bool(int)>& right)
    {
        // The answer is typed as edit text, so it need not be one of the combo's items. The wrong
        // answer is a name no list is expected to hold.
        auto* combo = control<QComboBox>(main, "ComboBox1");
        while (main->testRunning()) {
            // right() receives the session's current question number, read before answering. The
            // callers' numbers below assume the first question is 1.
            const int question = main->session().state().Question;
            combo->setEditText(right(question) ? main->session().state().CorrectAnswer
                                               : QStringLiteral("Atlantis"));
            control<QPushButton>(main, "Enter")->click();
            // After the last answer the test is no longer running, so NextQuestion is clicked only
            // while it still is.
            if (main->testRunning())
                control<QPushButton>(main, "NextQuestion")->click();
        }
    }

private Q_SLOTS:
    void init()
    {
        // The base setup runs first, then fileerrors is reset, so each test function starts from
        // the same state.
        GuiTest::init();
        fileerrors::reset();
    }

    void showsEveryQuestionAndMarksMissesInWords()
    {
        LastTest window;
        window.showRecord(mixedRecord());
        QCOMPARE(window.objectName(), QStringLiteral("LastTest"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Last Test"));
        const QString summary = control<QLabel>(&window, "LastTestSummary")->text();
        // Peru and Fiji count as right, giving "2 of 4 right".
        QVERIFY2(summary.contains(QStringLiteral("Countries")) &&
                     summary.contains(QStringLiteral("9 points")) &&
                     summary.contains(QStringLiteral("2 of 4 right")) &&
                     summary.contains(QStringLiteral("ended early")),
                 qPrintable(summary));
        auto* table = control<QTableWidget>(&window, "LastTestQuestions");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Country"));
        // The columns are number, name, given answer, capital and result. Row 2 (Fiji, typed in
        // lower case but marked right) is not compared.
        QCOMPARE(rowText(table, 0), (QStringList{"1", "Peru", "Lima", "Lima", "\u2713 Right"}));
        QCOMPARE(rowText(table, 1),
                 (QStringList{"2", "Chad", "Niamey", "N'Djamena", "\u2717 Missed"}));
        QCOMPARE(rowText(table, 3),
                 (QStringList{"4", "Laos", "(none)", "Vientiane", "\u2717 Not answered"}));
        QVERIFY(!table->accessibleName().isEmpty());
        auto* retry = control<QPushButton>(&window, "RetryMistakes");
        QVERIFY(retry->isEnabled());
        QCOMPARE(retry->accessibleName(), QStringLiteral("Retry Mistakes"));

        // The table has the keyboard; Return presses "Retry Mistakes".
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The table must hold focus on show, so that Return typed into it reaches the window's
        // retry action.
        QCOMPARE(window.focusWidget(), table);
        QSignalSpy retried(&window, &LastTest::retryRequested);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(retried.size(), 1);
        // The signal's first argument is the record's kind and the second is the list of misses in
        // question order.
        QCOMPARE(retried.first().at(0).value<Kind>(), Kind::Countries);
        const auto entries = retried.first().at(1).value<QList<CapitalPair>>();
        QCOMPARE(entries, (QList<CapitalPair>{{"Chad", "N'Djamena"}, {"Laos", "Vientiane"}}));

        // No misses: nothing to retry, and Return does nothing.
        TestRecord perfect = mixedRecord();
        // Only the two right answers are kept, and the test is marked finished, so nothing is left
        // to retry.
        perfect.questions = {perfect.questions[0], perfect.questions[2]};
        perfect.finished = true;
        window.showRecord(perfect);
        QVERIFY(!retry->isEnabled());
        QTest::keyClick(table, Qt::Key_Return);
        // Return now emits nothing, so the spy still holds only the earlier emission.
        QCOMPARE(retried.size(), 1);
        QVERIFY(control<QLabel>(&window, "LastTestSummary")
                    ->text()
                    .contains(QStringLiteral("No mistakes")));

        // Escape closes the review window.
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Practice of the other kind, abandoned by closing the program: the
    // settings keep the kind the player chose.
    void practiceLeavesTheSettingsAlone()
    {
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            // Snapshot of the stored preferences, taken before practice switches the kind, for a
            // byte-for-byte comparison after closing.
            const QByteArray settings = testenv::preferenceBytes(QStringLiteral("veltrano.plist"));
            QVERIFY(!settings.isEmpty());
            QCOMPARE(
                main->startPractice(Kind::Countries, {{"Peru", "Lima"}, {"Chad", "N'Djamena"}}),
                QuizSession::StartResult::Started);
            // While practising Countries, the kind radio button shows Countries and the group
            // holding the choice is disabled.
            QVERIFY(control<QRadioButton>(main, "Countries")->isChecked());
            QVERIFY(!control<QGroupBox>(main, "GroupBox1")->isEnabled());
            QSignalSpy ended(&main->session(), &QuizSession::testEnded);
            main->close();
            // Closing the main window ends the running practice exactly once.
            QCOMPARE(ended.size(), 1);
            QCOMPARE(testenv::preferenceBytes(QStringLiteral("veltrano.plist")), settings);
            // Neither the preferences nor the history change: an abandoned practice leaves nothing
            // behind.
            QVERIFY(HistoryStore(desktop()).load().entries.isEmpty());
        }
        // App has freed its windows; what they deleted later goes now.
        flushDeferredDeletes();
    }

    // The lowest score, every answer wrong, reads as a number in every
    // language (a counted text leaves a negative count unreplaced), and the
    // places are named in the language spoken.
    void negativeScoreInEveryLanguage_data()
    {
        // Each row gives the language to switch to, the expected start of the summary and the
        // expected name of Austria in that language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("country");
        QTest::addRow("en") << "en"
                            << "Countries test: -20 points, 0 of 20 right."
                            << "Austria";
        QTest::addRow("de") << "de"
                            << "Test L\u00e4nder: -20 Punkte, 0 von 20 richtig."
                            << "\u00d6sterreich";
        QTest::addRow("fr") << "fr"
                            << "Test Pays\u00a0: -20 points, 0 sur 20 justes."
                            << "Autriche";
        QTest::addRow("es") << "es"
                            << "Prueba de pa\u00edses: -20 puntos, 0 de 20 aciertos."
                            << "Austria";
    }
    void negativeScoreInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, summary);
        QFETCH(QString, country);
        // The scope object lives for the whole test function, so the window below is built and
        // filled while that language is active.
        const LanguageScope spoken(language);
        TestRecord record;
        record.kind = Kind::Countries;
        record.points = -20;
        record.finished = true;
        for (int i = 0; i < 20; ++i)
            record.questions.append({"Austria", QStringLiteral("Paris"), "Vienna", false});
        LastTest window;
        window.showRecord(record);
        const QString shown = control<QLabel>(&window, "LastTestSummary")->text();
        // The plain "-20" in the expected text is replaced by QLocale's own rendering of -20, so
        // the comparison follows the active locale's number format rather than a hard-coded minus
        // sign.
        QVERIFY2(shown.startsWith(summary.replace(QStringLiteral("-20"), QLocale().toString(-20))),
                 qPrintable(shown));
        // A leftover '%' would mean a placeholder in the translated text was never filled.
        QVERIFY2(!shown.contains(u'%'), qPrintable(shown));
        auto* table = control<QTableWidget>(&window, "LastTestQuestions");
        // The name column is translated, while the given answer "Paris" is shown exactly as typed.
        QCOMPARE(table->item(0, 1)->text(), country);
        QCOMPARE(table->item(0, 2)->text(), "Paris");
    }

    // After a restart the newest test in the history is there to review: a
    // line with every question, or an older one holding only the misses.
    void theLastTestOfAnEarlierRunOpens_data()
    {
        // Each data row gives one history line, the row count the table must show, and the exact
        // summary expected for it.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("summary");
        // A line with "asked" lists every question as result, name, capital and answer. Here one
        // of the two is right, which gives "1 of 2 right" and one mistake.
        QTest::addRow("every question")
            << QByteArray("2026-12-01T10:00:00Z\tCountries\t4\t1\tpractice\tasked\t"
                          "right\tPeru\tLima\tLima\twrong\tChad\tN'Djamena\tAbuja")
            << 2 << QStringLiteral("Countries practice test: 4 points, 1 of 2 right. 1 mistake.");
        // A "scored" line lists only the missed name and capital pairs. 19 right plus the one miss
        // makes "19 of 20 right", and the table holds a single row.
        QTest::addRow("misses only")
            << QByteArray("2026-12-01T10:00:00Z\tStates\t94\t19\tscored\tOhio\tColumbus") << 1
            << QStringLiteral("States test: 94 points, 19 of 20 right. 1 mistake.");
    }
    void theLastTestOfAnEarlierRunOpens()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, rows);
        QFETCH(QString, summary);
        // An unparseable line comes before the valid one, so loading must skip it and still find
        // the test to review.
        testenv::writeData(QStringLiteral("veltrano-history.txt"), "garbage\n" + line + '\n');
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            QAction* review = main->menuItems().scoresReviewLastTest;
            // The action is enabled from the history alone, since no test has been played in this
            // run.
            QVERIFY(review->isEnabled());
            review->trigger();
            QPointer<LastTest> window = app.reviewWindow();
            QVERIFY(window && window->isVisible());
            QCOMPARE(control<QTableWidget>(window, "LastTestQuestions")->rowCount(), rows);
            QCOMPARE(control<QLabel>(window, "LastTestSummary")->text(), summary);
            delete main.data();
        }
        flushDeferredDeletes();
    }

    // A missed capital corrected in the editor afterwards, and a missed
    // country deleted: Retry Mistakes and Practice These ask the list as it
    // is now, and say so when nothing of it is left.
    void practiceFollowsTheListEdits()
    {
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            control<QRadioButton>(main, "Countries")->click();
            control<QPushButton>(main, "StartTest")->click();
            // Every answer is wrong, so all twenty questions become misses.
            playTo(main, [](int) { return false; });
            // The next day Progress offers the twenty misses, all due; edit
            // two of those.
            desktop().clock = desktop().clock.addDays(1);
            app.ScoresShowProgress();
            QVERIFY(app.progressWindow());
            const QList<levels::Level> missed = app.progressWindow()->toPractise();
            QCOMPARE(int(missed.size()), kQuestionsPerTest);
            main->menuItems().scoresReviewLastTest->trigger();
            QPointer<LastTest> review = app.reviewWindow();
            const QList<CapitalPair> misses = review->record().misses();
            QCOMPARE(int(misses.size()), kQuestionsPerTest);

            // The editable Countries list, where row[0] is the name and row[1] the capital.
            RowsModel* list = app.capitalList(Kind::Countries)->wordwell();
            Rows rows = list->rows();
            const auto rowOf = [&](const QString& name) {
                return std::find_if(rows.begin(), rows.end(),
                                    [&](const Row& row) { return row[0] == name; });
            };
            const QString corrected = missed[0].name;
            const QString oldCapital = missed[0].capital;
            (*rowOf(corrected))[1] = QStringLiteral("New Capital");
            const QString deleted = missed[1].name;
            rows.erase(rowOf(deleted));
            // The edited rows are written back only after both the capital change and the
            // deletion.
            list->setRows(rows);

            // Starts practice through the given action and checks its length. It then answers
            // every question right and requires "Excellent!" each time. The deleted country must
            // never be asked. The corrected one must offer only its new capital.
            const auto practise = [&](int length, const std::function<void()>& start) {
                start();
                QVERIFY(main->session().practiceRunning());
                QCOMPARE(main->session().testLength(), length);
                auto* combo = control<QComboBox>(main, "ComboBox1");
                bool askedCorrected = false;
                while (main->testRunning()) {
                    const QString name = control<QLineEdit>(main, "ChosenState")->text();
                    QVERIFY(name != deleted);
                    QStringList choices;
                    for (int i = 0; i < combo->count(); ++i)
                        choices << combo->itemText(i);
                    if (name == corrected) {
                        askedCorrected = true;
                        QVERIFY(choices.contains(QStringLiteral("New Capital")));
                        QVERIFY(!choices.contains(oldCapital));
                        // Padded with spaces and typed in lower case, this answer is still
                        // expected to be judged right.
                        combo->setEditText(QStringLiteral(" new capital "));
                    } else {
                        combo->setEditText(main->session().state().CorrectAnswer);
                    }
                    control<QPushButton>(main, "Enter")->click();
                    QCOMPARE(control<QLabel>(main, "Banner")->text(), QStringLiteral("Excellent!"));
                    if (main->testRunning())
                        control<QPushButton>(main, "NextQuestion")->click();
                }
                QVERIFY(askedCorrected);
            };
            // Retry from the review window asks 19 questions: the 20 misses minus the deleted
            // country.
            practise(kQuestionsPerTest - 1, [&] { QTest::keyClick(review, Qt::Key_Return); });
            // Right once more: box 2, due two days later. Progress knows only
            // the entries of the list as it is.
            desktop().clock = desktop().clock.addDays(2);
            app.ScoresShowProgress();
            // The second pass starts from Progress and is again 19 long, so Progress also drops
            // the deleted entry.
            practise(kQuestionsPerTest - 1,
                     [&] { QTest::keyClick(app.progressWindow(), Qt::Key_Return); });

            // Nothing of them left in the list: nothing to practise.
            std::erase_if(rows, [&](const Row& row) {
                return std::any_of(misses.cbegin(), misses.cend(),
                                   [&](const CapitalPair& m) { return m.name == row[0]; });
            });
            list->setRows(rows);
            desktop().clock = desktop().clock.addDays(30);
            app.ScoresShowProgress();
            // Even 30 days later Progress has nothing due, its Practice These button is disabled,
            // and Return starts no test.
            QVERIFY(app.progressWindow()->toPractise().isEmpty());
            QVERIFY(!control<QPushButton>(app.progressWindow(), "PracticeThese")->isEnabled());
            QTest::keyClick(app.progressWindow(), Qt::Key_Return);
            QVERIFY(!main->testRunning());
            delete main.data();
        }
        flushDeferredDeletes();
        // Every window the App opened must be gone once deferred deletes are flushed.
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
    }

    // Long names, answers and capitals are shown whole, not cut short.
    void longCapitalsAreShownWhole()
    {
        LastTest window;
        TestRecord record = mixedRecord();
        // Two long entries are added: one right, and one wrong whose capital is long.
        record.questions.append({"Saint Vincent and the Grenadines",
                                 QStringLiteral("Sri Jayawardenepura Kotte"),
                                 "Sri Jayawardenepura Kotte", true});
        record.questions.append(
            {"Sri Lanka", QStringLiteral("Colombo"), "Sri Jayawardenepura Kotte", false});
        window.showRecord(record);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = control<QTableWidget>(&window, "LastTestQuestions");
        for (int row = 0; row < table->rowCount(); ++row) {
            // Only the name, answer and capital columns are measured. Each must be strictly wider
            // than its text drawn in the item's own font.
            for (int column = 1; column < 4; ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
                QVERIFY2(needed < table->columnWidth(column), qPrintable(item->text()));
            }
        }
        // Where the window has room, without scrolling sideways.
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }

    // Review, retry and a second retry through the menu, as a player would.
    void reviewAndRetryInTheApplication()
    {
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            QAction* review = main->menuItems().scoresReviewLastTest;
            auto* scores = control<QMenu>(main, "ScoresMenu");
            // The action must sit in the Scores menu with this text and the Ctrl+R shortcut.
            QVERIFY(scores->actions().contains(review));
            QCOMPARE(review->text(), QStringLiteral("&Review Last Test"));
            QCOMPARE(review->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
            // Nothing to review before the first test.
            QVERIFY(!review->isEnabled());
            review->trigger();
            // Triggering the action while it is disabled opens no review window.
            QVERIFY(!app.reviewWindow());

            // Snapshot of the States high-score file, used to prove later that practice never
            // writes to it.
            const QByteArray statesScores =
                testenv::preferenceBytes(QStringLiteral("veltrano-statesshighscores.txt"));
            // A test with four misses: -4 points, no name entry.
            control<QPushButton>(main, "StartTest")->click();
            // The action stays disabled while the first test is running and becomes enabled once
            // that test ends.
            QVERIFY(review->isEnabled() == false);
            playTo(main, [](int question) { return question <= 0; });
            QVERIFY(review->isEnabled());
            control<QPushButton>(main, "StartTest")->click();
            // With a second test now running, the review is refused with a message and no window
            // opens.
            review->trigger();
            QCOMPARE(desktop().messages, QStringList{QStringLiteral("No peeking during a test!")});
            QVERIFY(!app.reviewWindow());
            // Questions 1 to 4 are wrong and the other 16 right: 16 × 5 − 4 = 76 points.
            playTo(main, [](int question) { return question > 4; });
            // 76 points reach the fresh table; the entry is dismissed unanswered.
            QVERIFY(app.nameEntry(Kind::States)->isVisible());
            // The queued reply to the next question dialog is the alternate choice, so the entry
            // closes without saving a name.
            desktop().askAnswers = {QuestionAnswer::Alternate}; // "Discard"
            app.nameEntry(Kind::States)->close();
            flushDeferredDeletes();

            review->trigger();
            QPointer<LastTest> window = app.reviewWindow();
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->record().points, 16 * 5 - 4);
            QCOMPARE(int(window->record().misses().size()), 4);
            const QList<CapitalPair> misses = window->record().misses();

            // Retry: a practice test of the four misses, the review out of sight.
            QTest::keyClick(window, Qt::Key_Return);
            QVERIFY(main->session().practiceRunning());
            QVERIFY(!window->isVisible());
            QCOMPARE(main->windowTitle(), QStringLiteral("Veltrano! - Practice"));
            QCOMPARE(control<QLabel>(main, "QuestionNo")->text(), QStringLiteral("1"));
            // Two right, the last two missed again.
            playTo(main, [](int question) { return question <= 2; });
            QCOMPARE(main->windowTitle(), QStringLiteral("Veltrano!"));
            // The session stops on question 4 of 4, and the test-over label is shown.
            QCOMPARE(main->session().state().Question, 4);
            QVERIFY(control<QLabel>(main, "TestOver")->isVisible());
            const TestRecord practice = *main->session().lastTest();
            QVERIFY(practice.practice && practice.finished);
            QCOMPARE(practice.points, 2 * 5 - 2);
            QList<CapitalPair> asked;
            for (const auto& q : practice.questions)
                asked.append({q.name, q.capital});
            // Every miss from the reviewed test was asked again; the order is not checked.
            for (const CapitalPair& miss : misses)
                QVERIFY(asked.contains(miss));
            // Practice is no score: the table and its file are untouched, no entry opens.
            QVERIFY(!find("StatesCongratulations") || !find("StatesCongratulations")->isVisible());
            QCOMPARE(testenv::preferenceBytes(QStringLiteral("veltrano-statesshighscores.txt")),
                     statesScores);

            // The practice replaced the last test: a second retry drills the two still missed.
            review->trigger();
            // The review now shows the finished practice, so the next retry holds only its two
            // misses.
            QCOMPARE(app.reviewWindow()->record(), practice);
            QTest::keyClick(app.reviewWindow(), Qt::Key_Return);
            QCOMPARE(main->session().testLength(), 2);
            control<QPushButton>(main, "Quit")->click();
            // Quitting marks this second practice unfinished as the session's last test.
            QVERIFY(!main->session().lastTest()->finished);

            // The history: three finished tests, the practice one marked so.
            const historyfile::Contents history = HistoryStore(desktop()).load();
            // Only finished tests count: the two scored tests and the first practice. The practice
            // abandoned by Quit is not among them.
            QCOMPARE(int(history.entries.size()), 3);
            QVERIFY(!history.entries[1].practice && history.entries[2].practice);
            // The practice entry in the history keeps its two misses.
            QCOMPARE(int(history.entries[2].misses().size()), 2);
            delete main.data();
        }
        // App has freed its windows; what they deleted later goes now.
        flushDeferredDeletes();
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
    }
};

// QTEST_MAIN supplies main(): it creates the application object and runs each private slot as a
// test function, with its _data rows where present.
QTEST_MAIN(ReviewTest)
#include "tst_review.moc"
