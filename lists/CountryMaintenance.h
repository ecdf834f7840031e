#pragma once

#include "lists/CapitalListWindow.h"
#include "platform/SingleInstance.h"

// The editor of the country list, created on first use and kept for the run.
class CountryMaintenance : public CapitalListWindow, public SingleInstance<CountryMaintenance> {
    Q_OBJECT
public:
    CountryMaintenance();

    using SingleInstance<CountryMaintenance>::instance;
    // Tests start from a fresh window (QWidget has a destroy() of its own).
    using SingleInstance<CountryMaintenance>::destroy;

    void getCountryPlist1() { loadPersistedList(); }
    void saveCountryPlist1() { savePersistedList(); }
};
