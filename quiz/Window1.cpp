#include "quiz/Window1.h"

#include "BuildSettings.h"
#include "core/SettingsFile.h"
#include "core/TextUtil.h"
#include "lists/CountryMaintenance.h"
#include "lists/StateMaintenance.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/MenuBars.h"
#include "platform/Preferences.h"
#include "platform/RowsModel.h"
#include "platform/SoundEffects.h"
#include "platform/TextFile.h"
#include "quiz/Module1.h"
#include "quiz/QuestionPool.h"
#include "scores/CountriesCongratulations.h"
#include "scores/CountriesGameScores.h"
#include "scores/StatesCongratulations.h"
#include "scores/StatesGameScores.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kTimer1Period = 5000;
constexpr int kTimer2Period = 5000;
constexpr int kTimer3Period = 1000;

QTimer* singleShotTimer(QObject* parent, const char* name, int period)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setSingleShot(true);
    timer->setInterval(period);
    return timer;
}

} // namespace

Window1::Window1(QWidget* parent) : QMainWindow(parent), m_random(QRandomGenerator::global())
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Veltrano!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMenuBar(menubars::buildMenuBar1(this));
    buildControls();
    // Not resizable: the window keeps the size of its content and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    AddMenuHandlers();
    Event_Open();
    // The empty read-only question field is first in the tab order, but the
    // player starts at "Start Test".
    m_startTest->setFocus();
}

Window1::~Window1() = default;

void Window1::setRandomSource(QRandomGenerator* random)
{
    m_random = random;
}

bool Window1::testRunning() const
{
    return !m_startTest->isEnabled();
}

void Window1::buildControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Window1Content"));
    content->setFixedSize(562, 335);
    setCentralWidget(content);
    m_defaults = new DefaultButtons(this);

    const QFont bold = controls::arial(12, true);
    const QFont plain = controls::arial(12, false);

    m_chosenState = controls::lineEdit(content, "ChosenState", {166, 104, 237, 26}, bold);
    m_chosenState->setReadOnly(true);
    m_chosenState->setAccessibleName(tr("Question"));
    m_staticText1 = controls::label(content, "StaticText1", tr("Select the capital of:"),
                                    {166, 82, 237, 20}, bold, Qt::AlignHCenter);
    m_staticText2 =
        controls::label(content, "StaticText2", tr("Choose capital from drop-down menu"),
                        {166, 142, 237, 20}, bold, Qt::AlignHCenter);
    m_enter = controls::button(content, "Enter", tr("My Answer"), {435, 181, 100, 20}, bold);
    m_staticText5 = controls::label(content, "StaticText5", tr("Points:"), {432, 56, 60, 20}, bold,
                                    Qt::AlignRight);
    m_nPoints = controls::label(content, "NPoints", QStringLiteral("0"), {496, 56, 35, 20}, bold,
                                Qt::AlignHCenter);
    m_quit = controls::button(content, "Quit", tr("Quit"), {34, 56, 100, 20}, bold);
    m_startTest = controls::button(content, "StartTest", tr("Start Test"), {34, 22, 100, 20}, bold);
    m_banner = controls::label(content, "Banner", QString(), {193, 37, 180, 30},
                               controls::arial(22, true), Qt::AlignHCenter);
    controls::makeRed(m_banner);

    m_comboBox1 = new QComboBox(content);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setGeometry(166, 168, 237, 18);
    m_comboBox1->setFont(plain);
    m_comboBox1->setEditable(true);
    // Typed text must never become a row, and must not be completed for the player.
    m_comboBox1->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox1->setCompleter(nullptr);
    m_comboBox1->setMaxVisibleItems(kChoices);
    m_comboBox1->setAccessibleName(tr("Answer"));
    m_comboBox1->lineEdit()->setAccessibleName(tr("Answer"));

    m_staticText9 = controls::label(content, "StaticText9", tr("Answer:"), {428, 22, 64, 20}, bold,
                                    Qt::AlignRight);
    m_questionNo = controls::label(content, "QuestionNo", QStringLiteral("0"), {503, 22, 20, 20},
                                   bold, Qt::AlignHCenter);
    m_timer1 = singleShotTimer(this, "Timer1", kTimer1Period);
    m_answer = controls::label(content, "Answer", QString(), {134, 247, 300, 30},
                               controls::arial(22, true), Qt::AlignHCenter);
    controls::makeRed(m_answer);
    m_label = controls::label(content, "Label", tr("Correct answer was"), {184, 226, 200, 20}, bold,
                              Qt::AlignHCenter);
    m_nextQuestion =
        controls::button(content, "NextQuestion", tr("Next"), {435, 223, 100, 20}, bold);
    m_timer2 = singleShotTimer(this, "Timer2", kTimer2Period);
    m_timer3 = singleShotTimer(this, "Timer3", kTimer3Period);
    m_testOver = controls::label(content, "TestOver", tr("Test Over!"), {423, 95, 119, 20},
                                 controls::arial(20, true), Qt::AlignHCenter);
    controls::makeRed(m_testOver);
    m_kagi = controls::button(content, "Kagi", tr("Support Quorvane"), {26, 286, 115, 20}, bold);

    m_groupBox1 = new QGroupBox(content);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_groupBox1->setGeometry(39, 122, 90, 67);
    m_groupBox1->setFont(plain);
    m_groupBox1->setAccessibleName(tr("Kind of test"));
    m_states = new QRadioButton(tr("States"), m_groupBox1);
    m_states->setObjectName(QStringLiteral("States"));
    m_states->setGeometry(44 - 39, 132 - 122, 75, 20);
    m_states->setFont(bold);
    m_countries = new QRadioButton(tr("Countries"), m_groupBox1);
    m_countries->setObjectName(QStringLiteral("Countries"));
    m_countries->setGeometry(44 - 39, 157 - 122, 78, 20);
    m_countries->setFont(bold);
    m_states->setChecked(true);

    // Labels take no focus; the rest follow in the window's tab order.
    QWidget* order[] = {m_chosenState,  m_enter, m_quit,   m_startTest, m_comboBox1,
                        m_nextQuestion, m_kagi,  m_states, m_countries};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_startTest, &QPushButton::clicked, this, &Window1::StartTest_Action);
    connect(m_comboBox1, &QComboBox::editTextChanged, this, &Window1::ComboBox1_TextChanged);
    connect(m_enter, &QPushButton::clicked, this, &Window1::Enter_Action);
    connect(m_nextQuestion, &QPushButton::clicked, this, &Window1::NextQuestion_Action);
    connect(m_timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    connect(m_timer2, &QTimer::timeout, this, &Window1::Timer2_Action);
    connect(m_timer3, &QTimer::timeout, this, &Window1::Timer3_Action);
    connect(m_quit, &QPushButton::clicked, this, &Window1::Quit_Action);
    connect(m_kagi, &QPushButton::clicked, this, &Window1::Kagi_Action);
}

