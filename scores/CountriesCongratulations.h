#pragma once

#include "platform/SingleInstance.h"
#include "scores/CongratulationsWindow.h"

// The name entry for a new Countries top-ten score.
class CountriesCongratulations : public CongratulationsWindow,
                                 public SingleInstance<CountriesCongratulations> {
    Q_OBJECT
public:
    // QWidget has a destroy() of its own.
    using SingleInstance<CountriesCongratulations>::destroy;

private:
    friend class SingleInstance<CountriesCongratulations>;
    CountriesCongratulations();
};
