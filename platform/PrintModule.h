#pragma once

// The print module, built from help/print/: the only code of the program that
// links Qt PrintSupport. Its libraries cost time and memory at every start
// and only "Print Help" prints, so the program opens the module at the first
// print, from the folders of modules::searchDirs().
//
// Besides the help's pages (help/print/HelpPages.h) it exports the Qt print
// dialog, which help/ takes from the module it opened and hands to the
// desktop seam's choosePrinter (platform/ opens no module of a higher folder):
//
//   bool veltrano_print_dialog(QPrinter* printer, QWidget* parent);
//
// modal over `parent`; false when the user cancels. The desktop seam keeps
// its QPrinter& so that tests answer it with a printer of their own. In the
// program the only QPrinter is the module's, handed to the seam while the
// module prints, so the module is open whenever the Qt desktop is asked.
// Program and module come from the same build and share Qt, so passing C++
// types across is safe; the module stays loaded to the end of the process.

#include <QtGlobal>

class QPrinter;
class QWidget;

namespace printmodule {

// Asks for a printer: the print dialog, or whatever answers the desktop seam.
using ChoosePrinter = bool (*)(QPrinter* printer, QWidget* parent);

inline constexpr char kPrintDialogSymbol[] = "veltrano_print_dialog";

} // namespace printmodule

extern "C" Q_DECL_EXPORT bool veltrano_print_dialog(QPrinter* printer, QWidget* parent);
