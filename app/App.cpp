#include "app/App.h"

#include "BuildSettings.h"
#include "atlas/Atlas.h"
#include "core/Game.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/HelpPrint.h"
#include "help/HelpText.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListWindow.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Icons.h"
#include "platform/MenuBars.h"
#include "platform/ModuleLoader.h"
#include "platform/PasteGuard.h"
#include "platform/WindowHelpers.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "scores/ScoreTable.h"
#include "store/FileStore.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QtPlugin>

#include <QWidget>
#include <utility>

using windowhelpers::present;

// platform/PngReader: PNG files without probing every image plugin.
Q_IMPORT_PLUGIN(PngReader)

namespace {

std::size_t slot(App::Kind kind)
{
    return std::size_t(kind);
}

// Where each window goes when the program shows it: left and top as drawn
// for a 10 pt desktop font (windowhelpers::placeAt scales them).
namespace placements {
constexpr QPoint help{50, 70};
constexpr QPoint progress{120, 70};
constexpr QPoint lastTest{140, 70};
// A top-ten window shown by its command or by a name entry, and the entry.
constexpr QPoint scores{600, 70};
constexpr QPoint nameEntry{600, 70};
// Where the main window's reset puts the top-ten windows as it hides them.
constexpr QPoint scoresPutAway{740, 70};
// The list windows move to this top and keep their left edge.
constexpr int listTop = 70;
// In screen pixels, not scaled.
constexpr QPoint atlas{100, 60};
} // namespace placements

// What `held` holds, created by `make` when there is nothing (not yet, or
// the close box discarded the window).
template <typename Held, typename Make> auto* holdOne(Held& held, Make make)
{
    if (!held)
        held = make();
    return &*held;
}

} // namespace

App::App(Desktop& desktop, QObject* parent)
    : QObject(parent), m_desktop(desktop), m_store(std::make_unique<FileStore>(desktop)),
      m_game(new Game(*m_store, this))
{
    m_store->attach({m_game->list(Kind::States), m_game->list(Kind::Countries)},
                    {m_game->scores(Kind::States), m_game->scores(Kind::Countries)});
    m_store->setScoresWindows([this](Kind kind) { return m_scores[slot(kind)].data(); });
    // For every text control of every window, whichever is made later.
    QCoreApplication::instance()->installEventFilter(new PasteGuard(this));
}

App::~App()
{
    // The main window first: it reads the others. The store's lists and
    // tables go after every window that shows them, and Game (a child) last.
    delete m_window1.data();
    for (const auto& entry : m_nameEntries)
        delete entry.data();
    for (const auto& scores : m_scores)
        delete scores.data();
    for (const auto& list : m_lists)
        delete list.data();
    delete m_updateWindow.data();
    delete m_selfTest.data();
    delete m_aboutBox.data();
    delete m_help.data();
    delete m_progress.data();
    delete m_review.data();
    delete m_atlas.data();
}

void App::describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QString::fromLatin1(buildsettings::kShortVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.veltrano.Veltrano"));
    QApplication::setWindowIcon(icons::windowIcon());
}

Window1* App::start()
{
    // The top-ten tables, then the lists, then the main window's settings:
    // the order in which files that cannot be read are reported.
    Event_Open();
    m_window1 = new Window1(m_desktop, *m_game);
    m_store->setDialogParent(m_window1);
    m_window1->setAttribute(Qt::WA_DeleteOnClose);
    m_window1->setCloseGuard([this] { return mayCloseMainWindow(); });
    m_window1->Event_Open();
    connect(m_window1, &Window1::initialized, this, &App::hideScoresWindows);
    registerMenuHandlers();
    connectTests();
    // A test of an earlier run can be reviewed.
    m_window1->menuItems().scoresReviewLastTest->setEnabled(m_game->lastTest().has_value());
    // Read while the player starts, rather than when Progress first opens.
    m_store->history().preload();
    return m_window1;
}

CapitalList* App::capitalList(Kind kind)
{
    return m_store->capitalList(kind);
}

ScoreTable* App::scoreTable(Kind kind)
{
    return m_store->scoreTable(kind);
}

Window1* App::mainWindow() const
{
    return m_window1.data();
}

CapitalListWindow* App::listWindow(Kind kind)
{
    return holdOne(m_lists[slot(kind)],
                   [this, kind] { return new CapitalListWindow(m_desktop, capitalList(kind)); });
}

GameScoresWindow* App::scoresWindow(Kind kind)
{
    return holdOne(m_scores[slot(kind)], [this, kind]() -> GameScoresWindow* {
        auto* window = new GameScoresWindow(m_desktop, scoreTable(kind));
        // The table was loaded at start-up. A window made after the close
        // box discarded the last one reads the file again, showing what the
        // file holds.
        if (std::exchange(m_scoresWindowMade[slot(kind)], true))
            m_store->rereadScores(kind, window);
        return window;
    });
}

