/*
 * Checks the quiz session three ways: fixed scenarios drive a QuizSession directly through a small
 * bench with a seeded draw; a fast random walk drives a Game over an in-memory store; and a slower
 * random walk clicks through the windows of a started application. Both walks pick weighted
 * events, apply each to the program and to a plain model of what a player should see, then compare
 * the two after every event. They stop at the first disagreement and report it with the seed and
 * the event log. The models keep their own points, timers, pending entries, top-ten tables,
 * history and saves, and change them by the rules the tests expect. A seed from the environment
 * replays a single sequence.
 */
#include "app/App.h"
#include "core/Game.h"
#include "core/QuestionPool.h"
#include "core/QuizSession.h"
#include "core/RowsModel.h"
#include "core/TextUtil.h"
#include "platform/MenuBars.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "scores/ScoreTable.h"
#include "store/HistoryStore.h"
#include "support/GuiTest.h"
#include "support/MemoryStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

using Kind = QuizSession::Kind;
using Timer = QuizSession::Timer;

namespace {

// A text as typed on a keyboard without dead keys: accents left off.
QString plainLetters(const QString& text)
{
    // Compatibility decomposition splits an accented letter into its base letter and a combining
    // mark; dropping every mark leaves the base letters, so "Bogotá" becomes "Bogota".
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (!c.isMark())
            plain.append(c);
    }
    return plain;
}

// Builds `rows` entries named "Place i" with capital "Capital i", so every capital is distinct and
// both can be predicted from the index; listRows(3) gives Place 0 to Place 2.
Rows listRows(int rows)
{
    Rows all;
    for (int i = 0; i < rows; ++i)
        all.push_back({QStringLiteral("Place %1").arg(i), QStringLiteral("Capital %1").arg(i)});
    return all;
}

// The session alone, with a seeded draw and a tenth score of the test's choosing.
struct Bench {
    // Fixed seed, so each bench test draws the same questions and choices on every run.
    QRandomGenerator random{7};
    // Returned for either kind as the tenth-best score; finalScores shows a finished test
    // qualifies only above it and above zero, so "0" lets any positive score in.
    QString tenth = QStringLiteral("0");
    QuizSession session;
    // Every sound the session asks for, in order.
    QList<QuizSession::Sound> sounds;
    // The points of each name entry the session requests, one per qualifying test.
    QList<qint32> entries;

    Bench()
    {
        // The lambda below captures `this` and reads `tenth` each time it is asked, so a test may
        // change the tenth score after construction, as finalScores does.
        session.setRandomSource(&random);
        session.setTenthScoreSource([this](Kind) { return tenth; });
        // Both connections use the session as their context, so they go with it when the bench is
        // destroyed.
        QObject::connect(&session, &QuizSession::soundRequested, &session,
                         [this](QuizSession::Sound sound) { sounds.append(sound); });
        QObject::connect(&session, &QuizSession::nameEntryRequested, &session,
                         [this](Kind, qint32 points, const QString&) { entries.append(points); });
        session.Initialize();
    }
    void answer(bool right)
    {
        // A right answer is given in upper case, so every right answer also exercises case
        // folding; a wrong one is a name none of the lists here holds.
        session.ComboBox1_TextChanged(right ? session.state().CorrectAnswer.toUpper()
                                            : QStringLiteral("Atlantis"));
        // Enter follows a text change; with no text given, My Answer is not offered and Enter does
        // nothing, as the meaningless-event cases check.
        session.Enter();
    }
    void play(int rightAnswers, int questions = kQuestionsPerTest)
    {
        // Forty rows are within the sizes StartTest accepts, which run from 29 up to at most 100
        // for States.
        QCOMPARE(session.StartTest(listRows(40)), QuizSession::StartResult::Started);
        for (int i = 0; i < questions; ++i) {
            // The first `rightAnswers` questions are answered right, the rest wrong; NextQuestion
            // after the last answer is refused, as fullTestOfRightAnswers checks.
            answer(i < rightAnswers);
            session.NextQuestion();
        }
    }
};

// Everything an event could change, to show that it changed nothing.
QString snapshot(const QuizSession& session)
{
    // Joins every field a meaningless event could touch into one comma-separated text, so one
    // comparison of two snapshots shows any change; enums are cast to int to become numbers.
    const QuizState& s = session.state();
    const QuizDisplay d = session.display();
    QStringList parts = {QString::number(int(session.phase())),
                         QString::number(int(session.kind())),
                         QString::number(s.Points),
                         QString::number(s.Question),
                         s.CorrectAnswer,
                         QString::number(s.AnswerGivenFlag),
                         QString::number(s.NewHighStatesScoreFlag),
                         QString::number(s.NewHighCountriesScoreFlag),
                         s.Name,
                         d.chosenState,
                         d.choices.join(u'|'),
                         d.answerText,
                         QString::number(d.comboEnabled),
                         QString::number(d.startEnabled),
                         QString::number(d.enterEnabled),
                         QString::number(d.nextEnabled),
                         QString::number(d.kindEnabled),
                         QString::number(int(d.defaultButton)),
                         QString::number(int(d.banner)),
                         QString::number(d.correctAnswerShown),
                         QString::number(d.testOver),
                         QString::number(d.prompts),
                         QString::number(session.Z())};
    // The three armed flags close the snapshot, so an event that arms or stops a timer also shows.
    for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
        parts << QString::number(session.isArmed(timer));
    return parts.join(u',');
}

// --- random play against the real program ---------------------------------

QString tableText(const std::vector<std::pair<QString, QString>>& rows)
{
    // One row per line, name and score separated by a tab; the real program's score files are
    // written and compared in this same form.
    QString text;
    for (const auto& [name, score] : rows)
        text += name + u'\t' + score + u'\n';
    return text;
}

// Every score a finished test can give: 6 × right − 20.
bool scoreATestCanGive(int score)
{
    // A test of 20 questions with r right gives 5r − (20 − r) = 6r − 20, from −20 at r = 0 to 100
    // at r = 20; a score is possible exactly when it lies in that range and score + 20 divides by
    // six, e.g. 46 (r = 11) but not 45.
    return score >= -20 && score <= 100 && (score + 20) % 6 == 0;
}

// Each sequence starts a fresh program; the sanitized build runs fewer of them
// so that the whole suite stays quick there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSequences = 40;
#else
constexpr int kSequences = 150;
#endif
// Events per sequence in the real-program walk; an environment variable read in randomPlay
// overrides it.
constexpr int kSequenceLength = 300;

// Every move the real-program walk can make: clicks, keys, menu items, timer expiries fired by
// hand, and actions in the name-entry, review and progress windows.
enum class Event {
    StartTest,
    ChooseRight,
    ChooseWrong,
    TypeRight,
    TypeWrong,
    ClearText,
    ClickEnter,
    PressReturn,
    ClickNext,
    ClickQuit,
    SwitchKind,
    Timer1,
    Timer2,
    Timer3,
    EntryEnter,
    EntryClose,
    ShowStatesList,
    ShowCountriesList,
    ShowStateScores,
    ShowCountryScores,
    CloseScores,
    SoundOn,
    SoundOff,
    ReviewLastTest,
    RetryMistakes,
    CloseReview,
    ShowProgress,
    PracticeThese,
    CloseProgress,
};

// An event with the text logged for it and its relative chance: pickEvent draws each with
// probability weight over the sum of all weights.
struct Weighted {
    Event event;
    const char* name;
    int weight;
};

// Answers and their follow-ups are the common moves, so that most walks
// finish several tests; the rest come now and then, in any state.
constexpr Weighted kEvents[] = {
    {Event::StartTest, "Start Test", 20},
    {Event::ChooseRight, "choose the right capital", 60},
    {Event::ChooseWrong, "choose a wrong capital", 25},
    {Event::TypeRight, "type the right capital", 25},
    {Event::TypeWrong, "type a wrong capital", 10},
    {Event::ClearText, "empty the answer", 5},
    {Event::ClickEnter, "My Answer", 50},
    {Event::PressReturn, "Return", 120},
    {Event::ClickNext, "Next", 40},
    {Event::ClickQuit, "Quit", 1},
    {Event::SwitchKind, "switch the kind", 5},
    {Event::Timer1, "Timer1 fires", 10},
    {Event::Timer2, "Timer2 fires", 10},
    {Event::Timer3, "Timer3 fires", 20},
    {Event::EntryEnter, "enter a name", 20},
    {Event::EntryClose, "close the name entry", 3},
    {Event::ShowStatesList, "Maintenance > States", 2},
    {Event::ShowCountriesList, "Maintenance > Countries", 2},
    {Event::ShowStateScores, "Scores > States", 2},
    {Event::ShowCountryScores, "Scores > Countries", 2},
    {Event::CloseScores, "close a score window", 3},
    {Event::SoundOn, "Sound > On", 2},
    {Event::SoundOff, "Sound > Off", 2},
    {Event::ReviewLastTest, "Scores > Review Last Test", 4},
    {Event::RetryMistakes, "Ctrl+R, Return in Last Test", 15},
    {Event::CloseReview, "Escape in Last Test", 2},
    {Event::ShowProgress, "Scores > Show Progress", 2},
    {Event::PracticeThese, "Practice These", 2},
    {Event::CloseProgress, "Escape in Progress", 1},
};

// What a player expects of the program, kept without any of its code.
struct Model {
    // The kind the next scored test uses; during a practice test, the practised kind.
    Kind kind = Kind::States;
    // Whether sounds are expected; follows Sound > On and Sound > Off.
    bool sound = true;
    bool running = false;
    // Number of the open question; 0 at the start and after a reset, and left at the last number
    // when a test ends.
    int question = 0;
    int points = 0;
    // Right and wrong answers, checked together with points as 5 × right − wrong.
    int right = 0;
    int wrong = 0;
    // Set once the open question has been answered; a second answer to it is ignored.
    bool answered = false;
    // Set when the player gives a non-empty text to an open, unanswered question; My Answer is
    // enabled only then.
    bool enterOffered = false;
    // Whether the answer field accepts input: on from the start of a test until a reset, Timer1,
    // or a right last answer.
    bool comboEnabled = false;
    QString text;
    // The capital the open question expects, as read from the session.
    QString correct;
    // The banner shows from an answer until Timer2 fires.
    bool banner = false;
    // The correct-answer labels show after a wrong answer until Timer1 or the next question.
    bool correctShown = false;
    // Test Over! shows from the last answer until a name is entered, a new test starts or a reset.
    bool testOver = false;
    // One flag per timer, Timer1 to Timer3: a timer fired while its flag is clear must change
    // nothing.
    std::array<bool, 3> armed{};
    // A finished score waiting for its name, per kind; while set, no test of that kind may start.
    std::array<std::optional<int>, 2> pending;
    // Each kind's expected top ten as name and score text.
    std::array<std::vector<std::pair<QString, QString>>, 2> tables;
    QString lastName;
    // Sound files expected, in order, compared with those the desktop recorded as played.
    QStringList sounds;
    // Messages expected: one for each list window, progress window, or review of an existing last
    // test asked for during a test.
    int messages = 0;
    // Confirmation questions expected: one each time a name entry with a waiting score is closed.
    int questions = 0;
    // Set when the event opened a question.
    bool fresh = false;
    // A practice test runs: it ends after `length` questions and counts for nothing.
    bool practice = false;
    int length = kQuestionsPerTest;
    // The kind chosen before the current test, restored when a practice test ends.
    Kind kindBefore = Kind::States;
    // Record of the test in progress: one question entry per question opened.
    TestRecord record;
    // Record of the most recently ended test; empty until one ends.
    std::optional<TestRecord> last;
    // History lines expected in the file: one per finished test.
    int historyLines = 0;
    int endedTests = 0;

