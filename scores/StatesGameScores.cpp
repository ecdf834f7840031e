#include "scores/StatesGameScores.h"

namespace {
const ScoresKind states{"StatesGameScores",
                        QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - States"),
                        "StatesHighScores", "veltrano-statesshighscores.txt"};
} // namespace

StatesGameScores::StatesGameScores() : GameScoresWindow(states) {}
