#pragma once

#include "platform/SingleInstance.h"
#include "scores/GameScoresWindow.h"

// The top ten of the Countries test.
class CountriesGameScores : public GameScoresWindow, public SingleInstance<CountriesGameScores> {
    Q_OBJECT
public:
    // QWidget has a destroy() of its own.
    using SingleInstance<CountriesGameScores>::destroy;
    void getCountriesScoresPlist() { getScoresPlist(); }
    void saveCountriesScoresPlist() { saveScoresPlist(); }

private:
    friend class SingleInstance<CountriesGameScores>;
    CountriesGameScores();
};
