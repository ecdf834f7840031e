#include "app/App.h"
#include "core/QuestionPool.h"
#include "core/QuizSession.h"
#include "core/TextUtil.h"
#include "lists/CapitalListWindow.h"
#include "platform/MenuBars.h"
#include "platform/RowsModel.h"
#include "quiz/Window1.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"
#include "support/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

using Kind = QuizSession::Kind;
using Timer = QuizSession::Timer;

namespace {

std::vector<CapitalRow> listRows(int rows)
{
    std::vector<CapitalRow> all;
    for (int i = 0; i < rows; ++i)
        all.push_back({QStringLiteral("Place %1").arg(i), QStringLiteral("Capital %1").arg(i)});
    return all;
}

// The session alone, with a seeded draw and a tenth score of the test's choosing.
struct Bench {
    QRandomGenerator random{7};
    QString tenth = QStringLiteral("0");
    QuizSession session;
    QList<QuizSession::Sound> sounds;
    QList<qint32> entries;

    Bench()
    {
        session.setRandomSource(&random);
        session.setTenthScoreSource([this](Kind) { return tenth; });
        QObject::connect(&session, &QuizSession::soundRequested, &session,
                         [this](QuizSession::Sound sound) { sounds.append(sound); });
        QObject::connect(&session, &QuizSession::nameEntryRequested, &session,
                         [this](Kind, qint32 points, const QString&) { entries.append(points); });
        session.Initialize();
    }
    void answer(bool right)
    {
        session.ComboBox1_TextChanged(right ? session.state().CorrectAnswer.toUpper()
                                            : QStringLiteral("Atlantis"));
        session.Enter();
    }
    void play(int rightAnswers, int questions = kQuestionsPerTest)
    {
        QCOMPARE(session.StartTest(listRows(40)), QuizSession::StartResult::Started);
        for (int i = 0; i < questions; ++i) {
            answer(i < rightAnswers);
            session.NextQuestion();
        }
    }
};

// Everything an event could change, to show that it changed nothing.
QString snapshot(const QuizSession& session)
{
    const QuizState& s = session.state();
    const QuizDisplay& d = session.display();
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
    for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
        parts << QString::number(session.isArmed(timer));
    return parts.join(u',');
}

// --- random play against the real program ---------------------------------

QString tableText(const std::vector<std::pair<QString, QString>>& rows)
{
    QString text;
    for (const auto& [name, score] : rows)
        text += name + u'\t' + score + u'\n';
    return text;
}

// Every score a finished test can give: 6 × right − 20.
bool scoreATestCanGive(int score)
{
    return score >= -20 && score <= 100 && (score + 20) % 6 == 0;
}

// Each sequence starts a fresh program; the sanitized build runs fewer of them
// so that the whole suite stays quick there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSequences = 40;
#else
constexpr int kSequences = 150;
#endif
constexpr int kSequenceLength = 200;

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
};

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
};

// What a player expects of the program, kept without any of its code.
struct Model {
    Kind kind = Kind::States;
    bool sound = true;
    bool running = false;
    int question = 0;
    int points = 0;
    int right = 0;
    int wrong = 0;
    bool answered = false;
    bool enterOffered = false;
    bool comboEnabled = false;
    QString text;
    QString correct;
    bool banner = false;
    bool correctShown = false;
    bool testOver = false;
    std::array<bool, 3> armed{};
    std::array<std::optional<int>, 2> pending;
    std::array<std::vector<std::pair<QString, QString>>, 2> tables;
    QString lastName;
    QStringList sounds;
    int messages = 0;
    // Set when the event opened a question.
    bool fresh = false;

    bool nextEnabled() const { return running && answered && question < kQuestionsPerTest; }
    bool takesAnswer() const { return running && !answered; }

