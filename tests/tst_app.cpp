#include "app/App.h"
#include "core/QuestionPool.h"
#include "core/RowsModel.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListWindow.h"
#include "platform/ListBox.h"
#include "platform/MenuBars.h"
#include "platform/Preferences.h"
#include "platform/SoundEffects.h"
#include "quiz/Window1.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "scores/ScoreTable.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"
#include "update/SelfTestWindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

const QString kNoPeeking = QStringLiteral("No peeking during a test!");

using Kind = App::Kind;

Kind kindOf(bool states)
{
    return states ? Kind::States : Kind::Countries;
}

bool scoreWindowExists(bool states)
{
    return GuiTest::find(states ? QStringLiteral("StatesGameScores")
                                : QStringLiteral("CountriesGameScores"));
}

bool listWindowExists(bool states)
{
    return GuiTest::find(states ? QStringLiteral("StateMaintenance")
                                : QStringLiteral("CountryMaintenance"));
}

QByteArray tenScores(const QByteArray& name, const char* lineEnd)
{
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += name + '\t' + QByteArray::number(90 - i * 5) + lineEnd;
    return bytes;
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names.append(widget->objectName());
    names.sort();
    return names;
}

// The real program (the test helper) in a process of its own, with a home,
// a preferences folder and a runtime folder of its own.
class ProgramRun {
public:
    ProgramRun()
    {
        m_config = m_home.filePath(QStringLiteral("config"));
        const QString runtime = m_home.filePath(QStringLiteral("run"));
        m_ready = m_home.isValid() && QDir().mkpath(m_config) && QDir().mkpath(runtime) &&
                  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process.setProcessEnvironment(environment);
    }

    bool ready() const { return m_ready; }
    QString configFile(const char* name) const
    {
        return QDir(m_config).filePath(QString::fromLatin1(name));
    }
    // Started as a desktop or shell starts it, whatever this test's own
    // parent ignores; `inChild` runs in the child before the program.
    void start(std::function<void()> inChild = {})
    {
        process.setChildProcessModifier([inChild = std::move(inChild)] {
            for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGXFSZ})
                ::signal(signal, SIG_DFL);
            if (inChild)
                inChild();
        });
        process.start(QStringLiteral(VELTRANO_PROGRAM_HELPER));
    }
    // Started to make a player's changes (Sound off, an edit left open in
    // the first capital of the States list) and then wait: true once it
    // says it is ready.
    bool startAndMakeChanges(std::function<void()> inChild = {})
    {
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(QStringLiteral("VELTRANO_HELPER_WAIT"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        start(std::move(inChild));
        QByteArray said;
        while (!said.contains('\n') && process.waitForReadyRead(30000))
            said += process.readAllStandardOutput();
        return said == "ready\n";
    }

    QProcess process;

private:
    QTemporaryDir m_home;
    QString m_config;
    bool m_ready = false;
};

} // namespace

class AppTest : public GuiTest {
    Q_OBJECT

private:
    QRandomGenerator m_random{19990817};
    // The top-ten files' time, which a quit leaves alone.
    const QDateTime m_scoresTime = QDateTime::currentDateTime().addDays(-3);

    void startApp() { GuiTest::startApp(&m_random); }

    void trigger(const char* item) { control<QAction>(m_window, item)->trigger(); }

    QPushButton* button(const char* name) { return control<QPushButton>(m_window, name); }

    bool checked(const char* item) { return control<QAction>(m_window, item)->isChecked(); }

    // Types the capital, or a text that is surely wrong, and presses "My Answer".
    void answer(bool right)
    {
        auto* box = control<QComboBox>(m_window, "ComboBox1");
        box->setEditText(right ? m_window->session().state().CorrectAnswer
                               : QStringLiteral("Atlantis"));
        QVERIFY(button("Enter")->isEnabled());
        button("Enter")->click();
    }

