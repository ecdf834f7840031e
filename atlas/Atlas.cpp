/*
 * A top-level window for browsing a map of the states or of the countries and for running map quiz
 * rounds beside it. The constructor builds a top row with the map choice, a Find field with
 * completions, Show and the zoom buttons. When the map module loads, it adds the map with an
 * AtlasQuiz panel and credits; otherwise it shows a notice and disables the controls. setKind
 * keeps the radio buttons, map, quiz and completion list in step. Show_Action looks typed names up
 * through placenames before asking the map. While the quiz reports a round running, finding and
 * changing maps are off, and closing ends any open round.
 */
#include "atlas/Atlas.h"

#include "atlas/MapLoader.h"
#include "core/PlaceNames.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/WindowHelpers.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

// The order matters: buildMapArea disables controls that buildTopRow makes, connectControls wires
// both, and setKind needs the map, the quiz and the Find field in place.
Atlas::Atlas(const QStringList& moduleDirs, AtlasLinks links, QWidget* parent)
    : QWidget(parent, Qt::Window), m_links(std::move(links)),
      m_defaultButtons(new DefaultButtons(this))
{
    setObjectName(QStringLiteral("Atlas"));
    setWindowTitle(tr("Atlas"));
    // The window never exceeds the available screen: with 1024 pixels of available width and a
    // scaled 1200, the width becomes 984.
    const QRect available = screen()->availableGeometry();
    resize(std::min(controls::scaled(1200), available.width() - 40),
           std::min(controls::scaled(700), available.height() - 60));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildTopRow());
    buildMapArea(layout, moduleDirs);
    connectControls();

    // Applies the starting kind to the radio buttons, map and quiz, and fills the first completion
    // list.
    setKind(m_kind);
    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::Yes,
                                        windowhelpers::TabOrder::Screen);
    m_search->setFocus();
}

