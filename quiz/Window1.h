#pragma once

#include <QMainWindow>

#include <memory>

class DefaultButtons;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRandomGenerator;
class QTimer;
class RowsModel;
struct Pool;

// The main window: where every test is played.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // Tests draw from a seeded generator; the program uses the system's.
    void setRandomSource(QRandomGenerator* random);

    // True while a test runs ("Start Test" disabled).
    bool testRunning() const;

    void Initialize();
    void getPlist();
    void savePlist();
    void CheckScore();
    void HandleChoices();
    void SetupStates();
    void SetupCountries();

    // Handlers, public so menu commands and tests reach them as a click would.
    void StartTest_Action();
    void ComboBox1_TextChanged(const QString& text);
    void Enter_Action();
    void NextQuestion_Action();
    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    void Quit_Action();
    void Kagi_Action();
    bool _FilePrintHelp_Action();

Q_SIGNALS:
    // "Print Help" chosen while this window is in front.
    void printHelpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void Event_Close();
    void AddMenuHandlers();
    void buildControls();
    void setUp(const Pool& pool, const RowsModel& list);
    void firstQuestionSteps();
    void endTest();
    void setSoundChecks();
    void setDefault(QPushButton* button, bool isDefault);
    void hideTestOver();
    void announce(QLabel* feedback);
    void stopTimers();
    bool listFitsPool(int rows, int capacity, const QString& kind);

    DefaultButtons* m_defaults = nullptr;
    QRandomGenerator* m_random = nullptr;
    bool m_closed = false;

    QLineEdit* m_chosenState = nullptr;
    QLabel* m_staticText1 = nullptr;
    QLabel* m_staticText2 = nullptr;
    QPushButton* m_enter = nullptr;
    QLabel* m_staticText5 = nullptr;
    QLabel* m_nPoints = nullptr;
    QPushButton* m_quit = nullptr;
    QPushButton* m_startTest = nullptr;
    QLabel* m_banner = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QLabel* m_staticText9 = nullptr;
    QLabel* m_questionNo = nullptr;
    QTimer* m_timer1 = nullptr;
    QLabel* m_answer = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_nextQuestion = nullptr;
    QTimer* m_timer2 = nullptr;
    QTimer* m_timer3 = nullptr;
    QLabel* m_testOver = nullptr;
    QPushButton* m_kagi = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QRadioButton* m_states = nullptr;
    QRadioButton* m_countries = nullptr;
};