    void openQuestion(const QString& capital)
    {
        answered = false;
        enterOffered = false;
        text.clear();
        banner = false;
        correctShown = false;
        correct = capital;
        fresh = true;
    }
    void stopTimers() { armed = {}; }
    void reset()
    {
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

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private:
    // --- the walk ------------------------------------------------------------
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<App> m_app;
    QPointer<Window1> m_window;
    std::unique_ptr<QRandomGenerator> m_draws;
    QRandomGenerator m_dice;
    Model m_model;
    QStringList m_log;
    int m_finishedTests = 0;
    int m_entries = 0;

    // Looked up by name once per program: the checks run after every event.
    mutable QHash<QByteArray, QObject*> m_controls;

    template <typename T> T* control(const char* name) const
    {
        QObject*& found = m_controls[QByteArray(name)];
        if (!found)
            found = m_window->findChild<T*>(QString::fromLatin1(name));
        return static_cast<T*>(found);
    }
    QComboBox* combo() const { return control<QComboBox>("ComboBox1"); }
    const menubars::MenuBar1Items& menu() const { return m_window->menuItems(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    bool labelShown(const char* name) const { return control<QLabel>(name)->isVisibleTo(m_window); }

    static std::size_t slot(Kind kind) { return std::size_t(kind); }
    static QString scoreFileName(Kind kind)
    {
        return kind == Kind::States ? QStringLiteral("veltrano-statesshighscores.txt")
                                    : QStringLiteral("veltrano-countrieshighscores.txt");
    }
    // The windows of a kind while they exist, else null.
    static CongratulationsWindow* entryWindow(Kind kind)
    {
        return testenv::topLevel<CongratulationsWindow>(
            kind == Kind::States ? QStringLiteral("StatesCongratulations")
                                 : QStringLiteral("CountriesCongratulations"));
    }
    static GameScoresWindow* scoresWindow(Kind kind)
    {
        return testenv::topLevel<GameScoresWindow>(kind == Kind::States
                                                       ? QStringLiteral("StatesGameScores")
                                                       : QStringLiteral("CountriesGameScores"));
    }

    void startProgram(quint32 seed)
    {
        m_controls.clear();
        m_dice.seed(seed);
        m_draws = std::make_unique<QRandomGenerator>(seed ^ 0x9e3779b9u);
        m_model = Model();
        m_log.clear();
        // Fresh tables, or tables whose tenth score is 40, or one of each.
        for (Kind kind : {Kind::States, Kind::Countries}) {
            auto& table = m_model.tables[slot(kind)];
            const bool fresh = m_dice.bounded(2) == 0;
            for (int i = 0; i < 10; ++i) {
                if (fresh)
                    table.emplace_back(QStringLiteral(" "), QStringLiteral("0"));
                else
                    table.emplace_back(QStringLiteral("P%1").arg(i), QString::number(94 - i * 6));
            }
            testenv::writePreference(scoreFileName(kind), tableText(table).toUtf8());
        }
        m_app = std::make_unique<App>();
        m_window = m_app->start();
        m_window->setRandomSource(m_draws.get());
        m_window->show();
    }

    void stopProgram()
    {
        // The application frees every window it holds.
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const Weighted& pickEvent()
    {
        int total = 0;
        for (const Weighted& w : kEvents)
            total += w.weight;
        int roll = int(m_dice.bounded(total));
        for (const Weighted& w : kEvents) {
            if (roll < w.weight)
                return w;
            roll -= w.weight;
        }
        return kEvents[0];
    }

    int rowOf(bool right)
    {
        QComboBox* box = combo();
        QList<int> rows;
        for (int i = 0; i < box->count(); ++i)
            if (textutil::sameText(box->itemText(i), m_model.correct) == right)
                rows.append(i);
        if (rows.isEmpty())
            return -1;
        return rows[int(m_dice.bounded(int(rows.size())))];
    }

    // The player gave a text: the model's view of the answer field.
    void textGiven(const QString& text)
    {
        m_model.text = text;
        if (!text.isEmpty() && m_model.takesAnswer())
            m_model.enterOffered = true;
    }

    void modelAnswer()
    {
        Model& m = m_model;
        if (!m.takesAnswer() || !m.enterOffered)
            return;
        const bool right = textutil::sameText(m.text, m.correct);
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
            if (m.question == kQuestionsPerTest)
                m.armed[0] = true;
            if (m.sound)
                m.sounds << QStringLiteral("Laser.wav");
        }
        if (m.question < kQuestionsPerTest)
            return;
        m.running = false;
        m.testOver = true;
        ++m_finishedTests;
        if (right) {
            m.text.clear();
            m.comboEnabled = false;
        }
        const auto& table = m.tables[slot(m.kind)];
        if (m.points > 0 && m.points > textutil::numericValue(table[9].second)) {
            m.pending[slot(m.kind)] = m.points;
            if (m.sound)
                m.sounds << QStringLiteral("APPLAUSE LOOP.wav");
        }
    }

    void modelNext()
    {
        Model& m = m_model;
        if (!m.nextEnabled())
            return;
        m.armed[2] = false;
        ++m.question;
        m.openQuestion(m_window->session().state().CorrectAnswer);
    }

    void modelStart()
    {
        Model& m = m_model;
        if (m.running)
            return;
        m.stopTimers();
        m.running = true;
        m.question = 1;
        m.points = 0;
        m.right = 0;
        m.wrong = 0;
        m.comboEnabled = true;
        m.testOver = false;
        m.openQuestion(m_window->session().state().CorrectAnswer);
    }

    void enterName(Kind kind)
    {
        CongratulationsWindow* entry = entryWindow(kind);
        if (!entry || !entry->isVisible())
            return;
        static const QString names[] = {QStringLiteral("Ann"), QStringLiteral("Bo"), QString(),
                                        QStringLiteral("Zoe2026")};
        const QString name = names[m_dice.bounded(4)];
        auto* field = entry->findChild<QLineEdit*>(QStringLiteral("NameField"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, name);
        entry->findChild<QPushButton*>(QStringLiteral("Enter"))->click();
        Model& m = m_model;
        if (!m.pending[slot(kind)])
            return;
        auto& table = m.tables[slot(kind)];
        table.emplace_back(name, QString::number(*m.pending[slot(kind)]));
        std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) {
            return textutil::numericValue(a.second) > textutil::numericValue(b.second);
        });
        table.resize(10);
        m.pending[slot(kind)].reset();
        m.lastName = name;
        m.testOver = false;
        ++m_entries;
    }

    void apply(Event event)
    {
        Model& m = m_model;
        m.fresh = false;
        QComboBox* box = combo();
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
                if (row >= 0 && row != box->currentIndex()) {
                    box->setCurrentIndex(row);
                    textGiven(box->itemText(row));
                }
            }
            break;
        case Event::TypeRight:
        case Event::TypeWrong:
            if (box->isEnabled()) {
                const QString text = event == Event::TypeRight
                                         ? (m_dice.bounded(2) ? m.correct.toUpper() : m.correct)
                                         : QStringLiteral("Atlantis");
                box->lineEdit()->selectAll();
                QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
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
            m.reset();
            break;
        case Event::SwitchKind: {
            QRadioButton* other =
                control<QRadioButton>(m.kind == Kind::States ? "Countries" : "States");
            other->click();
            if (!m.running)
                m.kind = m.kind == Kind::States ? Kind::Countries : Kind::States;
            break;
        }
        case Event::Timer1:
            m_window->Timer1_Action();
            if (std::exchange(m.armed[0], false)) {
                m.correctShown = false;
                m.text.clear();
                m.comboEnabled = false;
            }
            break;
        case Event::Timer2:
            m_window->Timer2_Action();
            if (std::exchange(m.armed[1], false))
                m.banner = false;
            break;
        case Event::Timer3:
            m_window->Timer3_Action();
            if (std::exchange(m.armed[2], false))
                modelNext();
            break;
        case Event::EntryEnter:
            enterName(kind);
            break;
        case Event::EntryClose:
            if (CongratulationsWindow* entry = entryWindow(kind)) {
                entry->close();
                m.pending[slot(kind)].reset();
            }
            break;
        case Event::ShowStatesList:
        case Event::ShowCountriesList:
            (event == Event::ShowStatesList ? menu().maintenanceShowStates
                                            : menu().maintenanceShowCountries)
                ->trigger();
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
        }
        // Windows discarded by their close box go now, as between two events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        expect(labelShown("Answer") == m.correctShown && labelShown("Label") == m.correctShown,
               "correct answer shown");
        expect(labelShown("TestOver") == m.testOver, "Test Over! shown");
        expect(labelShown("StaticText1") == m.running, "prompts shown");
        if (m.running)
            expect(s.CorrectAnswer == m.correct, "the question changed under the player");
        if (m.fresh) {
            expect(!labelShown("Banner") && !labelShown("Answer") && !labelShown("Label") &&
                       combo()->currentText().isEmpty() && combo()->count() == kChoices,
                   "a new question does not open clean");
        }
        const char* timers[] = {"Timer1", "Timer2", "Timer3"};
        for (std::size_t i = 0; i < 3; ++i)
            expect(control<QTimer>(timers[i])->isActive() == m.armed[i],
                   [&] { return QStringLiteral("%1 armed").arg(QLatin1String(timers[i])); });
        expect(m_desktop->soundsPlayed == m.sounds, "sounds played");
        expect(m_desktop->messages.size() == m.messages, "messages shown");
        if (m.running) {
            expect(!m_app->listWindow(Kind::States)->isVisible() &&
                       !m_app->listWindow(Kind::Countries)->isVisible(),
                   "a list window shows during a test");
        }

        for (Kind kind : {Kind::States, Kind::Countries}) {
            const auto& table = m.tables[slot(kind)];
            CongratulationsWindow* entry = entryWindow(kind);
            expect((entry && entry->isVisible()) == m.pending[slot(kind)].has_value(),
                   [&] { return QStringLiteral("name entry %1 shown").arg(int(kind)); });
            expect(session.pendingEntry(kind) == m.pending[slot(kind)],
                   [&] { return QStringLiteral("pending entry %1").arg(int(kind)); });
            if (GameScoresWindow* scores = scoresWindow(kind)) {
                const RowsModel* list = scores->list();
                expect(list->count() == 10,
                       [&] { return QStringLiteral("table of %1 rows").arg(list->count()); });
                std::vector<std::pair<QString, QString>> rows;
                for (int row = 0; row < list->count(); ++row)
                    rows.emplace_back(list->cell(row, 0), list->cell(row, 1));
                expect(rows == table, [&] {
                    return QStringLiteral("%1 shows\n%2expected\n%3")
                        .arg(scores->objectName(), tableText(rows), tableText(table));
                });
            }
            for (const auto& [name, score] : table) {
                const int value = score.toInt();
                expect(value == 0 || scoreATestCanGive(value),
                       [&] { return QStringLiteral("a score no test can give: %1").arg(score); });
            }
            if (checkFiles) {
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
        QString fault = violation(true);
        for (int step = 0; step < length && fault.isEmpty(); ++step) {
            const Weighted& chosen = pickEvent();
            const int before = m_entries;
            apply(chosen.event);
            m_log << QStringLiteral("%1  [question %2, points %3]")
                         .arg(QLatin1String(chosen.name))
                         .arg(m_model.question)
                         .arg(m_model.points);
            fault = violation(m_entries != before || step + 1 == length);
        }
        if (!fault.isEmpty())
            fault = report(seed, fault);
        stopProgram();
        return fault;
    }

private Q_SLOTS:
    void initTestCase() { testenv::enableTestMode(); }

    // --- the session alone ---------------------------------------------------

    void fullTestOfRightAnswers()
    {
        Bench bench;
        bench.session.setSoundFlag(true);
        bench.play(kQuestionsPerTest);
        const QuizState& state = bench.session.state();
        QCOMPARE(state.Points, 100);
        QCOMPARE(state.Question, kQuestionsPerTest);
        QVERIFY(state.NewHighStatesScoreFlag);
        QCOMPARE(bench.entries, QList<qint32>{100});
        QCOMPARE(bench.sounds.size(), kQuestionsPerTest + 1);
        QCOMPARE(bench.sounds.last(), QuizSession::Sound::APPLAUSELOOP);
        QCOMPARE(bench.session.phase(), QuizSession::Phase::Idle);
        const QuizDisplay& display = bench.session.display();
        QVERIFY(display.testOver && display.startEnabled && !display.comboEnabled);
        QCOMPARE(display.defaultButton, QuizDisplay::Default::StartTest);
        QVERIFY(bench.session.isArmed(Timer::Timer3));
        // The automatic press after the last answer finds "Next" disabled.
        bench.session.timerExpired(Timer::Timer3);
        QCOMPARE(bench.session.state().Question, kQuestionsPerTest);
    }

    void finalScores_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("tenth");
        QTest::addColumn<bool>("qualifies");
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
        if (setup == 3) {
            for (int i = 0; i < kQuestionsPerTest; ++i) {
                bench.answer(false);
                session.NextQuestion();
            }
            session.ComboBox1_TextChanged(QStringLiteral("again"));
        }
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
        QCOMPARE(bench.session.StartTest(listRows(28)), QuizSession::StartResult::TooFewRows);
        QCOMPARE(bench.session.StartTest(listRows(101)), QuizSession::StartResult::TooManyRows);
        QVERIFY(!bench.session.testRunning());
        bench.session.setKind(Kind::Countries);
        QCOMPARE(bench.session.StartTest(listRows(300)), QuizSession::StartResult::Started);
        QCOMPARE(bench.session.Z(), 298);
        QCOMPARE(bench.session.pool(Kind::States).Z(), -1);
    }

    void newTestOpensClean()
    {
        Bench bench;
        QuizSession& session = bench.session;
        bench.play(19, kQuestionsPerTest);
        // The last answer was wrong: feedback and the field stay for Timer1.
        QVERIFY(session.display().correctAnswerShown && session.display().comboEnabled);
        QVERIFY(session.isArmed(Timer::Timer1));
        QVERIFY(session.state().AnswerGivenFlag);
        session.StartTest(listRows(29));
        const QuizDisplay& display = session.display();
        QCOMPARE(display.banner, QuizDisplay::Banner::Hidden);
        QVERIFY(!display.correctAnswerShown && !display.testOver);
        QVERIFY(display.answerText.isEmpty());
        QVERIFY(!session.state().AnswerGivenFlag);
        for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
            QVERIFY(!session.isArmed(timer));
        session.ComboBox1_TextChanged(QStringLiteral("a"));
        QVERIFY(display.enterEnabled);
        QCOMPARE(display.defaultButton, QuizDisplay::Default::Enter);
    }

    void completedEntryLeavesTheQuestionAnswered()
    {
        Bench bench;
        QuizSession& session = bench.session;
        bench.play(kQuestionsPerTest);
        session.StartTest(listRows(29));
        bench.answer(true);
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
        session.Initialize();
        bench.play(kQuestionsPerTest);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(2).toString(), QStringLiteral("Ann"));
    }