    // Next needs a running test, an answered question and a question left, so after the answer to
    // question 20 of 20 it stays off.
    bool nextEnabled() const { return running && answered && question < length; }
    bool takesAnswer() const { return running && !answered; }

    // Mirrors a start: stops every timer first, so one armed by the previous test cannot act on
    // the new one, and keeps the old kind for a practice test to restore.
    void begin(Kind testKind, bool practise, int testLength)
    {
        stopTimers();
        kindBefore = kind;
        kind = testKind;
        practice = practise;
        length = testLength;
        running = true;
        question = 1;
        points = 0;
        right = 0;
        wrong = 0;
        comboEnabled = true;
        testOver = false;
        record = TestRecord{};
        record.kind = testKind;
        record.practice = practise;
    }
    // Closes the test into `last`; only a finished one adds a history line, and a practice test
    // returns the kind, e.g. a Countries practice started while States was chosen ends back on
    // States.
    void end(bool finished)
    {
        running = false;
        record.finished = finished;
        record.points = points;
        last = record;
        historyLines += finished ? 1 : 0;
        ++endedTests;
        if (practice)
            kind = kindBefore;
        practice = false;
    }
    // Adds the question to the record unanswered and clears what the previous question left;
    // `fresh` makes the next check expect an empty field and a full set of choices.
    void openQuestion(const QString& name, const QString& capital)
    {
        record.questions.append({name, std::nullopt, capital, false});
        answered = false;
        enterOffered = false;
        text.clear();
        banner = false;
        correctShown = false;
        correct = capital;
        fresh = true;
    }
    void stopTimers() { armed = {}; }
    // Quit: a running test ends unfinished and is recorded, then everything returns to the idle
    // start with the answer field disabled; pending entries and tables stay as they are.
    void reset()
    {
        if (running)
            end(false);
        stopTimers();
        running = false;
        question = 0;
        points = 0;
        right = 0;
        wrong = 0;
        answered = false;
        enterOffered = false;
        comboEnabled = false;
        text.clear();
        banner = false;
        correctShown = false;
        testOver = false;
    }
};

// --- random play against Game alone ----------------------------------------

// Thousands of sequences within seconds: no window, the clock's events fired
// by hand, the files in memory. The model knows only what a player sees, what
// the record of each test must say, and what the tables and files hold; now
// and then the program ends and a new Game starts from what the last saved.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSessionSequences = 600;
#else
constexpr int kSessionSequences = 4000;
#endif
constexpr int kSessionSequenceLength = 400;

// Drives a Game over an in-memory store and mirrors each move in the model `m`; after every event
// violation() compares both and also reports faults recorded by m_expectFault while the event was
// applied.
class SessionWalk {
public:
    // Two generators from one seed: the dice choose the walk's events and data, the draws go to
    // the game, so draws the game consumes never shift the walk's own choices.
    explicit SessionWalk(quint32 seed) : m_dice(seed), m_draws(seed ^ 0x5bd1e995u)
    {
        // Lists of 29 to 60 rows; a few capitals shared, as lists have. Top
        // tens whose tenth score is -10, 20 or 50.
        for (Kind kind : {Kind::States, Kind::Countries}) {
            const int n = 29 + int(m_dice.bounded(32));
            Rows list;
            for (int i = 0; i < n; ++i) {
                const QString name =
                    QStringLiteral("%1 %2").arg(kind == Kind::States ? u'S' : u'C').arg(i);
                // Every row whose index is 16 mod 17 repeats the capital of the row before, e.g.
                // rows 15 and 16 both have "Cap 15", so answers and choices meet shared capitals.
                const int capital = i % 17 == 16 ? i - 1 : i;
                list.push_back({name, QStringLiteral("Cap %1").arg(capital)});
            }
            // The same list goes to the store as file bytes and to the model, so the game reads
            // exactly what the model expects.
            m_store.files.lists[slot(kind)] = listfile::toBytes(list);
            m.lists[slot(kind)] = list;
            const int tenth = int(m_dice.bounded(3)) * 30 - 10;
            Rows table;
            // Rows T9 down to T0 score tenth + 45 down to tenth in steps of five, best first; with
            // a tenth of 20 they run 65, 60, … 20.
            for (int i = 9; i >= 0; --i)
                table.push_back({QStringLiteral("T%1").arg(i), QString::number(tenth + 5 * i)});
            m_store.files.scores[slot(kind)] = scorefile::toBytes(table);
            m.tables[slot(kind)] = table;
        }
        // The first program starts only once the store holds both lists and both tables.
        startProgram();
    }

    // The first broken invariant, with the events that led to it.    // The first broken invariant,
    // with the events that led to it.
    QString play(int length)
    {
        // Each step applies one event, logs its name and checks; the log holds only names, so a
        // failure is replayed by its seed.
        for (int step = 0; step < length; ++step) {
            const QString event = step_();
            m_log << event;
            const QString fault = violation();
            if (!fault.isEmpty())
                return fault + QStringLiteral("\nevents: ") + m_log.join(QStringLiteral(", "));
        }
        return {};
    }

    // Summed by randomSessionPlay to show the walks reached finished, practice and abandoned tests
    // and restarts.
    int finishedTests = 0;
    int practiceTests = 0;
    int abandonedTests = 0;
    int restarts = 0;

private:
    // Index into the two-element per-kind arrays.
    static std::size_t slot(Kind kind) { return std::size_t(kind); }

    // The session of the current Game, which is replaced at each restart.
    const QuizSession& session() const { return m_game->session(); }

    // A Game as App makes one: the tables and lists read, then the settings.
    void startProgram()
    {
        // A new Game each run; the store outlives it, so a restart reads back what the previous
        // Game saved.
        m_game = std::make_unique<Game>(m_store);
        m_store.attach(m_game.get());
        m_store.load(*m_game);
        const QuizSession& started = session();
        m_game->setRandomSource(&m_draws);
        // Signals are connected to this Game's session; the lists they fill are never cleared, so
        // across restarts they accumulate like the model's counters.
        QObject::connect(&started, &QuizSession::nameEntryRequested, &started,
                         [this](Kind kind, qint32 points, const QString&) {
                             m_entryRequests.append({kind, points});
                         });
        QObject::connect(&started, &QuizSession::testEnded, &started,
                         [this](const TestRecord& record) { m_ended.append(record); });
        QObject::connect(&started, &QuizSession::testStarted, &started, [this] { ++m_started; });
        m_game->resetQuiz();
        // Until a test ends in this run, the last test comes from the history and may differ from
        // the last record told, so the check skips that comparison.
        m.endedThisRun = false;
    }

    // The program ends and starts again: everything saved once, and the new
    // Game holds what the old one did.
    void restart()
    {
        m_game->endRun();
        // The model abandons a running test as the end of the run does.
        endTest(false);
        m.armed = {};
        m_expectFault(m_store.saves.mid(m.saves.size()) ==
                          QStringList({QStringLiteral("settings"), QStringLiteral("States list"),
                                       QStringLiteral("Countries list")}),
                      "the end of the run saves other than settings and both lists once");
        // The saves so far become the model's, so the next comparison starts from them.
        m.saves = m_store.saves;
        m_game->endRun();
        m_expectFault(m_store.saves.size() == m.saves.size(), "a second end saves again");
        startProgram();
        ++restarts;
        // Waiting entries went with the old run; its last test is the
        // newest in the history now.
        m.pending = {};
        // The test abandoned just above is not in the history, so after a restart the last test is
        // the newest finished one, or none.
        m.last = m.history.isEmpty() ? std::nullopt : std::optional(m.history.last());
        m.question = 0;
        m.points = 0;
        m.testOver = false;
        m.text.clear();
        // No event in this walk edits a list, so each list must come back unchanged from its save.
        for (Kind kind : {Kind::States, Kind::Countries}) {
            m_expectFault(m_game->list(kind)->rows() == m.lists[slot(kind)],
                          "a list changed over a restart");
        }
    }

    QString step_()
    {
        const QuizDisplay d = session().display();
        // Out of 1000: 4% Start Test, 2% practice, 25% right text, 9% a shown choice, 1.5% empty
        // text, 25% My Answer, 15% Next, 10% a timer, 0.2% Quit, 2.3% kind, 5.8% name entry and
        // 0.2% restart.
        const int roll = int(m_dice.bounded(1000));
        if (roll < 40) {
            startTest();
            return QStringLiteral("Start Test");
        }
        if (roll < 60) {
            startPractice();
            return QStringLiteral("practice");
        }
        if (roll < 310) {
            // Choose or type the right capital, now and then in capitals.
            const QString text = m_dice.bounded(4) ? session().state().CorrectAnswer
                                                   : session().state().CorrectAnswer.toUpper();
            give(text);
            return QStringLiteral("right text");
        }
        if (roll < 400) {
            // With no choices shown, a name no list holds is given instead.
            give(d.choices.isEmpty() ? QStringLiteral("Atlantis")
                                     : d.choices[int(m_dice.bounded(int(d.choices.size())))]);
            return QStringLiteral("some choice");
        }
        if (roll < 415) {
            give(QString());
            return QStringLiteral("empty text");
        }
        if (roll < 665) {
            answer();
            return QStringLiteral("My Answer");
        }
        if (roll < 815) {
            next();
            return QStringLiteral("Next");
        }
        if (roll < 915) {
            // Any of the three timers, armed or not; the model acts only on an armed one.
            const auto timer = Timer(m_dice.bounded(3));
            fire(timer);
            return QStringLiteral("Timer%1").arg(int(timer) + 1);
        }
        if (roll < 917) {
            quit();
            return QStringLiteral("Quit");
        }
        if (roll < 940) {
            const Kind kind = m_dice.bounded(2) ? Kind::States : Kind::Countries;
            // The game is told in any state; the model changes kind only while idle, so a switch
            // during a test must be ignored.
            m_game->setKind(kind);
            if (!m.running)
                m.kind = kind;
            return QStringLiteral("kind");
        }
        if (roll < 998) {
            const Kind kind = m_dice.bounded(2) ? Kind::States : Kind::Countries;
            // Three times in four a name is entered, otherwise the entry is abandoned; either
            // discards the waiting score.
            if (m_dice.bounded(4)) {
                const QString name = QStringLiteral("N%1").arg(m_dice.bounded(100));
                // Only a waiting entry has a score to enter.
                if (const std::optional<int> points = m.pending[slot(kind)]) {
                    m_game->enterName(kind, name, *points);
                    enterIntoModel(kind, name, *points);
                    m.pending[slot(kind)].reset();
                    // Entering the name takes Test Over! away.
                    m.testOver = false;
                }
            } else {
                m_game->nameEntryAbandoned(kind);
                m.pending[slot(kind)].reset();
            }
            return QStringLiteral("name entry");
        }
        restart();
        return QStringLiteral("restart");
    }

