#include "progress/Progress.h"

#include "atlas/MapLoader.h"
#include "core/ModeRound.h"
#include "core/PlaceNames.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/ModuleLoader.h"
#include "platform/WindowHelpers.h"
#include "progress/BoxesBar.h"
#include "progress/FiguresModel.h"
#include "progress/chart/ProgressChart.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// The newest tests named in the chart's description; the table has them all.
constexpr int kDescribedTests = 20;

template <typename Table>
Table* newTable(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* table = new Table(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setHighlightSections(false);
    return table;
}

// Fills a row; the columns in `numbers` (bit n for column n) align right.
void setRow(QTableWidget* table, int row, const QStringList& cells, unsigned numbers)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignVCenter |
                               (numbers & (1u << column) ? Qt::AlignRight : Qt::AlignLeft));
        table->setItem(row, column, item);
    }
}

QString dateText(const QDateTime& time)
{
    return QLocale().toString(historyfile::localDate(time), QLocale::ShortFormat);
}

QString averageText(double value)
{
    return QLocale().toString(value, 'f', 1);
}

} // namespace

QStringList Progress::chartModuleDirs()
{
    return modules::searchDirs();
}

Progress::Progress(const QStringList& moduleDirs, ProgressLinks links, QWidget* parent)
    : QWidget(parent, Qt::Window), m_links(std::move(links)),
      m_defaultButtons(new DefaultButtons(this))
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(tr("Progress"));
    // The screen's width, up to what the figures and the map can use; the
    // parts share the height and each scrolls in itself where it must.
    const QRect available = screen()->availableGeometry();
    resize(std::min(controls::scaled(1400), available.width() - 40),
           std::min(controls::scaled(760), available.height() - 60));
    setMinimumSize(std::min(controls::scaled(480), available.width() - 40),
                   std::min(controls::scaled(320), available.height() - 60));
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("ProgressSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildFiguresPage(moduleDirs));
    m_splitter->addWidget(buildPractisePane(moduleDirs));

    m_practiceThese = new QPushButton(tr("Practice These"), this);
    m_practiceThese->setObjectName(QStringLiteral("PracticeThese"));
    m_practiceThese->setAccessibleName(m_practiceThese->text());
    m_defaultButtons->setDefault(m_practiceThese, true);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_practiceThese);
    // The button row stays below the page, never over its rows.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, layout->contentsMargins().bottom());
    buttons->setContentsMargins(layout->contentsMargins().bottom(), 0,
                                layout->contentsMargins().bottom(), 0);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    connectControls();

    refresh();
    // The parts stand where they are made, the map always beside the table:
    // the order above is the screen's, mirrored or not.
    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::No,
                                        windowhelpers::TabOrder::Given);
    // The keyboard starts at the choice of kind.
    (m_kind == TestRecord::Kind::States ? m_states : m_countries)->setFocus();
}

// The choice of test and way of asking.
QWidget* Progress::buildKindRow()
{
    auto* kinds = new QGroupBox(tr("Test"), this);
    kinds->setObjectName(QStringLiteral("ProgressKind"));
    m_states = new QRadioButton(tr("States"), kinds);
    m_states->setObjectName(QStringLiteral("ProgressStates"));
    m_countries = new QRadioButton(tr("Countries"), kinds);
    m_countries->setObjectName(QStringLiteral("ProgressCountries"));
    for (QRadioButton* radio : {m_states, m_countries})
        radio->setAccessibleName(radio->text());
    // Each way of asking has levels of its own: knowing a capital is not
    // knowing where the place lies.
    m_modes = new QComboBox(kinds);
    m_modes->setObjectName(QStringLiteral("ProgressMode"));
    m_modes->setAccessibleName(tr("Way of asking"));
    auto* modesLabel = new QLabel(tr("&Asked as:"), kinds);
    modesLabel->setBuddy(m_modes);
    auto* kindsLayout = new QHBoxLayout(kinds);
    kindsLayout->addWidget(m_states);
    kindsLayout->addWidget(m_countries);
    kindsLayout->addSpacing(controls::scaled(12));
    kindsLayout->addWidget(modesLabel);
    kindsLayout->addWidget(m_modes);
    kindsLayout->addStretch();
    auto* group = new QButtonGroup(this);
    group->addButton(m_states);
    group->addButton(m_countries);
    return kinds;
}

