#include "scores/CountriesGameScores.h"

namespace {
const ScoresKind countries{
    .windowName = "CountriesGameScores",
    .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - Countries"),
    .listName = "CountriesHighScores",
    .fileName = "veltrano-countrieshighscores.txt",
};
} // namespace

CountriesGameScores::CountriesGameScores() : GameScoresWindow(countries) {}
