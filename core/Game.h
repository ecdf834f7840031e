#pragma once

#include "core/QuizSession.h"
#include "core/SettingsFile.h"

#include <QObject>

#include <array>
#include <optional>

class GameStore;
class QRandomGenerator;
class RowsModel;

// The one owner of a run, without a window: the quiz session, both capital
// lists and both top-ten tables (their rows, the program's only copies), and
// every rule between them: what a test reads, the name entry's table work,
// the history and the last test, practice, when the study windows may be
// shown, and the save of everything as the run ends. Windows show its data
// and hand it the player's events; files go through the store.
class Game : public QObject {
    Q_OBJECT
public:
    using Kind = QuizSession::Kind;
    using StartResult = QuizSession::StartResult;

    explicit Game(GameStore& store, QObject* parent = nullptr);
    ~Game() override;

    // The session, to be shown: the player's events reach it through Game.
    const QuizSession& session() const { return *m_session; }

    // The live rows of a capital list (Wordwell) and of a top-ten table.
    RowsModel* list(Kind kind) const { return m_lists[slot(kind)]; }
    RowsModel* scores(Kind kind) const { return m_scores[slot(kind)]; }
    // A list as the study windows take it: its rows as pairs, or the names.
    QList<CapitalPair> capitalPairs(Kind kind) const;

    // Sound and the kind of the next test, as the settings file keeps them.
    Settings settings() const;
    void applySettings(const Settings& settings);
    // Reads the settings file into the session; writes it from the session.
    void getPlist();
    void savePlist();
    void setSoundFlag(bool on);

    // The player's events and the clock, as the session takes them.
    void setKind(Kind kind);
    void setRandomSource(QRandomGenerator* random);
    // The main window's reset: a running test ends unfinished.
    void resetQuiz();
    void answerTextChanged(const QString& text);
    void enterAnswer();
    void nextQuestion();
    void timerExpired(QuizSession::Timer timer);

    // "Start Test" on the list of the chosen kind, as it stands now. It waits
    // while a top-ten score of that kind awaits its name: the test would
    // replace it.
    StartResult startTest();
    // A practice test of that kind on these entries, the choices drawn from
    // the current list of that kind.
    StartResult startPractice(Kind kind, const QList<CapitalPair>& entries);

    // The lists, the history, the review and the atlas would answer the
    // questions: none of them is shown while a test runs.
    bool mayPeek() const { return !m_session->testRunning(); }

    // The last test of this run, else the newest one the history holds.
    std::optional<TestRecord> lastTest() const;
    // The score of a kind that waits for its name, if any.
    std::optional<qint32> awaitedName(Kind kind) const { return m_session->pendingEntry(kind); }

    // A test ended, finished or abandoned: a finished one joins the history.
    void recordTest(const TestRecord& test);

    // The name entry of a kind was completed for `points`: the row joins the
    // table, which is sorted, saved and cut back to ten rows.
    void enterName(Kind kind, const QString& name, qint32 points);
    // The entry was discarded with its close box.
    void nameEntryAbandoned(Kind kind);
    // Orders rows 0 to 10 of the table by descending score, equal scores
    // keeping their order.
    void sortScores(Kind kind);

    // Settings and both lists to disk; the tables were saved as they changed.
    void saveAll();
    // The run ends: a running test ends unfinished and no timer acts after
    // it. True the first time only, whichever way the run ends.
    bool leaveRun();
    // leaveRun, then everything saved, once.
    void endRun();
    bool ended() const { return m_ended; }

Q_SIGNALS:
    // A finished test qualified: the name entry of its kind opens.
    void nameEntryRequested(Game::Kind kind, qint32 points, const QString& lastName);
    // Start Test waits for the name of this score: its entry comes to the front.
    void nameAwaited(Game::Kind kind, qint32 points);
    // A finished test joined the history.
    void historyChanged();

private:
    static std::size_t slot(Kind kind) { return std::size_t(kind); }
    QString tenthScore(Kind kind) const;

    GameStore& m_store;
    QuizSession* m_session;
    std::array<RowsModel*, 2> m_lists{};
    std::array<RowsModel*, 2> m_scores{};
    bool m_ended = false;
};
