/*
 * Game stands between the window and a QuizSession it owns: it forwards answers, timers and
 * settings to the session, keeps the list and score tables as RowsModels, and reads and writes
 * them through GameStore. The session asks Game for the tenth-best score and hands it each ended
 * test, which Game records as history. Entering a name sorts the new score in and saves. endRun
 * stops the session once and then saves the settings and both lists.
 */
#include "core/Game.h"

#include "core/GameStore.h"
#include "core/RowsModel.h"
#include "core/ScoreFile.h"

#include <utility>

Game::Game(GameStore& store, QObject* parent)
    : QObject(parent), m_store(store), m_session(new QuizSession(this))
{
    // Every slot of both arrays gets a RowsModel parented to this Game, so they are deleted with
    // it.
    for (auto* models : {&m_lists, &m_scores})
        for (RowsModel*& rows : *models)
            rows = new RowsModel(this);
    // The session sees the score table only through this callback.
    m_session->setTenthScoreSource([this](Kind kind) { return tenthScore(kind); });
    connect(m_session, &QuizSession::nameEntryRequested, this, &Game::nameEntryRequested);
    connect(m_session, &QuizSession::testEnded, this, &Game::recordTest);
}

Game::~Game() = default;

QList<CapitalPair> Game::capitalPairs(Kind kind) const
{
    QList<CapitalPair> pairs;
    // Each list row gives one pair from its first two cells.
    for (const Row& row : list(kind)->rows())
        pairs.append({row[0], row[1]});
    return pairs;
}

QString Game::tenthScore(Kind kind) const
{
    const RowsModel* table = scores(kind);
    // Row 9 is the tenth, and column 1 holds the points as enterName writes them; fewer than ten
    // rows gives an empty string.
    return table->count() > 9 ? table->cell(9, 1) : QString();
}

Settings Game::settings() const
{
    return {m_session->state().SoundFlag, m_session->kind() == Kind::States};
}

void Game::applySettings(const Settings& settings)
{
    m_session->setSoundFlag(settings.sound);
    m_session->setKind(settings.states ? Kind::States : Kind::Countries);
}

void Game::getPlist()
{
    applySettings(m_store.loadSettings());
}

void Game::savePlist()
{
    m_store.saveSettings(settings());
}

void Game::setSoundFlag(bool on)
{
    m_session->setSoundFlag(on);
}

void Game::setKind(Kind kind)
{
    m_session->setKind(kind);
}

void Game::setRandomSource(QRandomGenerator* random)
{
    m_session->setRandomSource(random);
}

void Game::resetQuiz()
{
    m_session->Initialize();
}

void Game::answerTextChanged(const QString& text)
{
    m_session->ComboBox1_TextChanged(text);
}

void Game::enterAnswer()
{
    m_session->Enter();
}

void Game::nextQuestion()
{
    m_session->NextQuestion();
}

void Game::timerExpired(QuizSession::Timer timer)
{
    m_session->timerExpired(timer);
}

Game::StartResult Game::startTest()
{
    const Kind kind = m_session->kind();
    // While a score waits for its name and no test runs, no test starts: nameAwaited lets the
    // window ask for the name first.
    if (const std::optional<qint32> points = awaitedName(kind);
        points && !m_session->testRunning()) {
        Q_EMIT nameAwaited(kind, *points);
        return StartResult::NameAwaited;
    }
    return m_session->StartTest(list(kind)->rows());
}

Game::StartResult Game::startPractice(Kind kind, const QList<CapitalPair>& entries)
{
    return m_session->StartPractice(list(kind)->rows(), kind, entries);
}

std::optional<TestRecord> Game::lastTest() const
{
    // The session's own last test comes first; only without one is the store's newest read.
    if (const std::optional<TestRecord>& last = m_session->lastTest())
        return last;
    return m_store.newestTest();
}

void Game::recordTest(const TestRecord& test)
{
    // An abandoned test is no history.
    if (!test.finished)
        return;
    if (m_store.recordTest(test))
        Q_EMIT historyChanged();
}

void Game::enterName(Kind kind, const QString& name, qint32 points)
{
    // As an eleventh row, sorted into place; the file gets the ten best.
    RowsModel* table = scores(kind);
    table->appendRow(name);
    table->setCell(table->count() - 1, 1, QString::number(points));
    sortScores(kind);
    m_store.saveScores(kind);
    // The row at index scorefile::tableRows, past the kept rows, is dropped only after the save,
    // so the sort can place the new score anywhere.
    table->removeRow(scorefile::tableRows);
    m_session->nameEntered(kind, name);
}

void Game::nameEntryAbandoned(Kind kind)
{
    m_session->nameEntryAbandoned(kind);
}

void Game::sortScores(Kind kind)
{
    Rows rows = scores(kind)->rows();
    scorefile::sortScores(rows);
    scores(kind)->setRows(std::move(rows));
}

void Game::saveAll()
{
    savePlist();
    m_store.saveList(Kind::States);
    m_store.saveList(Kind::Countries);
}

bool Game::leaveRun()
{
    // std::exchange makes only the first call return true, so a run is left, and endRun saves, at
    // most once.
    if (std::exchange(m_ended, true))
        return false;
    m_session->abandonTest();
    m_session->stopTimers();
    return true;
}

void Game::endRun()
{
    if (leaveRun())
        saveAll();
}
