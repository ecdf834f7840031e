#include "scores/StatesCongratulations.h"

#include <utility>

StatesCongratulations::StatesCongratulations(ScoreTable* table, ScoresWindowSource scoresWindow)
    : CongratulationsWindow("StatesCongratulations", table, std::move(scoresWindow))
{
}