    // The row joins the table below every row of its score or more; the
    // file gets the ten best.
    void enterIntoModel(Kind kind, const QString& name, int points)
    {
        Rows& table = m.tables[slot(kind)];
        // With scores 50, 45, 45, 40 and 45 points, the first row below is the 40, so the new row
        // lands after both 45s; the eleventh row then falls off.
        auto below = std::find_if(table.begin(), table.end(),
                                  [&](const Row& row) { return row[1].toInt() < points; });
        table.insert(below, Row{name, QString::number(points)});
        table.resize(10);
        // Each entry saves that kind's scores at once, the only save expected during play.
        m.saves << (kind == Kind::States ? QStringLiteral("States scores")
                                         : QStringLiteral("Countries scores"));
    }

    void give(const QString& text)
    {
        // The game always hears the text; the model updates only on a change, and offers My Answer
        // only for a non-empty text to an open, unanswered question.
        m_game->answerTextChanged(text);
        if (text != m.text) {
            m.text = text;
            if (!text.isEmpty() && m.running && !m.answered)
                m.offered = true;
        }
    }

    void open()
    {
        m.answered = false;
        m.offered = false;
        m.text.clear();
        // The drawn name and capital are read back from the session, since the model cannot
        // predict the draw; expectChoices makes the next check inspect this question's choices
        // once.
        m.record.questions.append({session().display().chosenState, std::nullopt,
                                   session().state().CorrectAnswer, false});
        m.expectChoices = true;
    }

    void startTest()
    {
        const auto result = m_game->startTest();
        // The model expects a running test to refuse first, then a score waiting for its name in
        // the chosen kind, and otherwise a start.
        if (m.running) {
            m_expectFault(result == QuizSession::StartResult::NotIdle, "Start Test during a test");
            return;
        }
        if (m.pending[slot(m.kind)]) {
            m_expectFault(result == QuizSession::StartResult::NameAwaited,
                          "Start Test over a score awaiting its name");
            return;
        }
        m_expectFault(result == QuizSession::StartResult::Started, "Start Test refused");
        begin(m.kind, false, kQuestionsPerTest);
    }

    void startPractice()
    {
        // The misses of the last test, or a few entries picked by hand as
        // "Practice These" would hand them on.
        QList<CapitalPair> entries;
        // When a test has ended, half the time its misses are practised in its own kind; otherwise
        // 0 to 11 rows are drawn, repeats allowed, from a random kind's list.
        Kind kind = m_dice.bounded(2) ? Kind::States : Kind::Countries;
        if (m.last && m_dice.bounded(2)) {
            entries = m.last->misses();
            kind = m.last->kind;
        } else {
            const Rows& rows = m.lists[slot(kind)];
            const int n = int(m_dice.bounded(12));
            for (int i = 0; i < n; ++i) {
                const auto& row = rows[m_dice.bounded(quint32(rows.size()))];
                entries.append({row[0], row[1]});
            }
        }
        const auto result = m_game->startPractice(kind, entries);
        if (m.running) {
            m_expectFault(result == QuizSession::StartResult::NotIdle, "practice during a test");
            return;
        }
        // Duplicates are dropped keeping first order, as the game asks each entry once; zero rows
        // drawn leave nothing, which must be refused.
        QList<CapitalPair> distinct;
        for (const CapitalPair& e : entries)
            if (!distinct.contains(e))
                distinct.append(e);
        if (distinct.isEmpty()) {
            m_expectFault(result == QuizSession::StartResult::NothingToPractise,
                          "practice on nothing");
            return;
        }
        m_expectFault(result == QuizSession::StartResult::Started, "practice refused");
        m.practiceEntries = distinct;
        // Length is the number of distinct entries capped at a scored test's length, e.g. 3
        // distinct entries give a 3-question test.
        begin(kind, true, std::min(int(distinct.size()), kQuestionsPerTest));
    }

    void begin(Kind kind, bool practice, int length)
    {
        // Timers stop on a start; kindBefore is kept for a scored test too, where endTest does not
        // use it.
        m.armed = {};
        m.running = true;
        m.practice = practice;
        m.kindBefore = m.kind;
        m.kind = kind;
        m.length = length;
        m.question = 1;
        m.points = 0;
        m.testOver = false;
        m.record = TestRecord{};
        m.record.kind = kind;
        m.record.practice = practice;
        // Compared with the number of testStarted signals received.
        m.startedTests += 1;
        open();
    }

    void answer()
    {
        // The game is asked in every state; the model scores only an open, unanswered question
        // with a text offered.
        m_game->enterAnswer();
        if (!m.running || m.answered || !m.offered)
            return;
        // Judged by textutil::sameAnswer, which foldedAnswersScoreAFullTest shows ignores case,
        // spaces and accents.
        const bool right = textutil::sameAnswer(m.text, m.record.questions.last().capital);
        m.answered = true;
        m.points += right ? 5 : -1;
        m.record.questions.last().answer = m.text;
        m.record.questions.last().right = right;
        // Timer2 follows every answer; Timer3 only a right one, and Timer1 only a wrong last one.
        m.armed[1] = true;
        if (right)
            m.armed[2] = true;
        else if (m.question == m.length)
            m.armed[0] = true;
        // Before the last question the answer ends here; the last answer ends the test.
        if (m.question < m.length)
            return;
        // The end: a scored test may reach its table, a practice test never.
        if (!m.practice && m.points > 0 && m.points > m.tables[slot(m.kind)][9][1].toInt()) {
            m.pending[slot(m.kind)] = m.points;
            ++m.entryRequests;
        }
        m.testOver = true;
        // A right last answer empties the field at once; a wrong one keeps it until Timer1.
        if (right)
            m.text.clear();
        endTest(true);
    }

    void endTest(bool finished)
    {
        // Nothing to end while idle, so Quit or a restart after a test ended counts no
        // abandonment.
        if (!m.running)
            return;
        m.running = false;
        m.record.finished = finished;
        m.record.points = m.points;
        m.last = m.record;
        m.kind = m.practice ? m.kindBefore : m.kind;
        ++m.endedTests;
        // Lets the check compare the record this session told with `last`.
        m.endedThisRun = true;
        if (finished) {
            ++finishedTests;
            practiceTests += m.practice ? 1 : 0;
            // The history gains exactly this test.
            m.history.append(m.record);
        } else {
            ++abandonedTests;
        }
    }

    void next()
    {
        m_game->nextQuestion();
        // Next needs an answered question with one left, so the question number never passes the
        // test length.
        if (!m.running || !m.answered || m.question >= m.length)
            return;
        // Disarms Timer3 so it cannot press Next a second time for the same answer.
        m.armed[2] = false;
        ++m.question;
        open();
    }

    void fire(Timer timer)
    {
        m_game->timerExpired(timer);
        // exchange reads and clears the flag in one step: a timer not armed changes nothing, and
        // an armed one acts once.
        if (!std::exchange(m.armed[std::size_t(timer)], false))
            return;
        // Timer3 presses Next, which next() ignores after the last question because the test has
        // ended.
        if (timer == Timer::Timer3)
            next();
        if (timer == Timer::Timer1)
            m.text.clear();
    }

    void quit()
    {
        // A reset: any running test ends unfinished and the question area clears.
        m_game->resetQuiz();
        endTest(false);
        m.armed = {};
        m.question = 0;
        m.points = 0;
        m.testOver = false;
        m.text.clear();
    }

    // Collects faults found while an event is applied, such as a refused start; violation()
    // reports them with the invariants after that event.
    void m_expectFault(bool holds, const char* what)
    {
        if (!holds)
            m_faults << QString::fromLatin1(what);
    }

    QString violation()
    {
        // The lambda appends to the same list, so faults raised during the event come first.
        QStringList& f = m_faults;
        auto expect = [&f](bool holds, const char* what) {
            if (!holds)
                f << QString::fromLatin1(what);
        };
        const QuizSession& quiz = session();
        const QuizState& s = quiz.state();
        const QuizDisplay d = quiz.display();
        expect(quiz.testRunning() == m.running, "test running");
        expect(quiz.practiceRunning() == (m.running && m.practice), "practice running");
        expect(d.practice == (m.running && m.practice), "practice shown");
        expect(s.Points == m.points && d.points == m.points, "points");
        expect(s.Question == m.question, "question number");
        expect(quiz.kind() == m.kind, "kind");
        expect(d.kindEnabled == !m.running, "kind choice enabled");
        expect(d.startEnabled == !m.running, "Start Test enabled");
        expect(d.enterEnabled == (m.running && !m.answered && m.offered), "My Answer enabled");
        expect(d.nextEnabled == (m.running && m.answered && m.question < m.length), "Next enabled");
        expect(d.testOver == m.testOver, "Test Over!");
        expect(d.answerText == m.text, "answer text");
        for (std::size_t i = 0; i < 3; ++i)
            expect(quiz.isArmed(Timer(i)) == m.armed[i], "timer armed");
        // While a test runs, the record holds exactly one entry per question opened.
        if (m.running) {
            expect(quiz.testLength() == m.length, "test length");
            const auto& q = m.record.questions;
            expect(q.size() == m.question, "questions recorded");
            // Only the first check after an opening looks at the choices.
            if (m.expectChoices) {
                m.expectChoices = false;
                const QString capital = s.CorrectAnswer;
                expect(d.choices.contains(capital), "the correct capital is no choice");
                expect(d.choices.size() == kChoices, "not ten choices");
                // Every other choice must be a capital of the running kind's list.
                QStringList capitals;
                for (const Row& row : m.lists[slot(m.kind)])
                    capitals << row[1];
                for (const QString& choice : d.choices)
                    expect(choice == capital || capitals.contains(choice),
                           "a choice from outside the list");
                // A practice question must be one of the distinct entries and asked no more than
                // once in the test.
                if (m.practice) {
                    const CapitalPair asked{q.last().name, q.last().capital};
                    expect(m.practiceEntries.contains(asked), "practice asks what was not missed");
                    const auto same = std::count_if(q.cbegin(), q.cend(), [&](const auto& x) {
                        return x.name == asked.name && x.capital == asked.capital;
                    });
                    expect(same == 1, "practice asks an entry twice");
                }
            }
        }
        // Each test ended is told exactly once, with what happened in it.
        expect(m_ended.size() == m.endedTests, "tests ended told");
        expect(m_started == m.startedTests, "tests started told");
        // The whole record is compared, questions and answers included.
        expect(m_game->lastTest() == m.last, "last test record");
        if (m.endedThisRun)
            expect(!m_ended.isEmpty() && m_ended.last() == *m.last, "record told");
        // Practice never reaches a table: every request is a scored test's.
        expect(m_entryRequests.size() == m.entryRequests, "name entries requested");
        // A line per finished test told, scored or practice alike.
        int historyLines = 0;
        for (const TestRecord& t : m_ended)
            historyLines += t.finished ? 1 : 0;
        expect(historyLines == m.history.size(), "history lines");
        // The store's history holds whole records, compared with the model's.
        expect(m_store.files.history == m.history, "history");
        // The study windows may open only while no test runs.
        expect(m_game->mayPeek() == !m.running, "the study windows open during a test");
        for (Kind kind : {Kind::States, Kind::Countries}) {
            expect(quiz.pendingEntry(kind) == m.pending[slot(kind)], "pending entry");
            expect(m_game->scores(kind)->rows() == m.tables[slot(kind)], "top-ten table");
        }
        // Nothing but a name entry is saved during play: the scores at once,
        // the settings and lists at the end.
        expect(m_store.saves == m.saves, "saves");
        // Empty when every check held.
        return f.join(QStringLiteral("; "));
    }

