#pragma once

#include "scores/GameScoresWindow.h"

// The top ten of the Countries test.
class CountriesGameScores : public GameScoresWindow {
    Q_OBJECT
public:
    // What the Countries table and its window are; the table is made from it.
    static const ScoresKind& description();

    // A view of `table`, which was made from description().
    CountriesGameScores(Desktop& desktop, ScoreTable* table);
};