    // The changes of a run that a quit must save, made in a started App:
    // list rows (in an open cell edit when the list windows are shown), the
    // sound and the kind of test. Lists are read with CR LF, so LF on disk
    // shows that they were saved.
    void makeChangesToSave(bool listWindows)
    {
        testenv::writePreference("veltrano-statemaintenance.txt",
                                 "Ohio\tColumbus\r\nUtah\tSalt\r\n");
        testenv::writePreference("veltrano-countrymaintenance.txt", "Peru\tLima\r\n");
        testenv::writePreference("veltrano-statesshighscores.txt", tenScores("Ann", "\r\n"));
        testenv::writePreference("veltrano-countrieshighscores.txt", tenScores("Bob", "\r\n"));
        for (const char* name :
             {"veltrano-statesshighscores.txt", "veltrano-countrieshighscores.txt"}) {
            QFile file(preferences::filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(m_scoresTime, QFileDevice::FileModificationTime));
        }

        startApp();
        if (listWindows) {
            trigger("MaintenanceShowCountries");
            trigger("MaintenanceShowStates");
            // An edit still open in the list is part of what is saved.
            CapitalListWindow* window = m_app->listWindow(Kind::States);
            auto* view = control<ListBox>(window, "Wordwell");
            const QModelIndex cell = window->wordwell()->index(1, 1);
            view->setCurrentIndex(cell);
            view->edit(cell);
            auto* editor = view->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Salt Lake City"));
            QCOMPARE(window->wordwell()->cell(1, 1), QStringLiteral("Salt"));
        } else {
            m_app->capitalList(Kind::States)
                ->wordwell()
                ->setCell(1, 1, QStringLiteral("Salt Lake City"));
        }
        trigger("SoundSoundOff");
        control<QRadioButton>(m_window, "Countries")->click();
    }

    // What makeChangesToSave changed is on disk; the top-ten files, saved
    // as they change, are left alone.
    void checkChangesSaved()
    {
        QCOMPARE(testenv::preferenceBytes("veltrano.plist"), QByteArray("False\nCountries\n"));
        QCOMPARE(testenv::preferenceBytes("veltrano-statemaintenance.txt"),
                 QByteArray("Ohio\tColumbus\nUtah\tSalt Lake City\n"));
        QCOMPARE(testenv::preferenceBytes("veltrano-countrymaintenance.txt"),
                 QByteArray("Peru\tLima\n"));
        QCOMPARE(testenv::preferenceBytes("veltrano-statesshighscores.txt"),
                 tenScores("Ann", "\r\n"));
        QCOMPARE(testenv::preferenceBytes("veltrano-countrieshighscores.txt"),
                 tenScores("Bob", "\r\n"));
        for (const char* name :
             {"veltrano-statesshighscores.txt", "veltrano-countrieshighscores.txt"}) {
            const QFileInfo info(preferences::filePath(QLatin1String(name)));
            QCOMPARE(info.lastModified().toSecsSinceEpoch(), m_scoresTime.toSecsSinceEpoch());
        }
    }

private Q_SLOTS:
    void cleanup()
    {
        // The application frees every window it holds.
        m_app.reset();
        GuiTest::cleanup();
    }

    void startUpShowsOnlyTheMainWindow()
    {
        startApp();
        QCOMPARE(visibleWindows(), QStringList{"Window1"});
        // The lists and tables are loaded; their windows wait until wanted.
        QCOMPARE(m_app->capitalList(Kind::States)->wordwell()->count(), 50);
        QCOMPARE(m_app->capitalList(Kind::Countries)->wordwell()->count(), 195);
        QCOMPARE(m_app->scoreTable(Kind::States)->list()->count(), 10);
        QCOMPARE(m_app->scoreTable(Kind::Countries)->list()->count(), 10);
        for (bool states : {true, false})
            QVERIFY(!listWindowExists(states) && !scoreWindowExists(states));
        // Nothing of the start-up makes a sound.
        QVERIFY(desktop().soundsLoaded.isEmpty());
    }

