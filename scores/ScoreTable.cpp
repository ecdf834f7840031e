/*
 * Keeps one top-ten table's rows in step with its file: the constructor sets up the shared rows
 * model's headings, alignment and editing, getScoresPlist fills the rows from the file, and
 * saveScoresPlist and clearScores write them back. Each read or write ends in setSaved, which
 * emits savedChanged only when the flag flips, so a window's title follows whether the file holds
 * what is shown.
 */
#include "scores/ScoreTable.h"

#include "core/LineFile.h"
#include "core/RowsModel.h"
#include "core/ScoreFile.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <algorithm>

ScoreTable::ScoreTable(Desktop& desktop, const ScoresKind& kind, RowsModel* rows, QObject* parent)
    : QObject(parent), m_desktop(desktop), m_kind(kind), m_list(rows)
{
    m_list->setHeadings(tr("Name"), tr("Score"));
    m_list->setAlignment(0, Qt::AlignCenter);
    m_list->setAlignment(1, Qt::AlignCenter);
    // Only the name column can be typed into; scores come from the tests.
    m_list->setEditable(0, true);
}

QString ScoreTable::scoreText(int row) const
{
    // Out-of-range rows, negative or at count() and beyond, give an empty string rather than a
    // failed lookup.
    return row >= 0 && row < m_list->count() ? m_list->cell(row, 1) : QString();
}

QString ScoreTable::filePath() const
{
    return preferences::filePath(QString::fromLatin1(m_kind.fileName));
}

void ScoreTable::getScoresPlist(QWidget* parent)
{
    const QString path = filePath();
    fileio::Read<Rows> read = scorefile::readFile(path);
    bool saved = true;
    if (read.missing) {
        saved = fileerrors::save(m_desktop, parent, path,
                                 linefile::joinLines(scorefile::defaultLines()));
        // The rows come from the same default lines whether or not the new file could be written;
        // only the saved flag differs.
        read.value = scorefile::parse(scorefile::defaultLines());
    } else if (!read.ok()) {
        // The placeholders stand in, but the real scores are not written over.
        fileerrors::readFailed(m_desktop, parent, path, read.error,
                               tr("The table shows placeholder scores until Veltrano can read "
                                  "the file."));
        read.value = scorefile::parse(scorefile::defaultLines());
        saved = false;
    }
    m_list->setRows(std::move(read.value));
    setSaved(saved);
}

void ScoreTable::saveScoresPlist(QWidget* parent, fileerrors::Asked asked)
{
    setSaved(
        fileerrors::save(m_desktop, parent, filePath(), scorefile::toBytes(m_list->rows()), asked));
}

void ScoreTable::setSaved(bool saved)
{
    // No signal for an unchanged state, so listeners redraw only on a flip.
    if (saved == m_saved)
        return;
    m_saved = saved;
    Q_EMIT savedChanged(saved);
}

void ScoreTable::clearScores(QWidget* parent)
{
    // With an eleventh row present while an entry is inserted, only rows 0 to 9 are cleared.
    const int rows = std::min(m_list->count(), scorefile::tableRows);
    for (int row = 0; row < rows; ++row) {
        m_list->setCell(row, 0, QString());
        m_list->setCell(row, 1, QStringLiteral("0"));
    }
    // Clearing is a user action, so a failed save is told every time.
    saveScoresPlist(parent, fileerrors::Asked::ByUser);
}
