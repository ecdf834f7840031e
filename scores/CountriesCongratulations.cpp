#include "scores/CountriesCongratulations.h"

#include <utility>

CountriesCongratulations::CountriesCongratulations(ScoresWindowSource scoresWindow)
    : CongratulationsWindow("CountriesCongratulations", std::move(scoresWindow))
{
}
