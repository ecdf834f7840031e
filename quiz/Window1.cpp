#include "quiz/Window1.h"

#include "BuildSettings.h"
#include "core/Game.h"
#include "core/RowsModel.h"
#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/MenuBars.h"
#include "platform/SoundEffects.h"
#include "platform/WindowHelpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <utility>

using Kind = QuizSession::Kind;
using Default = QuizDisplay::Default;
using Banner = QuizDisplay::Banner;

Window1::Window1(Desktop& desktop, Game& game, QWidget* parent)
    : QMainWindow(parent), m_desktop(desktop), m_game(game), m_session(&game.session())
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Veltrano!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_menu = menubars::buildMenuBar1(this);
    setMenuBar(m_menu.bar);
    buildControls();
    // A translated menu bar keeps every menu in sight.
    if (QWidget* content = centralWidget(); m_menu.bar->sizeHint().width() > content->width())
        content->setFixedWidth(m_menu.bar->sizeHint().width());
    // Not resizable: the window keeps the size of its content and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectSession();
    AddMenuHandlers();
    // The empty read-only question field is first in the tab order, but the
    // player starts at "Start Test".
    m_startButton->setFocus();
}

Window1::~Window1() = default;

const QuizSession& Window1::session() const
{
    return *m_session;
}

void Window1::setCloseGuard(std::function<bool()> mayClose)
{
    m_mayClose = std::move(mayClose);
}

void Window1::setRandomSource(QRandomGenerator* random)
{
    m_game.setRandomSource(random);
}

bool Window1::testRunning() const
{
    return m_session->testRunning();
}