CongratulationsWindow* App::nameEntry(Kind kind)
{
    return holdOne(m_nameEntries[slot(kind)], [this, kind] {
        auto* entry = new CongratulationsWindow(m_desktop, ScoresKind::of(kind));
        entry->setPlace(placements::nameEntry);
        connect(
            entry, &CongratulationsWindow::nameEntered, this,
            [this, kind](const QString& name, qint32 points) { enterName(kind, name, points); });
        connect(entry, &CongratulationsWindow::entryAbandoned, m_game,
                [this, kind] { m_game->nameEntryAbandoned(kind); });
        return entry;
    });
}

void App::openNameEntry(Kind kind, qint32 points, const QString& lastName)
{
    nameEntry(kind)->showForScore(points, lastName);
}

void App::enterName(Kind kind, const QString& name, qint32 points)
{
    // The window first: one made anew after its close box discarded the last
    // loads the ten rows from the file again, so the new row is row 10.
    GameScoresWindow* scores = scoresWindow(kind);
    windowhelpers::placeAt(scores, placements::scores);
    scores->show();
    scores->raise();
    m_game->enterName(kind, name, points);
}

bool App::mayCloseMainWindow()
{
    for (Kind kind : {Kind::States, Kind::Countries}) {
        if (m_game->awaitedName(kind) && !nameEntry(kind)->mayDiscard())
            return false;
    }
    return true;
}

Help* App::help()
{
    return holdOne(m_help, [this] {
        auto* window = new Help(m_desktop);
        connect(window->quitItem(), &QAction::triggered, this, &App::quitFromMenu);
        return window;
    });
}

void App::quitFromMenu()
{
    // Closing the main window saves and quits; without one there is nothing to save.
    if (m_window1)
        m_window1->close();
    else
        QCoreApplication::quit();
}

void App::commitData()
{
    m_game->saveAll();
}

void App::quitFromOutside()
{
    // exit, not quit: quit closes every window first, and a window may ask
    // before it closes. The loop is told to end before the saves, so that a
    // failed save's message box returns at once instead of holding up a
    // logout with nobody there to read it.
    QCoreApplication::exit(0);
    m_game->endRun();
}

AboutBox* App::aboutBox()
{
    return holdOne(m_aboutBox, [this] { return new AboutBox(m_desktop); });
}

SelfTestWindow* App::selfTestWindow()
{
    return holdOne(m_selfTest, [this] {
        auto* window = new SelfTestWindow();
        connect(window, &SelfTestWindow::checkRequested, this, &App::showUpdateWindow);
        return window;
    });
}

UpdateWindow* App::showUpdateWindow()
{
    UpdateWindow* window = holdOne(m_updateWindow, [this] {
        auto* made = new UpdateWindow(m_desktop);
        connect(made, &UpdateWindow::quitRequested, this, &App::quitFromMenu);
        return made;
    });
    // The update window is modal but does not block here: the Self Test
    // window closes as it opens, and the event loop keeps running while it
    // waits.
    if (m_selfTest)
        connect(window, &UpdateWindow::opened, m_selfTest, &QWidget::close, Qt::UniqueConnection);
    present(window);
    return window;
}

void App::hideScoresWindows()
{
    for (const auto& scores : m_scores) {
        if (scores) {
            windowhelpers::placeAt(scores, placements::scoresPutAway);
            scores->hide();
        }
    }
}

