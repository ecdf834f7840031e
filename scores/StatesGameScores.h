#pragma once

#include "platform/SingleInstance.h"
#include "scores/GameScoresWindow.h"

// The top ten of the States test.
class StatesGameScores : public GameScoresWindow, public SingleInstance<StatesGameScores> {
    Q_OBJECT
public:
    // QWidget has a destroy() of its own.
    using SingleInstance<StatesGameScores>::destroy;
    void getStatesScoresPlist() { getScoresPlist(); }
    void saveStatesScoresPlist() { saveScoresPlist(); }

private:
    friend class SingleInstance<StatesGameScores>;
    StatesGameScores();
};
