#include "scores/CountriesCongratulations.h"

#include "scores/CountriesGameScores.h"

namespace {
const CongratulationsKind countries{
    "CountriesCongratulations",
    []() -> GameScoresWindow* { return CountriesGameScores::instance(); },
    &QuizState::NewHighCountriesScoreFlag};
} // namespace

CountriesCongratulations::CountriesCongratulations() : CongratulationsWindow(countries) {}