void Window1::AddMenuHandlers()
{
    connect(menubars::item(this, "FilePrintHelp"), &QAction::triggered, this,
            &Window1::_FilePrintHelp_Action);
}

bool Window1::_FilePrintHelp_Action()
{
    Q_EMIT printHelpRequested();
    return true;
}

void Window1::setDefault(QPushButton* button, bool isDefault)
{
    m_defaults->setDefault(button, isDefault);
}

void Window1::Event_Open()
{
    getPlist();
    Initialize();
    setDefault(m_startTest, true);
    setDefault(m_enter, false);
    m_answer->hide();
    m_label->hide();
}

void Window1::Initialize()
{
    m_comboBox1->setEnabled(false);
    Module1.Points = 0;
    m_nPoints->setText(QStringLiteral("0"));
    Module1.Question = 0;
    m_questionNo->setText(QStringLiteral("0"));
    setDefault(m_startTest, true);
    m_startTest->setEnabled(true);
    setDefault(m_nextQuestion, false);
    m_nextQuestion->setEnabled(false);
    setDefault(m_enter, false);
    m_enter->setEnabled(false);
    m_chosenState->clear();
    m_comboBox1->clearEditText();
    m_testOver->hide();
    for (QWidget* scores : {static_cast<QWidget*>(StatesGameScores::instance()),
                            static_cast<QWidget*>(CountriesGameScores::instance())}) {
        scores->move(740, 70);
        scores->hide();
    }
    m_answer->hide();
    m_banner->hide();
    m_label->hide();
    m_groupBox1->setEnabled(true);
    m_staticText1->hide();
    m_staticText2->hide();
    Module1.AnswerGivenFlag = false;
}

void Window1::Quit_Action()
{
    // A timer left over from the abandoned test must not act on the next one.
    stopTimers();
    Initialize();
}

void Window1::Kagi_Action()
{
    desktop().openUrl(QUrl(QString::fromUtf8(buildsettings::kOrderUrl)));
}

void Window1::stopTimers()
{
    m_timer1->stop();
    m_timer2->stop();
    m_timer3->stop();
}

