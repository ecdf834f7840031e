/*
 * Maps a test kind to the fixed names, title and file of its top-ten table. Function-local statics
 * make each call return the same object, so callers can compare kinds by address.
 */
#include "scores/ScoresKind.h"

#include <QCoreApplication>

const ScoresKind& ScoresKind::of(TestRecord::Kind kind)
{
    static const ScoresKind states{
        .windowName = "StatesGameScores",
        .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - States"),
        .listName = "StatesHighScores",
        .fileName = "veltrano-statesshighscores.txt",
        .entryName = "StatesCongratulations",
    };
    static const ScoresKind countries{
        .windowName = "CountriesGameScores",
        .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - Countries"),
        .listName = "CountriesHighScores",
        .fileName = "veltrano-countrieshighscores.txt",
        .entryName = "CountriesCongratulations",
    };
    // Any kind other than States gets the Countries description.
    return kind == TestRecord::Kind::States ? states : countries;
}
