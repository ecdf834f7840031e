/*
 * Runs the quiz panel beside the atlas map. It offers a way of asking, a region and a length, then
 * plays a ModeRound drawn from the list of places, one question at a time. Start_Action, practise
 * and PractiseMisses_Action build a round and hand it to begin, which arms the map, draws the
 * first question and queues flags to load. Each answer, whether typed, clicked on the map or
 * picked from the flag grid, goes through answerWith to showVerdict; Next_Action then draws again
 * or ends in showSummary. endRound reports a round through roundRecorded at most once, guarded by
 * m_recorded, and setDefault keeps the shared DefaultButtons pointing at the one button Return
 * should press.
 */
#include "atlas/AtlasQuiz.h"

#include "atlas/map/AtlasMap.h"
#include "core/PlaceNames.h"
#include "core/Regions.h"
#include "core/TextUtil.h"
#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/SoundEffects.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width of the flag grid: button i sits in row i / 4 and column i % 4, so button 5 is at row 1,
// column 1. eventFilter uses the same number for Up and Down, so the layout and the arrow keys
// stay in step.
constexpr int kFlagColumns = 4;

// The lengths offered, the default second.
constexpr int kLengths[] = {10, 20, RoundSetup::kEveryPlace};

QString shownMode(AskMode mode, TestRecord::Kind kind)
{
    // The name askmode gives is a source string translated in the "askmode" context, so the
    // translation files must carry it there.
    return QCoreApplication::translate("askmode", askmode::name(mode, kind));
}

QString shownRegion(regions::Region region)
{
    // Translated in the "regions" context, as shownMode does for the modes.
    return QCoreApplication::translate("regions", regions::regionName(region));
}

// A place as the learner reads it: a built-in one in the language spoken.
QString shownName(TestRecord::Kind kind, const CapitalPair& place)
{
    // The capital is passed along too, so placenames can tell a built-in place from a user's row
    // of the same name.
    return placenames::shownName(kind, place.name, place.capital);
}

// The sentence that places a question in its region, whole: "in the West"
// takes an article where "in Africa" does not, in English as elsewhere.
QString shownWhereabouts(regions::Region region)
{
    using regions::Region;
    // Region::All has no sentence of its own and falls through to an empty string.
    switch (region) {
    case Region::All:
        break;
    case Region::Africa:
        return QCoreApplication::translate("AtlasQuiz", "In Africa.");
    case Region::NorthCentralAmerica:
        return QCoreApplication::translate("AtlasQuiz", "In North and Central America.");
    case Region::SouthAmerica:
        return QCoreApplication::translate("AtlasQuiz", "In South America.");
    case Region::Asia:
        return QCoreApplication::translate("AtlasQuiz", "In Asia.");
    case Region::Europe:
        return QCoreApplication::translate("AtlasQuiz", "In Europe.");
    case Region::Oceania:
        return QCoreApplication::translate("AtlasQuiz", "In Oceania.");
    case Region::Northeast:
        return QCoreApplication::translate("AtlasQuiz", "In the Northeast.");
    case Region::Midwest:
        return QCoreApplication::translate("AtlasQuiz", "In the Midwest.");
    case Region::South:
        return QCoreApplication::translate("AtlasQuiz", "In the South.");
    case Region::West:
        return QCoreApplication::translate("AtlasQuiz", "In the West.");
    }
    return {};
}

// The map knows the places by their English names.
QString mapName(TestRecord::Kind kind, const QString& given)
{
    // A name found in the spoken language becomes the place's stored name; anything not found,
    // such as a user's own row, passes through unchanged.
    const placenames::Place* place = placenames::findByName(kind, given, placenames::language());
    return place ? place->name : given;
}

} // namespace

