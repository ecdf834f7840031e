#include "scores/StatesGameScores.h"

namespace {
const ScoresKind states{
    .windowName = "StatesGameScores",
    .title = QT_TRANSLATE_NOOP("GameScoresWindow", "High Scores - States"),
    .listName = "StatesHighScores",
    .fileName = "veltrano-statesshighscores.txt",
};
} // namespace

StatesGameScores::StatesGameScores() : GameScoresWindow(states) {}
