#pragma once

#include "platform/PrintModule.h"

#include <QFont>
#include <QString>
#include <QStringList>

class Desktop;
class QDateTime;
class QWidget;

// Printing the help text, shared by the "Print Help" command of the main
// window and of the help window. The pages are drawn by the print module
// (help/print/), opened at the first print.
namespace helpprint {

// Where the print module is looked for: the program's own places.
QStringList printModuleDirs();

// The module's print dialog, which the desktop seam shows; null when the
// module cannot be opened from `moduleDirs`.
printmodule::ChoosePrinter printDialog(const QStringList& moduleDirs = printModuleDirs());

// Asks `desktop` for a printer and prints `text` with "page N" and a time stamp at the
// foot of every page. The caller passes the help window's text as it stands
// (the built-in text when the window is not open) and closes that window
// afterwards. When the print module cannot be opened from `moduleDirs`, the
// user is told so. Returns true: the command has been handled.
bool printHelp(Desktop& desktop, QWidget* parent, const QString& text,
               const QStringList& moduleDirs = printModuleDirs());

// The bold 10-point face of the printed body text.
QFont bodyFont();

// The footer's time stamp: short time, ", ", short date, in the user's locale.
QString timeStamp(const QDateTime& when);

} // namespace helpprint
