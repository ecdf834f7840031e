#pragma once

#include "core/QuizSession.h"
#include "core/TestRecord.h"

#include <QObject>
#include <QPointer>

#include <array>

class AboutBox;
class LastTest;
class CapitalListWindow;
class CongratulationsWindow;
class GameScoresWindow;
class Help;
class Progress;
class QWidget;
class Window1;
class selfTest;
class updateWindow;
struct TestRecord;

// The application object: starts the program, creates, holds and frees every
// window, and carries out the commands that work whichever window is in
// front. Each window exists at most once because App holds it: the list
// windows for the whole run, the others from their first use until their
// close box discards them, after which the next command creates them again.
class App : public QObject {
    Q_OBJECT
public:
    using Kind = QuizSession::Kind;

    explicit App(QObject* parent = nullptr);
    ~App() override;

    // Name, version, desktop entry and icon of the running application.
    static void describeApplication();

    // Creates the main window, registers the menu handlers and pre-loads the
    // list windows. The caller shows the main window.
    Window1* start();

    // Pre-loads both list windows so their lists are ready for the first test.
    void Event_Open();

    // The application-level menu commands, by item name.
    void SoundSoundOn();
    void SoundSoundOff();
    void HelpShow();
    void MaintenanceShowStates();
    void MaintenanceShowCountries();
    void ScoresShowStateScores();
    void ScoresShowCountryScores();
    void CheckForUpdateCheckNow();
    void VeltranoHelpAbout();
    void ScoresShowProgress();
    void ScoresReviewLastTest();

    // Called at the end of every test, finished or abandoned: a finished
    // one joins the history, and an open Progress window shows it.
    void recordTest(const TestRecord& test);
    // The Progress window while it is open, else null.
    Progress* progressWindow() const;
    // The "Last Test" window while it is open, else null.
    LastTest* reviewWindow() const;

    // The windows App holds, each created when first asked for. Asking does
    // not show a window; the commands do.
    Window1* mainWindow() const;
    CapitalListWindow* listWindow(Kind kind);
    GameScoresWindow* scoresWindow(Kind kind);
    CongratulationsWindow* nameEntry(Kind kind);
    Help* help();
    AboutBox* aboutBox();
    selfTest* selfTestWindow();
    // The update window, shown and checking; the Self Test window that asked
    // for it closes once it is open.
    updateWindow* showUpdateWindow();

private:
    void registerMenuHandlers();
    // "Quit" in any window's File menu, and Ctrl+Q.
    void quit();
    void printHelpFromMainWindow();
    void setSoundFlag(bool on);
    void showListWindow(QWidget* window);
    void showScoresWindow(QWidget* window);
    // Start-up and "Quit" put the top-ten windows out of sight.
    void hideScoresWindows();
    // As the program ends, the list windows close, each saving its list.
    void closeListWindows();
    // Review and practice: wired once the main window exists.
    void connectTests();
    void testEnded(const TestRecord& test);
    void hideTestAids();
    void practise(TestRecord::Kind kind, const QList<CapitalPair>& entries);

    QPointer<Window1> m_window1;
    std::array<QPointer<CapitalListWindow>, 2> m_lists;
    std::array<QPointer<GameScoresWindow>, 2> m_scores;
    std::array<QPointer<CongratulationsWindow>, 2> m_nameEntries;
    QPointer<Help> m_help;
    QPointer<AboutBox> m_aboutBox;
    QPointer<selfTest> m_selfTest;
    QPointer<updateWindow> m_updateWindow;
    QPointer<Progress> m_progress;
    QPointer<LastTest> m_review;
};
