/*
 * Draws one bar per count, with the count above each bar and its name below ("New" for index 0,
 * otherwise the index). Bar heights scale to the largest count. setCounts stores the counts,
 * rebuilds the accessible description and tooltip from them, and schedules a repaint. The size
 * hints base each slot's width on the widest of a digit sample and every bar's name.
 */
#include "progress/BoxesBar.h"

#include "platform/Controls.h"

#include <QLocale>
#include <QPainter>

BoxesBar::BoxesBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Boxes"));
    setAccessibleName(tr("Entries per box"));
}

QString BoxesBar::barName(std::size_t index)
{
    return index == 0 ? tr("New") : QString::number(index);
}

void BoxesBar::setCounts(const Counts& counts)
{
    m_counts = counts;
    QStringList parts;
    parts << tr("New: %1").arg(QLocale().toString(counts[0]));
    for (std::size_t box = 1; box < counts.size(); ++box)
        parts << tr("box %1: %2").arg(box).arg(QLocale().toString(counts[box]));
    // Every count in words, e.g. "New: 3, box 1: 5"; the tooltip shows the same text.
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    setToolTip(accessibleDescription());
    update();
}

int BoxesBar::slotWidth(const QString& digits) const
{
    // Every slot as wide as the widest name under a bar: a translated "New"
    // is often the longest.
    int widest = fontMetrics().horizontalAdvance(digits);
    for (std::size_t i = 0; i < m_counts.size(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(barName(i)));
    // An average character width is added as a gap between neighbouring labels.
    return widest + fontMetrics().averageCharWidth();
}

QColor BoxesBar::barColour(std::size_t index) const
{
    // From red for new and weak to green for well known, each bar moved just
    // enough to stand out from the window in any scheme.
    static const QColor colours[] = {QColor(0x99, 0x99, 0x99), QColor(0xd7, 0x30, 0x27),
                                     QColor(0xfc, 0x8d, 0x59), QColor(0xe6, 0xc2, 0x2e),
                                     QColor(0x91, 0xcf, 0x60), QColor(0x1a, 0x98, 0x50)};
    return controls::readable(colours[index], palette().color(backgroundRole()),
                              controls::kVisibleGraphic);
}

QSize BoxesBar::sizeHint() const
{
    // The preferred size leaves room for four-digit labels and eight text lines; the minimum size
    // allows three digits and five lines.
    return {slotWidth(QStringLiteral("0000")) * int(m_counts.size()), 8 * fontMetrics().height()};
}

QSize BoxesBar::minimumSizeHint() const
{
    return {slotWidth(QStringLiteral("000")) * int(m_counts.size()), 5 * fontMetrics().height()};
}

void BoxesBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().height();
    const int slots = int(m_counts.size());
    // Slots share the width evenly as doubles, so no pixels are left over at the right edge.
    const double slotWidth = double(width()) / slots;
    // A text line plus 2 px is kept above the bar area for the tallest count, and the same below
    // for the names.
    const int top = line + 2;
    const int bottom = height() - line - 2;
    // Starting at 1 avoids dividing by zero when every count is zero; all bars then have zero
    // height.
    int most = 1;
    for (int count : m_counts)
        most = std::max(most, count);
    for (int i = 0; i < slots; ++i) {
        const int count = m_counts[std::size_t(i)];
        const double x = i * slotWidth;
        // For example, with a 100 px area and counts 5 and 20, the bars are 25 px and 100 px high.
        const double barHeight = double(bottom - top) * count / most;
        // Each bar fills the middle 70% of its slot, leaving 15% on either side.
        const QRectF bar(x + slotWidth * 0.15, bottom - barHeight, slotWidth * 0.7, barHeight);
        painter.fillRect(bar, barColour(std::size_t(i)));
        painter.setPen(palette().color(QPalette::WindowText));
        // The count sits just above the top of its bar, so it rises with the bar.
        painter.drawText(QRectF(x, bar.top() - line - 1, slotWidth, line), Qt::AlignCenter,
                         QLocale().toString(count));
        painter.drawText(QRectF(x, bottom + 2, slotWidth, line), Qt::AlignCenter,
                         barName(std::size_t(i)));
    }
    painter.setPen(palette().color(QPalette::Mid));
    // Drawn half a pixel down so the one-pixel baseline covers a single row of pixels with
    // antialiasing on.
    painter.drawLine(QPointF(0, bottom + 0.5), QPointF(width(), bottom + 0.5));
}