bool Window1::listFitsPool(int rows, int capacity, const QString& kind)
{
    if (rows >= kRowsForFullTest && rows <= capacity)
        return true;
    const QString has = rows == 1 ? tr("The %1 list has 1 row.").arg(kind)
                                  : tr("The %1 list has %2 rows.").arg(kind).arg(rows);
    desktop().message(this, has + QLatin1Char(' ') +
                                tr("A test needs at least %1 rows and at most %2. Add or delete "
                                   "rows with Maintenance \u2192 Show %3.")
                                    .arg(kRowsForFullTest)
                                    .arg(capacity)
                                    .arg(kind));
    return false;
}

void Window1::StartTest_Action()
{
    const bool states = m_states->isChecked();
    const RowsModel* list = states ? StateMaintenance::instance()->wordwell()
                                   : CountryMaintenance::instance()->wordwell();
    if (!listFitsPool(list->count(), states ? kStatesCapacity : kCountriesCapacity,
                      states ? tr("States") : tr("Countries")))
        return;

    stopTimers();
    StateMaintenance::instance()->hide();
    CountryMaintenance::instance()->hide();
    m_groupBox1->setEnabled(false);
    m_staticText1->show();
    m_staticText2->show();
    m_testOver->hide();
    Module1.Points = 0;
    Module1.Question = 0;
    m_nPoints->setText(QStringLiteral("0"));
    m_nPoints->repaint();
    if (states)
        SetupStates();
    else
        SetupCountries();
}

void Window1::SetupStates()
{
    setUp(statesPool(), *StateMaintenance::instance()->wordwell());
}

void Window1::SetupCountries()
{
    setUp(countriesPool(), *CountryMaintenance::instance()->wordwell());
}

void Window1::setUp(const Pool& pool, const RowsModel& list)
{
    fillPool(pool, list);
    HandleChoices();
    firstQuestionSteps();
}

void Window1::firstQuestionSteps()
{
    m_comboBox1->setEnabled(true);
    m_comboBox1->setFocus();
    setDefault(m_startTest, false);
    m_startTest->setEnabled(false);
    setDefault(m_nextQuestion, false);
    Module1.Question += 1;
    m_questionNo->setText(QString::number(Module1.Question));
    m_comboBox1->setFocus();
}

void Window1::HandleChoices()
{
    const Draw draw =
        drawQuestion(m_states->isChecked() ? statesPool() : countriesPool(), *m_random);
    m_chosenState->setText(draw.name);
    Module1.CorrectAnswer = draw.capital;
    // Refilling an empty combo box selects its first row, which would set the
    // text and offer "My Answer" before the player has chosen anything.
    const QSignalBlocker blocker(m_comboBox1);
    const QString text = m_comboBox1->currentText();
    m_comboBox1->clear();
    m_comboBox1->addItems(draw.choices);
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->setEditText(text);
}

void Window1::ComboBox1_TextChanged(const QString& text)
{
    if (text.isEmpty() || Module1.AnswerGivenFlag)
        return;
    m_enter->setEnabled(true);
    setDefault(m_enter, true);
}

void Window1::Enter_Action()
{
    Module1.AnswerGivenFlag = true;
    const bool right = textutil::sameText(m_comboBox1->currentText(), Module1.CorrectAnswer);
    if (!right) {
        if (Module1.SoundFlag)
            Laser().play();
        m_answer->setText(Module1.CorrectAnswer);
        if (Module1.Question > kQuestionsPerTest - 1)
            m_timer1->start();
        m_timer2->start();
        m_banner->setText(tr("Nope!"));
        m_banner->show();
        m_answer->show();
        m_label->show();
        announce(m_banner);
        announce(m_answer);
        Module1.Points -= 1;
        m_nPoints->setText(QString::number(Module1.Points));
    } else {
        m_timer2->start();
        m_banner->setText(tr("Excellent!"));
        m_banner->show();
        announce(m_banner);
        Module1.Points += 5;
        m_nPoints->setText(QString::number(Module1.Points));
        if (Module1.SoundFlag)
            OK3().play();
        m_timer3->start();
    }
    m_enter->setEnabled(false);
    if (Module1.Question == kQuestionsPerTest) {
        endTest();
    } else {
        m_nextQuestion->setEnabled(true);
        setDefault(m_nextQuestion, true);
    }
    setDefault(m_enter, false);
    m_enter->setEnabled(false);
    if (m_comboBox1->isEnabled())
        m_comboBox1->setFocus();
}

