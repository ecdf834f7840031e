#pragma once

#include <QLocale>

class QCoreApplication;

namespace translations {

// Installs the program's catalogue and Qt's own for the language of
// `locale` on the application object, which owns them. Without a catalogue
// for that language the program speaks English, whose catalogue holds the
// counted texts' forms. A right-to-left language lays the windows out
// mirrored. Call it before any window is made.
void install(QCoreApplication& application, const QLocale& locale = QLocale::system());

// Takes out what install() put in, so that a test can switch languages.
void remove(QCoreApplication& application);

} // namespace translations