    // The walk's model: what the player should see, the counts the signals should add up to, and
    // the lists, tables and saves the store should hold.
    struct M {
        Kind kind = Kind::States;
        Kind kindBefore = Kind::States;
        bool running = false;
        bool practice = false;
        int length = kQuestionsPerTest;
        int question = 0;
        int points = 0;
        bool answered = false;
        bool offered = false;
        bool testOver = false;
        bool expectChoices = false;
        QString text;
        std::array<bool, 3> armed{};
        std::array<std::optional<int>, 2> pending;
        TestRecord record;
        std::optional<TestRecord> last;
        QList<CapitalPair> practiceEntries;
        QList<TestRecord> history;
        int endedTests = 0;
        int startedTests = 0;
        int entryRequests = 0;
        // Set once a test has ended since the current program started.
        bool endedThisRun = false;
        std::array<Rows, 2> lists;
        std::array<Rows, 2> tables;
        // Saves the store has made so far, by name and in order.
        QStringList saves;
    } m;

    QRandomGenerator m_dice;
    QRandomGenerator m_draws;
    MemoryStore m_store;
    std::unique_ptr<Game> m_game;
    // Each name entry requested, with its kind and points, across all restarts.
    QList<std::pair<Kind, qint32>> m_entryRequests;
    QList<TestRecord> m_ended;
    int m_started = 0;
    QStringList m_faults;
    QStringList m_log;
};

} // namespace

// Drives the started application through its widgets, menus and keys, with the timers fired by
// hand and the desktop recording sounds, messages and questions; each event is mirrored in m_model
// and checked by violation().
class SessionTest : public GuiTest {
    Q_OBJECT

private:
    // --- the walk ------------------------------------------------------------
    std::unique_ptr<QRandomGenerator> m_draws;
    // Chooses events and their data; reseeded for each sequence.
    QRandomGenerator m_dice;
    Model m_model;
    QStringList m_log;
    // Totals over one randomPlay: finished tests, those that were practice, and names entered.
    int m_finishedTests = 0;
    int m_practiceTests = 0;
    int m_entries = 0;

    // Looked up by name once per program: the checks run after every event.
    mutable QHash<QByteArray, QObject*> m_controls;

    using GuiTest::control;
    // Found once per program and then served from the cache; startProgram clears the cache because
    // a new program has new widgets.
    template <typename T> T* control(const char* name) const
    {
        QObject*& found = m_controls[QByteArray(name)];
        if (!found)
            found = GuiTest::control<T>(m_window, name);
        return static_cast<T*>(found);
    }
    QComboBox* combo() const { return control<QComboBox>("ComboBox1"); }
    const menubars::MenuBar1Items& menu() const { return m_window->menuItems(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    // Visible to the main window, so the check holds whether or not the window itself is on
    // screen.
    bool labelShown(const char* name) const { return control<QLabel>(name)->isVisibleTo(m_window); }

    static std::size_t slot(Kind kind) { return std::size_t(kind); }
    // The preference file that holds a kind's top ten.
    static QString scoreFileName(Kind kind)
    {
        return kind == Kind::States ? QStringLiteral("veltrano-statesshighscores.txt")
                                    : QStringLiteral("veltrano-countrieshighscores.txt");
    }
    // The windows of a kind while they exist, else null.
    static CongratulationsWindow* entryWindow(Kind kind)
    {
        return find<CongratulationsWindow>(kind == Kind::States
                                               ? QStringLiteral("StatesCongratulations")
                                               : QStringLiteral("CountriesCongratulations"));
    }
    static GameScoresWindow* scoresWindow(Kind kind)
    {
        return find<GameScoresWindow>(kind == Kind::States ? QStringLiteral("StatesGameScores")
                                                           : QStringLiteral("CountriesGameScores"));
    }

    void startProgram(quint32 seed)
    {
        // The previous program's widgets were freed by stopProgram, so cached pointers to them
        // must go.
        m_controls.clear();
        m_dice.seed(seed);
        // The program's draws come from a generator seeded apart from the dice, so they never
        // shift the walk's choices; it lives until the next startProgram.
        m_draws = std::make_unique<QRandomGenerator>(seed ^ 0x9e3779b9u);
        m_model = Model();
        m_log.clear();
        // Fresh tables, or tables whose tenth score is 40, or one of each.
        for (Kind kind : {Kind::States, Kind::Countries}) {
            auto& table = m_model.tables[slot(kind)];
            // Half the tables hold ten blank names at 0; the rest P0 to P9 at 94 down to 40 in
            // steps of six, all scores a test can give, so entering needs 46, that is 11 right.
            const bool fresh = m_dice.bounded(2) == 0;
            for (int i = 0; i < 10; ++i) {
                if (fresh)
                    table.emplace_back(QStringLiteral(" "), QStringLiteral("0"));
                else
                    table.emplace_back(QStringLiteral("P%1").arg(i), QString::number(94 - i * 6));
            }
            // Written before the application starts, so it reads them.
            testenv::writePreference(scoreFileName(kind), tableText(table).toUtf8());
        }
        // No history from an earlier sequence: history lines count from zero.
        QFile::remove(HistoryStore(desktop()).filePath());
        startApp(m_draws.get(), Wait::None);
    }

    void stopProgram()
    {
        // The application frees every window it holds.
        stopApp();
    }

    const Weighted& pickEvent()
    {
        // The weights sum to 465.
        int total = 0;
        for (const Weighted& w : kEvents)
            total += w.weight;
        // E.g. roll 100: past Start Test (20) leaves 80, past the right capital (60) leaves 20,
        // which is below 25, so a wrong capital is chosen.
        int roll = int(m_dice.bounded(total));
        for (const Weighted& w : kEvents) {
            if (roll < w.weight)
                return w;
            roll -= w.weight;
        }
        // The roll is below the total, so the loop always returns first.
        return kEvents[0];
    }

    // A random row whose text matches the expected capital or, for a wrong one, does not; −1 when
    // there is none, e.g. no wrong row if every choice shares the capital.
    int rowOf(bool right)
    {
        QComboBox* box = combo();
        QList<int> rows;
        for (int i = 0; i < box->count(); ++i)
            if (textutil::sameAnswer(box->itemText(i), m_model.correct) == right)
                rows.append(i);
        if (rows.isEmpty())
            return -1;
        return rows[int(m_dice.bounded(int(rows.size())))];
    }

    // The player gave a text: the model's view of the answer field.
    void textGiven(const QString& text)
    {
        // The text is set even if unchanged; My Answer is offered for any non-empty text while an
        // answer is taken.
        m_model.text = text;
        if (!text.isEmpty() && m_model.takesAnswer())
            m_model.enterOffered = true;
    }

    // Mirrors My Answer: right gives +5, Timer3 and the OK sound; wrong gives −1, shows the
    // correct capital and on the last question arms Timer1.
    void modelAnswer()
    {
        Model& m = m_model;
        if (!m.takesAnswer() || !m.enterOffered)
            return;
        const bool right = textutil::sameAnswer(m.text, m.correct);
        m.record.questions.last().answer = m.text;
        m.record.questions.last().right = right;
        m.answered = true;
        m.banner = true;
        m.armed[1] = true;
        if (right) {
            m.points += 5;
            ++m.right;
            m.armed[2] = true;
            if (m.sound)
                m.sounds << QStringLiteral("OK3.wav");
        } else {
            m.points -= 1;
            ++m.wrong;
            m.correctShown = true;
            if (m.question == m.length)
                m.armed[0] = true;
            if (m.sound)
                m.sounds << QStringLiteral("Laser.wav");
        }
        if (m.question < m.length)
            return;
        // On the last question the test is over whatever the answer.
        m.testOver = true;
        ++m_finishedTests;
        m_practiceTests += m.practice ? 1 : 0;
        if (right) {
            m.text.clear();
            m.comboEnabled = false;
        }
        // The table and the practice flag are taken before end(), which clears practice and may
        // switch the kind back.
        const auto& table = m.tables[slot(m.kind)];
        const bool practice = m.practice;
        m.end(true);
        // Practice never reaches a table.
        if (!practice && m.points > 0 && m.points > textutil::numericValue(table[9].second)) {
            m.pending[slot(m.kind)] = m.points;
            if (m.sound)
                m.sounds << QStringLiteral("APPLAUSE LOOP.wav");
        }
    }

    // Timer3 and the Next button both come here; nothing happens unless Next is enabled in the
    // model.
    void modelNext()
    {
        Model& m = m_model;
        if (!m.nextEnabled())
            return;
        m.armed[2] = false;
        ++m.question;
        openInModel();
    }

    // The question is drawn at random, so its name and capital are read from the real session.
    void openInModel()
    {
        m_model.openQuestion(m_window->session().display().chosenState,
                             m_window->session().state().CorrectAnswer);
    }

    // A practice test was asked for with these entries.
    void modelPractice(Kind kind, const QList<CapitalPair>& entries)
    {
        // Unlike SessionWalk, the list is not consulted here: the entries come from the review and
        // progress windows; at most kQuestionsPerTest distinct ones are asked.
        if (m_model.running || entries.isEmpty())
            return;
        QList<CapitalPair> distinct;
        for (const CapitalPair& entry : entries)
            if (!distinct.contains(entry))
                distinct.append(entry);
        m_model.begin(kind, true, std::min(int(distinct.size()), kQuestionsPerTest));
        openInModel();
    }

    void modelStart()
    {
        Model& m = m_model;
        // A score awaiting its name holds the next test of its kind back.
        if (m.running || m.pending[slot(m.kind)])
            return;
        // A scored test always uses the kind chosen in the main window.
        m.begin(m.kind, false, kQuestionsPerTest);
        openInModel();
    }

    void enterName(Kind kind)
    {
        // Only a visible entry window can be typed into; the model changes only if a score was
        // waiting for this kind.
        CongratulationsWindow* entry = entryWindow(kind);
        if (!entry || !entry->isVisible())
            return;
        // One name is empty, so the table must take a blank name too.
        static const QString names[] = {QStringLiteral("Ann"), QStringLiteral("Bo"), QString(),
                                        QStringLiteral("Zoe2026")};
        const QString name = names[m_dice.bounded(4)];
        auto* field = control<QLineEdit>(entry, "NameField");
        // Select all and Backspace clear the field before typing.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, name);
        control<QPushButton>(entry, "Enter")->click();
        Model& m = m_model;
        if (!m.pending[slot(kind)])
            return;
        auto& table = m.tables[slot(kind)];
        table.emplace_back(name, QString::number(*m.pending[slot(kind)]));
        // The new row is appended last, and stable_sort keeps it below older rows of equal score;
        // entering 46 over two 46s puts it third of the three.
        std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) {
            return textutil::numericValue(a.second) > textutil::numericValue(b.second);
        });
        // The eleventh row falls off.
        table.resize(10);
        m.pending[slot(kind)].reset();
        m.lastName = name;
        m.testOver = false;
        ++m_entries;
    }

