/*
 * Holds the States table's own description and a window that checks its table was built from it.
 */
#include "scores/StatesGameScores.h"

#include "scores/ScoreTable.h"

#include <QCoreApplication>

const ScoresKind& StatesGameScores::description()
{
    static const ScoresKind kind{
        .windowName = "StatesGameScores",
        .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - States"),
        .listName = "StatesHighScores",
        .fileName = "veltrano-statesshighscores.txt",
    };
    return kind;
}

StatesGameScores::StatesGameScores(Desktop& desktop, ScoreTable* table)
    : GameScoresWindow(desktop, table)
{
    // Compares addresses, so the table must hold this very object, not another with equal fields.
    Q_ASSERT(&table->kind() == &description());
}
