/*
 * Gives the shared name entry the States object name.
 */
#include "scores/StatesCongratulations.h"

StatesCongratulations::StatesCongratulations(Desktop& desktop)
    : CongratulationsWindow(desktop, "StatesCongratulations")
{
}
