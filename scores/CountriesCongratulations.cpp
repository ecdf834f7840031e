/*
 * The name-entry window for a Countries top-ten score.
 */
#include "scores/CountriesCongratulations.h"

CountriesCongratulations::CountriesCongratulations(Desktop& desktop)
    : CongratulationsWindow(desktop, "CountriesCongratulations")
{
}
