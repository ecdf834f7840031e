#pragma once

#include "core/QuestionPool.h"
#include "core/TestRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QRandomGenerator;
class QTimer;

// The state of the quiz that the main window, the name entries and the menu
// commands share.
struct QuizState {
    bool SoundFlag = false;
    // Score of the running or last finished test.
    qint32 Points = 0;
    // 1 to 20 during a test, 0 before its first question.
    qint32 Question = 0;
    QString CorrectAnswer;
    // True from an answer until the next question opens.
    bool AnswerGivenFlag = false;
    // A finished test of that kind reached its top ten; cleared by its name entry.
    bool NewHighStatesScoreFlag = false;
    bool NewHighCountriesScoreFlag = false;
    // The name last entered in a name entry during this run.
    QString Name;
};

// What the main window shows, control by control: computed from the
// session's state on every call, never kept beside it.
struct QuizDisplay {
    enum class Banner { Hidden, Excellent, Nope };
    enum class Default { None, StartTest, Enter, NextQuestion };

    QString chosenState;
    QStringList choices;
    // The combo box's text, as typed or chosen by the player or emptied by the quiz.
    QString answerText;
    bool comboEnabled = false;
    bool startEnabled = true;
    bool enterEnabled = false;
    bool nextEnabled = false;
    bool kindEnabled = true;
    Default defaultButton = Default::StartTest;
    Banner banner = Banner::Hidden;
    // "Correct answer was" and the correct capital.
    bool correctAnswerShown = false;
    QString correctAnswer;
    bool testOver = false;
    // A practice test runs: it counts for nothing.
    bool practice = false;
    // "Select the capital of:" and "Choose capital from drop-down menu".
    bool prompts = false;
    qint32 points = 0;
    qint32 question = 0;
};

// One test after another: the flow of a test as a state machine without
// widgets. It takes every event of the player and the clock in every state;
// an event that means nothing in the current state changes nothing. The main
// window shows display() and carries out the requests it signals.
class QuizSession : public QObject {
    Q_OBJECT
public:
    using Kind = TestRecord::Kind;
    enum class Phase { Idle, QuestionOpen, Answered };
    enum class Timer { Timer1, Timer2, Timer3 };
    enum class Sound { Laser, OK3, APPLAUSELOOP };
    enum class StartResult {
        Started,
        NotIdle,
        TooFewRows,
        TooManyRows,
        NothingToPractise,
        // Every entry to practise has left the list since it was asked.
        NoneInList,
        // A top-ten score of the kind still waits for its name.
        NameAwaited
    };

    static constexpr int kTimer1Period = 5000;
    static constexpr int kTimer2Period = 5000;
    static constexpr int kTimer3Period = 1000;

    explicit QuizSession(QObject* parent = nullptr);
    ~QuizSession() override;

    // Draws come from the system's generator unless a test hands in its own.
    void setRandomSource(QRandomGenerator* random);
    // The score text in the tenth row of a kind's top-ten table.
    void setTenthScoreSource(std::function<QString(Kind)> tenthScore);

    const QuizState& state() const { return m_state; }
    QuizDisplay display() const;
    Phase phase() const { return m_phase; }
    Kind kind() const { return m_kind; }
    bool testRunning() const { return m_phase != Phase::Idle; }
    bool practiceRunning() const { return testRunning() && m_record.practice; }
    // Questions in the running or last test: twenty, or the entries practised.
    int testLength() const { return m_testLength; }
    // The record of the last test of this run that ended, finished or abandoned.
    const std::optional<TestRecord>& lastTest() const { return m_lastTest; }
    const QuestionPool& pool(Kind kind) const;
    // Index of the last entry of the active pool.
    qint32 Z() const { return pool(m_kind).Z(); }
    bool isArmed(Timer timer) const;
    QTimer* timer(Timer timer) const;
    // The score of the test whose name entry of that kind is open, if any.
    std::optional<qint32> pendingEntry(Kind kind) const;