// The map chosen, the Find field and the zoom buttons.
QLayout* Atlas::buildTopRow()
{
    auto* kinds = new QGroupBox(tr("Map"), this);
    kinds->setObjectName(QStringLiteral("AtlasKind"));
    m_states = new QRadioButton(tr("States"), kinds);
    m_states->setObjectName(QStringLiteral("AtlasStates"));
    m_countries = new QRadioButton(tr("Countries"), kinds);
    m_countries->setObjectName(QStringLiteral("AtlasCountries"));
    auto* group = new QButtonGroup(this);
    auto* kindsLayout = new QHBoxLayout(kinds);
    for (QRadioButton* radio : {m_states, m_countries}) {
        radio->setAccessibleName(radio->text());
        group->addButton(radio);
        kindsLayout->addWidget(radio);
    }

    auto* findLabel = new QLabel(tr("Find:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("AtlasSearch"));
    m_search->setAccessibleName(tr("Find a place"));
    m_search->setPlaceholderText(tr("State or country"));
    controls::makeReadable(m_search, QPalette::PlaceholderText, QPalette::Base);
    m_search->setClearButtonEnabled(true);
    findLabel->setBuddy(m_search);
    m_names = new QStringListModel(this);
    m_completer = new QCompleter(m_names, this);
    m_completer->setObjectName(QStringLiteral("AtlasCompleter"));
    // Case-insensitive substring matching: typing "zeal" offers "New Zealand" if that name is in
    // the list.
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    m_search->setCompleter(m_completer);
    // Ahead of the completer's own filter, which swallows Return while its
    // list is open and nothing in it is picked.
    m_completer->popup()->installEventFilter(this);
    m_show = new QPushButton(tr("Show"), this);
    m_show->setObjectName(QStringLiteral("AtlasShow"));
    m_show->setAccessibleName(m_show->text());
    // Show is registered as the default button with m_defaultButtons, the same object the quiz
    // panel is given.
    m_defaultButtons->setDefault(m_show, true);
    m_zoomIn = new QPushButton(QStringLiteral("+"), this);
    m_zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    m_zoomIn->setAccessibleName(tr("Zoom in"));
    m_zoomIn->setToolTip(tr("Zoom in (+)"));
    m_zoomOut = new QPushButton(QStringLiteral("\u2212"), this);
    m_zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    m_zoomOut->setAccessibleName(tr("Zoom out"));
    m_zoomOut->setToolTip(tr("Zoom out (\u2212)"));
    for (QPushButton* zoom : {m_zoomIn, m_zoomOut}) {
        // Near-square zoom buttons: a button 30 pixels high is 36 wide.
        const int side = zoom->sizeHint().height();
        zoom->setFixedWidth(side + 6);
    }

    auto* top = new QHBoxLayout();
    top->addWidget(kinds);
    top->addSpacing(8);
    top->addWidget(findLabel);
    top->addWidget(m_search, 1);
    top->addWidget(m_show);
    top->addSpacing(8);
    top->addWidget(m_zoomOut);
    top->addWidget(m_zoomIn);
    return top;
}

// The map with the quiz beside it and the credits under it; a line saying
// so when the map is not installed.
void Atlas::buildMapArea(QVBoxLayout* layout, const QStringList& moduleDirs)
{
    // Null when the map is not installed. m_map and m_quiz then stay null, and every later use
    // checks for that.
    m_map = atlasmodule::createMap(this, moduleDirs);
    if (m_map) {
        m_map->setObjectName(QStringLiteral("AtlasMap"));
        m_quiz = new AtlasQuiz(m_map, m_links, m_defaultButtons, m_show, this);
        // With a large font the panel scrolls rather than push the window
        // off the screen.
        auto* side = new QScrollArea(this);
        side->setObjectName(QStringLiteral("AtlasQuizScroller"));
        side->setFrameShape(QFrame::NoFrame);
        side->setFocusPolicy(Qt::NoFocus);
        side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        side->setWidgetResizable(true);
        side->setWidget(m_quiz);
        // The panel's own width plus room for the vertical scroll bar, so the bar never covers the
        // panel.
        side->setFixedWidth(m_quiz->width() + side->verticalScrollBar()->sizeHint().width());
        auto* middle = new QHBoxLayout();
        middle->addWidget(m_map, 1);
        middle->addWidget(side);
        layout->addLayout(middle, 1);
        // Where the map and the capitals come from, as their licences ask.
        auto* credits = new QLabel(
            tr("Maps: Natural Earth; U.S. Census Bureau. Capitals: GeoNames (CC BY 4.0). "
               "Regions: world-countries (ODbL). Flags: flag-icons (MIT)."),
            this);
        credits->setObjectName(QStringLiteral("AtlasCredits"));
        credits->setTextFormat(Qt::PlainText);
        // A large font wraps the line rather than widen the window.
        credits->setWordWrap(true);
        QFont small = credits->font();
        // Scaled from the current size: a 10 pt font becomes 8.5 pt.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        credits->setFont(small);
        credits->setForegroundRole(QPalette::PlaceholderText);
        controls::makeReadable(credits, QPalette::PlaceholderText, QPalette::Window);
        layout->addWidget(credits);
    } else {
        m_missing = new QLabel(tr("The map is not installed."), this);
        m_missing->setObjectName(QStringLiteral("AtlasMissing"));
        m_missing->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_missing, 1);
        // The map radio buttons stay enabled; with no map, only the stored kind and completions
        // change.
        for (QWidget* control : {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_show),
                                 static_cast<QWidget*>(m_zoomIn), static_cast<QWidget*>(m_zoomOut)})
            control->setEnabled(false);
    }
}

void Atlas::connectControls()
{
    setTabOrder(m_states, m_countries);
    setTabOrder(m_countries, m_search);
    setTabOrder(m_search, m_show);
    setTabOrder(m_show, m_zoomOut);
    setTabOrder(m_zoomOut, m_zoomIn);
    if (m_map) {
        // The map and the quiz's "AtlasMode" control join the Tab chain only when the map exists.
        setTabOrder(m_zoomIn, m_map);
        setTabOrder(m_map, m_quiz->findChild<QWidget*>(QStringLiteral("AtlasMode")));
        // The quiz's running state drives roundRunning, and its recorded rounds are passed on as
        // this window's own signal.
        connect(m_quiz, &AtlasQuiz::runningChanged, this, &Atlas::roundRunning);
        connect(m_quiz, &AtlasQuiz::roundRecorded, this, &Atlas::roundRecorded);
    }

    connect(m_states, &QRadioButton::clicked, this, [this] { setKind(Kind::States); });
    connect(m_countries, &QRadioButton::clicked, this, [this] { setKind(Kind::Countries); });
    connect(m_show, &QPushButton::clicked, this, &Atlas::Show_Action);
    // Choosing a completion shows the place at once.
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) {
                // Show_Action reads the Find field, so the chosen name must be in it first.
                m_search->setText(name);
                Show_Action();
            });
    connect(m_zoomIn, &QPushButton::clicked, this, [this] {
        if (m_map)
            m_map->zoomBy(1);
    });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] {
        if (m_map)
            m_map->zoomBy(-1);
    });
}