    void abandonedEntryKeepsItsFlag()
    {
        Bench bench;
        bench.play(kQuestionsPerTest);
        bench.session.nameEntryAbandoned(Kind::States);
        QVERIFY(!bench.session.pendingEntry(Kind::States));
        QVERIFY(bench.session.state().NewHighStatesScoreFlag);
        QVERIFY(bench.session.display().testOver);
    }

    // --- random play against the real program ---------------------------------

    void randomPlay()
    {
        // VELTRANO_PLAY_SEED replays one sequence; VELTRANO_PLAY_SEQUENCES and
        // VELTRANO_PLAY_LENGTH explore further.
        const QByteArray only = qgetenv("VELTRANO_PLAY_SEED");
        bool counted = false;
        int sequences = qEnvironmentVariableIntValue("VELTRANO_PLAY_SEQUENCES", &counted);
        if (!counted)
            sequences = kSequences;
        int length = qEnvironmentVariableIntValue("VELTRANO_PLAY_LENGTH", &counted);
        if (!counted)
            length = kSequenceLength;
        const quint32 first = only.isEmpty() ? 1 : only.toUInt();
        if (!only.isEmpty())
            sequences = 1;
        testenv::clearPreferences();
        m_desktop = std::make_unique<FakeDesktop>();
        m_finishedTests = 0;
        m_entries = 0;
        int totalEntries = 0;
        QElapsedTimer clock;
        clock.start();
        for (quint32 seed = first; seed < first + quint32(sequences); ++seed) {
            m_desktop->soundsPlayed.clear();
            m_desktop->messages.clear();
            const int entriesBefore = m_entries;
            const QString fault = playSequence(seed, length);
            totalEntries += m_entries - entriesBefore;
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault));
        }
        qInfo("%d sequences of %d events from seed %u: %d finished tests, %d names entered, "
              "%lld ms",
              sequences, length, first, m_finishedTests, totalEntries, qint64(clock.elapsed()));
        m_desktop.reset();
        QVERIFY(m_finishedTests > sequences / 2);
    }
};

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
