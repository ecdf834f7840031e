#include "core/QuizSession.h"

#include "core/PlaceNames.h"
#include "core/TextUtil.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

std::size_t slot(QuizSession::Timer timer)
{
    return std::size_t(timer);
}

std::size_t slot(QuizSession::Kind kind)
{
    return std::size_t(kind);
}

} // namespace

QuizSession::QuizSession(QObject* parent) : QObject(parent), m_random(QRandomGenerator::global())
{
    const std::pair<const char*, int> timers[] = {
        {"Timer1", kTimer1Period}, {"Timer2", kTimer2Period}, {"Timer3", kTimer3Period}};
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(timers[i].first));
        timer->setSingleShot(true);
        timer->setInterval(timers[i].second);
        // Coarse timers may fire 5 % early or late; the feedback is timed to the second.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, i] { timerExpired(Timer(i)); });
        m_timers[i] = timer;
    }
}

QuizSession::~QuizSession() = default;

void QuizSession::setRandomSource(QRandomGenerator* random)
{
    m_random = random;
}

void QuizSession::setTenthScoreSource(std::function<QString(Kind)> tenthScore)
{
    m_tenthScore = std::move(tenthScore);
}

const QuestionPool& QuizSession::pool(Kind kind) const
{
    return kind == Kind::States ? m_statesPool : m_countriesPool;
}

bool QuizSession::isArmed(Timer timer) const
{
    return m_armed[slot(timer)];
}

QTimer* QuizSession::timer(Timer timer) const
{
    return m_timers[slot(timer)];
}

QuizDisplay QuizSession::display() const
{
    using Default = QuizDisplay::Default;
    QuizDisplay d;
    const bool idle = m_phase == Phase::Idle;
    // The record's last question is the one drawn last.
    if (m_questionShown)
        d.chosenState = m_shownName;
    d.choices = m_choices;
    d.answerText = m_answerText;
    d.comboEnabled = m_questionShown;
    d.startEnabled = idle;
    d.enterEnabled = m_phase == Phase::QuestionOpen && m_answerOffered;
    d.nextEnabled = m_phase == Phase::Answered;
    d.kindEnabled = idle;
    d.defaultButton = idle                         ? Default::StartTest
                      : m_phase == Phase::Answered ? Default::NextQuestion
                      : m_answerOffered            ? Default::Enter
                                                   : Default::None;
    d.banner = m_banner;
    d.correctAnswerShown = m_correctAnswerShown;
    // Only the capital of a question answered wrong; never the open one's.
    if (m_correctAnswerShown || m_banner == QuizDisplay::Banner::Nope)
        d.correctAnswer = m_shownCapital;
    d.testOver = m_testOver;
    d.practice = practiceRunning();
    d.prompts = !idle;
    d.points = m_state.Points;
    d.question = m_state.Question;
    return d;
}

std::optional<qint32> QuizSession::pendingEntry(Kind kind) const
{
    return m_pendingEntries[slot(kind)];
}

bool& QuizSession::newHighFlag(Kind kind)
{
    return kind == Kind::States ? m_state.NewHighStatesScoreFlag
                                : m_state.NewHighCountriesScoreFlag;
}

void QuizSession::arm(Timer timer)
{
    // Arming a pending timer starts its period again.
    m_armed[slot(timer)] = true;
    if (QTimer* pending = m_timers[slot(timer)])
        pending->start();
}

void QuizSession::stopTimers()
{
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        m_armed[i] = false;
        if (m_timers[i])
            m_timers[i]->stop();
    }
}

void QuizSession::play(Sound sound)
{
    if (m_state.SoundFlag)
        Q_EMIT soundRequested(sound);
}

void QuizSession::setSoundFlag(bool on)
{
    m_state.SoundFlag = on;
}

