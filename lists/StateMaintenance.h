#pragma once

#include "lists/CapitalListWindow.h"

// The editor of the state list: the application creates it
// hidden at start and keeps it for the run.
class StateMaintenance : public CapitalListWindow {
    Q_OBJECT
public:
    StateMaintenance();

    void getStatePlist1() { loadPersistedList(); }
    void saveStatePlist1() { savePersistedList(); }
};
