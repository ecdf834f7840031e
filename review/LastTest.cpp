/*
 * Shows one finished test record: a summary line, a table with one row per question, an optional
 * map and a button to retry the misses. showRecord keeps a copy of the record, then fills the
 * summary and the rows, tints the misses on the map and selects the first row. After that, each
 * change of the table's current row calls showOnMap. fitColumns runs at the end of each showRecord
 * and, through the event filter, whenever the table is shown or resized, so the column widths
 * follow the room the table has. RetryMistakes_Action emits the stored record's misses as entries
 * for a practice test.
 */
#include "review/LastTest.h"

#include "atlas/MapLoader.h"
#include "core/PlaceNames.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/ModuleLoader.h"
#include "platform/WindowHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

QStringList LastTest::defaultMapModuleDirs()
{
    return modules::searchDirs();
}

LastTest::LastTest(const QStringList& mapModuleDirs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_defaultButtons(new DefaultButtons(this))
{
    setObjectName(QStringLiteral("LastTest"));
    setWindowTitle(tr("Last Test"));
    // m_map stays null when no module loads, and every later use of the map checks for that first.
    m_map = atlasmodule::createMap(this, mapModuleDirs);
    // Room for the twenty questions of a test without scrolling, and the map
    // under them, where the screen has it; the frame takes a little more.
    const QRect available = screen()->availableGeometry();
    // The width is the smaller of scaled 760 and the screen's free width less 40. The height asks
    // for scaled 1000 with a map and 700 without one, capped at the free height less 60.
    resize(std::min(controls::scaled(760), available.width() - 40),
           std::min(controls::scaled(m_map ? 1000 : 700), available.height() - 60));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LastTestSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    m_questions = new QTableWidget(this);
    m_questions->setObjectName(QStringLiteral("LastTestQuestions"));
    m_questions->setAccessibleName(tr("Questions of the last test"));
    m_questions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_questions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_questions->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of walking its cells.
    m_questions->setTabKeyNavigation(false);
    m_questions->setAlternatingRowColors(true);
    m_questions->verticalHeader()->hide();
    m_questions->horizontalHeader()->setHighlightSections(false);
    m_questions->setColumnCount(5);
    // Names, answers and capitals are shown whole ("Sri Jayawardenepura
    // Kotte") where there is room (fitColumns); the result takes what is left.
    m_questions->horizontalHeader()->setStretchLastSection(true);
    // The filter is what lets fitColumns react to the table's own Show and Resize events.
    m_questions->installEventFilter(this);
    m_summary->setBuddy(m_questions);

    m_retry = new QPushButton(tr("Retry Mistakes"), this);
    m_retry->setObjectName(QStringLiteral("RetryMistakes"));
    m_retry->setAccessibleName(m_retry->text());
    m_retry->setAccessibleDescription(tr("Practise the questions missed, each once"));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("LastTestClose"));
    m_close->setAccessibleName(m_close->text());

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_close);
    buttons->addWidget(m_retry);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    // With a map the table and the map share the spare height in a 3 to 2 ratio.
    layout->addWidget(m_questions, 3);
    if (m_map) {
        m_map->setObjectName(QStringLiteral("LastTestMap"));
        m_map->setMinimumHeight(160);
        layout->addWidget(m_map, 2);
        // The table's rows drive the map.
        connect(m_questions, &QTableWidget::currentCellChanged, this,
                [this](int row) { showOnMap(row); });
    }
    layout->addLayout(buttons);
    setTabOrder(m_questions, m_close);
    setTabOrder(m_close, m_retry);

    connect(m_retry, &QPushButton::clicked, this, &LastTest::RetryMistakes_Action);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::Yes,
                                        windowhelpers::TabOrder::Screen);
    m_questions->setFocus();
}

