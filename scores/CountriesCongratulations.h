#pragma once

#include "scores/CongratulationsWindow.h"

// The name entry for a new Countries top-ten score.
class CountriesCongratulations : public CongratulationsWindow {
    Q_OBJECT
public:
    CountriesCongratulations(Desktop& desktop, ScoreTable* table, ScoresWindowSource scoresWindow);
};