void Window1::endTest()
{
    m_testOver->show();
    announce(m_testOver);
    if (textutil::sameText(m_comboBox1->currentText(), Module1.CorrectAnswer)) {
        m_comboBox1->clearEditText();
        m_comboBox1->setEnabled(false);
        m_chosenState->clear();
    }
    CheckScore();
    const bool states = m_states->isChecked();
    if (states ? Module1.NewHighStatesScoreFlag : Module1.NewHighCountriesScoreFlag) {
        if (Module1.SoundFlag)
            APPLAUSELOOP().play();
        if (states) {
            auto* entry = StatesCongratulations::instance();
            connect(entry, &StatesCongratulations::entryCompleted, this, &Window1::hideTestOver,
                    Qt::UniqueConnection);
            entry->showForScore(Module1.Points);
        } else {
            auto* entry = CountriesCongratulations::instance();
            connect(entry, &CountriesCongratulations::entryCompleted, this, &Window1::hideTestOver,
                    Qt::UniqueConnection);
            entry->showForScore(Module1.Points);
        }
    }
    setDefault(m_nextQuestion, false);
    m_nextQuestion->setEnabled(false);
    setDefault(m_startTest, true);
    m_startTest->setEnabled(true);
    m_groupBox1->setEnabled(true);
    m_staticText1->hide();
    m_staticText2->hide();
    if (!m_comboBox1->isEnabled())
        m_startTest->setFocus();
}

void Window1::announce(QLabel* feedback)
{
    // Screen readers speak alerts at once; a label merely becoming visible
    // would go unnoticed by a player who cannot see it.
    QAccessibleEvent alert(feedback, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Window1::hideTestOver()
{
    m_testOver->hide();
}

void Window1::CheckScore()
{
    const bool states = m_states->isChecked();
    bool& flag = states ? Module1.NewHighStatesScoreFlag : Module1.NewHighCountriesScoreFlag;
    if (Module1.Points <= 0) {
        flag = false;
        return;
    }
    const QString tenth = states ? StatesGameScores::instance()->scoreText(9)
                                 : CountriesGameScores::instance()->scoreText(9);
    flag = textutil::numericValue(tenth) < Module1.Points;
}

void Window1::NextQuestion_Action()
{
    setDefault(m_nextQuestion, false);
    m_nextQuestion->setEnabled(false);
    Module1.Question += 1;
    m_questionNo->setText(QString::number(Module1.Question));
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->clearEditText();
    m_chosenState->clear();
    m_banner->hide();
    m_label->hide();
    m_answer->hide();
    Module1.AnswerGivenFlag = false;
    HandleChoices();
    m_comboBox1->setFocus();
}

void Window1::Timer1_Action()
{
    m_answer->hide();
    m_label->hide();
    m_comboBox1->clearEditText();
    m_comboBox1->setEnabled(false);
    m_chosenState->clear();
}

void Window1::Timer2_Action()
{
    m_banner->hide();
}

void Window1::Timer3_Action()
{
    // A press on a disabled button does nothing, as for the player.
    if (m_nextQuestion->isEnabled())
        m_nextQuestion->click();
}

void Window1::getPlist()
{
    const QString path = preferences::filePath(QString::fromLatin1(kSettingsFileName));
    if (!QFileInfo::exists(path))
        textfile::saveLines(path, settingsLines(Settings{}), this);
    const textfile::ReadResult read = textfile::readFile(path);
    // An unreadable file leaves the defaults; a readable one is taken as it stands.
    const Settings settings = read.error.isEmpty() ? parseSettings(read.lines) : Settings{};
    Module1.SoundFlag = settings.sound;
    setSoundChecks();
    if (settings.states)
        m_states->setChecked(true);
    else
        m_countries->setChecked(true);
}

void Window1::setSoundChecks()
{
    menubars::item(this, "SoundSoundOn")->setChecked(Module1.SoundFlag);
    menubars::item(this, "SoundSoundOff")->setChecked(!Module1.SoundFlag);
}

void Window1::savePlist()
{
    textfile::saveLines(preferences::filePath(QString::fromLatin1(kSettingsFileName)),
                        settingsLines({Module1.SoundFlag, m_states->isChecked()}), this);
}

void Window1::Event_Close()
{
    savePlist();
    StateMaintenance::instance()->saveStatePlist1();
    CountryMaintenance::instance()->saveCountryPlist1();
    QCoreApplication::quit();
}

void Window1::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        stopTimers();
        Event_Close();
    }
    event->accept();
}
