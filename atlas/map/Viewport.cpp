/*
 * Converts between map units and view pixels, with a zoom measured against a fit scale that shows
 * the whole bounds. Each call that moves or zooms the view changes `m_zoom` or `m_center` and then
 * calls `clampCenter`, so every axis keeps the rule stated on the class. `transform` and `toMap`
 * are the same mapping in opposite directions. `level` turns the current scale into a level of
 * detail.
 */
#include "atlas/map/Viewport.h"

#include <algorithm>
#include <cmath>

namespace {

// The view width at which zoom 1 needs the coarsest detail only.
constexpr double kReferenceWidth = 1600;

} // namespace

void Viewport::setBounds(const QRectF& bounds)
{
    m_bounds = bounds;
    reset();
}

void Viewport::setSize(QSize size)
{
    m_size = size;
    clampCenter();
}

void Viewport::reset()
{
    m_zoom = 1;
    m_center = m_bounds.center();
}

void Viewport::zoomBy(double factor, QPointF pixel)
{
    const QPointF before = toMap(pixel);
    // Example: under pixel (800, 600), this keeps the map point that was there before the zoom
    // changed. The clamp means a factor that would go below 1 or above `kMaxZoom` stops at that
    // limit.
    m_zoom = std::clamp(m_zoom * factor, 1.0, kMaxZoom);
    m_center += before - toMap(pixel);
    clampCenter();
}

void Viewport::panBy(QPointF pixels)
{
    // Dividing by the scale turns pixels into map units. Subtracting moves the map in the
    // pointer's direction.
    m_center -= pixels / scale();
    clampCenter();
}

void Viewport::centerOn(QPointF point)
{
    m_center = point;
    clampCenter();
}

void Viewport::fit(const QRectF& area, double room, double maxZoom)
{
    // A view with no size yet counts as 1 pixel on that side, so the zoom stays finite.
    const double w = std::max(1, m_size.width());
    const double h = std::max(1, m_size.height());
    const double fits = std::min(w / (area.width() * room), h / (area.height() * room));
    // `fits` is in pixels per map unit, so dividing by `fitScale` gives a zoom. Example: a
    // 1600-wide view, an area 10 wide and `room` 2 give 80 pixels per unit on that axis.
    m_zoom = std::clamp(fits / fitScale(), 1.0, maxZoom);
    m_center = area.center();
    clampCenter();
}

QTransform Viewport::transform() const
{
    QTransform t;
    t.translate(m_size.width() / 2.0, m_size.height() / 2.0);
    t.scale(scale(), scale());
    t.translate(-m_center.x(), -m_center.y());
    return t;
}

QPointF Viewport::toMap(QPointF pixel) const
{
    return (pixel - QPointF(m_size.width() / 2.0, m_size.height() / 2.0)) / scale() + m_center;
}

QRectF Viewport::visibleArea() const
{
    return transform().inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(m_size)));
}

int Viewport::level(double pixelRatio, int levels) const
{
    if (m_bounds.isEmpty())
        return 0;
    const double reference = kReferenceWidth / m_bounds.width();
    const double needed = scale() * pixelRatio / reference;
    // Example: `needed` 1.1 gives ceil(0.14 - 0.25) = 0. `needed` 3 gives ceil(1.58 - 0.25) = 2.
    // The 0.25 lets a level go up to about 1.19 times its scale before the next level is taken.
    return std::clamp(int(std::ceil(std::log2(std::max(needed, 1.0)) - 0.25)), 0, levels - 1);
}

double Viewport::fitScale() const
{
    if (m_bounds.isEmpty())
        return 1;
    const double w = std::max(1, m_size.width());
    const double h = std::max(1, m_size.height());
    // The 0.98 leaves a 2% margin around the whole map at zoom 1.
    return std::min(w / m_bounds.width(), h / m_bounds.height()) * 0.98;
}

void Viewport::clampCenter()
{
    if (m_bounds.isEmpty())
        return;
    const QRectF& b = m_bounds;
    const double halfWidth = m_size.width() / 2.0 / scale();
    const double halfHeight = m_size.height() / 2.0 / scale();
    const auto clampAxis = [](double value, double low, double high, double half) {
        // When the map fits within the view on this axis, the centre goes to the map's middle.
        // Otherwise the centre is kept half a view inside each edge.
        return high - low <= 2 * half ? (low + high) / 2
                                      : std::clamp(value, low + half, high - half);
    };
    m_center.setX(clampAxis(m_center.x(), b.left(), b.right(), halfWidth));
    m_center.setY(clampAxis(m_center.y(), b.top(), b.bottom(), halfHeight));
}
