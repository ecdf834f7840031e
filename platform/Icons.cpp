/*
 * Supplies the window icon through an icon engine that loads stored PNG sizes from the resources
 * only when a size is requested. bestFit maps a requested size to an index in kSizes. pixmap loads
 * and caches the image for that index, then scales it down when it is larger than requested.
 * actualSize and availableSizes answer from the same size table.
 */
#include "platform/Icons.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The smallest stored size that covers `size`, else the largest.
std::size_t bestFit(const QSize& size)
{
    // The larger side decides. A 40×30 request wants 40, and the first stored size of at least 40
    // is 48, index 4. A 300×300 request finds none and falls back to 256, the last index.
    const int wanted = std::max(size.width(), size.height());
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i] >= wanted)
            return i;
    return kSizes.size() - 1;
}

class WindowIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const std::size_t index = bestFit(size);
        QPixmap& cached = m_pixmaps[index];
        if (cached.isNull()) {
            QImageReader reader(QStringLiteral(":/icons/veltrano-%1.png").arg(kSizes[index]),
                                "png");
            // With detection off, the reader decodes the resource only as PNG.
            reader.setAutoDetectImageFormat(false);
            // A failed read leaves the slot null, so the next request for that size tries the file
            // again.
            cached = QPixmap::fromImage(reader.read());
        }
        // Scaled down to fit, never up, as QIcon's own engine does.
        if (cached.isNull() || !size.isValid() ||
            (cached.width() <= size.width() && cached.height() <= size.height()))
            return cached;
        return cached.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = kSizes[bestFit(size)];
        // For example, a 20×20 request picks 22 and reports 20×20, the size after scaling down.
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // The clone copies the pixmaps cached so far.
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }

private:
    std::array<QPixmap, kSizes.size()> m_pixmaps;
};

} // namespace

QIcon icons::windowIcon()
{
    return QIcon(new WindowIconEngine);
}
