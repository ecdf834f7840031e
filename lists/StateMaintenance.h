#pragma once

#include "lists/CapitalListWindow.h"
#include "platform/SingleInstance.h"

// The editor of the state list, created on first use and kept for the run.
class StateMaintenance : public CapitalListWindow, public SingleInstance<StateMaintenance> {
    Q_OBJECT
public:
    StateMaintenance();

    using SingleInstance<StateMaintenance>::instance;
    // Tests start from a fresh window (QWidget has a destroy() of its own).
    using SingleInstance<StateMaintenance>::destroy;

    void getStatePlist1() { loadPersistedList(); }
    void saveStatePlist1() { savePersistedList(); }
};