void QuizSession::setKind(Kind kind)
{
    if (m_phase != Phase::Idle || kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changed();
}

void QuizSession::Initialize()
{
    abandonTest();
    // A timer left over from an abandoned test must not act on the next one.
    stopTimers();
    m_phase = Phase::Idle;
    m_questionShown = false;
    m_state.Points = 0;
    m_state.Question = 0;
    m_answerOffered = false;
    m_answerText.clear();
    m_testOver = false;
    m_correctAnswerShown = false;
    m_banner = QuizDisplay::Banner::Hidden;
    m_state.AnswerGivenFlag = false;
    Q_EMIT changed();
}

QuizSession::StartResult QuizSession::checkRows(const Rows& rows, Kind kind) const
{
    if (m_phase != Phase::Idle)
        return StartResult::NotIdle;
    const int n = int(rows.size());
    if (n < kRowsForFullTest)
        return StartResult::TooFewRows;
    if (n > pool(kind).capacity())
        return StartResult::TooManyRows;
    return StartResult::Started;
}

QuizSession::StartResult QuizSession::StartTest(const Rows& rows)
{
    if (const StartResult refused = checkRows(rows, m_kind); refused != StartResult::Started)
        return refused;
    (m_kind == Kind::States ? m_statesPool : m_countriesPool).fill(rows);
    beginTest(false, kQuestionsPerTest);
    return StartResult::Started;
}

QuizSession::StartResult QuizSession::StartPractice(const Rows& rows, Kind kind,
                                                    const QList<CapitalPair>& entries)
{
    if (const StartResult refused = checkRows(rows, kind); refused != StartResult::Started)
        return refused;
    if (std::none_of(entries.cbegin(), entries.cend(),
                     [](const CapitalPair& entry) { return !entry.name.isEmpty(); }))
        return StartResult::NothingToPractise;
    const QList<CapitalPair> current = practiceEntries(rows, entries);
    if (current.isEmpty())
        return StartResult::NoneInList;
    std::vector<CapitalPair> order(current.cbegin(), current.cend());
    shuffle(order, *m_random);
    order.resize(std::min(order.size(), std::size_t(kQuestionsPerTest)));
    m_practiceEntries = QList<CapitalPair>(order.cbegin(), order.cend());
    m_practiceCapitals.clear();
    for (const Row& row : rows)
        m_practiceCapitals.append(row[1]);
    // The kind is the practised one while it runs; the player's choice (and
    // so the settings) comes back at its end.
    if (kind != m_kind)
        m_kindAfterPractice = std::exchange(m_kind, kind);
    beginTest(true, int(order.size()));
    return StartResult::Started;
}

QList<CapitalPair> QuizSession::practiceEntries(const Rows& rows, const QList<CapitalPair>& entries)
{
    // The entries were recorded in earlier tests; the list may have been
    // corrected since. Each is asked as the list holds it now (the first row
    // of that name), once however often it was missed, and not at all once
    // it has left the list.
    QList<CapitalPair> current;
    QStringList seen;
    for (const CapitalPair& entry : entries) {
        const QString name = textutil::folded(entry.name);
        if (entry.name.isEmpty() || seen.contains(name))
            continue;
        seen.append(name);
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [&](const Row& r) { return textutil::folded(r[0]) == name; });
        if (row != rows.cend())
            current.append({(*row)[0], (*row)[1]});
    }
    return current;
}

void QuizSession::beginTest(bool practice, int length)
{
    stopTimers();
    m_testLength = length;
    m_record = TestRecord{};
    m_record.kind = m_kind;
    m_record.practice = practice;
    m_testOver = false;
    m_state.Points = 0;
    m_state.Question = 0;
    draw();

    // First-question steps.
    m_questionShown = true;
    m_state.Question += 1;
    openQuestion();
    Q_EMIT testStarted();
    Q_EMIT changed();
}

void QuizSession::finishRecord(bool finished)
{
    m_record.finished = finished;
    m_record.points = m_state.Points;
    m_lastTest = m_record;
    if (m_kindAfterPractice)
        m_kind = *std::exchange(m_kindAfterPractice, std::nullopt);
}

void QuizSession::abandonTest()
{
    if (m_phase == Phase::Idle)
        return;
    m_phase = Phase::Idle;
    finishRecord(false);
    Q_EMIT testEnded(m_record);
}

void QuizSession::draw()
{
    Draw drawn;
    if (m_record.practice) {
        const CapitalPair entry = m_practiceEntries.takeFirst();
        drawn = practiceDraw(entry.name, entry.capital, m_practiceCapitals, *m_random);
    } else {
        drawn = (m_kind == Kind::States ? m_statesPool : m_countriesPool).draw(*m_random);
    }
    m_record.questions.append({drawn.name, std::nullopt, drawn.capital, false});
    m_state.CorrectAnswer = drawn.capital;
    // Built-in places are asked and offered in the language the program
    // speaks; the list keeps its own text.
    m_shownName = placenames::shownName(m_kind, drawn.name, drawn.capital);
    m_shownCapital = placenames::shownCapital(m_kind, drawn.name, drawn.capital);
    m_choices.clear();
    for (const QString& choice : drawn.choices)
        m_choices.append(choice == drawn.capital ? m_shownCapital
                                                 : placenames::shownCapitalOf(m_kind, choice));
    Q_EMIT questionDrawn();
}

void QuizSession::openQuestion()
{
    // A new question always opens clean, however the last one ended: not
    // answered, no feedback and no text from before. Without this a test
    // started within five seconds of the last one's end would show the old
    // banner and correct answer, and one started after an answer that no
    // completed name entry followed could never be answered.
    m_phase = Phase::QuestionOpen;
    m_state.AnswerGivenFlag = false;
    m_banner = QuizDisplay::Banner::Hidden;
    m_correctAnswerShown = false;
    m_answerText.clear();
    m_answerOffered = false;
}

