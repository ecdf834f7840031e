#include "scores/CountriesCongratulations.h"

#include "scores/CountriesGameScores.h"

namespace {
const CongratulationsKind countries{"CountriesCongratulations", []() -> GameScoresWindow* {
                                        return CountriesGameScores::instance();
                                    }};
} // namespace

CountriesCongratulations::CountriesCongratulations() : CongratulationsWindow(countries) {}