    // --- events -------------------------------------------------------------
    void setSoundFlag(bool on);
    // The radio buttons; the kind cannot change while a test runs.
    void setKind(Kind kind);
    // The window's reset to the idle state; abandons a running test.
    void Initialize();
    // "Start Test" with the rows of the list of the current kind.
    StartResult StartTest(const Rows& rows);
    // A practice test of that kind on these entries, each asked once in random
    // order as `rows`, the current list of that kind, holds it now (see
    // practiceEntries), the choices drawn from the same rows. It ends after
    // the last entry (at most twenty), opens no name entry and leaves the
    // kind chosen for the next test as it was.
    StartResult StartPractice(const Rows& rows, Kind kind, const QList<CapitalPair>& entries);
    // The entries looked up by name (folded as answers are) in `rows`: each
    // once, with the name and capital of its first row there; an entry no
    // row names is left out.
    static QList<CapitalPair> practiceEntries(const Rows& rows, const QList<CapitalPair>& entries);
    // The window closes: a running test ends unfinished.
    void abandonTest();
    void ComboBox1_TextChanged(const QString& text);
    // "My Answer".
    void Enter();
    void NextQuestion();
    void timerExpired(Timer timer);
    // A name entry of that kind was completed (the table already holds it),
    // or discarded with its close box.
    void nameEntered(Kind kind, const QString& name);
    void nameEntryAbandoned(Kind kind);
    // The window closes: no timer acts after this.
    void stopTimers();

Q_SIGNALS:
    // The display changed.
    void changed();
    // A new question was drawn: its choices replace the combo box's rows.
    void questionDrawn();
    void soundRequested(QuizSession::Sound sound);
    // A finished test qualified: open the name entry of its kind.
    void nameEntryRequested(QuizSession::Kind kind, qint32 points, const QString& lastName);
    // A test, scored or practice, has begun.
    void testStarted();
    // A test ended, finished or abandoned (Quit, reset, closing): what it was.
    void testEnded(const TestRecord& record);

private:
    void arm(Timer timer);
    void play(Sound sound);
    void draw();
    void openQuestion();
    StartResult checkRows(const Rows& rows, Kind kind) const;
    void beginTest(bool practice, int length);
    void finishRecord(bool finished);
    void endTest();
    // Whether `answer` is right for the question open or just answered.
    bool isRight(const QString& answer) const;
    void CheckScore();
    bool& newHighFlag(Kind kind);

    QuizState m_state;
    Phase m_phase = Phase::Idle;
    Kind m_kind = Kind::States;
    QuestionPool m_statesPool{kStatesCapacity};
    QuestionPool m_countriesPool{kCountriesCapacity};
    QRandomGenerator* m_random;
    std::function<QString(Kind)> m_tenthScore;
    // The session's children, named Timer1 to Timer3.
    std::array<QPointer<QTimer>, 3> m_timers{};
    std::array<bool, 3> m_armed{};
    std::array<std::optional<qint32>, 2> m_pendingEntries;
    int m_testLength = kQuestionsPerTest;
    // A practice test's entries still to ask and the capitals its choices come from.
    QList<CapitalPair> m_practiceEntries;
    QStringList m_practiceCapitals;
    // The kind chosen before a practice test of another kind; back at its end.
    std::optional<Kind> m_kindAfterPractice;
    TestRecord m_record;
    std::optional<TestRecord> m_lastTest;
    // The choices of the question drawn last, and its name and capital, as
    // shown.
    QStringList m_choices;
    QString m_shownName;
    QString m_shownCapital;
    // The combo box's text, as typed or chosen by the player or emptied by the quiz.
    QString m_answerText;
    // A text was typed since the question opened: "My Answer" stays offered.
    bool m_answerOffered = false;
    // The question and its answer field are shown.
    bool m_questionShown = false;
    QuizDisplay::Banner m_banner = QuizDisplay::Banner::Hidden;
    bool m_correctAnswerShown = false;
    bool m_testOver = false;
};