    void apply(Event event)
    {
        Model& m = m_model;
        // Only an event that opens a question sets fresh again.
        m.fresh = false;
        QComboBox* box = combo();
        // Drawn for every event; only the name-entry and score-window events use it.
        const Kind kind = m_dice.bounded(2) ? Kind::States : Kind::Countries;
        switch (event) {
        case Event::StartTest:
            button("StartTest")->click();
            modelStart();
            break;
        case Event::ChooseRight:
        case Event::ChooseWrong:
            if (box->isEnabled() && box->count() > 0) {
                const int row = rowOf(event == Event::ChooseRight);
                // The current row is skipped, so every choice made is a text change.
                if (row >= 0 && row != box->currentIndex()) {
                    box->setCurrentIndex(row);
                    textGiven(box->itemText(row));
                }
            }
            break;
        case Event::TypeRight:
        case Event::TypeWrong:
            if (box->isEnabled()) {
                // Typed on a plain keyboard: the letters without their accents.
                const QString plain = plainLetters(m.correct);
                const QString text = event == Event::TypeRight
                                         ? (m_dice.bounded(2) ? plain.toUpper() : plain)
                                         : QStringLiteral("Atlantis");
                box->lineEdit()->selectAll();
                QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
                // Clearing is a text change of its own when the field held text, so the model sees
                // the empty text before the typed one.
                if (!m.text.isEmpty())
                    textGiven(QString());
                QTest::keyClicks(box->lineEdit(), text);
                textGiven(text);
            }
            break;
        case Event::ClearText:
            if (box->isEnabled() && !box->currentText().isEmpty()) {
                box->lineEdit()->selectAll();
                QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
                textGiven(QString());
            }
            break;
        case Event::ClickEnter:
            button("Enter")->click();
            modelAnswer();
            break;
        case Event::PressReturn: {
            // Return goes to the default button, whatever it is now.
            const bool answer = m.takesAnswer() && m.enterOffered;
            // The model picks the default in priority order: My Answer, then Next, then Start Test
            // when idle; with none of them, Return does nothing.
            const bool next = !answer && m.nextEnabled();
            const bool start = !answer && !next && !m.running;
            QTest::keyClick(m_window, Qt::Key_Return);
            if (answer)
                modelAnswer();
            else if (next)
                modelNext();
            else if (start)
                modelStart();
            break;
        }
        case Event::ClickNext:
            button("NextQuestion")->click();
            modelNext();
            break;
        case Event::ClickQuit:
            button("Quit")->click();
            // Quit ends a running test unfinished and leaves the program idle.
            m.reset();
            break;
        case Event::SwitchKind: {
            // The other kind's button; during a test the group box is disabled, so the click must
            // not change the kind.
            QRadioButton* other =
                control<QRadioButton>(m.kind == Kind::States ? "Countries" : "States");
            other->click();
            if (!m.running)
                m.kind = m.kind == Kind::States ? Kind::Countries : Kind::States;
            break;
        }
        case Event::Timer1:
            fireTimer(QuizSession::Timer::Timer1);
            // Timer1 hides the correct answer and empties and disables the field.
            if (std::exchange(m.armed[0], false)) {
                m.correctShown = false;
                m.text.clear();
                m.comboEnabled = false;
            }
            break;
        case Event::Timer2:
            fireTimer(QuizSession::Timer::Timer2);
            // Timer2 hides the banner.
            if (std::exchange(m.armed[1], false))
                m.banner = false;
            break;
        case Event::Timer3:
            fireTimer(QuizSession::Timer::Timer3);
            // Timer3 is the automatic Next after a right answer.
            if (std::exchange(m.armed[2], false))
                modelNext();
            break;
        case Event::EntryEnter:
            enterName(kind);
            break;
        case Event::EntryClose:
            if (CongratulationsWindow* entry = entryWindow(kind)) {
                // A waiting score is discarded only once the player says so.
                const bool waiting = entry->entryPending();
                // The confirmation that closing raises is answered in advance, and the answer is
                // cleared right after so no later question finds it.
                desktop().askAnswers = {QuestionAnswer::Alternate};
                entry->close();
                desktop().askAnswers.clear();
                // Only a waiting score makes closing ask.
                if (waiting)
                    ++m.questions;
                m.pending[slot(kind)].reset();
            }
            break;
        case Event::ShowStatesList:
        case Event::ShowCountriesList:
            (event == Event::ShowStatesList ? menu().maintenanceShowStates
                                            : menu().maintenanceShowCountries)
                ->trigger();
            // During a test the list is refused with a message.
            if (m.running)
                ++m.messages;
            break;
        case Event::ShowStateScores:
        case Event::ShowCountryScores:
            (event == Event::ShowStateScores ? menu().scoresShowStateScores
                                             : menu().scoresShowCountryScores)
                ->trigger();
            break;
        case Event::CloseScores:
            if (GameScoresWindow* scores = scoresWindow(kind))
                scores->close();
            break;
        case Event::SoundOn:
        case Event::SoundOff:
            m.sound = event == Event::SoundOn;
            (m.sound ? menu().soundSoundOn : menu().soundSoundOff)->trigger();
            break;
        case Event::ReviewLastTest:
            // Disabled, the item does nothing until a test has ended.
            menu().scoresReviewLastTest->trigger();
            // Enabled once a test has ended; asked during a test, it shows a message instead of
            // the review.
            if (m.last && m.running)
                ++m.messages;
            break;
        case Event::RetryMistakes:
            // Ctrl+R then Return, as a player retries.
            menu().scoresReviewLastTest->trigger();
            if (m.last && m.running)
                ++m.messages;
            if (LastTest* review = m_app->reviewWindow(); review && review->isVisible()) {
                const TestRecord shown = review->record();
                QTest::keyClick(review->focusWidget() ? review->focusWidget() : review,
                                Qt::Key_Return);
                // A practice test of the shown record's misses, in its kind.
                modelPractice(shown.kind, shown.misses());
            }
            break;
        case Event::CloseReview:
            if (LastTest* review = m_app->reviewWindow(); review && review->isVisible())
                QTest::keyClick(review, Qt::Key_Escape);
            break;
        case Event::ShowProgress:
            menu().scoresShowProgress->trigger();
            if (m.running)
                ++m.messages;
            break;
        case Event::PracticeThese:
            // Practice These hands the window's due entries and kind to a practice test.
            if (Progress* progress = m_app->progressWindow(); progress && progress->isVisible()) {
                QList<CapitalPair> entries;
                for (const auto& due : progress->toPractise())
                    entries.append({due.name, due.capital});
                const Kind practised = progress->kind();
                control<QPushButton>(progress, "PracticeThese")->click();
                modelPractice(practised, entries);
            }
            break;
        case Event::CloseProgress:
            if (Progress* progress = m_app->progressWindow(); progress && progress->isVisible())
                QTest::keyClick(progress, Qt::Key_Escape);
            break;
        }
        // Windows discarded by their close box go now, as between two events.
        flushDeferredDeletes();
    }

