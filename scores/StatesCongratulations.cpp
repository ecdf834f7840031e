#include "scores/StatesCongratulations.h"

#include "scores/StatesGameScores.h"

namespace {
const CongratulationsKind states{
    "StatesCongratulations", []() -> GameScoresWindow* { return StatesGameScores::instance(); }};
} // namespace

StatesCongratulations::StatesCongratulations() : CongratulationsWindow(states) {}
