// Every test program speaks as the program does: the catalogues for the
// test's locale (LANG), installed as the application object is made. The
// English one carries the singular forms of the counted texts.
#include "platform/Translations.h"

#include <QCoreApplication>

namespace {

void installTranslations()
{
    translations::install(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTranslations)
