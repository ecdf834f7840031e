#pragma once

#include "platform/SingleInstance.h"
#include "scores/CongratulationsWindow.h"

// The name entry for a new States top-ten score.
class StatesCongratulations : public CongratulationsWindow,
                              public SingleInstance<StatesCongratulations> {
    Q_OBJECT
public:
    // QWidget has a destroy() of its own.
    using SingleInstance<StatesCongratulations>::destroy;

private:
    friend class SingleInstance<StatesCongratulations>;
    StatesCongratulations();
};