void QuizSession::ComboBox1_TextChanged(const QString& text)
{
    if (text == m_answerText)
        return;
    m_answerText = text;
    // Only an open question takes an answer; once answered, no change of the
    // text offers "My Answer" again.
    if (!text.isEmpty() && m_phase == Phase::QuestionOpen && !m_state.AnswerGivenFlag)
        m_answerOffered = true;
    Q_EMIT changed();
}

void QuizSession::Enter()
{
    // "My Answer" is enabled only while an open question has a text for it.
    if (m_phase != Phase::QuestionOpen || !m_answerOffered)
        return;
    m_state.AnswerGivenFlag = true;
    TestRecord::Question& asked = m_record.questions.last();
    const bool right = isRight(m_answerText);
    asked.answer = m_answerText;
    asked.right = right;
    if (!right) {
        play(Sound::Laser);
        if (m_state.Question >= m_testLength)
            arm(Timer::Timer1);
        arm(Timer::Timer2);
        m_banner = QuizDisplay::Banner::Nope;
        m_correctAnswerShown = true;
        m_state.Points -= 1;
    } else {
        arm(Timer::Timer2);
        m_banner = QuizDisplay::Banner::Excellent;
        m_state.Points += 5;
        play(Sound::OK3);
        arm(Timer::Timer3);
    }
    m_answerOffered = false;
    const bool last = m_state.Question >= m_testLength;
    if (last) {
        endTest();
    } else {
        m_phase = Phase::Answered;
    }
    Q_EMIT changed();
    // Told once the window shows the end: whoever keeps it may ask the user.
    if (last)
        Q_EMIT testEnded(m_record);
}

bool QuizSession::isRight(const QString& answer) const
{
    return placenames::isRightAnswer(m_kind, answer, m_record.questions.last().name,
                                     m_state.CorrectAnswer);
}

void QuizSession::endTest()
{
    m_phase = Phase::Idle;
    m_testOver = true;
    if (isRight(m_answerText)) {
        m_answerText.clear();
        m_questionShown = false;
    }
    // A practice test counts for nothing: no table, no name entry.
    if (!m_record.practice)
        CheckScore();
    if (!m_record.practice && newHighFlag(m_kind)) {
        play(Sound::APPLAUSELOOP);
        // The entry records this test's score, whatever happens meanwhile.
        m_pendingEntries[slot(m_kind)] = m_state.Points;
        Q_EMIT nameEntryRequested(m_kind, m_state.Points, m_state.Name);
    }
    finishRecord(true);
}

void QuizSession::CheckScore()
{
    bool& flag = newHighFlag(m_kind);
    if (m_state.Points <= 0) {
        flag = false;
        return;
    }
    const QString tenth = m_tenthScore ? m_tenthScore(m_kind) : QString();
    flag = textutil::numericValue(tenth) < m_state.Points;
}

void QuizSession::NextQuestion()
{
    if (m_phase != Phase::Answered)
        return;
    // The automatic press after a right answer belongs to the question being
    // left: pressed by hand first, it must not skip the next question's
    // correct answer a moment after it shows.
    m_armed[slot(Timer::Timer3)] = false;
    if (m_timers[slot(Timer::Timer3)])
        m_timers[slot(Timer::Timer3)]->stop();

    m_state.Question += 1;
    openQuestion();
    draw();
    Q_EMIT changed();
}

void QuizSession::timerExpired(Timer timer)
{
    // Only an armed timer fires, once per arming.
    if (!m_armed[slot(timer)])
        return;
    m_armed[slot(timer)] = false;
    if (m_timers[slot(timer)])
        m_timers[slot(timer)]->stop();
    switch (timer) {
    case Timer::Timer1:
        m_correctAnswerShown = false;
        m_answerText.clear();
        m_questionShown = false;
        break;
    case Timer::Timer2:
        m_banner = QuizDisplay::Banner::Hidden;
        break;
    case Timer::Timer3:
        // Presses "Next" as the player would; nothing when it is disabled.
        NextQuestion();
        return;
    }
    Q_EMIT changed();
}

void QuizSession::nameEntered(Kind kind, const QString& name)
{
    // The entry window has recorded the score it was opened for. A completed
    // entry ends the wait for it; it does not reopen the answered question
    // (the next question clears the answered flag), or the last answer of a
    // test could be scored a second time and open a second entry.
    m_state.Name = name;
    m_pendingEntries[slot(kind)].reset();
    newHighFlag(kind) = false;
    m_testOver = false;
    Q_EMIT changed();
}

void QuizSession::nameEntryAbandoned(Kind kind)
{
    // Nothing is recorded; the kind's flag keeps its value.
    m_pendingEntries[slot(kind)].reset();
}