void App::registerMenuHandlers()
{
    const menubars::MenuBar1Items& menu = m_window1->menuItems();
    const std::pair<QAction*, void (App::*)()> handlers[] = {
        {menu.soundSoundOn, &App::SoundSoundOn},
        {menu.soundSoundOff, &App::SoundSoundOff},
        {menu.helpShow, &App::HelpShow},
        {menu.maintenanceShowStates, &App::MaintenanceShowStates},
        {menu.maintenanceShowCountries, &App::MaintenanceShowCountries},
        {menu.scoresShowStateScores, &App::ScoresShowStateScores},
        {menu.scoresShowCountryScores, &App::ScoresShowCountryScores},
        {menu.checkForUpdateCheckNow, &App::CheckForUpdateCheckNow},
        {menu.veltranoHelpAbout, &App::VeltranoHelpAbout},
        {menu.scoresShowProgress, &App::ScoresShowProgress},
        {menu.scoresReviewLastTest, &App::ScoresReviewLastTest},
        {menu.scoresShowAtlas, &App::ScoresShowAtlas},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
    connect(m_window1, &Window1::printHelpRequested, this, [this] { printHelpFromMainWindow(); });
    connect(menu.fileQuit, &QAction::triggered, this, &App::quitFromMenu);
}

void App::printHelpFromMainWindow()
{
    // The help window's text, edits included, while it is open; it closes
    // afterwards, printed or not.
    if (m_help) {
        helpprint::printHelp(m_desktop, m_window1, m_help->textArea()->toPlainText());
        if (m_help)
            m_help->close();
    } else {
        helpprint::printHelp(m_desktop, m_window1, helptext::text());
    }
}

void App::Event_Open()
{
    // Their windows wait until first shown; the tables and lists load now,
    // before any test needs them.
    m_store->load();
}

void App::switchSound(bool on)
{
    if (m_window1)
        m_window1->setSoundFlag(on);
}

void App::SoundSoundOn()
{
    switchSound(true);
}

void App::SoundSoundOff()
{
    switchSound(false);
}

void App::HelpShow()
{
    Help* window = help();
    windowhelpers::placeAt(window, placements::help);
    present(window);
}

void App::MaintenanceShowStates()
{
    showListWindow(Kind::States);
}

void App::MaintenanceShowCountries()
{
    showListWindow(Kind::Countries);
}

void App::showListWindow(Kind kind)
{
    if (refusePeeking())
        return;
    CapitalListWindow* window = listWindow(kind);
    // Only the top edge moves: a list window keeps its left edge.
    window->move(window->x(), controls::scaled(placements::listTop));
    present(window);
}

void App::ScoresShowStateScores()
{
    showScoresWindow(scoresWindow(Kind::States));
}

void App::ScoresShowCountryScores()
{
    showScoresWindow(scoresWindow(Kind::Countries));
}

void App::showScoresWindow(QWidget* window)
{
    windowhelpers::placeAt(window, placements::scores);
    present(window);
}

void App::CheckForUpdateCheckNow()
{
    present(selfTestWindow());
}

void App::VeltranoHelpAbout()
{
    present(aboutBox());
}

void App::ScoresShowProgress()
{
    // The most-missed table lists capitals, which would answer the question.
    if (refusePeeking())
        return;
    if (!m_progress) {
        ProgressLinks links;
        links.list = [this](Kind kind) { return m_game->capitalPairs(kind); };
        links.today = [this] { return m_desktop.now().toLocalTime().date(); };
        links.history = [this] { return m_store->history().summary(); };
        m_progress = new Progress(Progress::chartModuleDirs(), std::move(links));
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        windowhelpers::placeAt(m_progress, placements::progress);
        connect(m_progress, &Progress::practiceRequested, this, &App::practise);
        connect(m_progress, &Progress::atlasPracticeRequested, this,
                [this](Kind kind, AskMode mode, const QList<CapitalPair>& entries) {
                    ScoresShowAtlas();
                    if (m_atlas)
                        m_atlas->practise(kind, mode, entries);
                });
    } else {
        m_progress->refresh();
    }
    present(m_progress);
}

Progress* App::progressWindow() const
{
    return m_progress.data();
}

void App::connectTests()
{
    const QuizSession* session = &m_game->session();
    connect(session, &QuizSession::testStarted, this, &App::hideTestAids);
    // The main window is the context: the session outlives it.
    connect(session, &QuizSession::testEnded, m_window1,
            [this] { m_window1->menuItems().scoresReviewLastTest->setEnabled(true); });
    connect(m_game, &Game::historyChanged, this, [this] {
        if (m_progress)
            m_progress->refresh();
    });
    connect(m_game, &Game::nameEntryRequested, this, &App::openNameEntry);
    // The same score again: the entry only comes to the front.
    connect(m_game, &Game::nameAwaited, this,
            [this](Kind kind, qint32 points) { nameEntry(kind)->showForScore(points); });
}

bool App::refusePeeking()
{
    if (m_game->mayPeek())
        return false;
    m_desktop.message(m_window1, tr("No peeking during a test!"));
    return true;
}

void App::hideTestAids()
{
    // They would answer the questions.
    for (QWidget* window :
         {static_cast<QWidget*>(m_lists[0].data()), static_cast<QWidget*>(m_lists[1].data()),
          static_cast<QWidget*>(m_progress.data()), static_cast<QWidget*>(m_review.data()),
          static_cast<QWidget*>(m_atlas.data())}) {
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
    if (!m_window1)
        return;
    const std::optional<TestRecord> last = m_game->lastTest();
    if (!last || refusePeeking())
        return;
    if (!m_review) {
        m_review = new LastTest();
        m_review->setAttribute(Qt::WA_DeleteOnClose);
        windowhelpers::placeAt(m_review, placements::lastTest);
        connect(m_review, &LastTest::retryRequested, this, &App::practise);
    }
    m_review->showRecord(*last);
    present(m_review);
}

LastTest* App::reviewWindow() const
{
    return m_review.data();
}

void App::ScoresShowAtlas()
{
    // A map names every capital.
    if (refusePeeking())
        return;
    if (!m_atlas) {
        AtlasLinks links;
        links.list = [this](Kind kind) { return m_game->capitalPairs(kind); };
        links.desktop = &m_desktop;
        links.soundOn = [this] { return m_game->session().state().SoundFlag; };
        m_atlas = new Atlas(modules::searchDirs(), std::move(links));
        m_atlas->setAttribute(Qt::WA_DeleteOnClose);
        // Rounds of the atlas go into the history beside the tests.
        connect(m_atlas, &Atlas::roundRecorded, this, [this](const TestRecord& round) {
            m_store->history().recordTest(round, m_atlas);
            if (m_progress)
                m_progress->refresh();
        });
        m_atlas->move(placements::atlas);
    }
    present(m_atlas);
}

Atlas* App::atlasWindow() const
{
    return m_atlas.data();
}