void Window1::buildControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Window1Content"));
    controls::fixSize(content, {562, 335});
    setCentralWidget(content);
    m_defaults = new DefaultButtons(this);

    const QFont bold = controls::arial(12, true);
    const QFont plain = controls::arial(12, false);

    m_question = controls::lineEdit(content, "ChosenState", {166, 104, 237, 26}, bold);
    m_question->setReadOnly(true);
    m_question->setAccessibleName(tr("Question"));
    m_questionCaption = controls::label(content, "StaticText1", tr("Select the capital of:"),
                                        {166, 82, 237, 20}, bold, Qt::AlignHCenter);
    m_answerHint = controls::label(content, "StaticText2", tr("Choose capital from drop-down menu"),
                                   {166, 142, 237, 20}, bold, Qt::AlignHCenter);
    m_answerButton = controls::button(content, "Enter", tr("My Answer"), {435, 181, 100, 20}, bold);
    m_pointsCaption = controls::label(content, "StaticText5", tr("Points:"), {432, 56, 60, 20},
                                      bold, Qt::AlignRight);
    m_points = controls::label(content, "NPoints", QStringLiteral("0"), {496, 56, 35, 20}, bold,
                               Qt::AlignHCenter);
    m_quitButton = controls::button(content, "Quit", tr("Quit"), {34, 56, 100, 20}, bold);
    m_startButton =
        controls::button(content, "StartTest", tr("Start Test"), {34, 22, 100, 20}, bold);
    m_verdict = controls::label(content, "Banner", QString(), {193, 37, 180, 30},
                                controls::arial(22, true), Qt::AlignHCenter);
    controls::makeRed(m_verdict);
    accessibility::makeNotification(m_verdict);

    m_answerBox = controls::comboBox(content, "ComboBox1", {166, 168, 237, 18}, plain);
    m_answerBox->setEditable(true);
    // Typed text must never become a row, and must not be completed for the player.
    m_answerBox->setInsertPolicy(QComboBox::NoInsert);
    m_answerBox->setCompleter(nullptr);
    m_answerBox->setMaxVisibleItems(kChoices);
    m_answerBox->setAccessibleName(tr("Answer"));
    m_answerBox->lineEdit()->setAccessibleName(tr("Answer"));
    accessibility::keepName(m_answerBox);
    // With a placeholder, filling the empty box selects no row: the first
    // capital never flashes into the answer, where a reader would speak it.
    // The editable box covers the placeholder, so nobody sees it.
    m_answerBox->setPlaceholderText(m_answerHint->text());
    // Speaks a new question when the answer box keeps the focus (Return on
    // "Next", the automatic advance); a box taking the focus speaks it
    // itself. Without a size it is heard, never seen.
    m_questionNotice = new QLabel(content);
    m_questionNotice->setObjectName(QStringLiteral("QuestionNotice"));
    m_questionNotice->resize(0, 0);
    m_questionNotice->hide();
    accessibility::makeNotification(m_questionNotice);

    m_questionNumberCaption = controls::label(content, "StaticText9", tr("Answer:"),
                                              {428, 22, 64, 20}, bold, Qt::AlignRight);
    m_questionNumber = controls::label(content, "QuestionNo", QStringLiteral("0"),
                                       {503, 22, 20, 20}, bold, Qt::AlignHCenter);
    m_correctCapitalFont = controls::arial(22, true);
    m_correctCapital = controls::label(content, "Answer", QString(), {134, 247, 300, 30},
                                       m_correctCapitalFont, Qt::AlignHCenter);
    controls::makeRed(m_correctCapital);
    m_correctCaption = controls::label(content, "Label", tr("Correct answer was"),
                                       {184, 226, 200, 20}, bold, Qt::AlignHCenter);
    m_nextButton = controls::button(content, "NextQuestion", tr("Next"), {435, 223, 100, 20}, bold);
    m_testOverLabel = controls::label(content, "TestOver", tr("Test Over!"), {423, 95, 119, 20},
                                      controls::arial(20, true), Qt::AlignHCenter);
    controls::makeRed(m_testOverLabel);
    accessibility::makeNotification(m_testOverLabel);
    m_orderButton =
        controls::button(content, "Kagi", tr("Support Quorvane"), {26, 286, 115, 20}, bold);

    m_kindBox = new QGroupBox(content);
    m_kindBox->setObjectName(QStringLiteral("GroupBox1"));
    controls::place(m_kindBox, {39, 122, 90, 67});
    m_kindBox->setFont(plain);
    m_kindBox->setAccessibleName(tr("Kind of test"));
    m_statesButton = controls::radioButton(m_kindBox, "States", tr("States"),
                                           {44 - 39, 132 - 122, 75, 20}, bold);
    m_countriesButton = controls::radioButton(m_kindBox, "Countries", tr("Countries"),
                                              {44 - 39, 157 - 122, 78, 20}, bold);
    m_statesButton->setChecked(true);
    controls::holdChildren(m_kindBox, controls::scaled(44 - 39));

    // Each caption names the value beside it for assistive technology.
    m_questionCaption->setBuddy(m_question);
    m_pointsCaption->setBuddy(m_points);
    m_questionNumberCaption->setBuddy(m_questionNumber);
    m_correctCaption->setBuddy(m_correctCapital);
    // Labels take no focus; the rest follow in the window's tab order.
    QWidget* order[] = {m_question,   m_answerButton, m_quitButton,   m_startButton,    m_answerBox,
                        m_nextButton, m_orderButton,  m_statesButton, m_countriesButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_startButton, &QPushButton::clicked, this, &Window1::StartTest_Action);
    connect(m_answerBox, &QComboBox::editTextChanged, this, &Window1::ComboBox1_TextChanged);
    connect(m_answerButton, &QPushButton::clicked, this, &Window1::Enter_Action);
    connect(m_nextButton, &QPushButton::clicked, this, &Window1::NextQuestion_Action);
    connect(m_statesButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_game.setKind(Kind::States);
        render();
    });
    connect(m_countriesButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_game.setKind(Kind::Countries);
        render();
    });
    connect(m_quitButton, &QPushButton::clicked, this, &Window1::Quit_Action);
    connect(m_orderButton, &QPushButton::clicked, this, &Window1::Kagi_Action);
}

void Window1::AddMenuHandlers()
{
    connect(m_menu.filePrintHelp, &QAction::triggered, this, &Window1::FilePrintHelp_Action);
}

bool Window1::FilePrintHelp_Action()
{
    Q_EMIT printHelpRequested();
    return true;
}

void Window1::connectSession()
{
    connect(m_session, &QuizSession::changed, this, &Window1::render);
    connect(m_session, &QuizSession::questionDrawn, this, &Window1::showChoices);
    connect(m_session, &QuizSession::soundRequested, this, &Window1::playSound);
    m_shown = m_session->display();
}

