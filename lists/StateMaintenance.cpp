#include "lists/StateMaintenance.h"

#include "lists/DefaultLists.h"

#include <QCoreApplication>

namespace {

const CapitalListKind& stateKind()
{
    static const CapitalListKind kind{
        "StateMaintenance",
        QT_TRANSLATE_NOOP("CapitalListWindow", "State Capital Maintenance"),
        QT_TRANSLATE_NOOP("CapitalListWindow", "State"),
        "NewState",
        "veltrano-statemaintenance.txt",
        defaultlists::statesText(),
        {484, 398},
        {286, 398},
        {388, 398},
        {464, 327},
        42,
        178,
    };
    return kind;
}

} // namespace

StateMaintenance::StateMaintenance() : CapitalListWindow(stateKind()) {}
