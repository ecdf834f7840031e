#pragma once

#include "core/QuizSession.h"
#include "platform/MenuBars.h"

#include <QMainWindow>

#include <functional>

class DefaultButtons;
class Desktop;
class Game;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRandomGenerator;

// The main window, where every test is played: a view of Game's quiz
// session, which hands the player's events to Game.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1(Desktop& desktop, Game& game, QWidget* parent = nullptr);
    ~Window1() override;

    // Tests draw from a seeded generator; the program uses the system's.
    void setRandomSource(QRandomGenerator* random);

    const QuizSession& session() const;
    // True while a test runs ("Start Test" disabled).
    bool testRunning() const;
    // The items of the window's menu bar, MenuBar1.
    const menubars::MenuBar1Items& menuItems() const { return m_menu; }
    // A practice test of that kind on these entries, with the choices drawn
    // from the current list of that kind; refused as "Start Test" would be.
    QuizSession::StartResult startPractice(QuizSession::Kind kind,
                                           const QList<CapitalPair>& entries);
    // The Sound menu's "On" and "Off": the flag and both check marks.
    void setSoundFlag(bool on);

    // Asked before the window closes; false keeps it open (a top-ten score
    // still waiting for its name that the player keeps).
    void setCloseGuard(std::function<bool()> mayClose);

    // Opening: the settings read, the window at rest.
    void Event_Open();
    void Initialize();

    // Handlers, public so menu commands and tests reach them as a click would.
    void StartTest_Action();
    void ComboBox1_TextChanged(const QString& text);
    void Enter_Action();
    void NextQuestion_Action();
    void Quit_Action();
    void Kagi_Action();
    bool FilePrintHelp_Action();

Q_SIGNALS:
    // "Print Help" chosen while this window is in front.
    void printHelpRequested();
    // Back at rest after start-up or "Quit": the top-ten windows go out of sight.
    void initialized();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Close();
    void AddMenuHandlers();
    void buildControls();
    void connectSession();
    void render();
    void showChoices();
    // The correct capital in the largest size up to its own that fits "Answer".
    void showCorrectAnswer(const QString& capital);
    void playSound(QuizSession::Sound sound);
    void setSoundChecks();
    // Opens the audio output ahead of the next sound while sound is on.
    void prepareSound();
    void refuseList(QuizSession::StartResult result, QuizSession::Kind kind, int rows);

    Desktop& m_desktop;
    Game& m_game;
    const QuizSession* m_session;
    std::function<bool()> m_mayClose;
    menubars::MenuBar1Items m_menu;
    DefaultButtons* m_defaults = nullptr;
    // What the controls showed before the last change, to announce what appears.
    QuizDisplay m_shown;

    QLineEdit* m_question = nullptr;
    QLabel* m_questionCaption = nullptr;
    QLabel* m_answerHint = nullptr;
    QPushButton* m_answerButton = nullptr;
    QLabel* m_pointsCaption = nullptr;
    QLabel* m_points = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_startButton = nullptr;
    QLabel* m_verdict = nullptr;
    QComboBox* m_answerBox = nullptr;
    QLabel* m_questionNumberCaption = nullptr;
    QLabel* m_questionNumber = nullptr;
    QLabel* m_correctCapital = nullptr;
    QFont m_correctCapitalFont;
    QLabel* m_correctCaption = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_testOverLabel = nullptr;
    QLabel* m_questionNotice = nullptr;
    QPushButton* m_orderButton = nullptr;
    QGroupBox* m_kindBox = nullptr;
    QRadioButton* m_statesButton = nullptr;
    QRadioButton* m_countriesButton = nullptr;
};
