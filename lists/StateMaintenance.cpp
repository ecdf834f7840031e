/*
 * Describes the state capital list and its editor window, which are built on the shared capital
 * list code. description() builds the kind once, as a function-local static, so every caller gets
 * the same object. The state table has no earlier editions, so its editions are empty and its
 * corrections edition is null. The constructor asserts that the list was made from this very
 * object, comparing addresses.
 */
#include "lists/StateMaintenance.h"

#include "lists/CapitalList.h"
#include "lists/DefaultLists.h"

#include <QCoreApplication>

const CapitalListKind& StateMaintenance::description()
{
    static const CapitalListKind kind{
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
    return kind;
}

StateMaintenance::StateMaintenance(Desktop& desktop, CapitalList* list)
    : CapitalListWindow(desktop, list)
{
    // Compares addresses, so a copy of the description would fail this check.
    Q_ASSERT(&list->kind() == &description());
}
