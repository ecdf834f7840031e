#pragma once

#include "platform/FileErrors.h"
#include "scores/ScoresKind.h"

#include <QObject>

class Desktop;
class QWidget;
class RowsModel;

// The file of one top-ten table: reads it into the rows Game keeps and writes
// them back. The application loads it at start-up, since the end of every
// test compares with its tenth row; the window that shows it is made only
// when wanted. File errors are told through `desktop`.
class ScoreTable : public QObject {
    Q_OBJECT
public:
    // `rows` is the table as Game keeps it; the headings and alignment are set here.
    ScoreTable(Desktop& desktop, const ScoresKind& kind, RowsModel* rows,
               QObject* parent = nullptr);

    const ScoresKind& kind() const { return m_kind; }
    // The table, ten rows (eleven while an entry is being inserted).
    RowsModel* list() const { return m_list; }
    // The score text of a row, empty past the end.
    QString scoreText(int row) const;
    QString filePath() const;

    // Replaces the rows by the ten of the file, creating it when missing.
    // Messages go over `parent` (none at start-up).
    void getScoresPlist(QWidget* parent);
    // Writes rows 0 to 9 to the file. A failure is told every time when the
    // user asked for the save (a name entry), else once per run.
    void saveScoresPlist(QWidget* parent, fileerrors::Asked asked = fileerrors::Asked::ByProgram);
    // Empty names and zero scores in all ten rows, saved.
    void clearScores(QWidget* parent);
    // Whether the file holds the rows as they stand: false after a failed or
    // refused save, or while placeholders stand in for an unreadable file.
    bool saved() const { return m_saved; }

Q_SIGNALS:
    void savedChanged(bool saved);

private:
    void setSaved(bool saved);

    Desktop& m_desktop;
    const ScoresKind& m_kind;
    RowsModel* m_list;
    bool m_saved = true;
};
