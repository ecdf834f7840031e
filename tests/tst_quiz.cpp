/*
 * Qt Test suite for a capital-city quiz: it first checks question pools, draws and settings
 * parsing without any window, then drives the main window through controls found by object name.
 * Each window test seeds preference files through testenv and starts the app with a generator
 * through startApp. It clicks buttons or types keys, then reads labels, button states, session
 * timers, played sounds and rewritten score files back through desktop() and testenv. Timers are
 * fired directly with fireTimer rather than waited for, so every timed step happens at a known
 * moment. cleanup drops the app after each test so that the next test starts fresh.
 */
#include "app/App.h"
#include "core/PlaceNames.h"
#include "core/QuestionPool.h"
#include "core/RowsModel.h"
#include "core/SettingsFile.h"
#include "lists/CapitalList.h"
#include "lists/DefaultLists.h"
#include "quiz/Window1.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "scores/ScoreTable.h"
#include "support/GuiTest.h"
#include "support/LanguageScope.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using Kind = App::Kind;

// Capital text for row i, shared by listRows and by tests that count a known capital among the
// choices.
QString capitalOf(int i)
{
    return QStringLiteral("Capital %1").arg(i);
}

// Builds a list of the given length whose rows are all distinct, for example row 2 is "Place 2"
// with "Capital 2", so every drawn name and capital is unique unless a test copies a row.
Rows listRows(int rows)
{
    Rows all;
    for (int i = 0; i < rows; ++i)
        all.push_back({QStringLiteral("Place %1").arg(i), capitalOf(i)});
    return all;
}

void fillList(RowsModel& list, int rows)
{
    list.setRows(listRows(rows));
}

// One "Player<TAB>score" line per score, in the given order, so a test can write a full top-ten
// table and later compare the rewritten file byte for byte.
QByteArray scoreFile(std::initializer_list<int> scores)
{
    QByteArray bytes;
    for (int score : scores)
        bytes += "Player\t" + QByteArray::number(score) + '\n';
    return bytes;
}

} // namespace

// Test fixture built on GuiTest, which supplies m_app, m_window, find, desktop, startApp,
// sessionTimer and fireTimer; each slot below runs as its own test case.
class QuizTest : public GuiTest {
    Q_OBJECT

private:
    // A fixed seed makes every draw sequence in these tests repeatable from run to run.
    QRandomGenerator m_random{20261212};

    // A control of the main window.
    template <typename T>
    T* control(const char* name, std::source_location where = std::source_location::current())
    {
        // Forwards the caller's source location so that a missing control is reported at the test
        // line that asked for it, not here.
        return GuiTest::control<T>(m_window, name, where);
    }
    QComboBox* combo() { return control<QComboBox>("ComboBox1"); }
    QPushButton* button(const char* name,
                        std::source_location where = std::source_location::current())
    {
        return control<QPushButton>(name, where);
    }
    QLabel* label(const char* name, std::source_location where = std::source_location::current())
    {
        return control<QLabel>(name, where);
    }
    // The quiz state lives in the window's session, so it stays readable after the controls have
    // been reset.
    const QuizState& state() const { return m_window->session().state(); }

    void openWindow()
    {
        // The main window with the windows it reads, as the program has them.
        startApp(&m_random);
    }

    // Chooses the right or a wrong row of the drop-down, then presses "My Answer".
    void answer(bool right)
    {
        QComboBox* box = combo();
        QCOMPARE(box->count(), kChoices);
        // Qt::MatchFixedString compares without letter case, so this finds the correct row however
        // the capital is capitalised.
        int row = box->findText(state().CorrectAnswer, Qt::MatchFixedString);
        if (!right) {
            row = 0;
            // For a wrong answer, the first row whose text differs from the capital in any letter
            // case is chosen; this needs at least one such row among the kChoices rows.
            while (box->itemText(row).compare(state().CorrectAnswer, Qt::CaseInsensitive) == 0)
                ++row;
        }
        // Choosing a row fills the edit text, which must enable "My Answer" before the click
        // counts.
        box->setCurrentIndex(row);
        QVERIFY(button("Enter")->isEnabled());
        button("Enter")->click();
    }

