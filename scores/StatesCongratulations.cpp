#include "scores/StatesCongratulations.h"

#include <utility>

StatesCongratulations::StatesCongratulations(Desktop& desktop, ScoreTable* table,
                                             ScoresWindowSource scoresWindow)
    : CongratulationsWindow(desktop, "StatesCongratulations", table, std::move(scoresWindow))
{
}
