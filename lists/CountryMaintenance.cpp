#include "lists/CountryMaintenance.h"

#include "lists/DefaultLists.h"

#include <QCoreApplication>

namespace {

const CapitalListKind& countryKind()
{
    static const CapitalListKind kind{
        "CountryMaintenance",
        QT_TRANSLATE_NOOP("CapitalListWindow", "Country Capital Maintenance"),
        QT_TRANSLATE_NOOP("CapitalListWindow", "Country"),
        "NewCountry",
        "veltrano-countrymaintenance.txt",
        defaultlists::countriesText(),
        {490, 407},
        {270, 407},
        {378, 407},
        {471, 327},
        36,
        169,
    };
    return kind;
}

} // namespace

CountryMaintenance::CountryMaintenance() : CapitalListWindow(countryKind()) {}
