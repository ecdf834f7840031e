#include "lists/StateMaintenance.h"

#include "lists/DefaultLists.h"

#include <QCoreApplication>

namespace {

const CapitalListKind& stateKind()
{
    static const CapitalListKind kind{
        .windowName = "StateMaintenance",
        .title = QT_TRANSLATE_NOOP("CapitalListWindow", "State Capital Maintenance"),
        .word = QT_TRANSLATE_NOOP("CapitalListWindow", "State"),
        .nameFieldName = "NewState",
        .fileName = "veltrano-statemaintenance.txt",
        .builtInTable = defaultlists::statesText(),
        .sortTable = {484, 398},
        .loadFile = {286, 398},
        .saveFile = {388, 398},
        .closeWindow = {464, 327},
        .builtInTop = 42,
        .builtInHeight = 178,
    };
    return kind;
}

} // namespace

StateMaintenance::StateMaintenance() : CapitalListWindow(stateKind()) {}
