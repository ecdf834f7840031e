#pragma once

#include "scores/GameScoresWindow.h"

// The top ten of the Countries test.
class CountriesGameScores : public GameScoresWindow {
    Q_OBJECT
public:
    CountriesGameScores();
    void getCountriesScoresPlist() { getScoresPlist(); }
    void saveCountriesScoresPlist() { saveScoresPlist(); }
};
