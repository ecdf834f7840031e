/*
 * Defines the fixed description of the country list: its window and field names, list and export
 * file names, built-in table and earlier editions, the corrections edition and its offer text,
 * button positions, and the built-in table's top and height. The constructor checks that the
 * window is built over a list made from that description.
 */
#include "lists/CountryMaintenance.h"

#include "lists/CapitalList.h"
#include "lists/DefaultLists.h"

#include <QCoreApplication>

const CapitalListKind& CountryMaintenance::description()
{
    // A function-local static is built once, on the first call, so every caller gets the same
    // object; the constructor's assert compares by that address, and a copy would fail it.
    static const CapitalListKind kind{
        .windowName = "CountryMaintenance",
        .title = QT_TRANSLATE_NOOP("CapitalListWindow", "Country Capital Maintenance"),
        .word = QT_TRANSLATE_NOOP("CapitalListWindow", "Country"),
        .nameFieldName = "NewCountry",
        .fileName = "veltrano-countrymaintenance.txt",
        .exportName = QT_TRANSLATE_NOOP("CapitalListWindow", "Countries capitals.txt"),
        .builtInTable = defaultlists::countriesText(),
        .editions = defaultlists::countryEditions(),
        .correctionsEdition = "2026-12",
        .correctionsOffer = QT_TRANSLATE_NOOP("CapitalListWindow",
                                              "Your country list is the built-in list of an "
                                              "earlier version. These rows have changed since:"),
        .sortTable = {490, 407},
        .loadFile = {270, 407},
        .saveFile = {378, 407},
        .closeWindow = {471, 327},
        .builtInTop = 36,
        .builtInHeight = 169,
    };
    return kind;
}

CountryMaintenance::CountryMaintenance(Desktop& desktop, CapitalList* list)
    : CapitalListWindow(desktop, list)
{
    Q_ASSERT(&list->kind() == &description());
}
