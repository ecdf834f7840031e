#include "help/HelpPrint.h"

#include "help/print/HelpPages.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/SoundModuleLoader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace helpprint {

namespace {

// Liberation Mono has Courier's metrics and comes with the program's fonts.
constexpr char kBodyFontFamily[] = "Liberation Mono";

// The print module asks for a printer through the desktop seam, which it
// cannot reach itself: the seam lives in the program.
bool askDesktop(QPrinter* printer, QWidget* parent)
{
    return desktop().choosePrinter(*printer, parent);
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
    return soundmodule::searchDirs();
}

bool printHelp(QWidget* parent, const QString& text, const QStringList& moduleDirs)
{
    // Taken before the dialog, so every page shows when "Print Help" was chosen.
    const QString stamp = timeStamp(desktop().now());
    const QString moduleFile = QStringLiteral(VELTRANO_PRINT_MODULE_FILE);
    const auto print = reinterpret_cast<helppages::PrintHelp>(
        soundmodule::resolve(moduleDirs, moduleFile, helppages::kPrintHelpSymbol));
    if (!print) {
        desktop().message(parent, QCoreApplication::translate(
                                      "helpprint", "The help cannot be printed: the print module "
                                                   "(%1) is missing or damaged.")
                                      .arg(moduleFile));
        return true;
    }
    const QFont body = bodyFont();
    const QFont footer = controls::arial(10);
    print(parent, &text, &body, &footer, &stamp, &askDesktop);
    return true;
}

} // namespace helpprint
