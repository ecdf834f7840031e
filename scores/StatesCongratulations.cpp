#include "scores/StatesCongratulations.h"

#include <utility>

StatesCongratulations::StatesCongratulations(ScoresWindowSource scoresWindow)
    : CongratulationsWindow("StatesCongratulations", std::move(scoresWindow))
{
}
