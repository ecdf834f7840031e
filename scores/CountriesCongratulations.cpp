#include "scores/CountriesCongratulations.h"

#include <utility>

CountriesCongratulations::CountriesCongratulations(ScoreTable* table,
                                                   ScoresWindowSource scoresWindow)
    : CongratulationsWindow("CountriesCongratulations", table, std::move(scoresWindow))
{
}
