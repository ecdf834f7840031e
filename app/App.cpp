#include "app/App.h"

#include "BuildSettings.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/HelpPrint.h"
#include "lists/CountryMaintenance.h"
#include "lists/StateMaintenance.h"
#include "platform/Desktop.h"
#include "platform/MenuBars.h"
#include "progress/History.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CountriesGameScores.h"
#include "scores/StatesGameScores.h"
#include "update/selfTest.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

namespace {

// Brings a window to the front at its new place.
void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

App::App(QObject* parent) : QObject(parent) {}

App::~App()
{
    // The windows App creates without a static owner.
    delete m_progress.data();
    delete m_review.data();
}

void App::describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QString::fromLatin1(buildsettings::kShortVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.veltrano.Veltrano"));
    // Pre-rendered sizes of the SVG icon: cheaper at start-up than the SVG.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/veltrano-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

Window1* App::start()
{
    m_window1 = new Window1();
    m_window1->setAttribute(Qt::WA_DeleteOnClose);
    registerMenuHandlers();
    connectTests();
    Event_Open();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::closeListWindows);
    return m_window1;
}

Window1* App::mainWindow() const
{
    return m_window1.data();
}

void App::registerMenuHandlers()
{
    const std::pair<const char*, void (App::*)()> handlers[] = {
        {"SoundSoundOn", &App::SoundSoundOn},
        {"SoundSoundOff", &App::SoundSoundOff},
        {"HelpShow", &App::HelpShow},
        {"MaintenanceShowStates", &App::MaintenanceShowStates},
        {"MaintenanceShowCountries", &App::MaintenanceShowCountries},
        {"ScoresShowStateScores", &App::ScoresShowStateScores},
        {"ScoresShowCountryScores", &App::ScoresShowCountryScores},
        {"CheckForUpdateCheckNow", &App::CheckForUpdateCheckNow},
        {"VeltranoHelpAbout", &App::VeltranoHelpAbout},
        {"ScoresShowProgress", &App::ScoresShowProgress},
        {"ScoresReviewLastTest", &App::ScoresReviewLastTest},
    };
    for (const auto& [name, handler] : handlers)
        connect(menubars::item(m_window1, name), &QAction::triggered, this, handler);
    connect(m_window1, &Window1::printHelpRequested, this,
            [this] { helpprint::printHelp(m_window1); });
    menubars::setQuitHandler([window = QPointer<Window1>(m_window1)] {
        if (window)
            window->close();
        else
            QCoreApplication::quit();
    });
}

void App::Event_Open()
{
    // Created hidden: their lists load now, before any test needs them.
    StateMaintenance::instance();
    CountryMaintenance::instance();
}

void App::closeListWindows()
{
    StateMaintenance::instance()->close();
    CountryMaintenance::instance()->close();
}

void App::setSoundFlag(bool on)
{
    m_window1->setSoundFlag(on);
}

void App::SoundSoundOn()
{
    setSoundFlag(true);
}

void App::SoundSoundOff()
{
    setSoundFlag(false);
}

void App::HelpShow()
{
    Help::showHelp();
}

void App::MaintenanceShowStates()
{
    showListWindow(StateMaintenance::instance());
}

void App::MaintenanceShowCountries()
{
    showListWindow(CountryMaintenance::instance());
}

void App::showListWindow(QWidget* window)
{
    if (m_window1->testRunning()) {
        desktop().message(m_window1, tr("No peeking during a test!"));
        return;
    }
    // Only the top edge moves: a list window keeps its left edge.
    window->move(window->x(), 70);
    present(window);
}

void App::ScoresShowStateScores()
{
    showScoresWindow(StatesGameScores::instance());
}

void App::ScoresShowCountryScores()
{
    showScoresWindow(CountriesGameScores::instance());
}

void App::showScoresWindow(QWidget* window)
{
    window->move(600, 70);
    present(window);
}

void App::CheckForUpdateCheckNow()
{
    present(selfTest::instance());
}

void App::VeltranoHelpAbout()
{
    AboutBox::present();
}

void App::ScoresShowProgress()
{
    // The most-missed table lists capitals, which would answer the question.
    if (m_window1 && m_window1->testRunning()) {
        desktop().message(m_window1, tr("No peeking during a test!"));
        return;
    }
    if (!m_progress) {
        m_progress = new Progress();
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->move(120, 70);
        connect(m_progress, &Progress::practiceRequested, this, &App::practise);
    } else {
        m_progress->refresh();
    }
    present(m_progress);
}

Progress* App::progressWindow() const
{
    return m_progress.data();
}

void App::recordTest(const TestRecord& test)
{
    if (history::recordTest(test, m_window1) && m_progress)
        m_progress->refresh();
}

void App::connectTests()
{
    const QuizSession* session = &m_window1->session();
    connect(session, &QuizSession::testStarted, this, &App::hideTestAids);
    connect(session, &QuizSession::testEnded, this, &App::testEnded);
}

void App::testEnded(const TestRecord& test)
{
    menubars::item(m_window1, "ScoresReviewLastTest")->setEnabled(true);
    recordTest(test);
}

void App::hideTestAids()
{
    // Like the lists, they would answer the questions.
    for (QWidget* window :
         {static_cast<QWidget*>(m_progress.data()), static_cast<QWidget*>(m_review.data())}) {
        if (window)
            window->hide();
    }
}

void App::practise(TestRecord::Kind kind, const QList<CapitalPair>& entries)
{
    if (m_window1)
        m_window1->startPractice(kind, entries);
}

void App::ScoresReviewLastTest()
{
    const std::optional<TestRecord>& last = m_window1->session().lastTest();
    if (!last)
        return;
    if (m_window1->testRunning()) {
        desktop().message(m_window1, tr("No peeking during a test!"));
        return;
    }
    if (!m_review) {
        m_review = new LastTest();
        m_review->setAttribute(Qt::WA_DeleteOnClose);
        m_review->move(140, 70);
        connect(m_review, &LastTest::retryRequested, this, &App::practise);
    }
    m_review->showRecord(*last);
    present(m_review);
}

LastTest* App::reviewWindow() const
{
    return m_review.data();
}
