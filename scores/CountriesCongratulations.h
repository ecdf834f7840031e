#pragma once

#include "scores/CongratulationsWindow.h"

// The name entry for a new Countries top-ten score.
class CountriesCongratulations : public CongratulationsWindow {
    Q_OBJECT
public:
    explicit CountriesCongratulations(Desktop& desktop);
};
