#include "scores/StatesCongratulations.h"

#include "scores/StatesGameScores.h"

namespace {
const CongratulationsKind states{"StatesCongratulations",
                                 []() -> GameScoresWindow* { return StatesGameScores::instance(); },
                                 &QuizState::NewHighStatesScoreFlag};
} // namespace

StatesCongratulations::StatesCongratulations() : CongratulationsWindow(states) {}
