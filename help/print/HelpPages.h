#pragma once

// The help's pages, printed by the print module (see platform/PrintModule.h),
// which exports one C function for them:
//
//   void veltrano_print_help(QWidget* parent, const QString* text,
//                            const QFont* bodyFont, const QFont* footerFont,
//                            const QString* stamp,
//                            printmodule::ChoosePrinter choosePrinter);
//
// It asks for a printer through `choosePrinter`, modal over `parent`, and,
// unless the user cancels, prints `text` in `bodyFont` on a fixed area of
// every page with "page N" and `stamp` in `footerFont` at its foot. What is
// printed, in which faces, comes from the program; the module lays it out.

#include "platform/PrintModule.h"

class QFont;
class QString;

namespace helppages {

using PrintHelp = void (*)(QWidget* parent, const QString* text, const QFont* bodyFont,
                           const QFont* footerFont, const QString* stamp,
                           printmodule::ChoosePrinter choosePrinter);

inline constexpr char kPrintHelpSymbol[] = "veltrano_print_help";

} // namespace helppages

extern "C" Q_DECL_EXPORT void veltrano_print_help(QWidget* parent, const QString* text,
                                                  const QFont* bodyFont, const QFont* footerFont,
                                                  const QString* stamp,
                                                  printmodule::ChoosePrinter choosePrinter);
