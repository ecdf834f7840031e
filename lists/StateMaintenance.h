#pragma once

#include "lists/CapitalListWindow.h"

// The editor of the state list: the application makes it when first shown
// and keeps it for the run.
class StateMaintenance : public CapitalListWindow {
    Q_OBJECT
public:
    // What the state list and its editor are; the list is made from it.
    static const CapitalListKind& description();

    // A view of `list`, which was made from description().
    StateMaintenance(Desktop& desktop, CapitalList* list);

    void getStatePlist1() { loadPersistedList(); }
    void saveStatePlist1() { savePersistedList(); }
};