// Builds every control, lays them out in one column, sets the tab order and wires the buttons. It
// ends by filling the modes and showing the idle prompt. m_random starts as the global generator
// until setRandomSource swaps it.
AtlasQuiz::AtlasQuiz(AtlasMap* map, AtlasLinks links, DefaultButtons* defaultButtons,
                     QPushButton* exploreDefault, QWidget* parent)
    : QWidget(parent), m_map(map), m_links(std::move(links)), m_defaultButtons(defaultButtons),
      m_exploreDefault(exploreDefault), m_random(QRandomGenerator::global())
{
    setObjectName(QStringLiteral("AtlasQuiz"));
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("AtlasMode"));
    m_mode->setAccessibleName(tr("Way of asking"));
    m_region = new QComboBox(this);
    m_region->setObjectName(QStringLiteral("AtlasRegion"));
    m_region->setAccessibleName(tr("Region"));
    m_length = new QComboBox(this);
    m_length->setObjectName(QStringLiteral("AtlasLength"));
    m_length->setAccessibleName(tr("Questions"));
    // Each item carries its length as data, which Start_Action reads back; kEveryPlace is shown as
    // "All" rather than as a number.
    for (int length : kLengths)
        m_length->addItem(
            length == RoundSetup::kEveryPlace ? tr("All") : QLocale().toString(length), length);
    // Index 1 is the second entry, 20 questions.
    m_length->setCurrentIndex(1);
    m_start = new QPushButton(tr("&Start Round"), this);
    m_start->setObjectName(QStringLiteral("AtlasStart"));
    m_start->setAccessibleName(tr("Start Round"));

    auto* choices = new QFormLayout();
    choices->setContentsMargins(0, 0, 0, 0);
    // Each label above its box: the panel's controls stand in one column,
    // which Tab walks down.
    choices->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The buddy lets the mnemonic in each caption, such as Alt+G for Region, move focus to its
    // box.
    const auto addRow = [&](const QString& text, QComboBox* box) {
        auto* caption = new QLabel(text, this);
        caption->setBuddy(box);
        choices->addRow(caption, box);
    };
    addRow(tr("&Mode:"), m_mode);
    addRow(tr("Re&gion:"), m_region);
    addRow(tr("&Length:"), m_length);

    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("AtlasQuestion"));
    // Plain text, so a place name is never read as markup.
    m_question->setTextFormat(Qt::PlainText);
    m_question->setWordWrap(true);
    QFont bold = m_question->font();
    bold.setBold(true);
    // The question is bold and 1.2 times the label's usual point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_question->setFont(bold);
    accessibility::makeNotification(m_question);

    m_clue = new QLabel(this);
    m_clue->setObjectName(QStringLiteral("AtlasClue"));
    m_clue->setTextFormat(Qt::PlainText);
    m_clue->setWordWrap(true);

    m_hint = new QLabel(
        tr("Click the place on the map, or move between places with the arrow keys and press "
           "Return."),
        this);
    m_hint->setObjectName(QStringLiteral("AtlasHint"));
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);

    m_flag = new QLabel(this);
    m_flag->setObjectName(QStringLiteral("AtlasFlag"));
    m_flag->setAccessibleName(tr("Flag"));
    m_flag->setAlignment(Qt::AlignCenter);

    m_answer = new QComboBox(this);
    m_answer->setObjectName(QStringLiteral("AtlasAnswer"));
    // Editable so an answer can be typed. NoInsert keeps typed text out of the list of choices,
    // and removing the completer stops the box from filling in a choice while the learner types.
    m_answer->setEditable(true);
    m_answer->setInsertPolicy(QComboBox::NoInsert);
    m_answer->setCompleter(nullptr);
    m_answer->setAccessibleName(tr("Answer"));
    m_answer->lineEdit()->setAccessibleName(tr("Answer"));
    accessibility::keepName(m_answer);
    m_myAnswer = new QPushButton(tr("My &Answer"), this);
    m_myAnswer->setObjectName(QStringLiteral("AtlasMyAnswer"));
    m_myAnswer->setAccessibleName(tr("My Answer"));
    auto* answerRow = new QHBoxLayout();
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_myAnswer);

    auto* flags = new QGridLayout();
    // Each icon is 60 by 45 scaled. The button's minimum size adds 10 pixels each way around it.
    const QSize flagSize = controls::scaled(QSize(60, 45));
    for (int i = 0; i < askmode::kFlagChoices; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("AtlasFlag%1").arg(i + 1));
        button->setIconSize(flagSize);
        button->setMinimumSize(flagSize + QSize(10, 10));
        // eventFilter handles the digit and arrow keys for every flag button.
        button->installEventFilter(this);
        flags->addWidget(button, i / kFlagColumns, i % kFlagColumns);
        m_flagButtons.append(button);
        // The accessible name is the shown name that showChoices gives the button. An unused slot
        // has an empty name, so clicking it answers nothing.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (const QString name = m_flagButtons[i]->accessibleName(); !name.isEmpty())
                answerWith(name);
        });
    }

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("AtlasVerdict"));
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setWordWrap(true);
    accessibility::makeNotification(m_verdict);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("AtlasRoundCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_next = new QPushButton(tr("&Next"), this);
    m_next->setObjectName(QStringLiteral("AtlasNext"));
    m_next->setAccessibleName(tr("Next"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("AtlasSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    accessibility::makeNotification(m_summary);
    m_practiseMisses = new QPushButton(tr("&Practise the misses"), this);
    m_practiseMisses->setObjectName(QStringLiteral("AtlasPractiseMisses"));
    m_practiseMisses->setAccessibleName(tr("Practise the misses"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addWidget(m_start);
    layout->addSpacing(controls::scaled(8));
    layout->addWidget(m_question);
    layout->addWidget(m_clue);
    layout->addWidget(m_hint);
    layout->addWidget(m_flag);
    layout->addLayout(answerRow);
    layout->addLayout(flags);
    layout->addWidget(m_verdict);
    layout->addWidget(m_count);
    layout->addWidget(m_next);
    layout->addWidget(m_summary);
    layout->addWidget(m_practiseMisses);
    layout->addStretch(1);
    // Width fixed at 300 scaled pixels or the layout's own width hint, whichever is larger, so the
    // panel does not widen when a long question appears.
    setFixedWidth(std::max(controls::scaled(300), sizeHint().width()));

    // Down the panel as it reads.
    QList<QWidget*> chain = {m_mode, m_region, m_length, m_start, m_answer, m_myAnswer};
    for (QPushButton* button : std::as_const(m_flagButtons))
        chain << button;
    chain << m_next << m_practiseMisses;
    // Chains each widget to the next, so Tab goes from the settings to the answer, through the
    // flags, then Next and Practise.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_start, &QPushButton::clicked, this, &AtlasQuiz::Start_Action);
    connect(m_myAnswer, &QPushButton::clicked, this, &AtlasQuiz::MyAnswer_Action);
    connect(m_next, &QPushButton::clicked, this, &AtlasQuiz::Next_Action);
    connect(m_practiseMisses, &QPushButton::clicked, this, &AtlasQuiz::PractiseMisses_Action);
    // My Answer is live only while a question is open and the text is more than blanks.
    connect(m_answer, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_myAnswer->setEnabled(m_round && !m_round->isAnswered() && !text.trimmed().isEmpty());
    });
    // Rebuilds the region list on every change of mode, keeping the chosen region when it is still
    // offered.
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { fillRegions(); });
    // A zero interval fetches one flag per pass of the event loop, so loading a whole round's
    // flags does not freeze the window. The timer stops once the queue is empty, the map is gone
    // or there is no round.
    m_prefetch = new QTimer(this);
    m_prefetch->setInterval(0);
    connect(m_prefetch, &QTimer::timeout, this, [this] {
        if (m_toPrefetch.isEmpty() || !m_map || !m_round) {
            m_prefetch->stop();
            return;
        }
        const QString code = m_toPrefetch.takeFirst();
        // The flag is fetched at the size the round will ask for it: 200 by 150 scaled when a flag
        // is the question, or the grid's icon size otherwise. The pixmap returned is not kept
        // here; showChoices asks the map again at the same size.
        const bool large = m_round->setup().mode == AskMode::FlagToCountry;
        m_map->flag(code, large ? controls::scaled(QSize(200, 150)) : m_flagButtons[0]->iconSize(),
                    devicePixelRatioF());
    });

    // Modes first, because fillModes also fills the regions; with no round, showQuestion then
    // shows the opening prompt.
    fillModes();
    showQuestion();
}

void AtlasQuiz::setRandomSource(QRandomGenerator* random)
{
    // A null generator resets to the global one.
    m_random = random ? random : QRandomGenerator::global();
}

void AtlasQuiz::setKind(TestRecord::Kind kind)
{
    // Re-choosing the current kind keeps the round going.
    if (kind == m_kind)
        return;
    // Any round in play is recorded first, then dropped, so the summary and misses of the old kind
    // do not carry over.
    endRound();
    m_round.reset();
    m_kind = kind;
    fillModes();
    showQuestion();
}

void AtlasQuiz::fillModes()
{
    // The previous choice is found again by its data. findData gives -1 when the mode is not
    // offered for this kind, and std::max turns that into the first entry.
    const QVariant chosen = m_mode->currentData();
    m_mode->clear();
    for (AskMode mode : askmode::atlasModes(m_kind))
        m_mode->addItem(shownMode(mode, m_kind), int(mode));
    m_mode->setCurrentIndex(std::max(0, m_mode->findData(chosen)));
    fillRegions();
}

void AtlasQuiz::fillRegions()
{
    const QVariant chosen = m_region->currentData();
    m_region->clear();
    for (regions::Region region : regions::regionsOf(m_kind))
        m_region->addItem(shownRegion(region), int(region));
    m_region->setCurrentIndex(std::max(0, m_region->findData(chosen)));
}

QList<CapitalPair> AtlasQuiz::list() const
{
    // The program's list, when given, wins over the built-in places.
    if (m_links.list)
        return m_links.list(m_kind);
    // Without the program's lists, the built-in places with the capitals the map knows.
    QList<CapitalPair> places;
    for (const regions::Place& place : regions::builtInPlaces()) {
        if (place.kind == m_kind)
            places.append({QString::fromUtf8(place.name), QString()});
    }
    return places;
}

void AtlasQuiz::Start_Action()
{
    // All four settings come from the item data of the boxes, for example a length of 20 or
    // kEveryPlace.
    const RoundSetup setup{.kind = m_kind,
                           .mode = AskMode(m_mode->currentData().toInt()),
                           .region = regions::Region(m_region->currentData().toInt()),
                           .length = m_length->currentData().toInt()};
    begin(ModeRound(setup, list(), *m_random));
}

void AtlasQuiz::practise(TestRecord::Kind kind, AskMode mode, const QList<CapitalPair>& entries)
{
    // Changing kind ends any round and refills the modes, so the mode box is set afterwards to
    // show the mode asked.
    if (kind != m_kind)
        setKind(kind);
    m_mode->setCurrentIndex(std::max(0, m_mode->findData(int(mode))));
    // Practice always covers every region.
    const RoundSetup setup{.kind = m_kind, .mode = mode, .region = regions::Region::All};
    begin(ModeRound::practice(setup, entries, list(), *m_random));
}

void AtlasQuiz::PractiseMisses_Action()
{
    // Nothing to practise without a finished round that has misses.
    if (!m_round || m_round->misses().isEmpty())
        return;
    const ModeRound& last = *m_round;
    // The new round is built from last before begin moves it into m_round, so the reference is
    // read while still valid.
    begin(ModeRound::practice(last.setup(), last.misses(), list(), *m_random));
}

// Ends any earlier round first, so its answers reach the history before m_round is replaced.
void AtlasQuiz::begin(ModeRound round)
{
    endRound();
    m_round = std::move(round);
    // The new round has not been reported yet.
    m_recorded = false;
    if (m_map) {
        m_map->setTinted({});
        // The map's pick answers only in WhereIsIt. In the other modes a click on the map does
        // nothing to the round.
        m_map->setAsking(true, [this](const QString& name) {
            if (m_round && m_round->setup().mode == AskMode::WhereIsIt)
                answerWith(name);
        });
    }
    // Draws the first question before showQuestion reads it.
    m_round->next();
    Q_EMIT runningChanged(true);
    showQuestion();
    prefetchFlags();
}

void AtlasQuiz::prefetchFlags()
{
    // Leftover codes from an earlier round are dropped even when this round needs no flags.
    m_toPrefetch.clear();
    const AskMode mode = m_round->setup().mode;
    if (mode != AskMode::FlagToCountry && mode != AskMode::CountryToFlag)
        return;
    // Every place of the round is queued that has a flag code; places with none are skipped.
    for (const CapitalPair& place : m_round->places()) {
        if (const QString code = flagCode(place.name); !code.isEmpty())
            m_toPrefetch << code;
    }
    m_prefetch->start();
}

void AtlasQuiz::showQuestion()
{
    // With no running round or no question drawn, only the prompt is set. It is blank when a round
    // exists, so the summary stands alone.
    const bool running = isRunning();
    const std::optional<CapitalPair> asked =
        running ? m_round->question() : std::optional<CapitalPair>();
    const AskMode mode = m_round ? m_round->setup().mode : AskMode::WhereIsIt;
    showControls(running, mode);
    if (!running || !asked) {
        m_question->setText(m_round ? QString()
                                    : tr("Choose a way of asking and a region, then start."));
        m_question->setVisible(!m_question->text().isEmpty());
        setDefault(nullptr);
        return;
    }
    m_question->show();
    showCount();
    const QString question = questionText(mode, *asked);
    m_question->setText(question);
    // Heard with the question: a shape highlighted on the map is nothing to
    // go by for a blind learner.
    if (mode == AskMode::WhatIsThis) {
        m_clue->setText(clueOf(*asked));
        m_clue->setVisible(!m_clue->text().isEmpty());
        if (!m_clue->text().isEmpty())
            m_question->setAccessibleName(question + u' ' + m_clue->text());
    }
    accessibility::announce(m_question);
    showOnMap(mode, *asked);
    showChoices(mode, *asked);
}

bool AtlasQuiz::answeredByName(AskMode mode)
{
    // These three modes are answered in the box. WhereIsIt is answered on the map and
    // CountryToFlag with the flag buttons.
    return mode == AskMode::WhatIsThis || mode == AskMode::CapitalToCountry ||
           mode == AskMode::FlagToCountry;
}

// The controls a question of `mode` needs, and none of the others.
void AtlasQuiz::showControls(bool running, AskMode mode)
{
    const bool byName = running && answeredByName(mode);
    // The settings are locked while a round runs.
    for (QComboBox* box : {m_mode, m_region, m_length})
        box->setEnabled(!running);
    m_verdict->clear();
    m_verdict->hide();
    // The summary and the practise button belong only to a finished round, and the button works
    // only when something was missed.
    m_summary->setVisible(m_round && m_round->isFinished());
    m_practiseMisses->setVisible(m_round && m_round->isFinished());
    m_practiseMisses->setEnabled(m_round && !m_round->misses().isEmpty());
    m_next->setVisible(running);
    // Next stays disabled until a verdict is given.
    m_next->setEnabled(false);
    m_count->setVisible(running);
    m_answer->setVisible(byName);
    m_myAnswer->setVisible(byName);
    m_myAnswer->setEnabled(false);
    m_flag->setVisible(running && mode == AskMode::FlagToCountry);
    m_hint->setVisible(running && mode == AskMode::WhereIsIt);
    m_clue->clear();
    m_clue->hide();
    // Cleared so that a clue from the previous question is not heard with the next one.
    m_question->setAccessibleName(QString());
    showFlagButtons(running && mode == AskMode::CountryToFlag);
}

QString AtlasQuiz::questionText(AskMode mode, const CapitalPair& asked) const
{
    // Decides between the words "state" and "country" in the questions below.
    const bool states = m_kind == TestRecord::Kind::States;
    switch (mode) {
    case AskMode::WhereIsIt:
        return tr("Where is %1?").arg(controls::isolated(shownName(m_kind, asked)));
    case AskMode::WhatIsThis:
        return states ? tr("Which state is this?") : tr("Which country is this?");
    case AskMode::CapitalToCountry: {
        const QString capital = placenames::shownCapital(m_kind, asked.name, asked.capital);
        return states ? tr("%1 is the capital of which state?").arg(controls::isolated(capital))
                      : tr("%1 is the capital of which country?").arg(controls::isolated(capital));
    }
    case AskMode::FlagToCountry:
        return tr("Which country has this flag?");
    case AskMode::CountryToFlag:
        return tr("Which is the flag of %1?").arg(controls::isolated(shownName(m_kind, asked)));
    // Capital has no question of its own here and gets an empty string.
    case AskMode::Capital:
        break;
    }
    return {};
}

// The place highlighted, its capital marked, or the region in view.
void AtlasQuiz::showOnMap(AskMode mode, const CapitalPair& asked)
{
    if (!m_map)
        return;
    // A choice left on the map from the previous question is cleared first.
    m_map->clearChoice();
    if (mode == AskMode::WhatIsThis) {
        m_map->highlightPlace(asked.name);
    } else if (mode == AskMode::CapitalToCountry) {
        m_map->markCapitalOf(asked.name);
    } else {
        // The other modes show the area covered by the round's places.
        m_map->showArea(regionNames());
    }
    // The map takes focus so the arrow keys and Return work there, as the hint says.
    if (mode == AskMode::WhereIsIt)
        m_map->setFocus();
}

// What the answer is chosen from: names, the flag asked about, eight flags.
void AtlasQuiz::showChoices(AskMode mode, const CapitalPair& asked)
{
    if (answeredByName(mode)) {
        m_answer->clear();
        for (const CapitalPair& choice : m_round->choices())
            m_answer->addItem(shownName(m_kind, choice));
        // No choice is preselected and the edit line starts empty, so My Answer stays disabled
        // until something is typed or picked.
        m_answer->setCurrentIndex(-1);
        m_answer->clearEditText();
        m_answer->setFocus();
        setDefault(m_myAnswer);
    } else {
        setDefault(nullptr);
    }
    if (mode == AskMode::FlagToCountry) {
        const QSize size = controls::scaled(QSize(200, 150));
        // Without a map the label gets an empty pixmap; the minimum height keeps its space in the
        // layout.
        const QPixmap flag =
            m_map ? m_map->flag(flagCode(asked.name), size, devicePixelRatioF()) : QPixmap();
        m_flag->setPixmap(flag);
        m_flag->setMinimumHeight(size.height());
    }
    if (mode == AskMode::CountryToFlag) {
        const QList<CapitalPair>& choices = m_round->choices();
        // Button i shows choice i. value(i) gives an empty place past the end of the list, so with
        // 5 choices buttons 6 onward are hidden and disabled.
        for (int i = 0; i < m_flagButtons.size(); ++i) {
            QPushButton* button = m_flagButtons[i];
            const QString name = choices.value(i).name;
            button->setAccessibleName(name.isEmpty() ? name : shownName(m_kind, choices.value(i)));
            button->setIcon(
                m_map && !name.isEmpty()
                    ? QIcon(m_map->flag(flagCode(name), button->iconSize(), devicePixelRatioF()))
                    : QIcon());
            button->setEnabled(!name.isEmpty());
            button->setVisible(!name.isEmpty());
        }
        // Focus starts on the first flag, which the arrow keys then move from.
        m_flagButtons.first()->setFocus();
    }
}

void AtlasQuiz::showFlagButtons(bool shown)
{
    for (QPushButton* button : std::as_const(m_flagButtons)) {
        button->setVisible(shown);
        button->setEnabled(shown);
    }
}

// Called only while m_round is set; gives the stored names the map knows, not the shown ones.
QStringList AtlasQuiz::regionNames() const
{
    QStringList names;
    for (const CapitalPair& place : m_round->places())
        names << place.name;
    return names;
}

QString AtlasQuiz::flagCode(const QString& name) const
{
    // Flags are always looked up among the countries; a place with no code gives an empty string,
    // which prefetchFlags skips.
    const regions::Place* place = regions::find(TestRecord::Kind::Countries, name);
    return place ? QString::fromLatin1(place->code) : QString();
}

QString AtlasQuiz::clueOf(const CapitalPair& asked) const
{
    // Without the place, there is no region or borders to describe.
    const regions::Place* place = regions::find(m_kind, asked.name);
    if (!place)
        return {};
    QStringList names;
    for (const regions::Place* neighbour : regions::neighbours(m_kind, asked.name)) {
        // A neighbour placenames knows is named in the spoken language; others keep their built-in
        // name.
        const placenames::Place* known =
            placenames::findByName(m_kind, QString::fromUtf8(neighbour->name), {});
        names << (known ? known->nameIn(placenames::language())
                        : QString::fromUtf8(neighbour->name));
    }
    // Sorted case-blind, so the order is the same however the names are capitalised.
    std::sort(names.begin(), names.end(), textutil::caseBlindCollator());
    QString borders;
    if (names.isEmpty()) {
        borders = m_kind == TestRecord::Kind::States ? tr("It borders no other state.")
                                                     : tr("It borders no other country.");
    } else {
        // Counted so that a language can say "its neighbour" for one.
        const int count = int(names.size());
        // With neighbours A, B and C: list starts as A, then becomes "A, B" while C remains, and
        // finally "A, B and C".
        QString list = controls::isolated(names.takeFirst());
        while (!names.isEmpty()) {
            const QString next = controls::isolated(names.takeFirst());
            list = names.isEmpty() ? tr("%1 and %2").arg(list, next) : tr("%1, %2").arg(list, next);
        }
        // The count is passed as the plural number of the translation.
        borders = tr("It borders %1.", nullptr, count).arg(list);
    }
    return shownWhereabouts(place->region) + u' ' + borders;
}

void AtlasQuiz::MyAnswer_Action()
{
    // For an editable box currentText is the text in the edit line, typed or picked.
    answerWith(m_answer->currentText());
}

void AtlasQuiz::showCount()
{
    // %L writes each number in the locale's digits and grouping.
    m_count->setText(tr("Question %L1 of %L2. Right: %L3.")
                         .arg(m_round->drawn())
                         .arg(m_round->length())
                         .arg(m_round->rightAnswers()));
}

void AtlasQuiz::answerWith(const QString& name)
{
    // Answers outside a running round are ignored. When answer() gives no verdict, the question
    // stays open.
    if (!isRunning())
        return;
    if (const std::optional<ModeRound::Verdict> verdict = m_round->answer(name))
        showVerdict(*verdict);
}

void AtlasQuiz::showVerdict(const ModeRound::Verdict& verdict)
{
    // Sound plays only when a desktop and a sound switch are both given and the switch reads on.
    if (m_links.desktop && m_links.soundOn && m_links.soundOn())
        (verdict.right ? OK3() : Laser()).play(*m_links.desktop);
    if (m_map)
        m_map->showAnswer(verdict.asked.name, mapName(m_kind, verdict.answer));
    // Read after showAnswer, which sets what line() describes.
    const QString where = m_map ? m_map->line() : QString();
    m_verdict->setText(verdict.right
                           ? tr("Excellent!")
                           : tr("Nope! The answer was %1.")
                                 .arg(controls::isolated(shownName(m_kind, verdict.asked))));
    // Heard with where it lies and its capital, as the map shows them.
    m_verdict->setAccessibleName(where.isEmpty() ? m_verdict->text()
                                                 : m_verdict->text() + u' ' + where);
    m_verdict->show();
    accessibility::announce(m_verdict);
    showCount();
    // The flags stay in colour to be looked at; a second pick counts for nothing.
    m_myAnswer->setEnabled(false);
    m_next->setEnabled(true);
    // Finish on the last question, when drawn equals the length.
    m_next->setText(m_round->drawn() == m_round->length() ? tr("&Finish") : tr("&Next"));
    // The accessible name drops the & mnemonic marker.
    m_next->setAccessibleName(m_next->text().remove(u'&'));
    setDefault(m_next);
    // Typing stays in the answer box; elsewhere Return goes on from the button.
    if (!m_answer->isVisibleTo(this))
        m_next->setFocus();
}

void AtlasQuiz::Next_Action()
{
    // Next is ignored until the question is answered.
    if (!m_round || !m_round->isAnswered())
        return;
    // next() returns false once the round is used up, and the summary follows.
    if (m_round->next()) {
        showQuestion();
        return;
    }
    showSummary();
}

void AtlasQuiz::showSummary()
{
    // endRound records the round. For a finished round it does not emit runningChanged, so this
    // line is the only signal of the stop.
    endRound();
    Q_EMIT runningChanged(false);
    // With no round running, showQuestion shows the summary and the practise button, because the
    // round is finished.
    showQuestion();
    const QList<CapitalPair> misses = m_round->misses();
    QStringList names;
    QStringList shown;
    // names keeps the map's names for tinting, while shown keeps the learner's names for the text.
    for (const CapitalPair& miss : misses) {
        names << miss.name;
        shown << controls::isolated(shownName(m_kind, miss));
    }
    QString text = tr("Round over: %L1 right of %L2.")
                       .arg(m_round->rightAnswers())
                       .arg(m_round->questions().size());
    if (!shown.isEmpty())
        text += u' ' + tr("Missed (tinted on the map): %1.").arg(shown.join(QStringLiteral(", ")));
    m_summary->setText(text);
    m_summary->show();
    accessibility::announce(m_summary);
    if (m_map) {
        // Asking stops, the round's area is shown and the misses are tinted.
        m_map->setAsking(false);
        m_map->showArea(regionNames());
        m_map->setTinted(names);
    }
    // Return practises the misses when there are any; otherwise focus goes back to Start.
    if (!misses.isEmpty()) {
        setDefault(m_practiseMisses);
        m_practiseMisses->setFocus();
    } else {
        setDefault(nullptr);
        m_start->setFocus();
    }
}

void AtlasQuiz::endRound()
{
    // m_recorded keeps a round from being reported twice, once by showSummary and again by begin
    // or setKind.
    if (!m_round || m_recorded)
        return;
    m_recorded = true;
    // A round with no questions asked is not sent to the history.
    if (!m_round->questions().isEmpty())
        Q_EMIT roundRecorded(m_round->record());
    // Only an abandoned round stops the map asking and signals here; a finished one is handled by
    // showSummary.
    if (!m_round->isFinished()) {
        if (m_map)
            m_map->setAsking(false);
        Q_EMIT runningChanged(false);
    }
}

void AtlasQuiz::setDefault(QPushButton* button)
{
    // Without shared default buttons, there is nothing to set.
    if (!m_defaultButtons)
        return;
    // At most one of the four becomes the default: the one passed, or none when it is null.
    for (QPushButton* candidate : {m_start, m_myAnswer, m_next, m_practiseMisses})
        m_defaultButtons->setDefault(candidate, candidate == button);
    // Outside a round Return shows the place typed in the Find field.
    if (m_exploreDefault)
        m_defaultButtons->setDefault(m_exploreDefault, !button && !isRunning());
}

bool AtlasQuiz::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the flag buttons are handled here; anything else goes to QWidget.
    const auto found = std::find(m_flagButtons.cbegin(), m_flagButtons.cend(), watched);
    if (found == m_flagButtons.cend() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int index = int(found - m_flagButtons.cbegin());
    const int key = static_cast<QKeyEvent*>(event)->key();
    // 1 to 8 picks a flag; the arrows walk the grid.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + m_flagButtons.size()) {
        m_flagButtons[key - Qt::Key_1]->click();
        return true;
    }
    // Left and Right step by one and run on into the row before or after. Up and Down step by
    // kFlagColumns, so from button 5, Up goes to button 1, and from button 2, Up gives -2 and
    // stays put.
    int to = index;
    switch (key) {
    case Qt::Key_Left:
        to = index - 1;
        break;
    case Qt::Key_Right:
        to = index + 1;
        break;
    case Qt::Key_Up:
        to = index - kFlagColumns;
        break;
    case Qt::Key_Down:
        to = index + kFlagColumns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        static_cast<QPushButton*>(watched)->click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // Focus moves only to a button that exists and is enabled. The arrow key is consumed even when
    // focus stays where it is.
    if (to >= 0 && to < m_flagButtons.size() && m_flagButtons[to]->isEnabled())
        m_flagButtons[to]->setFocus();
    return true;
}
