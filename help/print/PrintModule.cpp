/*
 * Prints a help text on a printer the user picks. veltrano_print_help makes a high-resolution
 * portrait printer and hands it to the chooser it was given. It prints only when that chooser
 * returns true. printPages scales the painter to points, and a TextBlockPrinter lays the text out
 * once and then draws it block by block, one block per page. Each page gets a footer with its
 * number and the stamp. The static_asserts tie both exported functions to the pointer types
 * declared elsewhere, so a signature that drifts fails to compile.
 */
#include "platform/PrintModule.h"
#include "help/print/HelpPages.h"
#include "help/print/TextBlockPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

namespace {

// The page is laid out on a fixed area in points, whatever the paper.
constexpr qreal kPageWidth = 540;
constexpr qreal kPageHeight = 720;
constexpr qreal kBlockLeft = 36;
constexpr qreal kBlockTop = 36;
constexpr qreal kBlockWidth = kPageWidth - 48;
constexpr qreal kBlockHeight = kPageHeight - 48;
constexpr qreal kFooterBaseline = 720;
constexpr qreal kPageNumberLeft = 40;
constexpr qreal kTimeStampLeft = 100;

void drawFooter(QPainter& painter, const QFont& font, int page, const QString& stamp)
{
    painter.setFont(font);
    painter.drawText(QPointF(kPageNumberLeft, kFooterBaseline),
                     QCoreApplication::translate("helpprint", "page %1").arg(page));
    painter.drawText(QPointF(kTimeStampLeft, kFooterBaseline), stamp);
}

void printPages(QPrinter& printer, const QString& text, const QFont& font, const QFont& footerFont,
                const QString& stamp)
{
    QPainter painter;
    // A printer that cannot start has reported why through its own service.
    if (!painter.begin(&printer))
        return;
    // One unit is one point, so fonts sized in pixels are sized in points.
    const qreal scale = printer.resolution() / 72.0;
    // For example, a 600 dpi printer gives a scale of about 8.33, so the 492-point block width
    // covers about 4100 device pixels.
    painter.scale(scale, scale);
    painter.setPen(Qt::black);

    TextBlockPrinter body(text, font, kBlockWidth);
    int page = 1;
    while (!body.atEnd()) {
        painter.setFont(font);
        body.drawNextBlock(painter, QPointF(kBlockLeft, kBlockTop), kBlockHeight);
        // The footer and a new page follow only while text remains, so no blank page is appended.
        // Empty text skips the loop entirely and still prints one page with the footer "page 1".
        if (!body.atEnd()) {
            drawFooter(painter, footerFont, page, stamp);
            printer.newPage();
            ++page;
        }
    }
    // The last page's footer is drawn here because the loop above stops before drawing it.
    drawFooter(painter, footerFont, page, stamp);
    painter.end();
}

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_print_dialog), printmodule::ChoosePrinter>);
static_assert(std::is_same_v<decltype(&veltrano_print_help), helppages::PrintHelp>);

bool veltrano_print_dialog(QPrinter* printer, QWidget* parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void veltrano_print_help(QWidget* parent, const QString* text, const QFont* bodyFont,
                         const QFont* footerFont, const QString* stamp,
                         printmodule::ChoosePrinter choosePrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    // If the chooser returns false, for example on a cancelled dialog, nothing is printed.
    if (choosePrinter(&printer, parent))
        printPages(printer, *text, *bodyFont, *footerFont, *stamp);
}