    // The invariants, and what the model expects of every control; an empty
    // text when all hold.
    QString violation(bool checkFiles) const
    {
        const Model& m = m_model;
        const QuizSession& session = m_window->session();
        const QuizState& s = session.state();
        QStringList faults;
        // Messages are built only for what fails: this runs after every event.
        auto expect = [&faults](bool holds, auto&& what) {
            if (holds)
                return;
            // A callable builds its message only on failure; a plain C string is read as Latin-1.
            if constexpr (std::is_invocable_v<decltype(what)>)
                faults << what();
            else
                faults << QString::fromLatin1(what);
        };

        expect(s.Points == m.points, [&] {
            return QStringLiteral("Points %1, expected %2").arg(s.Points).arg(m.points);
        });
        expect(s.Question == m.question, [&] {
            return QStringLiteral("Question %1, expected %2").arg(s.Question).arg(m.question);
        });
        expect(control<QLabel>("NPoints")->text() == QString::number(m.points), "NPoints");
        expect(control<QLabel>("QuestionNo")->text() == QString::number(m.question), "QuestionNo");
        // A check of the model itself: each right adds five, each wrong takes one, and answers
        // never exceed questions; 3 right and 2 wrong give 13.
        expect(m.points == 5 * m.right - m.wrong && m.right + m.wrong <= m.question,
               "points are not 5 x right - wrong");
        expect(session.testRunning() == m.running, "test running");
        expect(button("StartTest")->isEnabled() == !m.running, "Start Test enabled");
        expect(control<QGroupBox>("GroupBox1")->isEnabled() == !m.running, "kind choice enabled");
        expect(button("NextQuestion")->isEnabled() == m.nextEnabled(), "Next enabled");
        expect(button("Enter")->isEnabled() == (m.takesAnswer() && m.enterOffered),
               "My Answer enabled");
        expect(combo()->isEnabled() == m.comboEnabled, "answer field enabled");
        expect(combo()->currentText() == m.text, [&] {
            return QStringLiteral("answer text '%1', expected '%2'")
                .arg(combo()->currentText(), m.text);
        });
        expect(s.AnswerGivenFlag == m.answered, "AnswerGivenFlag");
        expect(session.kind() == m.kind, "kind");
        expect(control<QRadioButton>("States")->isChecked() == (m.kind == Kind::States),
               "States radio button");
        expect(labelShown("Banner") == m.banner, "Banner shown");
        // The correct capital and its caption show together.
        expect(labelShown("Answer") == m.correctShown && labelShown("Label") == m.correctShown,
               "correct answer shown");
        expect(labelShown("TestOver") == m.testOver, "Test Over! shown");
        expect(labelShown("StaticText1") == m.running, "prompts shown");
        // The title marks a practice test.
        expect(m_window->windowTitle() == (m.practice ? QStringLiteral("Veltrano! - Practice")
                                                      : QStringLiteral("Veltrano!")),
               "window title");
        expect(session.practiceRunning() == m.practice, "practice running");
        expect(session.lastTest() == m.last, "the record of the last test");
        expect(menu().scoresReviewLastTest->isEnabled() == m.last.has_value(),
               "Review Last Test enabled");
        if (m.running) {
            expect(m.record.questions.size() == m.question, "questions asked");
            const LastTest* review = m_app->reviewWindow();
            const Progress* progress = m_app->progressWindow();
            expect(!(review && review->isVisible()) && !(progress && progress->isVisible()),
                   "the review or progress shows during a test");
        }
        // An open review must show the last test row for row, with Retry Mistakes enabled only
        // when it has misses.
        if (const LastTest* review = m_app->reviewWindow(); review && review->isVisible()) {
            expect(m.last && review->record() == *m.last, "the review shows another test");
            const auto* table =
                review->findChild<QTableWidget*>(QStringLiteral("LastTestQuestions"));
            expect(m.last && table->rowCount() == m.last->questions.size(), "review rows");
            expect(control<QPushButton>(review, "RetryMistakes")->isEnabled() ==
                       (m.last && !m.last->misses().isEmpty()),
                   "Retry Mistakes enabled");
        }
        // The capital asked must stay fixed until Next.
        if (m.running)
            expect(s.CorrectAnswer == m.correct, "the question changed under the player");
        // A question just opened shows no feedback, an empty field and kChoices choices.
        if (m.fresh) {
            expect(!labelShown("Banner") && !labelShown("Answer") && !labelShown("Label") &&
                       combo()->currentText().isEmpty() && combo()->count() == kChoices,
                   "a new question does not open clean");
        }
        const char* timers[] = {"Timer1", "Timer2", "Timer3"};
        // The session's timers, found by object name, against the model's armed flags.
        for (std::size_t i = 0; i < 3; ++i)
            expect(sessionTimer(timers[i])->isActive() == m.armed[i],
                   [&] { return QStringLiteral("%1 armed").arg(QLatin1String(timers[i])); });
        // Sounds, messages and confirmation questions the desktop recorded must match the model
        // exactly.
        expect(desktop().soundsPlayed == m.sounds, "sounds played");
        expect(desktop().messages.size() == m.messages, "messages shown");
        expect(desktop().questions.size() == m.questions, "questions asked");
        if (m.running) {
            // Looked up, not asked of the application, which would make them.
            for (const char* name : {"StateMaintenance", "CountryMaintenance"}) {
                const QWidget* list = find(QString::fromLatin1(name));
                expect(!list || !list->isVisible(), "a list window shows during a test");
            }
        }

        for (Kind kind : {Kind::States, Kind::Countries}) {
            const auto& table = m.tables[slot(kind)];
            CongratulationsWindow* entry = entryWindow(kind);
            expect((entry && entry->isVisible()) == m.pending[slot(kind)].has_value(),
                   [&] { return QStringLiteral("name entry %1 shown").arg(int(kind)); });
            expect(session.pendingEntry(kind) == m.pending[slot(kind)],
                   [&] { return QStringLiteral("pending entry %1").arg(int(kind)); });
            // The table is current whether or not a window shows it.
            const ScoreTable* scores = m_app->scoreTable(kind);
            const RowsModel* list = scores->list();
            expect(list->count() == 10,
                   [&] { return QStringLiteral("table of %1 rows").arg(list->count()); });
            std::vector<std::pair<QString, QString>> rows;
            for (int row = 0; row < list->count(); ++row)
                rows.emplace_back(list->cell(row, 0), list->cell(row, 1));
            expect(rows == table, [&] {
                return QStringLiteral("%1 holds\n%2expected\n%3")
                    .arg(QLatin1String(scores->kind().windowName), tableText(rows),
                         tableText(table));
            });
            // A score window must show the table's own model, compared by pointer.
            if (GameScoresWindow* window = scoresWindow(kind))
                expect(window->list() == list, "a score window shows another table");
            for (const auto& [name, score] : table) {
                // Every score is 0 from a blank table or one a finished test can give; the preset
                // 94 − 6i all are.
                const int value = score.toInt();
                expect(value == 0 || scoreATestCanGive(value),
                       [&] { return QStringLiteral("a score no test can give: %1").arg(score); });
            }
            if (checkFiles) {
                // Finished tests, scored or practice, are a line each; abandoned ones none.
                const int lines =
                    int(testenv::dataBytes(QStringLiteral("veltrano-history.txt")).count('\n'));
                expect(lines == m.historyLines, [&] {
                    return QStringLiteral("%1 history lines, expected %2")
                        .arg(lines)
                        .arg(m.historyLines);
                });
                // The score file must be byte for byte the table as tableText writes it.
                const QByteArray bytes = testenv::preferenceBytes(scoreFileName(kind));
                expect(bytes == tableText(table).toUtf8(), [&] {
                    return QStringLiteral("%1 holds\n%2expected\n%3")
                        .arg(scoreFileName(kind), QString::fromUtf8(bytes), tableText(table));
                });
            }
        }
        return faults.join(QStringLiteral("; "));
    }

    QString report(quint32 seed, const QString& fault) const
    {
        // The seed is shown with the environment variable that replays it, then each event
        // numbered with the question and points after it.
        QString text =
            QStringLiteral("seed %1 (VELTRANO_PLAY_SEED=%1): %2\nevents:\n").arg(seed).arg(fault);
        for (int i = 0; i < m_log.size(); ++i)
            text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_log[i]);
        return text;
    }

    // Plays one sequence; the report of the first broken invariant, if any.
    QString playSequence(quint32 seed, int length)
    {
        startProgram(seed);
        // Checked before any event, so a wrong start is caught.
        QString fault = violation(true);
        // Stops at the first fault, so the log ends with the event that caused it.
        for (int step = 0; step < length && fault.isEmpty(); ++step) {
            const Weighted& chosen = pickEvent();
            // Counters taken before the event tell whether it entered a name or ended a test.
            const int before = m_entries;
            const int ended = m_model.endedTests;
            apply(chosen.event);
            m_log << QStringLiteral("%1  [question %2, points %3]")
                         .arg(QLatin1String(chosen.name))
                         .arg(m_model.question)
                         .arg(m_model.points);
            // The files are compared whenever a test ends or a name is entered.
            fault =
                violation(m_entries != before || m_model.endedTests != ended || step + 1 == length);
        }
        if (!fault.isEmpty())
            fault = report(seed, fault);
        // The program stops whether or not a fault was found.
        stopProgram();
        return fault;
    }

