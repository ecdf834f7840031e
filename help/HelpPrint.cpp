#include "help/HelpPrint.h"

#include "help/TextBlockPrinter.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace helpprint {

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

// Liberation Mono has Courier's metrics and comes with the program's fonts.
constexpr char kBodyFontFamily[] = "Liberation Mono";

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

namespace {

void drawFooter(QPainter& painter, int page, const QString& stamp)
{
    painter.setFont(controls::arial(10));
    painter.drawText(QPointF(kPageNumberLeft, kFooterBaseline),
                     QCoreApplication::translate("helpprint", "page ") + QString::number(page));
    painter.drawText(QPointF(kTimeStampLeft, kFooterBaseline), stamp);
}

void printPages(QPrinter& printer, const QString& text, const QString& stamp)
{
    QPainter painter;
    // A printer that cannot start has reported why through its own service.
    if (!painter.begin(&printer))
        return;
    // One unit is one point, so fonts sized in pixels are sized in points.
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);

    const QFont font = bodyFont();
    TextBlockPrinter body(text, font, kBlockWidth);
    int page = 1;
    while (!body.atEnd()) {
        painter.setFont(font);
        body.drawNextBlock(painter, QPointF(kBlockLeft, kBlockTop), kBlockHeight);
        if (!body.atEnd()) {
            drawFooter(painter, page, stamp);
            printer.newPage();
            ++page;
        }
    }
    drawFooter(painter, page, stamp);
    painter.end();
}

} // namespace

QString timeStamp(const QDateTime& when)
{
    const QLocale locale;
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.date(), QLocale::ShortFormat);
}

bool printHelp(QWidget* parent, const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    // Taken before the dialog, so every page shows when "Print Help" was chosen.
    const QString stamp = timeStamp(desktop().now());
    if (desktop().choosePrinter(printer, parent))
        printPages(printer, text, stamp);
    return true;
}

} // namespace helpprint
