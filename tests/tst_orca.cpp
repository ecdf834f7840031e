// What the screen reader Orca really says while a test is played: its own
// speech log (tests/a11y/with-orca.sh: Orca and a window manager on Xvfb,
// on the private buses of tests/a11y/with-buses.sh), not a listener of ours.
#include "app/App.h"
#include "quiz/Window1.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class OrcaTest : public GuiTest {
    Q_OBJECT

private:
    QRandomGenerator m_random{20261213};
    QFile m_log;
    QByteArray m_pending;
    // Every utterance so far, in order.
    QStringList m_spoken;

    QComboBox* combo() { return control<QComboBox>(m_window, "ComboBox1"); }
    QPushButton* button(const char* name) { return control<QPushButton>(m_window, name); }
    const QuizState& state() const { return m_window->session().state(); }

    // Reads what Orca has said since the last call.
    void collect()
    {
        // SPEECH OUTPUT: 'text' followed by the voice, which is a dict or a
        // list of one.
        static const QRegularExpression utterance(
            QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*[\\[{]"));
        m_pending += m_log.readAll();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            const QRegularExpressionMatch match = utterance.match(line);
            if (match.hasMatch())
                m_spoken.append(match.captured(1));
        }
    }

    // True once Orca has said `text` (as part of an utterance) after the
    // first `from` utterances.
    bool said(const QString& text, qsizetype from)
    {
        collect();
        for (qsizetype i = from; i < m_spoken.size(); ++i)
            if (m_spoken.at(i).contains(text))
                return true;
        return false;
    }

    QString heard(qsizetype from)
    {
        collect();
        return QStringLiteral("Orca said:\n") + m_spoken.mid(from).join(u'\n');
    }

    QString question() const
    {
        return QStringLiteral("Question %1. Select the capital of: %2")
            .arg(state().Question)
            .arg(control<QLineEdit>(m_window, "ChosenState")->text());
    }

    // Waits until Orca has spoken the question that just came, and checks
    // that it said no capital on the way: none of the choices, the right
    // one among them, before the player answers.
    void expectQuestion(qsizetype from)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(said(question(), from), qPrintable(heard(from)), 15000);
        const QStringList choices = m_window->session().display().choices;
        QVERIFY(choices.contains(state().CorrectAnswer));
        for (qsizetype i = from; i < m_spoken.size(); ++i) {
            if (m_spoken.at(i).contains(question()))
                continue;
            for (const QString& capital : choices)
                QVERIFY2(!m_spoken.at(i).contains(capital), qPrintable(heard(from)));
        }
    }

    void answer(const QString& text)
    {
        combo()->setEditText(text);
        button("Enter")->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTest::initTestCase();
        const QString log = qEnvironmentVariable("VELTRANO_ORCA_LOG");
        if (log.isEmpty())
            return;
        m_log.setFileName(log);
        QVERIFY2(m_log.open(QIODevice::ReadOnly), qPrintable(m_log.errorString()));
    }

    void cleanup()
    {
        m_app.reset();
        GuiTest::cleanup();
    }

    // Three questions by ear (a wrong answer, a right one with the automatic
    // advance, a wrong one), then a test to its end.
    void testIsPlayedByEar()
    {
        const QByteArray missing = qgetenv("VELTRANO_ORCA_MISSING");
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed:") + QString::fromLocal8Bit(missing)));
        if (!m_log.isOpen())
            QSKIP("no Orca: run through tests/a11y/with-buses.sh and tests/a11y/with-orca.sh");

        startApp(&m_random, Wait::Active);
        QTRY_VERIFY2_WITH_TIMEOUT(said(QStringLiteral("Start Test push button"), 0),
                                  qPrintable(heard(0)), 20000);

        // Start Test takes the player to the answer box, which speaks the question.
        qsizetype mark = m_spoken.size();
        button("StartTest")->click();
        expectQuestion(mark);
        QString capital = state().CorrectAnswer;
        answer(QStringLiteral("Atlantis"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            said(QStringLiteral("Nope! Correct answer was %1").arg(capital), mark),
            qPrintable(heard(mark)), 15000);

        // "Next" leaves the focus in the answer box: the question is
        // announced.
        mark = m_spoken.size();
        button("NextQuestion")->click();
        expectQuestion(mark);
        mark = m_spoken.size();
        answer(state().CorrectAnswer);
        QTRY_VERIFY2_WITH_TIMEOUT(said(QStringLiteral("Excellent!"), mark), qPrintable(heard(mark)),
                                  15000);
        // A right answer moves on by itself a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(state().Question, 3, 15000);
        expectQuestion(mark);
        capital = state().CorrectAnswer;
        answer(QStringLiteral("Atlantis"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            said(QStringLiteral("Nope! Correct answer was %1").arg(capital), mark),
            qPrintable(heard(mark)), 15000);

        // The end of a test, here a practice of three: the score is spoken,
        // and the player is back at "Start Test".
        button("Quit")->click();
        mark = m_spoken.size();
        QCOMPARE(m_window->startPractice(
                     QuizSession::Kind::States,
                     {{"Texas", "Austin"}, {"Ohio", "Columbus"}, {"Iowa", "Des Moines"}}),
                 QuizSession::StartResult::Started);
        // At a player's pace: a reader drops messages when flooded.
        for (int number = 1; number <= 3; ++number) {
            if (number == 3) {
                mark = m_spoken.size();
                button("NextQuestion")->click();
            }
            QTRY_VERIFY2_WITH_TIMEOUT(said(question(), mark), qPrintable(heard(mark)), 15000);
            if (number == 3)
                break;
            capital = state().CorrectAnswer;
            answer(number == 1 ? capital : QStringLiteral("Atlantis"));
            const QString verdict =
                number == 1 ? QStringLiteral("Excellent!")
                            : QStringLiteral("Nope! Correct answer was %1").arg(capital);
            QTRY_VERIFY2_WITH_TIMEOUT(said(verdict, mark), qPrintable(heard(mark)), 15000);
            // The right answer's automatic advance comes by itself.
            if (number == 1)
                QTRY_COMPARE_WITH_TIMEOUT(state().Question, 2, 15000);
        }
        answer(QStringLiteral("Atlantis"));
        mark = m_spoken.size();
        QTRY_VERIFY2_WITH_TIMEOUT(said(QStringLiteral("Test over. 3 points, 1 of 3 right."), mark),
                                  qPrintable(heard(mark)), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(said(QStringLiteral("Start Test push button"), mark),
                                  qPrintable(heard(mark)), 15000);
    }
};

QTEST_MAIN(OrcaTest)
#include "tst_orca.moc"