    // Files that exist but cannot be read (FIFOs here) are each reported
    // once, at start-up, in the order they are read, and none is written
    // over, not even by the saves at the end, though no list window was
    // ever made.
    void unreadableFilesAtStartUp()
    {
        const QStringList files = {
            "veltrano-statesshighscores.txt", "veltrano-countrieshighscores.txt",
            "veltrano-statemaintenance.txt", "veltrano-countrymaintenance.txt", "veltrano.plist"};
        for (const QString& file : files)
            QCOMPARE(::mkfifo(QFile::encodeName(preferences::filePath(file)).constData(), 0600), 0);
        startApp();
        QCOMPARE(desktop().messages.size(), files.size());
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(desktop().messages[i].contains(files[i]), qPrintable(desktop().messages[i]));
        QVERIFY(desktop().messages[2].contains(QStringLiteral("built-in list")));
        QCOMPARE(m_app->capitalList(Kind::States)->wordwell()->count(), 50);
        QCOMPARE(m_app->capitalList(Kind::Countries)->wordwell()->count(), 195);

        trigger("FileQuit");
        flushDeferredDeletes();
        QVERIFY(m_window.isNull());
        QVERIFY(!listWindowExists(true) && !listWindowExists(false));
        QCOMPARE(desktop().messages.size(), files.size());
        for (const QString& file : files) {
            const QFileInfo info(preferences::filePath(file));
            QVERIFY2(info.exists() && !info.isFile(), qPrintable(file));
        }
    }