void Atlas::setKind(Kind kind)
{
    // Stored first: placeKind and fillCompletions read m_kind.
    m_kind = kind;
    (kind == Kind::States ? m_states : m_countries)->setChecked(true);
    // The map is told only on a real change, so choosing the current kind again leaves the map
    // alone.
    if (m_map && m_map->kind() != kind)
        m_map->setKind(kind);
    if (m_quiz)
        m_quiz->setKind(kind == Kind::States ? TestRecord::Kind::States
                                             : TestRecord::Kind::Countries);
    // Text typed for one kind would not match the other's names.
    m_search->clear();
    fillCompletions();
}

placenames::Kind Atlas::placeKind() const
{
    return m_kind == Kind::States ? placenames::Kind::States : placenames::Kind::Countries;
}

// Gathers the map's place names, the rows of the kind's capital list and, when a language is set,
// the built-in places' names in it. The result is one sorted, case-insensitive list with
// duplicates removed, so "France" from both the map and the list appears once.
void Atlas::fillCompletions()
{
    QStringList names = m_map ? m_map->placeNames() : QStringList();
    if (m_links.list) {
        for (const CapitalPair& row : m_links.list(
                 m_kind == Kind::States ? TestRecord::Kind::States : TestRecord::Kind::Countries))
            names << row.name;
    }
    // The built-in places under their names in the language spoken too.
    const QString language = placenames::language();
    if (!language.isEmpty()) {
        for (const placenames::Place& place : placenames::places()) {
            if (place.kind == placeKind())
                names += place.nameIn(language);
        }
    }
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    m_names->setStringList(names);
}

void Atlas::Show_Action()
{
    // Whitespace is trimmed and collapsed: "  New   York " becomes "New York". An empty field or a
    // missing map does nothing.
    const QString name = m_search->text().simplified();
    if (!m_map || name.isEmpty())
        return;
    // A built-in place by any of its names, in English or the language
    // spoken, or by its capital; the map knows the English names.
    const QString language = placenames::language();
    // First by place name, then by capital. If neither finds a place, or the map does not know the
    // English name found, the typed text goes to the map as it stands.
    const placenames::Place* place = placenames::findByName(placeKind(), name, language);
    if (!place)
        place = placenames::findByCapital(placeKind(), name, language);
    if (!place || !m_map->showPlace(place->name))
        m_map->showPlace(name);
}

bool Atlas::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* popup = m_completer->popup();
    if (watched == popup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter while no row of the popup is highlighted.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !popup->currentIndex().isValid()) {
            // Part of a name: the first place offered for it.
            if (!m_names->stringList().contains(m_search->text().simplified(),
                                                Qt::CaseInsensitive) &&
                !m_completer->currentCompletion().isEmpty())
                m_search->setText(m_completer->currentCompletion());
            // The popup closes before the place is shown, and returning true keeps the completer
            // from seeing the key at all.
            popup->hide();
            Show_Action();
            return true;
        }
    }
    // Other events and other watched objects follow the usual handling.
    return QWidget::eventFilter(watched, event);
}

void Atlas::practise(TestRecord::Kind kind, AskMode mode, const QList<CapitalPair>& entries)
{
    // Without the map there is no quiz, so a practice request is ignored.
    if (!m_quiz)
        return;
    // Switching the kind first also clears Find and refills the completions, so the quiz starts on
    // the matching map.
    setKind(kind == TestRecord::Kind::States ? Kind::States : Kind::Countries);
    m_quiz->practise(kind, mode, entries);
}

void Atlas::roundRunning(bool running)
{
    // The map would answer the question: no finding or changing maps in a round.
    for (QWidget* control : {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_show),
                             static_cast<QWidget*>(m_states), static_cast<QWidget*>(m_countries)})
        control->setEnabled(!running);
    // Cleared both as a round starts and as it ends, so no text found during one remains after it.
    m_search->clear();
}

void Atlas::closeEvent(QCloseEvent* event)
{
    // The answers of a round left open are kept.
    if (m_quiz)
        m_quiz->endRound();
    QWidget::closeEvent(event);
}