private Q_SLOTS:
    // --- the session alone ---------------------------------------------------

    void fullTestOfRightAnswers()
    {
        Bench bench;
        bench.session.setSoundFlag(true);
        // Twenty right answers give 20 × 5 = 100 points, above the tenth of 0; with sound on there
        // is one sound per answer and applause last.
        bench.play(kQuestionsPerTest);
        const QuizState& state = bench.session.state();
        QCOMPARE(state.Points, 100);
        QCOMPARE(state.Question, kQuestionsPerTest);
        QVERIFY(state.NewHighStatesScoreFlag);
        QCOMPARE(bench.entries, QList<qint32>{100});
        QCOMPARE(bench.sounds.size(), kQuestionsPerTest + 1);
        QCOMPARE(bench.sounds.last(), QuizSession::Sound::APPLAUSELOOP);
        QCOMPARE(bench.session.phase(), QuizSession::Phase::Idle);
        const QuizDisplay display = bench.session.display();
        QVERIFY(display.testOver && display.startEnabled && !display.comboEnabled);
        QCOMPARE(display.defaultButton, QuizDisplay::Default::StartTest);
        // Timer3 stays armed after the last right answer.
        QVERIFY(bench.session.isArmed(Timer::Timer3));
        // The automatic press after the last answer finds "Next" disabled.
        bench.session.timerExpired(Timer::Timer3);
        QCOMPARE(bench.session.state().Question, kQuestionsPerTest);
    }

    void finalScores_data()
    {
        // right: answers right out of kQuestionsPerTest; tenth: the tenth score text; qualifies:
        // whether an entry is expected.
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("tenth");
        QTest::addColumn<bool>("qualifies");
        // Points are 6 × right − 20: 0 right gives −20, 4 gives 4, 3 gives −2, 10 gives 40 which
        // ties the tenth and fails, 11 gives 46; a tenth that is no number lets 10 points in.
        QTest::addRow("all wrong") << 0 << "0" << false;
        QTest::addRow("four right, 4 points") << 4 << "0" << true;
        QTest::addRow("three right, -2") << 3 << "-5" << false;
        QTest::addRow("equal to the tenth") << 10 << "40" << false;
        QTest::addRow("above the tenth") << 11 << "40" << true;
        QTest::addRow("tenth not a number") << 5 << "x" << true;
    }
    void finalScores()
    {
        QFETCH(int, right);
        QFETCH(QString, tenth);
        QFETCH(bool, qualifies);
        Bench bench;
        bench.tenth = tenth;
        bench.play(right);
        const int points = bench.session.state().Points;
        QCOMPARE(points, 6 * right - 20);
        QCOMPARE(bench.session.state().NewHighStatesScoreFlag, qualifies);
        QCOMPARE(bench.entries.size(), qualifies ? 1 : 0);
        QCOMPARE(bench.session.pendingEntry(Kind::States).has_value(), qualifies);
        QVERIFY(!bench.session.pendingEntry(Kind::Countries));
        // Sound is off unless set, so nothing is played.
        QVERIFY(bench.sounds.isEmpty());
    }

    // Events that mean nothing in a state change nothing.
    void meaninglessEventsChangeNothing_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("event");
        // setups: 0 idle, 1 question open, 2 answered, 3 after a wrong last answer
        // events: 0 My Answer, 1 Next, 2 Timer1, 3 Timer3, 4 kind switch,
        //         5 Start Test, 6 text change
        QTest::addRow("My Answer while idle") << 0 << 0;
        QTest::addRow("Next while idle") << 0 << 1;
        QTest::addRow("Timer1 never armed") << 1 << 2;
        QTest::addRow("Timer3 never armed") << 1 << 3;
        QTest::addRow("My Answer with no text") << 1 << 0;
        QTest::addRow("Next before the answer") << 1 << 1;
        QTest::addRow("kind switch during a test") << 1 << 4;
        QTest::addRow("Start Test during a test") << 2 << 5;
        QTest::addRow("My Answer twice") << 2 << 0;
        QTest::addRow("My Answer after the end") << 3 << 0;
    }
    void meaninglessEventsChangeNothing()
    {
        QFETCH(int, setup);
        QFETCH(int, event);
        Bench bench;
        QuizSession& session = bench.session;
        if (setup >= 1)
            QCOMPARE(session.StartTest(listRows(29)), QuizSession::StartResult::Started);
        if (setup == 2)
            bench.answer(false);
        // All wrong, then a text after the end; My Answer must still do nothing.
        if (setup == 3) {
            for (int i = 0; i < kQuestionsPerTest; ++i) {
                bench.answer(false);
                session.NextQuestion();
            }
            session.ComboBox1_TextChanged(QStringLiteral("again"));
        }
        // Taken after the setup, so only the event is judged; `changed` must not be emitted
        // either.
        const QString before = snapshot(session);
        QSignalSpy changed(&session, &QuizSession::changed);
        switch (event) {
        case 0:
            session.Enter();
            break;
        case 1:
            session.NextQuestion();
            break;
        case 2:
            session.timerExpired(Timer::Timer1);
            break;
        case 3:
            session.timerExpired(Timer::Timer3);
            break;
        case 4:
            session.setKind(Kind::Countries);
            break;
        case 5:
            QCOMPARE(session.StartTest(listRows(29)), QuizSession::StartResult::NotIdle);
            break;
        }
        QCOMPARE(snapshot(session), before);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(bench.entries.size(), 0);
    }

    void listsThatCannotGiveATest()
    {
        Bench bench;
        // 28 rows are too few and 101 too many; a refusal starts nothing.
        QCOMPARE(bench.session.StartTest(listRows(28)), QuizSession::StartResult::TooFewRows);
        QCOMPARE(bench.session.StartTest(listRows(101)), QuizSession::StartResult::TooManyRows);
        QVERIFY(!bench.session.testRunning());
        // After switching to Countries, 300 rows start a test where 101 were refused for States.
        bench.session.setKind(Kind::Countries);
        QCOMPARE(bench.session.StartTest(listRows(300)), QuizSession::StartResult::Started);
        QCOMPARE(bench.session.Z(), 298);
        QCOMPARE(bench.session.pool(Kind::States).Z(), -1);
    }

    void newTestOpensClean()
    {
        Bench bench;
        QuizSession& session = bench.session;
        // Nineteen right and the last wrong.
        bench.play(19, kQuestionsPerTest);
        // The last answer was wrong: feedback and the field stay for Timer1.
        QVERIFY(session.display().correctAnswerShown && session.display().comboEnabled);
        QVERIFY(session.isArmed(Timer::Timer1));
        QVERIFY(session.state().AnswerGivenFlag);
        // A new test over that state must clear all of it.
        session.StartTest(listRows(29));
        const QuizDisplay display = session.display();
        QCOMPARE(display.banner, QuizDisplay::Banner::Hidden);
        QVERIFY(!display.correctAnswerShown && !display.testOver);
        QVERIFY(display.answerText.isEmpty());
        QVERIFY(!session.state().AnswerGivenFlag);
        for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
            QVERIFY(!session.isArmed(timer));
        // Any text offers My Answer, which becomes the default button.
        session.ComboBox1_TextChanged(QStringLiteral("a"));
        QVERIFY(session.display().enterEnabled);
        QCOMPARE(session.display().defaultButton, QuizDisplay::Default::Enter);
    }

    void completedEntryLeavesTheQuestionAnswered()
    {
        Bench bench;
        QuizSession& session = bench.session;
        bench.play(kQuestionsPerTest);
        // The previous test's 100 points wait for a name while a new test runs.
        session.StartTest(listRows(29));
        bench.answer(true);
        // Entering the name mid-question must not reopen it: AnswerGivenFlag stays set and a
        // second My Answer scores nothing, leaving 5.
        session.nameEntered(Kind::States, QStringLiteral("Ann"));
        QCOMPARE(session.state().Name, QStringLiteral("Ann"));
        QVERIFY(!session.state().NewHighStatesScoreFlag);
        QVERIFY(!session.pendingEntry(Kind::States));
        QVERIFY(session.state().AnswerGivenFlag);
        session.ComboBox1_TextChanged(QStringLiteral("other"));
        session.Enter();
        QCOMPARE(session.state().Points, 5);
        // The next entry starts from the name.
        QSignalSpy requested(&session, &QuizSession::nameEntryRequested);
        // Initialize starts over; the next request carries the name entered before as its third
        // argument.
        session.Initialize();
        bench.play(kQuestionsPerTest);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(2).toString(), QStringLiteral("Ann"));
    }

    void abandonedEntryKeepsItsFlag()
    {
        Bench bench;
        bench.play(kQuestionsPerTest);
        // Abandoning drops the waiting score but keeps NewHighStatesScoreFlag and Test Over!.
        bench.session.nameEntryAbandoned(Kind::States);
        QVERIFY(!bench.session.pendingEntry(Kind::States));
        QVERIFY(bench.session.state().NewHighStatesScoreFlag);
        QVERIFY(bench.session.display().testOver);
    }

    void practiceTestEndsAfterItsEntries_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("lastRight");
        QTest::addRow("one entry, right") << 1 << true;
        QTest::addRow("three entries, last wrong") << 3 << false;
        QTest::addRow("nineteen entries, right") << 19 << true;
        QTest::addRow("twenty-five entries ask twenty") << 25 << false;
    }
    void practiceTestEndsAfterItsEntries()
    {
        QFETCH(int, entries);
        QFETCH(bool, lastRight);
        Bench bench;
        QuizSession& session = bench.session;
        session.setSoundFlag(true);
        const Rows rows = listRows(40);
        QList<CapitalPair> practise;
        for (int i = 0; i < entries; ++i)
            practise.append({rows[std::size_t(i)][0], rows[std::size_t(i)][1]});
        // The same entry twice is asked once.
        practise.append(practise.first());
        QSignalSpy ended(&session, &QuizSession::testEnded);
        QCOMPARE(session.StartPractice(rows, Kind::Countries, practise),
                 QuizSession::StartResult::Started);
        // E.g. 25 entries ask kQuestionsPerTest, 3 ask 3.
        const int length = std::min(entries, kQuestionsPerTest);
        QCOMPARE(session.testLength(), length);
        QVERIFY(session.practiceRunning() && session.display().practice);
        QCOMPARE(session.kind(), Kind::Countries);
        // Each question is a different entry, so the set grows by one per question.
        QSet<QString> asked;
        for (int i = 0; i < length; ++i) {
            asked.insert(session.display().chosenState);
            QVERIFY(session.display().choices.contains(session.state().CorrectAnswer));
            QCOMPARE(int(session.display().choices.size()), kChoices);
            // Every answer right except possibly the last.
            bench.answer(i + 1 < length || lastRight);
            session.NextQuestion();
        }
        QCOMPARE(int(asked.size()), length);
        QCOMPARE(session.state().Question, length);
        QVERIFY(!session.testRunning() && session.display().testOver);
        QVERIFY(!session.display().practice && session.display().startEnabled);
        QCOMPARE(session.display().defaultButton, QuizDisplay::Default::StartTest);
        // Timer1 follows a wrong last answer, as at the end of a scored test.
        QCOMPARE(session.isArmed(Timer::Timer1), !lastRight);
        // The kind chosen before is back; no table, no entry, no applause.
        QCOMPARE(session.kind(), Kind::States);
        QVERIFY(bench.entries.isEmpty());
        QVERIFY(!bench.sounds.contains(QuizSession::Sound::APPLAUSELOOP));
        QVERIFY(!session.state().NewHighCountriesScoreFlag &&
                !session.state().NewHighStatesScoreFlag);
        QCOMPARE(ended.size(), 1);
        // The first argument of the only testEnded emission.
        const auto record = ended.first().first().value<TestRecord>();
        QVERIFY(record.practice && record.finished);
        QCOMPARE(record.kind, Kind::Countries);
        QCOMPARE(int(record.questions.size()), length);
        QCOMPARE(record.points, session.state().Points);
        QVERIFY(session.lastTest() == record);
    }

    void practiceRefusals()
    {
        Bench bench;
        QuizSession& session = bench.session;
        // No entries, or too short a list, each start nothing and leave no last test.
        QCOMPARE(session.StartPractice(listRows(40), Kind::States, {}),
                 QuizSession::StartResult::NothingToPractise);
        QCOMPARE(session.StartPractice(listRows(28), Kind::States, {{"A", "B"}}),
                 QuizSession::StartResult::TooFewRows);
        QVERIFY(!session.lastTest());
        session.StartTest(listRows(40));
        // During a running scored test a practice is refused.
        QCOMPARE(session.StartPractice(listRows(40), Kind::States, {{"A", "B"}}),
                 QuizSession::StartResult::NotIdle);
        QVERIFY(!session.practiceRunning());
    }

    // Case, spaces and accents aside, the answer is the capital; the
    // feedback shows the capital as the list writes it.
    void foldedAnswersScoreAFullTest()
    {
        Bench bench;
        QuizSession& session = bench.session;
        Rows rows = listRows(29);
        // Every capital the same, so it is every question's answer.
        for (Row& row : rows)
            row[1] = QStringLiteral("Bogota");
        QCOMPARE(session.StartTest(rows), QuizSession::StartResult::Started);
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            // Padding spaces and an accent the list does not have still count as right, so 20 × 5
            // = 100.
            session.ComboBox1_TextChanged(QStringLiteral(" Bogot\u00e1 "));
            session.Enter();
            QCOMPARE(session.display().banner, QuizDisplay::Banner::Excellent);
            session.NextQuestion();
        }
        QCOMPARE(session.state().Points, 100);
        // The last answer was right: the question area is emptied at once.
        QVERIFY(session.display().testOver && !session.display().comboEnabled);
        QCOMPARE(bench.entries, QList<qint32>{100});

        session.StartTest(rows);
        // A misspelling with an accent is wrong, and the feedback shows the list's spelling.
        session.ComboBox1_TextChanged(QStringLiteral("Bogat\u00e1"));
        session.Enter();
        QCOMPARE(session.display().banner, QuizDisplay::Banner::Nope);
        QCOMPARE(session.display().correctAnswer, QStringLiteral("Bogota"));
    }

    // Practice asks what the list holds now: an entry by its name, with the
    // capital of today's row; an entry gone from the list is left out.
    void practiceLooksEntriesUpInTheList_data()
    {
        QTest::addColumn<QList<CapitalPair>>("entries");
        QTest::addColumn<QList<CapitalPair>>("asked");
        // Entries map by name to today's row; spaces, case and accents in the name are folded, the
        // entry's own capital is ignored, and of a repeated name the first row wins, so Place 0
        // takes Capital 0.
        QTest::addRow("unchanged") << QList<CapitalPair>{{"Place 0", "Capital 0"}}
                                   << QList<CapitalPair>{{"Place 0", "Capital 0"}};
        QTest::addRow("capital corrected since") << QList<CapitalPair>{{"Place 1", "Old capital"}}
                                                 << QList<CapitalPair>{{"Place 1", "Capital 1"}};
        QTest::addRow("name written otherwise")
            << QList<CapitalPair>{{" cura\u00e7ao ", "x"}, {"PLACE  2", "y"}}
            << QList<CapitalPair>{{"Curacao", "Willemstad"}, {"Place 2", "Capital 2"}};
        QTest::addRow("deleted since")
            << QList<CapitalPair>{{"Place 7", "Capital 7"}} << QList<CapitalPair>{};
        QTest::addRow("once each, in their order")
            << QList<CapitalPair>{{"Place 2", "a"}, {"Place 0", "b"}, {"place 2", "c"}}
            << QList<CapitalPair>{{"Place 2", "Capital 2"}, {"Place 0", "Capital 0"}};
        QTest::addRow("no name") << QList<CapitalPair>{{"", "Capital 0"}} << QList<CapitalPair>{};
    }
    void practiceLooksEntriesUpInTheList()
    {
        QFETCH(QList<CapitalPair>, entries);
        QFETCH(QList<CapitalPair>, asked);
        // Three places, Curacao, and a second Place 0 row.
        Rows rows = listRows(3);
        rows.push_back({QStringLiteral("Curacao"), QStringLiteral("Willemstad")});
        rows.push_back({QStringLiteral("Place 0"), QStringLiteral("A second row")});
        QCOMPARE(QuizSession::practiceEntries(rows, entries), asked);
    }

    // Corrected in the editor after a test, a missed capital is practised as
    // the list now has it; one deleted is not asked; the old capital is no
    // choice and no longer right.
    void practiceAfterAnEditAndADeletion()
    {
        Bench bench;
        QuizSession& session = bench.session;
        Rows rows = listRows(40);
        // Misses of Place 1 to 3 as the list had them.
        const QList<CapitalPair> missed = {
            {rows[1][0], rows[1][1]}, {rows[2][0], rows[2][1]}, {rows[3][0], rows[3][1]}};
        // Place 1 corrected and Place 2 deleted leave Place 1 and Place 3 to ask.
        rows[1][1] = QStringLiteral("Corrected 1");
        rows.erase(rows.begin() + 2);

        QCOMPARE(session.StartPractice(rows, Kind::States, missed),
                 QuizSession::StartResult::Started);
        QCOMPARE(session.testLength(), 2);
        QStringList names;
        for (int question = 0; question < 2; ++question) {
            const QuizDisplay d = session.display();
            names << d.chosenState;
            QVERIFY(!d.choices.contains(QStringLiteral("Capital 1")));
            QVERIFY(!d.choices.contains(QStringLiteral("Capital 2")));
            // Place 1's old capital is now wrong and its corrected one is shown.
            if (d.chosenState == QStringLiteral("Place 1")) {
                QCOMPARE(session.state().CorrectAnswer, QStringLiteral("Corrected 1"));
                session.ComboBox1_TextChanged(QStringLiteral("Capital 1"));
                session.Enter();
                QCOMPARE(session.display().banner, QuizDisplay::Banner::Nope);
                QCOMPARE(session.display().correctAnswer, QStringLiteral("Corrected 1"));
            } else {
                bench.answer(true);
            }
            session.NextQuestion();
        }
        names.sort();
        QCOMPARE(names, (QStringList{"Place 1", "Place 3"}));
        QVERIFY(!session.testRunning());

        // Nothing left of them: said so, and nothing starts.
        rows.erase(rows.begin() + 1, rows.begin() + 3);
        QCOMPARE(session.StartPractice(rows, Kind::States, missed),
                 QuizSession::StartResult::NoneInList);
        QVERIFY(!session.testRunning());
    }

    // Quit, a reset or closing ends a test unfinished; the record says what was asked.
    void abandonedTestIsRecorded()
    {
        Bench bench;
        QuizSession& session = bench.session;
        QSignalSpy ended(&session, &QuizSession::testEnded);
        // One wrong answer (−1), Next, then Initialize while the second question is open.
        session.StartTest(listRows(40));
        const QString first = session.display().chosenState;
        bench.answer(false);
        session.NextQuestion();
        session.Initialize();
        QCOMPARE(ended.size(), 1);
        TestRecord record = ended.first().first().value<TestRecord>();
        QVERIFY(!record.finished && !record.practice);
        QCOMPARE(record.points, -1);
        // Both questions are recorded, and the unanswered second counts as a miss.
        QCOMPARE(int(record.questions.size()), 2);
        QCOMPARE(record.questions[0].name, first);
        QCOMPARE(record.questions[0].answer.value_or(QString()), QStringLiteral("Atlantis"));
        QVERIFY(!record.questions[1].answer);
        QCOMPARE(int(record.misses().size()), 2);
        // A reset while idle is no test.
        session.Initialize();
        // abandonTest while idle tells nothing either.
        session.abandonTest();
        QCOMPARE(ended.size(), 1);
    }

    void practiceDrawsFromTheWholeList()
    {
        QRandomGenerator random(3);
        // Five capitals, one repeating the correct one in capitals.
        const QStringList capitals = {"Rome", "ROME", "Paris", "Bern", "Oslo"};
        // With only four distinct capitals, the choices are fewer than kChoices.
        const Draw few = practiceDraw("Italy", "Rome", capitals, random);
        // The correct capital once, whatever the list's letter case.
        QCOMPARE(int(few.choices.size()), 4);
        QCOMPARE(int(few.choices.count(QStringLiteral("Rome"))), 1);
        QVERIFY(!few.choices.contains(QStringLiteral("ROME")));
        QStringList many;
        for (int i = 0; i < 50; ++i)
            many << QStringLiteral("C%1").arg(i);
        // Fifty capitals give kChoices distinct choices, including a correct capital the list
        // lacks.
        const Draw full = practiceDraw("X", "Not in the list", many, random);
        QCOMPARE(int(full.choices.size()), kChoices);
        QVERIFY(full.choices.contains(QStringLiteral("Not in the list")));
        QCOMPARE(int(QSet<QString>(full.choices.cbegin(), full.choices.cend()).size()), kChoices);
    }

    // Scored and practice tests, abandoned and finished, in every order.
    void randomSessionPlay()
    {
        const QByteArray only = qgetenv("VELTRANO_SESSION_SEED");
        // One seed from the environment replays that sequence alone; otherwise the seeds run from
        // 1 for kSessionSequences.
        const quint32 first = only.isEmpty() ? 1 : only.toUInt();
        const int sequences = only.isEmpty() ? kSessionSequences : 1;
        int finished = 0;
        int practice = 0;
        int abandoned = 0;
        int restarts = 0;
        QElapsedTimer clock;
        clock.start();
        for (quint32 seed = first; seed < first + quint32(sequences); ++seed) {
            SessionWalk walk(seed);
            const QString fault = walk.play(kSessionSequenceLength);
            if (!fault.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("seed %1 (VELTRANO_SESSION_SEED=%1): %2").arg(seed).arg(fault)));
            finished += walk.finishedTests;
            practice += walk.practiceTests;
            abandoned += walk.abandonedTests;
            restarts += walk.restarts;
        }
        qInfo("%d session sequences of %d events from seed %u: %d finished tests (%d practice), "
              "%d abandoned, %d restarts, %lld ms",
              sequences, kSessionSequenceLength, first, finished, practice, abandoned, restarts,
              qint64(clock.elapsed()));
        // Coverage: more than a quarter of the sequence count each for practice tests, scored
        // tests and restarts, e.g. above 1000 each for 4000 sequences.
        QVERIFY(practice > sequences / 4 && finished - practice > sequences / 4);
        QVERIFY(restarts > sequences / 4);
    }

    // --- random play against the real program ---------------------------------

    void randomPlay()
    {
        // VELTRANO_PLAY_SEED replays one sequence; VELTRANO_PLAY_SEQUENCES and
        // VELTRANO_PLAY_LENGTH explore further.
        const QByteArray only = qgetenv("VELTRANO_PLAY_SEED");
        bool counted = false;
        // qEnvironmentVariableIntValue clears `counted` when the variable is unset or no number,
        // so the defaults apply.
        int sequences = qEnvironmentVariableIntValue("VELTRANO_PLAY_SEQUENCES", &counted);
        if (!counted)
            sequences = kSequences;
        int length = qEnvironmentVariableIntValue("VELTRANO_PLAY_LENGTH", &counted);
        if (!counted)
            length = kSequenceLength;
        const quint32 first = only.isEmpty() ? 1 : only.toUInt();
        // A replay seed overrides any sequence count.
        if (!only.isEmpty())
            sequences = 1;
        m_finishedTests = 0;
        m_practiceTests = 0;
        m_entries = 0;
        int totalEntries = 0;
        QElapsedTimer clock;
        clock.start();
        for (quint32 seed = first; seed < first + quint32(sequences); ++seed) {
            // The desktop's records are cleared per sequence, as the model starts empty.
            desktop().soundsPlayed.clear();
            desktop().messages.clear();
            desktop().questions.clear();
            const int entriesBefore = m_entries;
            const QString fault = playSequence(seed, length);
            totalEntries += m_entries - entriesBefore;
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault));
        }
        qInfo("%d sequences of %d events from seed %u: %d finished tests (%d practice), %d names "
              "entered, %lld ms",
              sequences, length, first, m_finishedTests, m_practiceTests, totalEntries,
              qint64(clock.elapsed()));
        // More finished tests than half the sequences, e.g. over 75 for 150.
        QVERIFY(m_finishedTests > sequences / 2);
    }
};

// Creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(SessionTest)
#include "tst_session.moc"
