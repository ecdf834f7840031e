/*
 * Returns one of two fixed descriptions: one for the state list and one for the country list. Each
 * is a function-local static that the language initialises once, on the first call. The designated
 * initialisers must follow the struct's member order. The state description has no editions and no
 * corrections edition, so its list is never offered corrections, while the country description
 * carries its edition history.
 */
#include "lists/CapitalListKind.h"

#include <QCoreApplication>

const CapitalListKind& CapitalListKind::of(TestRecord::Kind kind)
{
    // Made when first asked for: the built-in tables are another file's.
    static const CapitalListKind states{
        .windowName = "StateMaintenance",
        .title = QT_TRANSLATE_NOOP("CapitalListWindow", "State Capital Maintenance"),
        .word = QT_TRANSLATE_NOOP("CapitalListWindow", "State"),
        .nameFieldName = "NewState",
        .fileName = "veltrano-statemaintenance.txt",
        .exportName = QT_TRANSLATE_NOOP("CapitalListWindow", "States capitals.txt"),
        .builtInTable = defaultlists::statesText(),
        .editions = {},
        .correctionsEdition = nullptr,
        .correctionsOffer = QT_TRANSLATE_NOOP("CapitalListWindow",
                                              "Your state list is the built-in list of an earlier "
                                              "version. These rows have changed since:"),
        .sortTable = {484, 398},
        .loadFile = {286, 398},
        .saveFile = {388, 398},
        .closeWindow = {464, 327},
        .builtInTop = 42,
        .builtInHeight = 178,
    };

    static const CapitalListKind countries{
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

    // Any kind other than States gets the country description.
    return kind == TestRecord::Kind::States ? states : countries;
}
