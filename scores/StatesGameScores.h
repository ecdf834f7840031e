#pragma once

#include "scores/GameScoresWindow.h"

// The top ten of the States test.
class StatesGameScores : public GameScoresWindow {
    Q_OBJECT
public:
    // What the States table and its window are; the table is made from it.
    static const ScoresKind& description();

    // A view of `table`, which was made from description().
    StatesGameScores(Desktop& desktop, ScoreTable* table);
};
