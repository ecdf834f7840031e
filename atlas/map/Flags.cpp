/*
 * Draws a country's flag from its SVG in the program's resources and keeps each result for the
 * rest of the run in a function-local static hash, keyed by file, logical size and pixel ratio.
 */
#include "atlas/map/Flags.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace flags {

// Kept for the run: the grid of a question draws the same few again and again.
QPixmap pixmap(const QString& code, QSize size, qreal ratio)
{
    static QHash<QString, QPixmap> drawn;
    const QString file = QStringLiteral(":/veltrano-atlas/flags/%1.svg").arg(code.toLower());
    // For example, code "DE" at 40x30 and ratio 2 gives a key ending in "de.svg/40x30@2", so a
    // change of size or ratio draws the flag anew.
    const QString key =
        QStringLiteral("%1/%2x%3@%4").arg(file).arg(size.width()).arg(size.height()).arg(ratio);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QSvgRenderer renderer(file);
    // Nothing is cached on failure, so a missing flag is looked for again on every call.
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    drawn.insert(key, pixmap);
    return pixmap;
}

} // namespace flags