void Window1::render()
{
    const QuizDisplay d = m_session->display();
    // The window's focus widget, kept while another window is in front.
    const bool answerHadFocus =
        m_answerBox->isAncestorOf(focusWidget()) || focusWidget() == m_answerBox;

    if (const QString question = controls::isolated(d.chosenState); m_question->text() != question)
        m_question->setText(question);
    m_answerBox->setEnabled(d.comboEnabled);
    if (m_answerBox->currentText() != d.answerText) {
        const QSignalBlocker blocker(m_answerBox);
        m_answerBox->setEditText(d.answerText);
    }
    m_startButton->setEnabled(d.startEnabled);
    m_answerButton->setEnabled(d.enterEnabled);
    m_nextButton->setEnabled(d.nextEnabled);
    m_defaults->setDefault(m_startButton, d.defaultButton == Default::StartTest);
    m_defaults->setDefault(m_answerButton, d.defaultButton == Default::Enter);
    m_defaults->setDefault(m_nextButton, d.defaultButton == Default::NextQuestion);
    m_kindBox->setEnabled(d.kindEnabled);
    {
        const QSignalBlocker states(m_statesButton);
        const QSignalBlocker countries(m_countriesButton);
        (m_session->kind() == Kind::States ? m_statesButton : m_countriesButton)->setChecked(true);
    }

    m_verdict->setText(d.banner == Banner::Nope ? tr("Nope!") : tr("Excellent!"));
    // A reader hears the whole verdict at once, the correct answer included.
    // Kept once the banner goes: a busy reader may read it a moment late.
    const QString verdictSpoken = d.banner == Banner::Nope
                                      ? tr("Nope! Correct answer was %1").arg(d.correctAnswer)
                                      : m_verdict->text();
    if (d.banner != Banner::Hidden && m_verdict->accessibleName() != verdictSpoken)
        m_verdict->setAccessibleName(verdictSpoken);
    const bool testEnds = d.testOver && !m_shown.testOver;
    const bool newVerdict = d.banner != Banner::Hidden && d.banner != m_shown.banner;
    m_verdict->setVisible(d.banner != Banner::Hidden && !newVerdict);
    showCorrectAnswer(d.correctAnswer);
    m_correctCapital->setVisible(d.correctAnswerShown);
    m_correctCaption->setVisible(d.correctAnswerShown);
    m_testOverLabel->setVisible(d.testOver && !testEnds);
    // The question, read out where the player types the answer; a new one
    // changes the description, which readers speak for the focused control.
    const QString prompt =
        d.prompts && !d.chosenState.isEmpty()
            ? tr("Question %1. Select the capital of: %2").arg(d.question).arg(d.chosenState)
            : QString();
    // Qt reports every call as a change; a reader flooded with them drops
    // what matters.
    if (m_answerBox->accessibleDescription() != prompt) {
        m_answerBox->setAccessibleDescription(prompt);
        m_answerBox->lineEdit()->setAccessibleDescription(prompt);
    }
    // A practice test says so where the player always sees it.
    setWindowTitle(d.practice ? tr("Veltrano! - Practice") : tr("Veltrano!"));
    m_questionCaption->setVisible(d.prompts);
    m_answerHint->setVisible(d.prompts);
    m_points->setText(QString::number(d.points));
    m_questionNumber->setText(QString::number(d.question));

    // The answer keeps the focus through the test, so the keyboard alone
    // plays it; at the end of a test, or once the answer field goes, "Start
    // Test" takes it. Set also while another window is in front, for when
    // this one comes back.
    const bool newQuestion = d.comboEnabled && d.question != m_shown.question;
    if (newQuestion)
        m_answerBox->setFocus();
    else if (d.startEnabled &&
             (testEnds || (!d.comboEnabled && (answerHadFocus || (!m_shown.startEnabled &&
                                                                  !m_answerBox->isEnabled())))))
        m_startButton->setFocus();

    // Spoken last: a focus change read after them would cut them short.
    if (newQuestion && answerHadFocus) {
        m_questionNotice->setAccessibleName(prompt);
        accessibility::announce(m_questionNotice);
    } else if (!d.prompts) {
        m_questionNotice->hide();
    }
    if (newVerdict)
        accessibility::announce(m_verdict);
    if (testEnds) {
        // Readers cut a message short for the next one: the end repeats the
        // last verdict before the score.
        const std::optional<TestRecord>& last = m_session->lastTest();
        // Counted by the points' size: a score may be below zero.
        QString spoken = tr("Test over. %L1 points, %L2 of %L3 right.", nullptr, qAbs(d.points))
                             .arg(d.points)
                             .arg(last ? last->rightAnswers() : 0)
                             .arg(last ? last->asked() : d.question);
        if (newVerdict) {
            const QString verdict = m_verdict->accessibleName();
            spoken.prepend(verdict + (verdict.back().isLetterOrNumber() ? QStringLiteral(". ")
                                                                        : QStringLiteral(" ")));
        }
        m_testOverLabel->setAccessibleName(spoken);
        accessibility::announce(m_testOverLabel);
    }
    m_shown = d;
}

