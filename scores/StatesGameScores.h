#pragma once

#include "scores/GameScoresWindow.h"

// The top ten of the States test.
class StatesGameScores : public GameScoresWindow {
    Q_OBJECT
public:
    StatesGameScores();
    void getStatesScoresPlist() { getScoresPlist(); }
    void saveStatesScoresPlist() { saveScoresPlist(); }
};
