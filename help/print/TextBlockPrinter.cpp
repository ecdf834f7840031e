/*
 * Splits a text into paragraphs and lays each one out once as a fixed-width QTextLayout. A flat
 * list of (paragraph, line) references lets drawNextBlock resume at m_next on every call. The
 * layouts are owned through unique_ptr and kept for the object's lifetime, because each drawn
 * QTextLine is fetched from its layout again.
 */
#include "help/print/TextBlockPrinter.h"

#include <QPainter>
#include <QPointF>
#include <QTextLayout>
#include <QTextOption>

TextBlockPrinter::TextBlockPrinter(const QString& text, const QFont& font, qreal width)
{
    QString normalised = text;
    // CRLF is replaced first so it becomes one break. In the other order "a\r\nb" would become
    // "a\n\nb", which adds an empty paragraph.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    // Trailing empty lines would only ever add a blank page.
    while (!paragraphs.isEmpty() && paragraphs.constLast().trimmed().isEmpty())
        paragraphs.removeLast();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : std::as_const(paragraphs)) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        // Line positions are relative to their own paragraph, so each paragraph starts again at 0.
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            // The paragraph index is the size before the push below, which is exactly the position
            // this layout will take.
            m_lines.push_back({int(m_paragraphs.size()), line.lineNumber()});
        }
        layout->endLayout();
        m_paragraphs.push_back(std::move(layout));
    }
}

TextBlockPrinter::~TextBlockPrinter() = default;

void TextBlockPrinter::drawNextBlock(QPainter& painter, const QPointF& topLeft, qreal height)
{
    qreal used = 0;
    while (!atEnd()) {
        const LineRef ref = m_lines[m_next];
        const QTextLine line = m_paragraphs[size_t(ref.paragraph)]->lineAt(ref.line);
        // Checking used > 0 draws at least one line per call. Otherwise a line fits only if the
        // total stays within height: with used 660 and a 14-point line in a 672-point block, 674
        // exceeds 672, so that line goes to the next block.
        if (used > 0 && used + line.height() > height)
            break;
        // QTextLine::draw adds the line's own position within its paragraph.
        line.draw(&painter, QPointF(topLeft.x(), topLeft.y() + used - line.y()));
        used += line.height();
        ++m_next;
    }
}
