#include "scores/GameScoresWindow.h"

#include "core/LineFile.h"
#include "core/ScoreFile.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/ListBox.h"
#include "platform/Preferences.h"
#include "platform/RowsModel.h"
#include "platform/WindowHelpers.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>

GameScoresWindow::GameScoresWindow(const ScoresKind& kind)
    : m_kind(kind), m_list(new RowsModel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    controls::setUpWindow(this, kind.windowName, tr(kind.title), 250, 236);

    m_list->setHeadings(tr("Name"), tr("Score"));
    m_view = new ListBox(m_list, this);
    m_view->setObjectName(QString::fromLatin1(kind.listName));
    m_view->setGeometry(20, 20, 210, 158);
    m_view->setFont(controls::arial(12));
    m_view->setShowGrid(true);
    m_view->setGridStyle(Qt::SolidLine);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setDragEnabled(false);
    m_view->setColumnFractions(0.65, 0.35);
    m_view->setAccessibleName(windowTitle());
    // No scroll bars, so the heading and all ten rows must fit the box.
    QHeaderView* heading = m_view->horizontalHeader();
    heading->setFixedHeight(heading->sizeHint().height());
    const int frame = 2 * m_view->frameWidth();
    m_view->verticalHeader()->setDefaultSectionSize((158 - frame - heading->height()) /
                                                    scorefile::tableRows);

    m_clearScores = controls::button(this, "ClearScores", tr("Clear Scores"),
                                     QRect(75, 196, 100, 20), controls::arial(12, true));
    m_clearScores->setAccessibleName(m_clearScores->text());
    setTabOrder(m_view, m_clearScores);

    connect(m_list, &RowsModel::cellEdited, this, &GameScoresWindow::HighScores_CellTextChange);
    connect(m_clearScores, &QPushButton::clicked, this, &GameScoresWindow::ClearScores_Action);

    Event_Open();
    windowhelpers::setUpSecondaryWindow(this);
}

void GameScoresWindow::Event_Open()
{
    m_list->setAlignment(0, Qt::AlignCenter);
    m_list->setAlignment(1, Qt::AlignCenter);
    m_list->setEditable(0, true);
    getScoresPlist();
}

QString GameScoresWindow::scoreText(int row) const
{
    return row >= 0 && row < m_list->count() ? m_list->cell(row, 1) : QString();
}

QString GameScoresWindow::filePath() const
{
    return preferences::filePath(QString::fromLatin1(m_kind.fileName));
}

void GameScoresWindow::getScoresPlist()
{
    const QString path = filePath();
    fileio::Read<Rows> read = scorefile::readFile(path);
    if (read.missing) {
        fileerrors::save(this, path, linefile::joinLines(scorefile::defaultLines()));
        read.value = scorefile::parse(scorefile::defaultLines());
    } else if (!read.ok()) {
        // The placeholders stand in, but the real scores are not written over.
        fileerrors::readFailed(this, path, read.error,
                               tr("The table shows placeholder scores until Veltrano can read "
                                  "the file."));
        read.value = scorefile::parse(scorefile::defaultLines());
    }
    // Appends: a fresh window's list is empty, so it then holds ten rows.
    Rows rows = m_list->rows();
    rows.insert(rows.end(), std::make_move_iterator(read.value.begin()),
                std::make_move_iterator(read.value.end()));
    m_list->setRows(std::move(rows));
}

void GameScoresWindow::saveScoresPlist()
{
    fileerrors::save(this, filePath(), scorefile::toBytes(m_list->rows()));
}

void GameScoresWindow::sortScores()
{
    Rows rows = m_list->rows();
    scorefile::sortScores(rows);
    m_list->setRows(std::move(rows));
}

void GameScoresWindow::HighScores_CellTextChange(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    saveScoresPlist();
}

void GameScoresWindow::ClearScores_Action()
{
    if (!desktop().confirm(this, tr("Last chance - I'm going to clear the scores!")))
        return;
    const int rows = std::min(m_list->count(), scorefile::tableRows);
    for (int row = 0; row < rows; ++row) {
        m_list->setCell(row, 0, QString());
        m_list->setCell(row, 1, QStringLiteral("0"));
    }
    saveScoresPlist();
}

void GameScoresWindow::closeEvent(QCloseEvent* event)
{
    // A name still being typed when the window closes is kept, as if the
    // edit had been finished.
    m_view->commitEdit();
    QWidget::closeEvent(event);
}
