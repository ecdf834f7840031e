#include "AudioServer.h"
#include "Heard.h"

#include "app/App.h"
#include "core/QuestionPool.h"
#include "platform/Desktop.h"
#include "quiz/Window1.h"
#include "support/GuiTest.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>

// The three sound effects as a person would hear them: played by the game
// into a private PulseAudio server, recorded from its output and measured
// against the files. Where PulseAudio cannot start at all the suite is
// skipped with a message that says so; everything else fails.

namespace {

using std::chrono::steady_clock;
using Kind = App::Kind;
constexpr int kRate = AudioServer::kRate;

constexpr int samplesOf(double seconds)
{
    return int(seconds * kRate);
}

// The answer counts as heard when its sound starts this soon after it.
constexpr double kMaxLatencyMs = 150;
// A busy machine may be slow to deliver: generous waits, never a verdict.
constexpr int kWaitMs = 30000;

double millisecondsBetween(steady_clock::time_point from, steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

class SoundTest : public GuiTest {
    Q_OBJECT

private:
    QtDesktop m_realDesktop;
    std::optional<AudioServer> m_server;
    heard::Wave m_laser;
    heard::Wave m_ok3;
    heard::Wave m_applause;
    std::unique_ptr<App> m_app;
    QPointer<Window1> m_window;
    std::unique_ptr<Recording> m_recording;

    template <typename T> T* control(const char* name)
    {
        return GuiTest::control<T>(m_window, name);
    }

    void openWindow()
    {
        m_app = std::make_unique<App>(desktop());
        m_window = m_app->start();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    void startRecording()
    {
        m_recording = std::make_unique<Recording>(m_server->address());
        QString why;
        QVERIFY2(m_recording->waitUntilRunning(&why), qPrintable(why));
    }

    void setSound(bool on)
    {
        m_window->findChild<QAction*>(on ? "SoundSoundOn" : "SoundSoundOff")->trigger();
        QCOMPARE(m_window->session().state().SoundFlag, on);
    }

    // Chooses the right or a wrong answer, presses "My Answer", and returns
    // the time of the press.
    steady_clock::time_point answer(bool right)
    {
        auto* box = control<QComboBox>("ComboBox1");
        const QString correct = m_window->session().state().CorrectAnswer;
        int row = box->findText(correct, Qt::MatchFixedString);
        if (!right)
            row = row == 0 ? 1 : 0;
        box->setCurrentIndex(row);
        auto* enter = control<QPushButton>("Enter");
        const steady_clock::time_point pressed = steady_clock::now();
        enter->click();
        return pressed;
    }

    // Waits until the recording reaches `seconds` after `time`.
    void recordUntil(steady_clock::time_point time, double seconds)
    {
        const double wanted = m_recording->sampleAt(time) + seconds * kRate;
        QTRY_VERIFY_WITH_TIMEOUT(double(m_recording->sampleCount()) >= wanted, kWaitMs);
    }

    // The effects heard after `pressed`, each checked: the right files,
    // whole, once, at the file's level, starting soon enough, and silence
    // after them. Prints the figures.
    heard::Fit verifyHeard(steady_clock::time_point pressed,
                           const std::vector<const heard::Wave*>& effects, double seconds)
    {
        const std::vector<qint16> recording = m_recording->samples();
        const int from = int(m_recording->sampleAt(pressed));
        const heard::Fit fit =
            heard::fit(recording, from, int(recording.size()), effects, samplesOf(1.0));
        [&] {
            QVERIFY2(fit.first >= 0, "nothing was heard");
            int end = 0;
            int start = int(recording.size());
            for (std::size_t e = 0; e < effects.size(); ++e) {
                const heard::Wave& wave = *effects[e];
                // From the file's start: a file may open with silence of its own.
                const double latency =
                    millisecondsBetween(pressed, m_recording->timeOf(fit.starts[e] - wave.first));
                const double firstSound =
                    millisecondsBetween(pressed, m_recording->timeOf(fit.starts[e]));
                qInfo("%s: starts %.0f ms after the answer (first sound at %.0f ms), gain %.3f, "
                      "level %.1f dBFS overall, %.2f s heard of %.2f s, unexplained %.4f",
                      qPrintable(wave.name), latency, firstSound, fit.gains[e], fit.levelDbfs,
                      double(fit.last - fit.first + 1) / kRate,
                      double(wave.last - wave.first + 1) / kRate, fit.unexplained);
                // The file's own level: audible, neither faded nor distorted.
                QVERIFY2(fit.gains[e] > 0.8 && fit.gains[e] < 1.25, qPrintable(wave.name));
                QVERIFY2(latency <= kMaxLatencyMs, qPrintable(wave.name));
                QVERIFY2(latency > -20, qPrintable(wave.name));
                start = std::min(start, fit.starts[e]);
                end = std::max(end, fit.starts[e] + wave.last - wave.first);
            }
            // Nothing else, no repeat, nothing cut: the files explain the sound.
            // Another file leaves about all of it unexplained, a cut or a repeat
            // half; a busy server's few milliseconds of dropout stay below.
            QVERIFY2(fit.unexplained < 0.25, qPrintable(QString::number(fit.unexplained)));
            // Its length is the files' (within 20 ms); then silence to the end.
            QVERIFY2(std::abs(fit.first - start) <= samplesOf(0.02), "starts unlike the files");
            QVERIFY2(std::abs(fit.last - end) <= samplesOf(0.02), "ends unlike the files");
            QVERIFY(int(recording.size()) - fit.last >= samplesOf(seconds));
        }();
        return fit;
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTest::initTestCase();
        QString why;
        for (auto [wave, name] : {std::pair{&m_laser, "Laser.wav"}, std::pair{&m_ok3, "OK3.wav"},
                                  std::pair{&m_applause, "APPLAUSE LOOP.wav"}}) {
            *wave = heard::readWav(QStringLiteral(":/sounds/") + QLatin1String(name), kRate, &why);
            QVERIFY2(wave->first >= 0, qPrintable(QStringLiteral("%1: %2").arg(name, why)));
        }
        m_server.emplace();
        if (!m_server->start(&why))
            QSKIP(qPrintable(QStringLiteral("PulseAudio cannot start here: ") + why));
        // Before the sound module first asks Qt for an audio device.
        qputenv("PULSE_SERVER", m_server->address().toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", m_server->clientConfig().toLocal8Bit());
    }

    void init()
    {
        GuiTest::init();
        desktop().soundsFrom = &m_realDesktop;
    }

    void cleanup()
    {
        m_recording.reset();
        m_app.reset();
        GuiTest::cleanup();
    }

    void answerPlaysItsSound_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("sound");
        QTest::addRow("wrong") << false << QStringLiteral("Laser.wav");
        QTest::addRow("right") << true << QStringLiteral("OK3.wav");
    }

    void answerPlaysItsSound()
    {
        QFETCH(bool, right);
        QFETCH(QString, sound);
        openWindow();
        startRecording();
        control<QPushButton>("StartTest")->click();
        // A player reads the question before answering.
        QTest::qWait(1000);
        const auto pressed = answer(right);
        const heard::Wave& wave = right ? m_ok3 : m_laser;
        QCOMPARE(wave.name, sound);
        recordUntil(pressed, 2.5);
        verifyHeard(pressed, {&wave}, 1.5);
    }

    void qualifyingTestEndsWithApplause()
    {
        openWindow();
        startRecording();
        // Quiet until the last answer, which is right and tops the table:
        // its sound and the applause start together.
        setSound(false);
        control<QPushButton>("StartTest")->click();
        for (int question = 1; question < kQuestionsPerTest; ++question) {
            answer(true);
            control<QPushButton>("NextQuestion")->click();
        }
        setSound(true);
        const auto pressed = answer(true);
        QWidget* entry = find("StatesCongratulations");
        QVERIFY(entry && entry->isVisible());

        // Sound off while the applause is heard does not cut it.
        const int from = int(m_recording->sampleAt(pressed));
        QTRY_VERIFY_WITH_TIMEOUT(
            heard::peak(m_recording->samples(), from, INT_MAX) > heard::kSilence, kWaitMs);
        QTest::qWait(400);
        const auto switchedOff = steady_clock::now();
        setSound(false);

        // It plays once and ends by itself while the name entry stays open.
        recordUntil(pressed, 4.5);
        const heard::Fit fit = verifyHeard(pressed, {&m_ok3, &m_applause}, 2.0);
        QVERIFY(entry->isVisible());
        const double offAt = m_recording->sampleAt(switchedOff);
        qInfo("sound switched off %.2f s into the applause", (offAt - fit.starts[1]) / kRate);
        QVERIFY(offAt > fit.starts[1] && offAt < fit.last - samplesOf(0.2));
    }

    void soundOffBeforeTheAnswerIsSilent()
    {
        openWindow();
        startRecording();
        setSound(false);
        control<QPushButton>("StartTest")->click();
        const auto first = answer(false);
        control<QPushButton>("NextQuestion")->click();
        for (int question = 2; question <= kQuestionsPerTest; ++question) {
            answer(true);
            if (question < kQuestionsPerTest)
                control<QPushButton>("NextQuestion")->click();
        }
        QVERIFY(find("StatesCongratulations"));
        recordUntil(steady_clock::now(), 2.5);
        QCOMPARE(heard::peak(m_recording->samples(), int(m_recording->sampleAt(first)), INT_MAX),
                 0);
    }

    // Where sound cannot work the game goes on silently: a whole test is
    // played, no answer waits on the audio, and standard error gets one line.
    void silentWhereSoundCannotWork_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addRow("no audio server") << QStringLiteral("server");
        QTest::addRow("server goes away") << QStringLiteral("lost");
        QTest::addRow("no sound module") << QStringLiteral("module");
    }

    void silentWhereSoundCannotWork()
    {
        QFETCH(QString, fault);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = scratch.filePath(QLatin1String(name));
            QVERIFY(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            environment.insert(QLatin1String(name), folder);
        }
        QString player = QStringLiteral(VELTRANO_SOUND_PLAYER);
        AudioServer doomed;
        if (fault == QLatin1String("server")) {
            environment.insert(QStringLiteral("PULSE_SERVER"),
                               QStringLiteral("unix:") + scratch.filePath(QStringLiteral("none")));
        } else if (fault == QLatin1String("lost")) {
            QString why;
            QVERIFY2(doomed.start(&why), qPrintable(why));
            environment.insert(QStringLiteral("PULSE_SERVER"), doomed.address());
            environment.insert(QStringLiteral("VELTRANO_KILL_AUDIO_SERVER"),
                               QString::number(doomed.processId()));
        } else {
            // A copy of the player in a folder without the sound module.
            const QString copy = scratch.filePath(QStringLiteral("sound_player"));
            QVERIFY(QFile::copy(player, copy));
            player = copy;
        }

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(player, {});
        QVERIFY2(process.waitForFinished(120000), "the game blocked");
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QStringList errors =
            QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        qInfo("%s%s", qPrintable(output.trimmed()),
              qPrintable(QStringLiteral(", standard error: ") + errors.join(u'|')));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith(QLatin1String("veltrano: no sound: ")));
        const qint64 longest = output.section(u' ', 2, 2).toLongLong();
        QVERIFY2(longest < 3000, qPrintable(output));
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