void Window1::showChoices()
{
    // Refilling an empty combo box selects its first row, which would set the
    // text and offer "My Answer" before the player has chosen anything.
    // The text is the new question's (none): putting the old one back after
    // the refill would have a reader speak it again.
    const QSignalBlocker blocker(m_answerBox);
    const QString text = m_session->display().answerText;
    m_answerBox->clear();
    m_answerBox->addItems(m_session->display().choices);
    m_answerBox->setCurrentIndex(-1);
    if (m_answerBox->currentText() != text)
        m_answerBox->setEditText(text);
    // The drop-down may be wider than the box, so a long capital shows whole.
    QAbstractItemView* popup = m_answerBox->view();
    popup->setMinimumWidth(popup->sizeHintForColumn(0) +
                           2 * popup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

void Window1::showCorrectAnswer(const QString& capital)
{
    if (m_correctCapital->text() == controls::isolated(capital))
        return;
    QFont font = m_correctCapitalFont;
    const int room = m_correctCapital->contentsRect().width();
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(capital) > room)
        font.setPixelSize(font.pixelSize() - 1);
    m_correctCapital->setFont(font);
    m_correctCapital->setText(controls::isolated(capital));
}

void Window1::playSound(QuizSession::Sound sound)
{
    switch (sound) {
    case QuizSession::Sound::Laser:
        Laser().play(m_desktop);
        break;
    case QuizSession::Sound::OK3:
        OK3().play(m_desktop);
        break;
    case QuizSession::Sound::APPLAUSELOOP:
        APPLAUSELOOP().play(m_desktop);
        break;
    }
}

void Window1::setSoundFlag(bool on)
{
    m_game.setSoundFlag(on);
    setSoundChecks();
    prepareSound();
}

void Window1::Event_Open()
{
    m_game.getPlist();
    setSoundChecks();
    render();
    Initialize();
}

void Window1::Initialize()
{
    m_game.resetQuiz();
    Q_EMIT initialized();
}

void Window1::Quit_Action()
{
    Initialize();
}

void Window1::Kagi_Action()
{
    m_desktop.openUrl(QUrl(QString::fromUtf8(buildsettings::kOrderUrl)));
}

void Window1::refuseList(QuizSession::StartResult result, Kind listKind, int rows)
{
    if (result != QuizSession::StartResult::TooFewRows &&
        result != QuizSession::StartResult::TooManyRows)
        return;
    const bool states = listKind == Kind::States;
    const QString has = states ? tr("The States list has %Ln rows.", nullptr, rows)
                               : tr("The Countries list has %Ln rows.", nullptr, rows);
    const QString needs = states ? tr("A test needs at least %L1 rows and at most %L2. Add or "
                                      "delete rows with Maintenance \u2192 Show States.")
                                 : tr("A test needs at least %L1 rows and at most %L2. Add or "
                                      "delete rows with Maintenance \u2192 Show Countries.");
    m_desktop.message(
        this, has + QLatin1Char(' ') +
                  needs.arg(kRowsForFullTest).arg(states ? kStatesCapacity : kCountriesCapacity));
}

void Window1::StartTest_Action()
{
    if (!m_session->display().startEnabled)
        return;
    const QuizSession::StartResult result = m_game.startTest();
    if (result != QuizSession::StartResult::Started) {
        refuseList(result, m_session->kind(), m_game.list(m_session->kind())->count());
        return;
    }
    m_points->repaint();
    prepareSound();
}

void Window1::prepareSound()
{
    // While the player reads the question: opening the audio output at the
    // first answer would make its sound late.
    if (m_session->state().SoundFlag)
        QTimer::singleShot(0, this, [this] { m_desktop.prepareSound(); });
}

QuizSession::StartResult Window1::startPractice(Kind kind, const QList<CapitalPair>& entries)
{
    const QuizSession::StartResult result = m_game.startPractice(kind, entries);
    if (result == QuizSession::StartResult::NoneInList)
        m_desktop.message(this, tr("None of these are in the list any more."));
    if (result != QuizSession::StartResult::Started) {
        refuseList(result, kind, m_game.list(kind)->count());
        return result;
    }
    // The player is at the main window, ready to answer.
    raise();
    activateWindow();
    return result;
}

void Window1::ComboBox1_TextChanged(const QString& text)
{
    m_game.answerTextChanged(text);
}

void Window1::Enter_Action()
{
    m_game.enterAnswer();
    if (m_answerBox->isEnabled())
        m_answerBox->setFocus();
}

void Window1::NextQuestion_Action()
{
    m_game.nextQuestion();
}

void Window1::setSoundChecks()
{
    const bool on = m_session->state().SoundFlag;
    m_menu.soundSoundOn->setChecked(on);
    m_menu.soundSoundOff->setChecked(!on);
}

void Window1::Event_Close()
{
    m_game.saveAll();
    QCoreApplication::quit();
}

void Window1::closeEvent(QCloseEvent* event)
{
    // A top-ten score waiting for its name is not thrown away without a word.
    // Only the close asks: a quit from outside ends the run through Game.
    if (!m_game.ended() && m_mayClose && !m_mayClose()) {
        event->ignore();
        return;
    }
    if (m_game.leaveRun())
        Event_Close();
    event->accept();
}