    // The real program under a file-size limit (ulimit -f), with the signal
    // at its default as a shell leaves it: the save past the limit fails as
    // on a full disk. The program lives to the end, the old list stays whole,
    // and the files saved after it are written. Quit tells the user which
    // file and why; a quit from outside (a logout) is not held up by a
    // message nobody may read.
    void fileSizeLimitAtQuit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addRow("quit") << 0;
        QTest::addRow("SIGTERM") << SIGTERM;
    }
    void fileSizeLimitAtQuit()
    {
        QFETCH(int, signal);
        ProgramRun run;
        QVERIFY(run.ready());
        constexpr qint64 kLimit = 64 * 1024;
        QByteArray states;
        for (int i = 0; states.size() <= 2 * kLimit; ++i)
            states +=
                "State " + QByteArray::number(i) + "\tCapital " + QByteArray::number(i) + '\n';
        const QString statesPath = run.configFile("veltrano-statemaintenance.txt");
        QVERIFY(testenv::writeBytes(statesPath, states));

        const auto limitFileSize = [] {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(kLimit);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
        QProcess& program = run.process;
        if (signal == 0) {
            run.start(limitFileSize);
        } else {
            QVERIFY(run.startAndMakeChanges(limitFileSize));
            QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        }
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        if (signal == 0) {
            const QString told = QStringLiteral("message: Veltrano could not save %1: %2")
                                     .arg(statesPath, testenv::fileTooLargeText());
            QVERIFY2(output.contains(told), qPrintable(output));
        } else {
            QVERIFY2(!output.contains(QStringLiteral("message:")), qPrintable(output));
        }
        QCOMPARE(testenv::readBytes(statesPath), states);
        for (const char* later : {"veltrano-countrymaintenance.txt", "veltrano.plist"})
            QVERIFY2(QFileInfo(run.configFile(later)).size() > 0, later);
        QVERIFY(QDir(run.configFile(""))
                    .entryList({QStringLiteral("*.tmp"), QStringLiteral("*.new")},
                               QDir::Files | QDir::Hidden)
                    .isEmpty());
    }

    // A logout, a shutdown or kill ends the real program as Quit does: the
    // settings and the list, an edit still open in a cell included, are on
    // disk, nothing was asked, and the exit status is 0.
    void signalsQuitSaving_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGHUP") << SIGHUP;
        QTest::addRow("SIGINT") << SIGINT;
    }
    void signalsQuitSaving()
    {
        QFETCH(int, signal);
        ProgramRun run;
        QVERIFY(run.ready());
        const QString statesPath = run.configFile("veltrano-statemaintenance.txt");
        QVERIFY(testenv::writeBytes(statesPath, "Ohio\tColumbus\nUtah\tSalt Lake City\n"));
        QVERIFY(run.startAndMakeChanges());

        QCOMPARE(::kill(pid_t(run.process.processId()), signal), 0);
        QVERIFY(run.process.waitForFinished(30000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(run.process.readAllStandardOutput(), QByteArray());

        QCOMPARE(testenv::readBytes(run.configFile("veltrano.plist")),
                 QByteArray("False\nStates\n"));
        QCOMPARE(testenv::readBytes(statesPath),
                 QByteArray("Ohio\tEdited\nUtah\tSalt Lake City\n"));
    }

    // A quit from outside while the countries' list asks whether to take
    // today's table is no answer: nothing is recorded or changed after the
    // last save, and the question comes back at the next start. It was once
    // read as "Keep Mine" and never asked again.
    void aQuitWhileAskingIsNoAnswer()
    {
        ProgramRun run;
        QVERIFY(run.ready());
        const QByteArray earlier = testenv::readBytes(
            QStringLiteral(VELTRANO_TEST_DATA "/lists/countries-before-2026.txt"));
        QVERIFY(!earlier.isEmpty());
        const QString countries = run.configFile("veltrano-countrymaintenance.txt");
        QVERIFY(testenv::writeBytes(countries, earlier));
        QProcessEnvironment environment = run.process.processEnvironment();
        environment.insert(QStringLiteral("VELTRANO_HELPER_COUNTRIES"), QStringLiteral("1"));
        run.process.setProcessEnvironment(environment);

        for (int start = 1; start <= 2; ++start) {
            run.start();
            QByteArray said;
            while (!said.contains('\n') && run.process.waitForReadyRead(30000))
                said += run.process.readAllStandardOutput();
            QVERIFY2(said.startsWith("open: "), said.constData());
            QCOMPARE(::kill(pid_t(run.process.processId()), SIGTERM), 0);
            QVERIFY(run.process.waitForFinished(30000));
            QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(run.process.exitCode(), 0);
            QVERIFY(!QFileInfo::exists(run.configFile("veltrano-keptlists.txt")));
            QCOMPARE(testenv::readBytes(countries), earlier);
        }
    }

    void maintenanceRefusedDuringATest_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<QByteArray>("item");
        QTest::addRow("states") << true << QByteArray("MaintenanceShowStates");
        QTest::addRow("countries") << false << QByteArray("MaintenanceShowCountries");
    }
    void maintenanceRefusedDuringATest()
    {
        QFETCH(bool, states);
        QFETCH(QByteArray, item);
        startApp();
        // Refused before the window was ever shown: none is made.
        button("StartTest")->click();
        QVERIFY(m_window->testRunning());
        trigger(item.constData());
        QCOMPARE(desktop().messages, QStringList{kNoPeeking});
        QVERIFY(!listWindowExists(states));

        button("Quit")->click();
        trigger(item.constData());
        QCOMPARE(desktop().messages.size(), 1);
        QWidget* list = m_app->listWindow(kindOf(states));
        QVERIFY(list->isVisible());
        QCOMPARE(list->y(), 70);

        // Shown and moved, it is hidden by the next test, refused during it,
        // and comes back keeping its left edge.
        list->move(123, 400);
        button("StartTest")->click();
        QVERIFY(list->isHidden());
        trigger(item.constData());
        QCOMPARE(desktop().messages, (QStringList{kNoPeeking, kNoPeeking}));
        QVERIFY(list->isHidden());

        button("Quit")->click();
        trigger(item.constData());
        QCOMPARE(desktop().messages.size(), 2);
        QVERIFY(list->isVisible());
        QCOMPARE(list->pos(), QPoint(123, 70));
        QCOMPARE(m_app->listWindow(kindOf(states)), list);
    }

    void maintenanceAfterATestEnds()
    {
        testenv::writePreference("veltrano.plist", "False\nStates\n");
        startApp();
        button("StartTest")->click();
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            answer(false);
            if (question < kQuestionsPerTest) {
                trigger("MaintenanceShowCountries");
                button("NextQuestion")->click();
            }
        }
        QCOMPARE(desktop().messages.size(), kQuestionsPerTest - 1);
        trigger("MaintenanceShowCountries");
        QCOMPARE(desktop().messages.size(), kQuestionsPerTest - 1);
        QVERIFY(m_app->listWindow(Kind::Countries)->isVisible());
        QCOMPARE(m_app->listWindow(Kind::Countries)->y(), 70);
    }

    void soundItemsCarryOneCheckMark()
    {
        testenv::writePreference("veltrano.plist", "False\nStates\n");
        startApp();
        QVERIFY(!m_window->session().state().SoundFlag);
        QVERIFY(checked("SoundSoundOff") && !checked("SoundSoundOn"));
        const std::pair<const char*, bool> steps[] = {
            {"SoundSoundOff", false}, {"SoundSoundOn", true},   {"SoundSoundOn", true},
            {"SoundSoundOff", false}, {"SoundSoundOff", false}, {"SoundSoundOn", true},
        };
        for (const auto& [item, on] : steps) {
            trigger(item);
            QCOMPARE(m_window->session().state().SoundFlag, on);
            QCOMPARE(checked("SoundSoundOn"), on);
            QCOMPARE(checked("SoundSoundOff"), !on);
        }
        // The choice reaches the settings only when the main window closes.
        QCOMPARE(testenv::preferenceBytes("veltrano.plist"), QByteArray("False\nStates\n"));
        m_window->close();
        QCOMPARE(testenv::preferenceBytes("veltrano.plist"), QByteArray("True\nStates\n"));
    }

    void scoreCommands_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("fileName");
        QTest::addRow("states") << true << QByteArray("ScoresShowStateScores")
                                << "veltrano-statesshighscores.txt";
        QTest::addRow("countries")
            << false << QByteArray("ScoresShowCountryScores") << "veltrano-countrieshighscores.txt";
    }
    void scoreCommands()
    {
        QFETCH(bool, states);
        QFETCH(QByteArray, item);
        QFETCH(QString, fileName);
        startApp();
        QPointer<QWidget> first = m_app->scoresWindow(kindOf(states));
        trigger(item.constData());
        QVERIFY(first->isVisible());
        QCOMPARE(first->pos(), QPoint(600, 70));

        // Shown and moved away, it comes back to its place, the same window.
        first->move(20, 300);
        trigger(item.constData());
        QCOMPARE(m_app->scoresWindow(kindOf(states)), first.data());
        QCOMPARE(first->pos(), QPoint(600, 70));

        // The close box discards it; the next command reads the file again.
        first->close();
        flushDeferredDeletes();
        QVERIFY(first.isNull());
        QVERIFY(!scoreWindowExists(states));
        testenv::writePreference(fileName, tenScores("Reloaded", "\n"));
        trigger(item.constData());
        QVERIFY(scoreWindowExists(states));
        GameScoresWindow* second = m_app->scoresWindow(kindOf(states));
        QVERIFY(second->isVisible());
        QCOMPARE(second->pos(), QPoint(600, 70));
        auto* table = second->list();
        QCOMPARE(table->cell(0, 0), QStringLiteral("Reloaded"));
        QCOMPARE(table->cell(9, 1), QStringLiteral("45"));
    }

    void quitSavesLikeClosing_data()
    {
        QTest::addColumn<QString>("how");
        // Whether the list windows were ever made: the lists are saved alike.
        QTest::addColumn<bool>("listWindows");
        const std::pair<const char*, const char*> ways[] = {
            {"File menu Quit", "menu"},
            {"help window's File menu Quit", "help menu"},
            {"Ctrl+Q in the main window", "key"},
            {"Ctrl+Q in a high-score window", "key elsewhere"},
            {"close box", "close"},
        };
        for (bool listWindows : {false, true}) {
            for (const auto& [tag, how] : ways)
                QTest::addRow("%s, %s", tag, listWindows ? "list windows shown" : "no list window")
                    << QString::fromLatin1(how) << listWindows;
        }
    }
    void quitSavesLikeClosing()
    {
        QFETCH(QString, how);
        QFETCH(bool, listWindows);
        makeChangesToSave(listWindows);
        if (QTest::currentTestFailed())
            return;

        if (how == "menu") {
            trigger("FileQuit");
        } else if (how == "help menu") {
            trigger("HelpShow");
            m_app->help()->quitItem()->trigger();
        } else if (how == "close") {
            m_window->close();
        } else {
            QWidget* target = m_window;
            if (how == "key elsewhere") {
                trigger("ScoresShowStateScores");
                target = m_app->scoresWindow(Kind::States);
            }
            target->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(target));
            QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        }
        flushDeferredDeletes();
        QVERIFY(m_window.isNull());
        QCOMPARE(listWindowExists(true), listWindows);
        QCOMPARE(listWindowExists(false), listWindows);
        checkChangesSaved();
    }

    // Saved from outside: a session manager's save before a logout, which
    // goes on with the run, and a quit from outside (a signal), which ends
    // it. Neither asks anything, though a top-ten score waits for its name.
    void savedFromOutside_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addRow("session save") << false;
        QTest::addRow("quit") << true;
    }
    void savedFromOutside()
    {
        QFETCH(bool, quit);
        makeChangesToSave(true);
        if (QTest::currentTestFailed())
            return;
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(70, QString());

        if (quit)
            m_app->quitFromOutside();
        else
            m_app->commitData();
        checkChangesSaved();
        QVERIFY(desktop().questions.isEmpty());
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().confirmations.isEmpty());
        if (!quit) {
            // The run goes on as it was, the edit finished.
            QVERIFY(m_window->isVisible());
            QVERIFY(entry->isVisible());
            QVERIFY(m_app->listWindow(Kind::States)->isVisible());
        }
    }

    // The table is current whichever window shows it: a name entered while
    // no top-ten window exists is in the window the entry makes and in every
    // later one.
    void nameEntryReachesTheScoresWindow()
    {
        startApp();
        trigger("ScoresShowStateScores");
        m_app->scoresWindow(Kind::States)->close();
        flushDeferredDeletes();
        QVERIFY(!scoreWindowExists(true));

        button("StartTest")->click();
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            answer(true);
            if (question < kQuestionsPerTest)
                button("NextQuestion")->click();
        }
        auto* entry = find<CongratulationsWindow>("StatesCongratulations");
        QVERIFY(entry && entry->isVisible());
        auto* name = control<QLineEdit>(entry, "NameField");
        QTest::keyClicks(name, QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Return);

        const auto showsAnnFirst = [](GameScoresWindow* window) {
            return window && window->isVisible() && window->list()->count() == 10 &&
                   window->list()->cell(0, 0) == u"Ann" && window->list()->cell(0, 1) == u"100";
        };
        auto* shown = find<GameScoresWindow>("StatesGameScores");
        QVERIFY(showsAnnFirst(shown));
        QCOMPARE(shown->pos(), QPoint(600, 70));
        QCOMPARE(m_app->scoreTable(Kind::States)->scoreText(0), QStringLiteral("100"));
        QVERIFY(
            testenv::preferenceBytes("veltrano-statesshighscores.txt").startsWith("Ann\t100\n"));

        // Discarded and shown again from the menu, then hidden by "Quit" and
        // shown again: the same rows each time.
        shown->close();
        flushDeferredDeletes();
        trigger("ScoresShowStateScores");
        GameScoresWindow* again = m_app->scoresWindow(Kind::States);
        QVERIFY(showsAnnFirst(again));
        button("Quit")->click();
        QVERIFY(again->isHidden());
        trigger("ScoresShowStateScores");
        QCOMPARE(m_app->scoresWindow(Kind::States), again);
        QVERIFY(showsAnnFirst(again));
    }

    // A score waiting for its name is never replaced by a later test: Start
    // Test waits, bringing the entry to the front, until the name is in.
    void pendingScoreSurvivesStartTest()
    {
        startApp();
        const auto play = [this](int wrong) {
            for (int question = 1; question <= kQuestionsPerTest; ++question) {
                answer(question > wrong);
                if (question < kQuestionsPerTest)
                    button("NextQuestion")->click();
            }
        };
        button("StartTest")->click();
        play(0);
        auto* entry = window<CongratulationsWindow>("StatesCongratulations");
        QVERIFY(entry->isVisible());
        entry->hide();

        button("StartTest")->click();
        // Played to 94 all the same, should the test have started.
        if (m_window->session().testRunning())
            play(1);
        QVERIFY(entry->isVisible());

        auto* name = control<QLineEdit>(entry, "NameField");
        QTest::keyClicks(name, QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Return);
        const RowsModel* table = m_app->scoreTable(Kind::States)->list();
        QCOMPARE(table->cell(0, 0), QStringLiteral("Ann"));
        QCOMPARE(table->cell(0, 1), QStringLiteral("100"));
        QVERIFY(
            testenv::preferenceBytes("veltrano-statesshighscores.txt").startsWith("Ann\t100\n"));

        // With the name in, the next test starts.
        button("StartTest")->click();
        QVERIFY(m_window->session().testRunning());
    }

    // What the player changes in a list window, which then hides, is what
    // the next test asks.
    void testReadsTheListAsEdited()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("places.txt"));
        QHash<QString, QString> capitals;
        QByteArray bytes;
        for (int i = 0; i < 28; ++i) {
            capitals.insert(QStringLiteral("Place %1").arg(i), QStringLiteral("Capital %1").arg(i));
            bytes += "Place " + QByteArray::number(i) + "\tCapital " + QByteArray::number(i) + '\n';
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        startApp();
        trigger("MaintenanceShowStates");
        CapitalListWindow* window = m_app->listWindow(Kind::States);
        const auto press = [window](const char* name) {
            control<QPushButton>(window, name)->click();
        };
        desktop().openFileAnswers = {path};
        press("LoadFile");
        press("CloseWindow");
        // 28 rows are one short of a test.
        button("StartTest")->click();
        QVERIFY(!m_window->testRunning());
        QCOMPARE(desktop().messages.size(), 1);

        trigger("MaintenanceShowStates");
        window->findChild<QLineEdit*>(QStringLiteral("NewState"))
            ->setText(QStringLiteral("Atlantis"));
        window->findChild<QLineEdit*>(QStringLiteral("NewCapital"))
            ->setText(QStringLiteral("Poseidonia"));
        press("AddRow");
        capitals.insert(QStringLiteral("Atlantis"), QStringLiteral("Poseidonia"));
        press("CloseWindow");
        QVERIFY(window->isHidden());

        button("StartTest")->click();
        QVERIFY(m_window->testRunning());
        auto* asked = control<QLineEdit>(m_window, "ChosenState");
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            QVERIFY2(capitals.contains(asked->text()), qPrintable(asked->text()));
            QCOMPARE(m_window->session().state().CorrectAnswer, capitals.value(asked->text()));
            answer(true);
            if (question < kQuestionsPerTest)
                button("NextQuestion")->click();
        }
        QCOMPARE(desktop().messages.size(), 1);
    }

    void soundsOfATest_data()
    {
        QTest::addColumn<int>("soundOnFrom");
        // The question from whose answer on sound is on; 0: never.
        QTest::addRow("on") << 1;
        QTest::addRow("off through the menu") << 0;
        QTest::addRow("switched on mid-test") << 6;
    }
    void soundsOfATest()
    {
        QFETCH(int, soundOnFrom);
        startApp();
        if (soundOnFrom != 1)
            trigger("SoundSoundOff");
        button("StartTest")->click();
        QStringList expected;
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            if (question == soundOnFrom && question > 1)
                trigger("SoundSoundOn");
            // Every third answer is wrong: 14 right and 6 wrong make 64 points.
            const bool right = question % 3 != 0;
            answer(right);
            if (soundOnFrom > 0 && question >= soundOnFrom)
                expected.append(right ? "OK3.wav" : "Laser.wav");
            // The last answer reaches the table: applause before the name entry.
            if (question == kQuestionsPerTest && soundOnFrom > 0)
                expected.append("APPLAUSE LOOP.wav");
            QCOMPARE(desktop().soundsPlayed, expected);
            if (question < kQuestionsPerTest)
                button("NextQuestion")->click();
        }
        QCOMPARE(m_window->session().state().Points, 64);
        QWidget* entry = find("StatesCongratulations");
        QVERIFY(entry && entry->isVisible());
    }

    void commandsInAnyOrder()
    {
        startApp();
        const QStringList singles = {"StateMaintenance",
                                     "CountryMaintenance",
                                     "StatesGameScores",
                                     "CountriesGameScores",
                                     "Help",
                                     "AboutBox",
                                     "selfTest"};
        const char* sequence[] = {
            "MaintenanceShowStates",
            "ScoresShowStateScores",
            "HelpShow",
            "StartTest", // hides the list window
            "MaintenanceShowCountries",
            "ScoresShowCountryScores",
            "VeltranoHelpAbout",
            "CheckForUpdateCheckNow",
            "close StatesGameScores",
            "close Help",
            "ScoresShowStateScores",
            "SoundSoundOff",
            "MaintenanceShowStates",
            "Quit", // abandons the test and hides the score windows
            "MaintenanceShowStates",
            "MaintenanceShowCountries",
            "HelpShow",
            "close AboutBox",
            "close selfTest",
            "VeltranoHelpAbout",
            "CheckForUpdateCheckNow",
            "ScoresShowCountryScores",
            "SoundSoundOn",
            "HelpShow",
            "MaintenanceShowCountries",
        };
        for (const char* step : sequence) {
            const QString command = QString::fromLatin1(step);
            if (command == "StartTest" || command == "Quit") {
                button(step)->click();
            } else if (command.startsWith("close ")) {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->objectName() == command.mid(6))
                        widget->close();
            } else {
                trigger(step);
            }
            flushDeferredDeletes();
            for (const QString& name : singles) {
                int count = 0;
                for (QWidget* widget : QApplication::topLevelWidgets())
                    count += widget->objectName() == name;
                QVERIFY2(count <= 1, qPrintable(name + " after " + command));
            }
            if (command == "StartTest")
                QVERIFY(m_app->listWindow(Kind::States)->isHidden());
        }
        QCOMPARE(desktop().messages, QStringList({kNoPeeking, kNoPeeking}));
        QCOMPARE(visibleWindows(),
                 QStringList({"AboutBox", "CountriesGameScores", "CountryMaintenance", "Help",
                              "StateMaintenance", "Window1", "selfTest"}));
        QVERIFY(!m_window->testRunning());
    }

    void helpAboutAndCheckNow()
    {
        startApp();
        trigger("HelpShow");
        Help* help = find<Help>("Help");
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), QPoint(50, 70));
        help->move(300, 300);
        trigger("HelpShow");
        QCOMPARE(m_app->help(), help);
        QCOMPARE(help->pos(), QPoint(50, 70));

        trigger("VeltranoHelpAbout");
        auto* about = find<AboutBox>("AboutBox");
        QVERIFY(about && about->isVisible());
        trigger("VeltranoHelpAbout");
        QCOMPARE(m_app->aboutBox(), about);

        trigger("CheckForUpdateCheckNow");
        auto* check = find<SelfTestWindow>("selfTest");
        QVERIFY(check && check->isVisible());
        trigger("CheckForUpdateCheckNow");
        QCOMPARE(m_app->selfTestWindow(), check);
        // Showing the window starts no check by itself.
        QVERIFY(desktop().questions.isEmpty());
    }
    // "Print Help" from the main window prints the help window's text as it
    // stands, or the built-in text when it is not open, and leaves it closed.
    void printHelpFromTheMainWindow_data()
    {
        QTest::addColumn<bool>("helpOpen");
        QTest::addRow("help window open") << true;
        QTest::addRow("no help window") << false;
    }
    void printHelpFromTheMainWindow()
    {
        QFETCH(bool, helpOpen);
        startApp();
        if (helpOpen) {
            trigger("HelpShow");
            QPlainTextEdit* area = m_app->help()->textArea();
            area->moveCursor(QTextCursor::Start);
            area->insertPlainText(QStringLiteral("Zanzibar "));
        }
        QTemporaryDir folder;
        desktop().printToPdf = folder.filePath(QStringLiteral("help.pdf"));
        trigger("FilePrintHelp");
        QCOMPARE(desktop().printDialogs, 1);
        QTRY_VERIFY(!find("Help"));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {desktop().printToPdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Veltrano! was developed")), qPrintable(printed));
        QCOMPARE(printed.contains(QStringLiteral("Zanzibar")), helpOpen);
    }

    // Assistive technology names every control a player can reach: by its
    // visible text, or by what it is for where it shows none.
    void everyControlHasAnAccessibleName()
    {
        startApp();
        trigger("HelpShow");
        trigger("VeltranoHelpAbout");
        trigger("CheckForUpdateCheckNow");
        const QList<QWidget*> windows = {m_window.data(),
                                         m_app->listWindow(Kind::States),
                                         m_app->listWindow(Kind::Countries),
                                         m_app->scoresWindow(Kind::States),
                                         m_app->scoresWindow(Kind::Countries),
                                         m_app->nameEntry(Kind::States),
                                         m_app->help(),
                                         m_app->aboutBox(),
                                         m_app->selfTestWindow()};
        for (QWidget* window : windows) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window))
                    continue;
                // A combo box's or view's inner parts are named by their owner.
                if (control->focusProxy() ||
                    qobject_cast<QAbstractScrollArea*>(control->parentWidget()))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible);
                const QString what = window->objectName() + u'/' + control->objectName() + u' ' +
                                     QString::fromLatin1(control->metaObject()->className());
                QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(what));
            }
        }
    }
};

QTEST_MAIN(AppTest)
#include "tst_app.moc"
