#pragma once

#include "core/TestRecord.h"

#include <QObject>
#include <QPointer>

class LastTest;
class Progress;
class QWidget;
class Window1;

// The application object: starts the program and carries out the commands
// that work whichever window is in front. Its one state is the Progress
// window, which it creates on first use and frees.
class App : public QObject {
    Q_OBJECT
public:
    explicit App(QObject* parent = nullptr);
    ~App() override;

    // Name, version, desktop entry and icon of the running application.
    static void describeApplication();

    // Creates the main window, registers the menu handlers and pre-loads the
    // list windows. The caller shows the main window.
    Window1* start();
    Window1* mainWindow() const;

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

private:
    void registerMenuHandlers();
    void setSoundFlag(bool on);
    void showListWindow(QWidget* window);
    void showScoresWindow(QWidget* window);
    // As the program ends, the list windows close, each saving its list.
    void closeListWindows();
    // Review and practice: wired once the main window exists.
    void connectTests();
    void testEnded(const TestRecord& test);
    void hideTestAids();
    void practise(TestRecord::Kind kind, const QList<CapitalPair>& entries);

    QPointer<Window1> m_window1;
    QPointer<Progress> m_progress;
    QPointer<LastTest> m_review;
};
