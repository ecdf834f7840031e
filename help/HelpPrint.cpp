#include "help/HelpPrint.h"

#include "help/print/HelpPages.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QScopedValueRollback>

namespace helpprint {

namespace {

// Liberation Mono has Courier's metrics and comes with the program's fonts.
constexpr char kBodyFontFamily[] = "Liberation Mono";

// The print module asks for a printer through a plain function, which
// reaches the desktop of the print under way (the seam lives in the
// program) with the module's own dialog.
Desktop* g_printingDesktop = nullptr;
printmodule::ChoosePrinter g_printDialog = nullptr;

bool askDesktop(QPrinter* printer, QWidget* parent)
{
    return g_printingDesktop->choosePrinter(*printer, parent, g_printDialog);
}

} // namespace

QFont bodyFont()
{
    // Courier by the metrics the layout was made for. Named outright: which
    // face "Courier" stands for depends on the fonts installed (Nimbus Mono PS
    // with Ghostscript's fonts), and a taller face paginates differently.
    QFont font(QString::fromLatin1(kBodyFontFamily));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

QString timeStamp(const QDateTime& when)
{
    const QLocale locale;
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.date(), QLocale::ShortFormat);
}

QStringList printModuleDirs()
{
    return modules::searchDirs();
}

printmodule::ChoosePrinter printDialog(const QStringList& moduleDirs)
{
    return reinterpret_cast<printmodule::ChoosePrinter>(modules::resolve(
        moduleDirs, QStringLiteral(VELTRANO_PRINT_MODULE_FILE), printmodule::kPrintDialogSymbol));
}

bool printHelp(Desktop& desktop, QWidget* parent, const QString& text,
               const QStringList& moduleDirs)
{
    // Taken before the dialog, so every page shows when "Print Help" was chosen.
    const QString stamp = timeStamp(desktop.now());
    const QString moduleFile = QStringLiteral(VELTRANO_PRINT_MODULE_FILE);
    const auto print = reinterpret_cast<helppages::PrintHelp>(
        modules::resolve(moduleDirs, moduleFile, helppages::kPrintHelpSymbol));
    if (!print) {
        desktop.message(parent, QCoreApplication::translate(
                                    "helpprint", "The help cannot be printed: the print module "
                                                 "(%1) is missing or damaged.")
                                    .arg(moduleFile));
        return true;
    }
    const QFont body = bodyFont();
    const QFont footer = controls::arial(10);
    const QScopedValueRollback printing(g_printingDesktop, &desktop);
    const QScopedValueRollback dialog(g_printDialog, printDialog(moduleDirs));
    print(parent, &text, &body, &footer, &stamp, &askDesktop);
    return true;
}

} // namespace helpprint