void LastTest::showRecord(const TestRecord& record)
{
    m_record = record;
    const bool states = record.kind == TestRecord::Kind::States;
    const int asked = record.asked();
    const int right = record.rightAnswers();
    const QString what = record.practice
                             ? (states ? tr("States practice test") : tr("Countries practice test"))
                             : (states ? tr("States test") : tr("Countries test"));
    // The count only picks the plural form: a translation leaves %Ln as it
    // is for a negative count, so the points go in as a number of their own.
    const int form = qAbs(record.points);
    QString summary = record.finished
                          ? tr("%1: %L4 points, %L2 of %L3 right.", nullptr, form)
                          : tr("%1, ended early: %L4 points, %L2 of %L3 right.", nullptr, form);
    // Each arg fills the lowest-numbered marker left, so the order is: what goes to %1, right to
    // %2, asked to %3, and points to %4.
    summary = summary.arg(what).arg(right).arg(asked).arg(record.points);
    const int missed = asked - right;
    summary += QLatin1Char(' ') +
               (missed == 0 ? tr("No mistakes.") : tr("%Ln mistakes.", nullptr, missed));
    m_summary->setText(summary);

    m_questions->setHorizontalHeaderLabels({tr("No."), states ? tr("State") : tr("Country"),
                                            tr("Your answer"), tr("Capital"), tr("Result")});
    // The row count is set before the items so that setItem has rows to fill.
    m_questions->setRowCount(int(record.questions.size()));
    for (int row = 0; row < record.questions.size(); ++row) {
        const TestRecord::Question& q = record.questions[row];
        // A mark and a word, so a miss never shows by colour alone.
        const QString result = q.right    ? tr("\u2713 Right")
                               : q.answer ? tr("\u2717 Missed")
                                          : tr("\u2717 Not answered");
        // The cells follow the order of the header labels: number, name, answer given, capital,
        // result.
        const QStringList cells = {
            QLocale().toString(row + 1), placenames::shownName(record.kind, q.name, q.capital),
            q.answer ? *q.answer : tr("(none)"),
            placenames::shownCapital(record.kind, q.name, q.capital), result};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // A name narrowed to fit shows whole here.
            if (column >= 1 && column <= 3)
                item->setToolTip(cells[column]);
            // Both missed and unanswered questions are set in bold.
            if (!q.right) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_questions->setItem(row, column, item);
        }
    }
    if (m_map) {
        m_map->setKind(states ? AtlasMap::Kind::States : AtlasMap::Kind::Countries);
        QStringList misses;
        for (const CapitalPair& miss : record.misses())
            misses << miss.name;
        m_map->setTinted(misses);
    }
    // With an empty record there is no current cell and the map shows no place.
    if (!record.questions.isEmpty()) {
        m_questions->setCurrentCell(0, 0);
        showOnMap(0);
    }
    const bool misses = !record.misses().isEmpty();
    m_retry->setEnabled(misses);
    // Return triggers Retry only while there are misses to practise.
    m_defaultButtons->setDefault(m_retry, misses);

    // The window is widened first, so the column fit sees the final viewport width.
    windowhelpers::widenForTable(this, m_questions);
    fitColumns();
}

bool LastTest::eventFilter(QObject* watched, QEvent* event)
{
    // The table's room is known once it is shown, and changes with it.
    if (watched == m_questions &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void LastTest::fitColumns()
{
    QHeaderView* header = m_questions->horizontalHeader();
    const int columns = header->count();
    if (columns == 0)
        return;
    // Each column wants the larger of what its contents need and what its heading needs.
    QList<int> wanted(columns);
    for (int column = 0; column < columns; ++column)
        wanted[column] =
            std::max(static_cast<const QAbstractItemView*>(m_questions)->sizeHintForColumn(column),
                     header->sectionSizeHint(column));
    // The number and the result keep their size; the names share the rest.
    const int room = m_questions->viewport()->width() - wanted.front() - wanted.back();
    // cap starts at the widest middle column, so when everything fits nothing is narrowed.
    int cap = *std::max_element(wanted.begin() + 1, wanted.end() - 1);
    // Never narrower than its heading.
    const auto width = [&](int column) {
        return std::max(std::min(wanted[column], cap), header->sectionSizeHint(column));
    };
    const auto total = [&] {
        int sum = 0;
        for (int column = 1; column < columns - 1; ++column)
            sum += width(column);
        return sum;
    };
    // cap drops one pixel at a time, so only columns wider than cap shrink. For example, with
    // middle wants of 300, 120 and 200 and room 500, the loop stops at cap 190, which gives
    // 190+120+190=500. It also stops at the header's minimum section size, even if the columns
    // still do not fit.
    while (cap > header->minimumSectionSize() && total() > room)
        --cap;
    header->resizeSection(0, wanted.front());
    for (int column = 1; column < columns - 1; ++column)
        header->resizeSection(column, width(column));
}

void LastTest::showOnMap(int row)
{
    // The row can be -1 when the current cell is cleared; rows outside the stored record are
    // ignored.
    if (!m_map || row < 0 || row >= m_record.questions.size())
        return;
    const TestRecord::Question& q = m_record.questions[row];
    m_map->showPlace(q.name);
    // The capital given instead, where it is some place's.
    if (!q.right && q.answer)
        m_map->markAnswer(*q.answer);
}

void LastTest::RetryMistakes_Action()
{
    // The misses come from the stored record; with none, nothing is emitted.
    const QList<CapitalPair> misses = m_record.misses();
    if (misses.isEmpty())
        return;
    Q_EMIT retryRequested(m_record.kind, misses);
}
