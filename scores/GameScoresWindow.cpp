#include "scores/GameScoresWindow.h"

#include "core/RowsModel.h"
#include "core/ScoreFile.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/ListBox.h"
#include "platform/WindowHelpers.h"
#include "scores/ScoreTable.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

GameScoresWindow::GameScoresWindow(Desktop& desktop, ScoreTable* table)
    : m_desktop(desktop), m_table(table)
{
    const ScoresKind& kind = table->kind();
    setAttribute(Qt::WA_DeleteOnClose);
    controls::setUpWindow(this, kind.windowName, tr(kind.title), 250, 236);

    m_view = new ListBox(table->list(), this);
    m_view->setObjectName(QString::fromLatin1(kind.listName));
    controls::place(m_view, {20, 20, 210, 158});
    m_view->setFont(controls::arial(12));
    m_view->setShowGrid(true);
    m_view->setGridStyle(Qt::SolidLine);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setDragEnabled(false);
    m_view->setColumnFractions(0.65, 0.35);
    m_view->setAccessibleName(tr(kind.title));
    // No scroll bars, so the heading and all ten rows must fit the box. The
    // heading is in the rows' font, not the desktop's header font.
    QHeaderView* heading = m_view->horizontalHeader();
    heading->setFont(m_view->font());
    heading->setFixedHeight(heading->sizeHint().height());
    const int frame = 2 * m_view->frameWidth();
    int row = (m_view->height() - frame - heading->height()) / scorefile::tableRows;
    // The grid line takes a pixel of each row, and the centred line may give
    // up a pixel of its leading above and of its descent below, where no
    // ink is; less room cuts descenders, and then the box and window grow.
    const int needed = m_view->fontMetrics().height() - 2 + 1;
    const int grow = std::max(0, needed - row) * scorefile::tableRows;
    row += grow / scorefile::tableRows;
    m_view->verticalHeader()->setDefaultSectionSize(row);
    m_view->setFixedHeight(m_view->height() + grow);
    setFixedHeight(height() + grow);

    m_clearScores = controls::button(this, "ClearScores", tr("Clear Scores"),
                                     QRect(75, 196, 100, 20), controls::arial(12, true));
    m_clearScores->move(m_clearScores->pos() + QPoint(0, grow));
    m_clearScores->setAccessibleName(m_clearScores->text());
    setTabOrder(m_view, m_clearScores);

    connect(table->list(), &RowsModel::cellEdited, this,
            &GameScoresWindow::HighScores_CellTextChange);
    connect(m_clearScores, &QPushButton::clicked, this, &GameScoresWindow::ClearScores_Action);
    connect(table, &ScoreTable::savedChanged, this, &GameScoresWindow::showSaved);
    showSaved();

    windowhelpers::setUpSecondaryWindow(this);
}

GameScoresWindow::~GameScoresWindow()
{
    // The table outlives the window. Finish an open edit while this is still
    // a whole window, then stop listening: the base destructor moves the
    // focus, and a late commit must not reach a half-destroyed window.
    m_view->commitEdit();
    disconnect(m_table->list(), nullptr, this, nullptr);
    disconnect(m_table, nullptr, this, nullptr);
}

RowsModel* GameScoresWindow::list() const
{
    return m_table->list();
}

void GameScoresWindow::showSaved()
{
    // The window never passes off as saved what the file does not hold.
    const QString title = tr(m_table->kind().title);
    setWindowTitle(m_table->saved() ? title : tr("%1 (not saved)").arg(title));
}

void GameScoresWindow::HighScores_CellTextChange(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    m_table->saveScoresPlist(this);
}

void GameScoresWindow::ClearScores_Action()
{
    if (!m_desktop.confirm(this, tr("Last chance - I'm going to clear the scores!")))
        return;
    m_table->clearScores(this);
}

void GameScoresWindow::closeEvent(QCloseEvent* event)
{
    // A name still being typed when the window closes is kept, as if the
    // edit had been finished.
    m_view->commitEdit();
    QWidget::closeEvent(event);
}
