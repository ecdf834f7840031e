#pragma once

#include "core/QuizSession.h"
#include "core/TestRecord.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class AboutBox;
class Atlas;
class LastTest;
class CapitalList;
class CapitalListWindow;
class CongratulationsWindow;
class Desktop;
class FileStore;
class Game;
class GameScoresWindow;
class Help;
class Progress;
class QWidget;
class ScoreTable;
class Window1;
class SelfTestWindow;
class UpdateWindow;
struct TestRecord;

// The application object: the window factory. It makes Game (the run: the
// session, the lists and tables, every rule of the game), reads the files
// into it, makes each window as a view of Game on first use, places it, and
// connects the two; it holds no rule of the game. Each window exists at most
// once because App holds it: the list windows for the rest of the run, the
// others until their close box discards them, after which the next command
// makes them again. App holds the desktop seam and hands it to each window
// that needs a person, and the store of Game's files.
class App : public QObject {
    Q_OBJECT
public:
    using Kind = QuizSession::Kind;

    explicit App(Desktop& desktop, QObject* parent = nullptr);
    ~App() override;

    // Name, version, desktop entry and icon of the running application.
    static void describeApplication();

    // Loads both top-ten tables and both lists, creates the main window and
    // registers the menu handlers. The caller shows the main window.
    Window1* start();

    // The run: session, lists, tables and their rules.
    Game& game() const { return *m_game; }

    // Saves the settings and both lists (an edit still open in a cell
    // included) without ending the run: a session manager saving before a
    // logout that it may still cancel.
    void commitData();
    // Ends the run from outside (a logout, a shutdown, kill): everything is
    // saved as Quit saves it, but nothing is asked, since nobody may be there
    // to answer; the event loop ends with exit status 0.
    void quitFromOutside();

    // Pre-loads both lists so they are ready for the first test.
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
    void ScoresShowAtlas();

    // The Progress window while it is open, else null.
    Progress* progressWindow() const;
    // The "Last Test" window while it is open, else null.
    LastTest* reviewWindow() const;
    // The Atlas window while it is open, else null.
    Atlas* atlasWindow() const;

    // The files of the lists and tables, whose rows Game keeps, as the
    // store holds them.
    CapitalList* capitalList(Kind kind);
    ScoreTable* scoreTable(Kind kind);

    // The windows App holds, each created when first asked for. Asking does
    // not show a window; the commands do.
    Window1* mainWindow() const;
    CapitalListWindow* listWindow(Kind kind);
    GameScoresWindow* scoresWindow(Kind kind);
    CongratulationsWindow* nameEntry(Kind kind);
    Help* help();
    AboutBox* aboutBox();
    SelfTestWindow* selfTestWindow();
    // The update window, shown and checking; the Self Test window that asked
    // for it closes once it is open.
    UpdateWindow* showUpdateWindow();

private:
    void registerMenuHandlers();
    // "Quit" in any window's File menu, and Ctrl+Q.
    void quitFromMenu();
    void printHelpFromMainWindow();
    void switchSound(bool on);
    void showListWindow(Kind kind);
    void showScoresWindow(QWidget* window);
    // "Quit" puts the top-ten windows out of sight.
    void hideScoresWindows();
    // Review, practice and the name entries: wired once the main window exists.
    void connectTests();
    void hideTestAids();
    void practise(TestRecord::Kind kind, const QList<CapitalPair>& entries);
    // True, after telling the player, when a study window would give the
    // answers away.
    bool refusePeeking();
    void openNameEntry(Kind kind, qint32 points, const QString& lastName);
    void enterName(Kind kind, const QString& name, qint32 points);
    // Whether the main window may close: no top-ten score waits for a name
    // the player wants to keep.
    bool mayCloseMainWindow();

    Desktop& m_desktop;
    // Game's files; it outlives every window that shows its lists and tables.
    std::unique_ptr<FileStore> m_store;
    Game* m_game;
    QPointer<Window1> m_window1;
    std::array<QPointer<CapitalListWindow>, 2> m_lists;
    std::array<QPointer<GameScoresWindow>, 2> m_scores;
    // Whether a top-ten window of the kind was made before: a later one
    // reads the table's file again.
    std::array<bool, 2> m_scoresWindowMade{};
    std::array<QPointer<CongratulationsWindow>, 2> m_nameEntries;
    QPointer<Help> m_help;
    QPointer<AboutBox> m_aboutBox;
    QPointer<SelfTestWindow> m_selfTest;
    QPointer<UpdateWindow> m_updateWindow;
    QPointer<Progress> m_progress;
    QPointer<LastTest> m_review;
    QPointer<Atlas> m_atlas;
};
