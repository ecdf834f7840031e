#include "scores/CountriesGameScores.h"

namespace {
const ScoresKind countries{"CountriesGameScores",
                           QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - Countries"),
                           "CountriesHighScores", "veltrano-countrieshighscores.txt"};
} // namespace

CountriesGameScores::CountriesGameScores() : GameScoresWindow(countries) {}
