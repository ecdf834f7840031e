#include "scores/CountriesGameScores.h"

#include "scores/ScoreTable.h"

#include <QCoreApplication>

// One static description serves every caller.
const ScoresKind& CountriesGameScores::description()
{
    static const ScoresKind kind{
        .windowName = "CountriesGameScores",
        .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - Countries"),
        .listName = "CountriesHighScores",
        .fileName = "veltrano-countrieshighscores.txt",
    };
    return kind;
}

CountriesGameScores::CountriesGameScores(Desktop& desktop, ScoreTable* table)
    : GameScoresWindow(desktop, table)
{
    // The table must hold this very object, compared by address; an equal copy fails the
    // assertion.
    Q_ASSERT(&table->kind() == &description());
}