    // Plays one test from its start, one answer per entry; the vector's size sets how many
    // questions are asked.
    void playTest(const std::vector<bool>& rightAnswers)
    {
        button("StartTest")->click();
        for (std::size_t i = 0; i < rightAnswers.size(); ++i) {
            QCOMPARE(state().Question, int(i) + 1);
            answer(rightAnswers[i]);
            // No "Next" after the final answer, because that answer ends the test and "Next" is
            // expected to be disabled by then.
            if (i + 1 < rightAnswers.size())
                button("NextQuestion")->click();
        }
    }

    // A new question shows no feedback of an earlier one and takes an answer.
    void verifyCleanQuestion(int question)
    {
        QCOMPARE(state().Question, question);
        QVERIFY(label("Banner")->isHidden());
        QVERIFY(label("Answer")->isHidden());
        QVERIFY(label("Label")->isHidden());
        QVERIFY(combo()->currentText().isEmpty());
        QVERIFY(!button("Enter")->isEnabled());
        QVERIFY(!state().AnswerGivenFlag);
        // One typed letter must enable "My Answer" and make it the default button; the text is
        // then cleared so the caller can go on answering from an empty field.
        QTest::keyClicks(combo()->lineEdit(), QStringLiteral("x"));
        QVERIFY(button("Enter")->isEnabled() && button("Enter")->isDefault());
        combo()->clearEditText();
    }

private Q_SLOTS:
    void cleanup()
    {
        // The app is dropped before the base cleanup runs, so no window or timer of this test is
        // left behind for the next one.
        m_app.reset();
        GuiTest::cleanup();
    }

    // --- pools and draws, without a window -------------------------------

