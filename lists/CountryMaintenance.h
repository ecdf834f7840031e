#pragma once

#include "lists/CapitalListWindow.h"

// The editor of the country list: the application makes it when first shown
// and keeps it for the run.
class CountryMaintenance : public CapitalListWindow {
    Q_OBJECT
public:
    // What the country list and its editor are; the list is made from it.
    static const CapitalListKind& description();

    // A view of `list`, which was made from description().
    CountryMaintenance(Desktop& desktop, CapitalList* list);

    void getCountryPlist1() { loadPersistedList(); }
    void saveCountryPlist1() { savePersistedList(); }
};