// The figures: the summary, the chart and the table, the levels beside them,
// on a page that scrolls.
QWidget* Progress::buildFiguresPage(const QStringList& moduleDirs)
{
    m_page = new QWidget();
    m_page->setObjectName(QStringLiteral("ProgressPage"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ProgressTabs"));
    m_tabs->tabBar()->setAccessibleName(tr("Chart or table"));
    // Below this the axis labels no longer fit.
    m_tabs->setMinimumHeight(controls::scaled(280));
    m_figures = newTable<QTableView>(this, "FiguresTable", tr("Points per scored test"));
    m_figuresModel = new FiguresModel(m_figures);
    m_figures->setModel(m_figuresModel);
    m_figures->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (auto create = reinterpret_cast<chartmodule::CreateChart>(
            modules::resolve(moduleDirs, QStringLiteral(VELTRANO_CHART_MODULE_FILE),
                             chartmodule::kCreateChartSymbol))) {
        m_chart = create(this);
        m_chart->setObjectName(QStringLiteral("Chart"));
        m_chart->setAccessibleName(tr("Chart of points per scored test"));
        m_tabs->addTab(m_chart, tr("Chart"));
    }
    m_tabs->addTab(m_figures, tr("Table"));

    m_known = new QLabel(this);
    m_known->setObjectName(QStringLiteral("Known"));
    m_known->setTextFormat(Qt::PlainText);
    m_boxes = new BoxesBar(this);

    auto* knownColumn = new QVBoxLayout();
    knownColumn->addWidget(m_known);
    knownColumn->addWidget(m_boxes, 1);
    auto* middle = new QHBoxLayout();
    middle->addWidget(m_tabs, 1);
    middle->addLayout(knownColumn);
    auto* pageLayout = new QVBoxLayout(m_page);
    pageLayout->addWidget(buildKindRow());
    pageLayout->addWidget(m_summary);
    pageLayout->addLayout(middle, 1);
    pageLayout->addStretch(0); // takes the room of the chart while there is none
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ProgressScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Only a frame for the page: the keyboard goes to the controls in it.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(m_page);
    return scroller;
}

QWidget* Progress::buildPractisePane(const QStringList& moduleDirs)
{
    m_practiseHeading = new QLabel(this);
    m_practiseHeading->setObjectName(QStringLiteral("PractiseHeading"));
    m_practiseHeading->setTextFormat(Qt::PlainText);
    m_toPractiseTable = newTable<QTableWidget>(this, "ToPractise", tr("To practise"));
    m_toPractiseTable->setColumnCount(5);
    // Names and capitals are shown whole ("Sri Jayawardenepura Kotte").
    m_toPractiseTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_practiseHeading->setBuddy(m_toPractiseTable);
    m_toPractiseTable->installEventFilter(this);

    // The map beside the entries to practise: choosing one shows it there.
    m_practise = new QWidget(this);
    m_practise->setObjectName(QStringLiteral("ProgressPractise"));
    auto* tableColumn = new QWidget(m_practise);
    auto* tableLayout = new QVBoxLayout(tableColumn);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(m_toPractiseTable);
    tableLayout->addStretch();
    m_practiseRow = new QSplitter(Qt::Horizontal, m_practise);
    m_practiseRow->setObjectName(QStringLiteral("PractiseSplitter"));
    m_practiseRow->setChildrenCollapsible(false);
    m_practiseRow->addWidget(tableColumn);
    m_map = atlasmodule::createMap(this, moduleDirs);
    if (m_map) {
        m_map->setObjectName(QStringLiteral("ProgressMap"));
        m_practiseRow->addWidget(m_map);
        m_map->installEventFilter(this);
        m_practiseRow->setStretchFactor(1, 1);
    }
    auto* practiseLayout = new QVBoxLayout(m_practise);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    practiseLayout->setContentsMargins(margin, 0, margin, 0);
    practiseLayout->addWidget(m_practiseHeading);
    practiseLayout->addWidget(m_practiseRow, 1);
    return m_practise;
}

void Progress::connectControls()
{
    // Once the player has set a split, it stays theirs.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_splitterMoved = true; });
    connect(m_practiseRow, &QSplitter::splitterMoved, this, [this] { m_practiseRowMoved = true; });
    setTabOrder(m_states, m_countries);
    setTabOrder(m_countries, m_modes);
    setTabOrder(m_modes, m_tabs);
    setTabOrder(m_tabs, m_figures);
    setTabOrder(m_figures, m_toPractiseTable);
    if (m_map) {
        setTabOrder(m_toPractiseTable, m_map);
        setTabOrder(m_map, m_practiceThese);
    } else {
        setTabOrder(m_toPractiseTable, m_practiceThese);
    }

    connect(m_states, &QRadioButton::clicked, this, [this] { setKind(TestRecord::Kind::States); });
    connect(m_countries, &QRadioButton::clicked, this,
            [this] { setKind(TestRecord::Kind::Countries); });
    connect(m_practiceThese, &QPushButton::clicked, this, &Progress::PracticeThese_Action);
    connect(m_modes, &QComboBox::activated, this,
            [this](int index) { setMode(AskMode(m_modes->itemData(index).toInt())); });
    connect(m_toPractiseTable, &QTableWidget::currentCellChanged, this,
            [this](int row) { showPractiseOnMap(row); });
}

void Progress::setKind(TestRecord::Kind kind)
{
    m_kindChosen = true;
    m_kind = kind;
    showHistory();
}

void Progress::setMode(AskMode mode)
{
    m_mode = mode;
    showHistory();
}

void Progress::fillModes()
{
    QList<AskMode> modes = {AskMode::Capital};
    modes += askmode::atlasModes(m_kind);
    // A way the kind does not ask (flags of states) falls back to the main test's.
    if (!modes.contains(m_mode))
        m_mode = AskMode::Capital;
    m_modes->clear();
    for (AskMode mode : modes)
        m_modes->addItem(QCoreApplication::translate("askmode", askmode::name(mode, m_kind)),
                         int(mode));
    m_modes->setCurrentIndex(m_modes->findData(int(m_mode)));
}

void Progress::refresh()
{
    m_history =
        m_links.history ? m_links.history() : std::make_shared<const historyfile::Summary>();
    // Until the player picks one, the window follows the kind last played.
    if (!m_kindChosen && m_history->newestKind())
        m_kind = *m_history->newestKind();
    showHistory();
}

void Progress::showHistory()
{
    (m_kind == TestRecord::Kind::States ? m_states : m_countries)->setChecked(true);
    fillModes();
    showFigures(m_history->figures(m_kind));
    showLevels();
}

void Progress::showFigures(const historyfile::Figures& figures)
{
    const qsizetype n = figures.scored.size();
    const bool states = m_kind == TestRecord::Kind::States;
    QStringList sentences;
    if (!m_history->error().isEmpty()) {
        sentences << tr("The history file could not be read: %1").arg(m_history->error());
    } else if (m_history->isEmpty()) {
        sentences << tr("No history yet. Finish a test, and your progress shows here.");
    } else if (n == 0) {
        sentences << (states ? tr("No scored States test yet.")
                             : tr("No scored Countries test yet."));
    } else {
        const int lastTen = int(std::min<qsizetype>(n, 10));
        const QString from = dateText(figures.scored.first().time);
        const QString to = dateText(figures.scored.last().time);
        const int count = int(std::min<qsizetype>(n, INT_MAX));
        const QString dates = states
                                  ? tr("%Ln scored States tests from %1 to %2.", nullptr, count)
                                  : tr("%Ln scored Countries tests from %1 to %2.", nullptr, count);
        // One test has one date, which its form names once.
        sentences << (dates.contains(u"%2") ? dates.arg(from, to) : dates.arg(to))
                  << tr("Best: %L1.").arg(*figures.best);
        // Of one test alone they would only say its points again.
        if (n > 1)
            sentences
                << tr("Best of the last %Ln: %L1.", nullptr, lastTen).arg(*figures.bestOfLastTen)
                << tr("Average of the last %Ln: %1.", nullptr, lastTen)
                       .arg(averageText(*figures.averageOfLastTen));
    }
    if (figures.practiceTests > 0)
        sentences << tr("%Ln practice tests not counted.", nullptr, int(figures.practiceTests));
    if (m_history->invalidLines() > 0)
        sentences << tr("%Ln lines of the history file could not be read and are left out.",
                        nullptr, m_history->invalidLines());
    m_summary->setText(sentences.join(u' '));

    m_tabs->setVisible(n > 0);
    m_boxes->setVisible(!m_history->isEmpty());
    m_figuresModel->setFigures(figures);
    if (m_chart) {
        // Thousands of tests would be a solid band: one point per day, week or
        // month then, so the points stay apart.
        m_chart->setChart(historyfile::chartOf(figures));
        QStringList recent;
        for (qsizetype i = std::max<qsizetype>(0, n - kDescribedTests); i < n; ++i)
            recent << QLocale().toString(figures.scored[i].points);
        m_chart->setAccessibleDescription(
            n == 0 ? QString()
                   : tr("Points of the last %L1 of %Ln scored tests, oldest first: %2. %3", nullptr,
                        int(std::min<qsizetype>(n, INT_MAX)))
                         .arg(recent.size())
                         .arg(recent.join(QStringLiteral(", ")), m_summary->text()));
    }
}

QList<CapitalPair> Progress::listOf(TestRecord::Kind kind) const
{
    if (m_links.list)
        return m_links.list(kind);
    // The entries the history asked, oldest first.
    return m_history->levels(kind).asked();
}

void Progress::showLevels()
{
    const QDate today = m_links.today ? m_links.today() : QDate::currentDate();
    m_levels = m_history->levels(m_kind, m_mode).summary(listOf(m_kind));
    m_toPractise = levels::toPractise(m_levels, today);
    const int total = int(m_levels.entries.size());
    m_known->setText(
        tr("Known: %1 of %2").arg(QLocale().toString(m_levels.known), QLocale().toString(total)));
    // Rounds of the atlas alone are history enough for their levels.
    const bool anyAsked = m_levels.perBox[0] < total;
    m_boxes->setVisible(!m_history->isEmpty() || anyAsked);
    m_known->setVisible(m_boxes->isVisibleTo(this));
    m_boxes->setCounts(m_levels.perBox);

    const bool asked = m_levels.perBox[0] < total;
    // More due than one practice takes: say so; the next ones follow once
    // these are practised.
    const qsizetype due = levels::toPractise(m_levels, today, INT_MAX).size();
    m_practiseHeading->setText(
        due > m_toPractise.size()
            ? tr("To practise (%L1 of %Ln due):", nullptr, int(due)).arg(m_toPractise.size())
        : !m_toPractise.isEmpty()            ? tr("To practise:")
        : asked                              ? tr("Nothing to practise today.")
        : m_kind == TestRecord::Kind::States ? tr("No States capital asked yet.")
                                             : tr("No Countries capital asked yet."));
    m_toPractiseTable->setHorizontalHeaderLabels(
        {m_kind == TestRecord::Kind::States ? tr("State") : tr("Country"), tr("Capital"), tr("Box"),
         tr("Times Missed"), tr("Last Asked")});
    m_toPractiseTable->setRowCount(int(m_toPractise.size()));
    for (int row = 0; row < m_toPractise.size(); ++row) {
        const levels::Level& level = m_toPractise[row];
        setRow(m_toPractiseTable, row,
               {placenames::shownName(m_kind, level.name, level.capital),
                placenames::shownCapital(m_kind, level.name, level.capital),
                QLocale().toString(level.box), QLocale().toString(level.timesMissed),
                dateText(level.lastAsked)},
               0b01100);
    }
    m_toPractiseTable->setVisible(!m_toPractise.isEmpty());
    if (m_map) {
        m_map->setVisible(!m_toPractise.isEmpty());
        const auto kind =
            m_kind == TestRecord::Kind::States ? AtlasMap::Kind::States : AtlasMap::Kind::Countries;
        if (m_map->kind() != kind)
            m_map->setKind(kind);
        QStringList names;
        for (const levels::Level& level : std::as_const(m_toPractise))
            names << level.name;
        m_map->setTinted(names);
        m_map->clearChoice();
    }
    m_practiceThese->setEnabled(!m_toPractise.isEmpty());
    windowhelpers::widenForTable(this, m_toPractiseTable);
    arrangePractiseRow();
}

void Progress::arrangePractiseRow()
{
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int room = width() - 2 * margin;
    const int whole = windowhelpers::tableWidth(m_toPractiseTable);
    const int gap = m_practiseRow->handleWidth();
    // A map narrower than this shows too little to point at; on a small
    // screen the two share the row, and the table scrolls sideways.
    const int mapWidth =
        m_map ? std::min(std::max(m_map->minimumWidth(), controls::scaled(360)), room / 2) : 0;
    const int tableRoom = m_map ? std::min(whole, room - gap - mapWidth) : std::min(whole, room);
    fitPractiseColumns();
    if (m_map && !m_practiseRowMoved)
        m_practiseRow->setSizes({tableRoom, std::max(0, room - gap - tableRoom)});

    if (m_splitterMoved)
        return;
    // The figures take what they need while the entries to practise and a
    // map tall enough to point at keep at least half the height; more where
    // the figures need less.
    // From the window's height: the splitter may not be laid out yet.
    const int height = this->height() - layout()->contentsMargins().bottom() - layout()->spacing() -
                       m_practiceThese->sizeHint().height() - m_splitter->handleWidth();
    const int figures = m_page->sizeHint().height();
    const int heading = m_practiseHeading->sizeHint().height() + m_practise->layout()->spacing();
    int wanted = 0;
    int least = 0;
    if (m_toPractiseTable->isVisibleTo(this)) {
        const bool map = m_map && m_map->isVisibleTo(this);
        wanted = std::max(m_toPractiseTable->maximumHeight(), map ? controls::scaled(240) : 0);
        // The map's own least height grows with its wrapped line.
        least = std::max(m_toPractiseTable->minimumHeight(),
                         map ? m_map->minimumSizeHint().height() : 0);
    }
    const int practise = heading + std::max(std::min(wanted, height / 2 - heading), least);
    const int top = std::max(0, std::min(figures, height - practise));
    m_splitter->setSizes({top, height - top});
}

void Progress::fitPractiseColumns()
{
    const int whole = windowhelpers::tableWidth(m_toPractiseTable);
    const bool fits = whole <= m_toPractiseTable->width();
    // Each column as wide as its contents, the last taking what is left;
    // where the whole table does not fit, it scrolls sideways rather than
    // cut a heading.
    m_toPractiseTable->horizontalHeader()->setSectionResizeMode(
        4, fits ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    m_toPractiseTable->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff
                                                         : Qt::ScrollBarAlwaysOn);
    // Tall enough for ten rows at most; more scroll, and so do these where
    // the part is lower.
    const int shown = std::min(int(m_toPractise.size()), 10);
    const int rowHeight = m_toPractiseTable->verticalHeader()->defaultSectionSize();
    const int frame = m_toPractiseTable->horizontalHeader()->sizeHint().height() +
                      2 * m_toPractiseTable->frameWidth() +
                      (fits ? 0 : m_toPractiseTable->horizontalScrollBar()->sizeHint().height());
    m_toPractiseTable->setMaximumHeight(frame + shown * rowHeight);
    m_toPractiseTable->setMinimumHeight(frame + std::min(shown, 2) * rowHeight);
}

bool Progress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_toPractiseTable && event->type() == QEvent::Resize)
        fitPractiseColumns();
    // The line under the map wraps anew as the map narrows: the split then
    // gives it the height it needs.
    if (watched == m_map && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &Progress::arrangePractiseRow, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void Progress::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangePractiseRow();
}

void Progress::showPractiseOnMap(int row)
{
    if (!m_map || row < 0 || row >= m_toPractise.size())
        return;
    m_map->showPlace(m_toPractise[row].name);
}

void Progress::PracticeThese_Action()
{
    if (m_toPractise.isEmpty())
        return;
    QList<CapitalPair> entries;
    for (const levels::Level& level : std::as_const(m_toPractise))
        entries.append({level.name, level.capital});
    if (m_mode == AskMode::Capital)
        Q_EMIT practiceRequested(m_kind, entries);
    else
        Q_EMIT atlasPracticeRequested(m_kind, m_mode, entries);
}

void Progress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
