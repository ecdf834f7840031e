#pragma once

#include "scores/CongratulationsWindow.h"

// The name entry for a new States top-ten score.
class StatesCongratulations : public CongratulationsWindow {
    Q_OBJECT
public:
    explicit StatesCongratulations(Desktop& desktop);
};
