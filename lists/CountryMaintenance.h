#pragma once

#include "lists/CapitalListWindow.h"

// The editor of the country list: the application creates it
// hidden at start and keeps it for the run.
class CountryMaintenance : public CapitalListWindow {
    Q_OBJECT
public:
    CountryMaintenance();

    void getCountryPlist1() { loadPersistedList(); }
    void saveCountryPlist1() { savePersistedList(); }
};
