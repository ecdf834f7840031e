#include "scores/CountriesCongratulations.h"

#include <utility>

CountriesCongratulations::CountriesCongratulations(Desktop& desktop, ScoreTable* table,
                                                   ScoresWindowSource scoresWindow)
    : CongratulationsWindow(desktop, "CountriesCongratulations", table, std::move(scoresWindow))
{
}
