#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace flags {

// The flag of the country with ISO 3166 code `code` (any case), drawn from
// its SVG at `size` and pixel ratio `ratio`; null when there is none.
QPixmap pixmap(const QString& code, QSize size, qreal ratio);

} // namespace flags