    void fullTestFromTheSmallestList()
    {
        // With the smallest list that allows a full test, the twentieth draw finds exactly
        // kChoices entries left, as the check at the end of the loop asserts.
        QuestionPool pool(kStatesCapacity);
        pool.fill(listRows(kRowsForFullTest));
        // Z() is the last index, so it is one less than the number of entries left.
        QCOMPARE(pool.Z(), kRowsForFullTest - 1);

        std::set<QString> asked;
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            // Entries left before this draw, for checking that the draw removes exactly one.
            const int before = pool.Z() + 1;
            // Captured before the draw, so the drawn capital and every choice must come from what
            // was still in the pool at that moment.
            QStringList remaining = pool.capitals();
            const Draw draw = pool.draw(m_random);
            QCOMPARE(draw.choices.size(), kChoices);
            QVERIFY(draw.choices.contains(draw.capital));
            // A name already asked would make insert fail, so each of the twenty questions is a
            // different entry.
            QVERIFY2(asked.insert(draw.name).second, "an entry came up twice");
            for (const QString& choice : draw.choices)
                QVERIFY(remaining.contains(choice));
            QCOMPARE(pool.Z() + 1, before - 1);
            // The drawn entry is gone from the pool, which keeps it from being asked again in the
            // same test.
            QVERIFY(!pool.names().contains(draw.name));
            if (question == kQuestionsPerTest) {
                // Ten entries were left: every one of them is a choice.
                QStringList choices = draw.choices;
                choices.sort();
                remaining.sort();
                QCOMPARE(choices, remaining);
            }
        }
        // After twenty draws the names, capitals and index still have equal lengths, so no removal
        // left them out of step.
        QCOMPARE(pool.names().size(), pool.capitals().size());
        QCOMPARE(qsizetype(pool.index().size()), pool.names().size());
    }

    void identicalRowsAreSeparateEntries()
    {
        // Exactly kChoices rows with rows 0 and 1 the same: every entry becomes a choice, so the
        // copy cannot be merged away unnoticed.
        Rows rows = listRows(kChoices);
        rows[1] = rows[0];
        QuestionPool pool(kCountriesCapacity);
        pool.fill(rows);
        const Draw draw = pool.draw(m_random);
        // All ten entries are choices, so the shared capital is listed twice.
        QCOMPARE(draw.choices.count(capitalOf(0)), 2);
    }

    void drawsVary()
    {
        // Refilling the same 50 rows while the shared generator runs on should give different
        // first questions and different choice orders.
        const Rows rows = listRows(50);
        QuestionPool pool(kStatesCapacity);
        std::set<QString> firstQuestions;
        std::set<QStringList> orders;
        for (int run = 0; run < 20; ++run) {
            pool.fill(rows);
            const Draw draw = pool.draw(m_random);
            firstQuestions.insert(draw.name);
            orders.insert(draw.choices);
        }
        // With twenty runs over 50 names, more than five distinct first questions shows the draw
        // is not tied to the row order.
        QVERIFY(firstQuestions.size() > 5);
        // Each of the twenty choice lists differs from all the others in content or order.
        QCOMPARE(orders.size(), std::size_t(20));
    }

    void settingsLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("states");
        // Line one gives sound and line two the States kind; a match ignores letter case but not
        // spaces, and a missing line counts as false.
        QTest::addRow("defaults") << QStringList{"True", "States"} << true << true;
        QTest::addRow("lower case") << QStringList{"true", "states"} << true << true;
        QTest::addRow("other words") << QStringList{"Yes", "Capitals"} << false << false;
        QTest::addRow("empty") << QStringList{} << false << false;
        // A single "TRUE" line turns sound on, while the missing second line leaves the kind at
        // Countries.
        QTest::addRow("one line") << QStringList{"TRUE"} << true << false;
        // Surrounding spaces stop both lines from matching, so both values are false.
        QTest::addRow("padded") << QStringList{"True ", " States"} << false << false;
    }
    void settingsLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, sound);
        QFETCH(bool, states);
        const Settings settings = parseSettings(lines);
        QCOMPARE(settings.sound, sound);
        QCOMPARE(settings.states, states);
    }

    // --- the main window ---------------------------------------------------

    void firstStartWritesDefaultSettings()
    {
        openWindow();
        // Starting with the test environment's preferences gives defaults of sound on and States,
        // written back as two lines.
        QCOMPARE(testenv::preferenceBytes("veltrano.plist"), QByteArray("True\nStates\n"));
        QVERIFY(state().SoundFlag);
        QVERIFY(control<QRadioButton>("States")->isChecked());
        QVERIFY(control<QAction>("SoundSoundOn")->isChecked());
        QVERIFY(!control<QAction>("SoundSoundOff")->isChecked());
        // Before any test only "Start Test" is usable: the answer box, "My Answer" and "Next" stay
        // disabled until a test starts.
        QVERIFY(button("StartTest")->isDefault());
        QVERIFY(!button("Enter")->isEnabled());
        QVERIFY(!button("NextQuestion")->isEnabled());
        QVERIFY(!combo()->isEnabled());
        QCOMPARE(label("NPoints")->text(), QStringLiteral("0"));
        QCOMPARE(label("QuestionNo")->text(), QStringLiteral("0"));
        for (const char* hidden :
             {"Banner", "Answer", "Label", "TestOver", "StaticText1", "StaticText2"})
            QVERIFY2(label(hidden)->isHidden(), hidden);
        // Both score tables are loaded, and no window shows them yet.
        for (Kind kind : {Kind::States, Kind::Countries})
            QCOMPARE(m_app->scoreTable(kind)->list()->count(), 10);
        // Score tables are loaded at start, but their windows are created only when they are
        // shown.
        for (const char* name : {"StatesGameScores", "CountriesGameScores"})
            QVERIFY2(!find(QString::fromLatin1(name)), name);
    }

    void settingsRoundTrip()
    {
        // An empty settings file fails both matches, so sound is off and the Countries kind is
        // chosen.
        testenv::writePreference("veltrano.plist", "");
        openWindow();
        QVERIFY(!state().SoundFlag);
        QVERIFY(control<QRadioButton>("Countries")->isChecked());
        QVERIFY(control<QAction>("SoundSoundOff")->isChecked());
        // Closing the window writes the settings back in the same two-line form that was read.
        m_window->close();
        QCOMPARE(testenv::preferenceBytes("veltrano.plist"), QByteArray("False\nCountries\n"));
        // Closing the main window also writes both lists.
        QVERIFY(testenv::preferenceBytes("veltrano-statemaintenance.txt")
                    .startsWith("Alabama\tMontgomery\n"));
        QVERIFY(!testenv::preferenceBytes("veltrano-countrymaintenance.txt").isEmpty());
    }

    // Twenty right answers at 5 points each give 100, enough for the States top ten.
    void twentyRightAnswersReachTheTable()
    {
        openWindow();
        playTest(std::vector<bool>(kQuestionsPerTest, true));
        QCOMPARE(state().Points, 100);
        QCOMPARE(label("NPoints")->text(), QStringLiteral("100"));
        QCOMPARE(label("QuestionNo")->text(), QStringLiteral("20"));
        QVERIFY(label("TestOver")->isVisible());
        QVERIFY(!button("NextQuestion")->isEnabled());
        QVERIFY(button("StartTest")->isEnabled() && button("StartTest")->isDefault());
        QVERIFY(!combo()->isEnabled());
        QVERIFY(combo()->currentText().isEmpty());
        QVERIFY(control<QLineEdit>("ChosenState")->text().isEmpty());
        // The flag marks a score waiting for its name, which the congratulations window collects.
        QVERIFY(state().NewHighStatesScoreFlag);
        QWidget* entry = find("StatesCongratulations");
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->pos(), QPoint(600, 70));
        QVERIFY(!find("CountriesCongratulations"));
        // Each right answer plays one sound, and the applause comes last when the test ends with a
        // new high score.
        QCOMPARE(desktop().soundsPlayed.count("OK3.wav"), 20);
        QCOMPARE(desktop().soundsPlayed.last(), QStringLiteral("APPLAUSE LOOP.wav"));

        // The automatic press of "Next" finds it disabled: no 21st question.
        fireTimer(QuizSession::Timer::Timer3);
        QCOMPARE(state().Question, kQuestionsPerTest);
    }

    void quittingAsksBeforeAWaitingScoreIsLost()
    {
        openWindow();
        playTest(std::vector<bool>(kQuestionsPerTest, true));
        QWidget* entry = find("StatesCongratulations");
        QVERIFY(entry && entry->isVisible());
        // "Enter Name": nothing closes, the name entry comes to the front.
        desktop().askAnswers = {QuestionAnswer::Default};
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible() && entry->isVisible());
        QCOMPARE(desktop().questions.size(), 1);
        QCOMPARE(desktop().questions.first().message,
                 QStringLiteral("Discard your top-ten score of 100?"));
        // "Discard": the program ends as it would have, the table untouched.
        const QByteArray scores = testenv::preferenceBytes("veltrano-statesshighscores.txt");
        desktop().askAnswers = {QuestionAnswer::Alternate};
        QVERIFY(m_window->close());
        QCOMPARE(desktop().questions.size(), 2);
        QCOMPARE(testenv::preferenceBytes("veltrano-statesshighscores.txt"), scores);
    }

    void twentyWrongAnswersOpenNothing()
    {
        // Sound off, so the check on played sounds below stays empty even for wrong answers.
        testenv::writePreference("veltrano.plist", "False\nCountries\n");
        openWindow();
        playTest(std::vector<bool>(kQuestionsPerTest, false));
        // Each wrong answer costs 1 point: 20 wrong give -20, which cannot reach any table.
        QCOMPARE(state().Points, -20);
        QCOMPARE(label("NPoints")->text(), QStringLiteral("-20"));
        QVERIFY(!state().NewHighCountriesScoreFlag);
        QVERIFY(!find("CountriesCongratulations"));
        QVERIFY(desktop().soundsPlayed.isEmpty());
        // After a wrong last answer the question stays on show until Timer1.
        QVERIFY(combo()->isEnabled());
        QVERIFY(label("Answer")->isVisible());
        // After the last wrong answer Timer1 is armed for five seconds; it clears the answer field
        // and disables the box when it fires.
        QCOMPARE(sessionTimer("Timer1")->interval(), 5000);
        QVERIFY(sessionTimer("Timer1")->isActive());
        fireTimer(QuizSession::Timer::Timer1);
        QVERIFY(!combo()->isEnabled());
        QVERIFY(label("Answer")->isHidden());
        QVERIFY(control<QLineEdit>("ChosenState")->text().isEmpty());
    }

    void qualificationBoundary_data()
    {
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<bool>("qualifies");
        // The tenth score is 40: eight right answers and twelve wrong give 28,
        // ten right 40 (equal: no), eleven right 46 (yes).
        QTest::addRow("below") << 8 << false;
        QTest::addRow("equal") << 10 << false;
        QTest::addRow("above") << 11 << true;
    }
    void qualificationBoundary()
    {
        QFETCH(int, rightAnswers);
        QFETCH(bool, qualifies);
        // Ten scores with 40 in tenth place, so the three rows test just below, at and above that
        // score.
        testenv::writePreference("veltrano-statesshighscores.txt",
                                 scoreFile({90, 80, 70, 60, 55, 50, 48, 45, 42, 40}));
        openWindow();
        std::vector<bool> answers(kQuestionsPerTest, false);
        std::fill_n(answers.begin(), rightAnswers, true);
        playTest(answers);
        // Points are 5 for each right answer less 1 for each wrong one, for example 11 right give
        // 55 - 9 = 46, which beats the tenth score of 40.
        QCOMPARE(state().Points, rightAnswers * 5 - (kQuestionsPerTest - rightAnswers));
        QCOMPARE(state().NewHighStatesScoreFlag, qualifies);
        // The name entry opens exactly when the flag says the score qualifies.
        QCOMPARE(find("StatesCongratulations") != nullptr, qualifies);
    }

    void answerRulesWithinAQuestion()
    {
        openWindow();
        button("StartTest")->click();
        // After "Start Test" the focus may land on the box itself or on its line edit.
        QVERIFY(combo()->hasFocus() || combo()->lineEdit()->hasFocus());
        QVERIFY(combo()->currentText().isEmpty());
        QVERIFY(!button("Enter")->isEnabled());

        // Typed in another letter case, the capital counts as right.
        QTest::keyClicks(combo(), state().CorrectAnswer.toUpper());
        QVERIFY(button("Enter")->isEnabled() && button("Enter")->isDefault());
        // Emptying the text leaves "My Answer" enabled.
        combo()->clearEditText();
        QVERIFY(button("Enter")->isEnabled());
        // The lower-case capital is still scored as right: 5 points and the "Excellent!" banner.
        combo()->setEditText(state().CorrectAnswer.toLower());
        button("Enter")->click();
        QCOMPARE(state().Points, 5);
        QVERIFY(label("Banner")->isVisible());
        QCOMPARE(label("Banner")->text(), QStringLiteral("Excellent!"));

        // Another choice does not offer "My Answer" again for this question.
        combo()->setCurrentIndex(3);
        QVERIFY(!button("Enter")->isEnabled());
        QVERIFY(button("NextQuestion")->isDefault());

        // Timer3 moves on to question 2 with an empty answer field.
        fireTimer(QuizSession::Timer::Timer3);
        QCOMPARE(state().Question, 2);
        QVERIFY(combo()->currentText().isEmpty());
        QVERIFY(!state().AnswerGivenFlag);
        QVERIFY(!button("Enter")->isEnabled());
        QCOMPARE(combo()->count(), kChoices);
    }

    void wrongAnswerShowsTheCapital()
    {
        openWindow();
        button("StartTest")->click();
        // Saved before answering, because the label must show this exact capital after the wrong
        // answer.
        const QString correct = state().CorrectAnswer;
        answer(false);
        QCOMPARE(state().Points, -1);
        QCOMPARE(label("Banner")->text(), QStringLiteral("Nope!"));
        QCOMPARE(label("Answer")->text(), correct);
        QVERIFY(label("Label")->isVisible());
        QCOMPARE(desktop().soundsPlayed, QStringList{"Laser.wav"});
        // After a wrong answer mid-test neither the end-of-test timer nor the automatic "Next"
        // runs; the user moves on.
        QVERIFY(!sessionTimer("Timer1")->isActive());
        QVERIFY(!sessionTimer("Timer3")->isActive());
        // Timer2 removes only the banner: the correct capital stays on show and "Next" is enabled.
        fireTimer(QuizSession::Timer::Timer2);
        QVERIFY(label("Banner")->isHidden());
        QVERIFY(label("Answer")->isVisible());
        QVERIFY(button("NextQuestion")->isEnabled());
    }

    // The longest capitals of the built-in table are shown whole: in the
    // drop-down, which may be wider than its box, and after a wrong answer.
    void longCapitalsAreShownWhole()
    {
        openWindow();
        const QString longest = QStringLiteral("Sri Jayawardenepura Kotte");
        // 29 rows is the smallest list that starts a test.
        Rows rows = listRows(29);
        // Wider than the box at any font the tests meet.
        for (Row& row : rows)
            row[1] = longest + u' ' + longest + u' ' + row[1];
        m_app->capitalList(Kind::States)->wordwell()->setRows(rows);
        button("StartTest")->click();
        QAbstractItemView* popup = combo()->view();
        int widest = 0;
        for (int i = 0; i < combo()->count(); ++i)
            widest = std::max(widest, popup->fontMetrics().horizontalAdvance(combo()->itemText(i)));
        QVERIFY(widest > combo()->width());
        combo()->showPopup();
        QTRY_VERIFY(popup->isVisible());
        // The popup's viewport must be at least as wide as the widest item, so no capital is cut
        // off in the list.
        QVERIFY2(popup->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 < %2").arg(popup->viewport()->width()).arg(widest)));
        combo()->hidePopup();
        // Quit ends the test so that the next "Start Test" draws from the rows set below.
        button("Quit")->click();

        rows = listRows(29);
        for (Row& row : rows)
            row[1] = longest + u' ' + QString::number(&row - rows.data());
        m_app->capitalList(Kind::States)->wordwell()->setRows(rows);
        button("StartTest")->click();
        const QString correct = state().CorrectAnswer;
        answer(false);
        QLabel* shown = label("Answer");
        QCOMPARE(shown->text(), correct);
        // The label must fit the whole capital, shrinking its font if needed but never below 12
        // pixels.
        QVERIFY(shown->fontMetrics().horizontalAdvance(correct) <= shown->contentsRect().width());
        QVERIFY(shown->font().pixelSize() >= 12);
        // A short one is shown at the full size again.
        m_app->capitalList(Kind::States)->wordwell()->setRows(listRows(29));
        button("Quit")->click();
        button("StartTest")->click();
        answer(false);
        // A short capital brings the label back to its 22-pixel font after the long one shrank it.
        QCOMPARE(label("Answer")->font().pixelSize(), 22);
    }

    void quitAbandonsTheTest()
    {
        openWindow();
        button("StartTest")->click();
        answer(true);
        // An open scores window is hidden by Quit along with the rest of the test.
        m_app->scoresWindow(Kind::States)->show();
        button("Quit")->click();
        // Quit resets the points and the question number to zero and reopens the kind choice and
        // "Start Test".
        QCOMPARE(label("NPoints")->text(), QStringLiteral("0"));
        QCOMPARE(label("QuestionNo")->text(), QStringLiteral("0"));
        QVERIFY(button("StartTest")->isEnabled() && button("StartTest")->isDefault());
        QVERIFY(control<QRadioButton>("States")->isEnabled());
        QVERIFY(label("Banner")->isHidden());
        QVERIFY(m_app->scoresWindow(Kind::States)->isHidden());
        QVERIFY(!sessionTimer("Timer3")->isActive());
        QVERIFY(!find("StatesCongratulations"));
    }

    void listsThatCannotGiveAFullTest_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("starts");
        // A test starts only with 29 to 100 rows; outside that range a message naming the row
        // count is shown and "Start Test" stays enabled.
        QTest::addRow("28 rows") << 28 << false;
        QTest::addRow("29 rows") << 29 << true;
        QTest::addRow("100 rows") << 100 << true;
        QTest::addRow("101 rows") << 101 << false;
    }
    void listsThatCannotGiveAFullTest()
    {
        QFETCH(int, rows);
        QFETCH(bool, starts);
        openWindow();
        fillList(*m_app->capitalList(Kind::States)->wordwell(), rows);
        button("StartTest")->click();
        QCOMPARE(button("StartTest")->isEnabled(), !starts);
        QCOMPARE(desktop().messages.size(), starts ? 0 : 1);
        if (!starts)
            QVERIFY(desktop().messages.first().contains(QString::number(rows)));
    }

    // --- several tests in a row -------------------------------------------

    void nextTestTakesAnswers_data()
    {
        QTest::addColumn<bool>("lastRight");
        QTest::addColumn<QString>("entry");
        // Each row ends a test in a different way, then starts the next one at once and checks
        // that it takes answers.
        QTest::addRow("not in the top ten") << false << "none";
        // The score waits for its name: the next test is of the other kind.
        QTest::addRow("entry left open") << true << "open";
        QTest::addRow("entry closed") << true << "closed";
        QTest::addRow("entry completed") << true << "completed";
    }
    void nextTestTakesAnswers()
    {
        QFETCH(bool, lastRight);
        QFETCH(QString, entry);
        openWindow();
        std::vector<bool> answers(kQuestionsPerTest, lastRight);
        playTest(answers);
        if (entry == "closed") {
            // Discard closes the name entry without saving the waiting score.
            desktop().askAnswers = {QuestionAnswer::Alternate}; // "Discard"
            QVERIFY(m_app->nameEntry(Kind::States)->close());
        }
        if (entry == "completed")
            m_app->nameEntry(Kind::States)->Enter_Action();
        if (entry == "open")
            control<QRadioButton>("Countries")->click();
        // Started at once: within five seconds, the timers still pending.
        button("StartTest")->click();
        verifyCleanQuestion(1);
        QVERIFY(label("TestOver")->isHidden());
        QVERIFY(!control<QLineEdit>("ChosenState")->text().isEmpty());
        QVERIFY(combo()->isEnabled());
        // Starting the next test must stop any timer left pending by the last one, or a late timer
        // would act on the new question.
        for (const char* timer : {"Timer1", "Timer2", "Timer3"})
            QVERIFY2(!sessionTimer(timer)->isActive(), timer);
        answer(true);
        // One right answer scores 5 from a zero start, so nothing is carried over from the test
        // before.
        QCOMPARE(state().Points, 5);
    }

    void lastAnswerIsScoredOnce()
    {
        // A wrong last answer leaves the answer field enabled for five seconds.
        testenv::writePreference("veltrano-statesshighscores.txt",
                                 scoreFile({90, 80, 70, 60, 55, 50, 48, 45, 42, 40}));
        openWindow();
        std::vector<bool> answers(kQuestionsPerTest, true);
        // Nineteen right and the last wrong give 19 * 5 - 1 = 94, which beats the tenth score of
        // 40.
        answers.back() = false;
        playTest(answers);
        QCOMPARE(state().Points, 94);
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        QVERIFY(entry->isVisible());
        // The entry window's own name field is found through GuiTest::control with the entry as
        // its parent.
        QTest::keyClicks(GuiTest::control<QLineEdit>(entry, "NameField"), QStringLiteral("Ann"));
        entry->Enter_Action();
        QVERIFY(label("TestOver")->isHidden());
        QVERIFY(!state().NewHighStatesScoreFlag);
        QCOMPARE(state().Name, QStringLiteral("Ann"));

        // Choosing again offers nothing: the test is over.
        QVERIFY(combo()->isEnabled());
        combo()->setCurrentIndex(0);
        QTest::keyClicks(combo()->lineEdit(), QStringLiteral("y"));
        QVERIFY(!button("Enter")->isEnabled());
        // Called directly, bypassing the disabled button, the action must still not score the
        // finished test a second time.
        m_window->Enter_Action();
        QCOMPARE(state().Points, 94);
        QVERIFY(!entry->isVisible());
        // Ann's 94 goes to the top and the old tenth score of 40 drops off, so the file keeps ten
        // lines.
        QCOMPARE(testenv::preferenceBytes("veltrano-statesshighscores.txt"),
                 "Ann\t94\n" + scoreFile({90, 80, 70, 60, 55, 50, 48, 45, 42}));
    }

    void entryCompletedDuringTheNextTest()
    {
        openWindow();
        playTest(std::vector<bool>(kQuestionsPerTest, true));
        QVERIFY(m_app->nameEntry(Kind::States)->isVisible());
        // Quit leaves the name entry of the finished States test open.
        button("Quit")->click();
        // A States test would wait for the name.
        control<QRadioButton>("Countries")->click();
        button("StartTest")->click();
        answer(false);
        // One wrong answer in the Countries test gives -1.
        QCOMPARE(state().Points, -1);
        m_app->nameEntry(Kind::States)->Enter_Action();
        // The entry records the test that opened it, and the answered question
        // stays answered.
        QCOMPARE(m_app->scoreTable(Kind::States)->scoreText(0), QStringLiteral("100"));
        QVERIFY(state().AnswerGivenFlag);
        combo()->setCurrentIndex(1);
        QVERIFY(!button("Enter")->isEnabled());
        // After the entry is completed, the answered question still refuses a second answer, and
        // its feedback stays as it was.
        m_window->Enter_Action();
        QCOMPARE(state().Points, -1);
        QVERIFY(label("Label")->isVisible());
        QCOMPARE(label("Banner")->text(), QStringLiteral("Nope!"));
    }

    void nextCancelsTheAutomaticPress()
    {
        openWindow();
        button("StartTest")->click();
        answer(true);
        // A right answer arms Timer3, the automatic "Next".
        auto* timer3 = sessionTimer("Timer3");
        QVERIFY(timer3->isActive());
        button("NextQuestion")->click();
        // Pressing "Next" by hand must cancel it, or it would skip a question later.
        QVERIFY(!timer3->isActive());
        answer(false);
        // What the press would have done: nothing, the correct answer stays.
        fireTimer(QuizSession::Timer::Timer3);
        // Firing the cancelled timer must leave question 2 where it is, with its correct answer
        // still shown.
        QCOMPARE(state().Question, 2);
        QVERIFY(label("Answer")->isVisible());
        QVERIFY(button("NextQuestion")->isEnabled());
    }

    void timersArePrecise()
    {
        openWindow();
        // Expected period in milliseconds for each named session timer.
        const std::pair<const char*, int> timers[] = {
            {"Timer1", 5000}, {"Timer2", 5000}, {"Timer3", 1000}};
        for (const auto& [name, period] : timers) {
            auto* timer = sessionTimer(name);
            QVERIFY2(timer, name);
            QCOMPARE(timer->interval(), period);
            QVERIFY(timer->isSingleShot());
            // Each timer fires once per start and uses Qt::PreciseTimer, so its period is kept to
            // the millisecond.
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
    }

    void keyboardOnlyTest()
    {
        // Sound off, and States as the kind.
        testenv::writePreference("veltrano.plist", "False\nStates\n");
        openWindow();
        m_window->activateWindow();
        // Return triggers the default button, which is "Start Test" at this point.
        QTest::keyClick(m_window.data(), Qt::Key_Return); // Start Test
        QCOMPARE(state().Question, 1);
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == combo() || focus == combo()->lineEdit(), "focus left the answer");
            // Typing into whichever of the box and its line edit has focus reaches the same edit
            // text.
            QTest::keyClicks(focus, state().CorrectAnswer);
            QTest::keyClick(focus, Qt::Key_Return); // My Answer
            // Return triggers "My Answer"; each right answer adds 5, so question n leaves n * 5
            // points.
            QCOMPARE(state().Points, question * 5);
            if (question < kQuestionsPerTest)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Next
        }
        QCOMPARE(state().Points, 100);
        QVERIFY(m_app->nameEntry(Kind::States)->isVisible());
        // When the test ends "Start Test" becomes the default again, ready for another test by
        // keyboard.
        QVERIFY(button("StartTest")->isDefault());
    }

    // A German desktop plays a whole Countries test by keyboard in German:
    // each country asked, and offered, by its German name, each answered
    // with the German capital, "Wien" for Austria among them.
    void germanGameByKeyboard()
    {
        // The German locale holds only for this scope and is undone when the test ends.
        const LanguageScope spoken(QStringLiteral("de_DE"));
        // A seed whose test asks Austria, found by drawing as the test will.
        const Rows countries = defaultlists::table(defaultlists::countriesText());
        // Tries seeds from 1 upward until a fresh pool of the built-in countries, drawn twenty
        // times, asks Austria; the loop ends only once such a seed is found.
        quint32 seed = 1;
        for (;; ++seed) {
            QuestionPool pool(kCountriesCapacity);
            pool.fill(countries);
            QRandomGenerator random(seed);
            bool austria = false;
            for (int i = 0; i < kQuestionsPerTest; ++i)
                austria = pool.draw(random).name == u"Austria" || austria;
            if (austria)
                break;
        }
        // A new generator with the found seed, so the app draws the same sequence the search saw.
        QRandomGenerator random(seed);
        testenv::writePreference("veltrano.plist", "False\nCountries\n");
        startApp(&random);
        m_window->activateWindow();
        QTest::keyClick(m_window.data(), Qt::Key_Return); // Start Test
        QCOMPARE(control<QLabel>("StaticText1")->text(), "W\u00e4hlen Sie die Hauptstadt von:");
        bool wien = false;
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            const QString asked = control<QLineEdit>("ChosenState")->text();
            // Looks the shown name up among the German names, then checks that it is shown in its
            // German form.
            const placenames::Place* place =
                placenames::findByName(placenames::Kind::Countries, asked, u"de");
            QVERIFY2(place, qPrintable(asked));
            QCOMPARE(asked, place->nameIn(u"de"));
            const QString capital = place->capitalIn(u"de");
            // The German capital must be one of the offered choices before it is typed.
            QVERIFY2(combo()->findText(capital) >= 0, qPrintable(capital));
            wien = wien || capital == u"Wien";
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClicks(focus, capital);
            QTest::keyClick(focus, Qt::Key_Return); // My Answer
            QCOMPARE(state().Points, question * 5);
            if (question < kQuestionsPerTest)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Next
        }
        QVERIFY(wien);
        QCOMPARE(state().Points, 100);
    }
};

// QTEST_MAIN supplies main, which runs every private slot as a test; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(QuizTest)
#include "tst_quiz.moc"
