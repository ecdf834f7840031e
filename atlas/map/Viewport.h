#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

// How a map is projected onto a view: a zoom about a centre, in map units,
// onto a view of some size in pixels. Zoom 1 shows the whole map; the map
// always fills the view where it is larger than the view and sits in its
// middle where it is not, so there is no panning off into nothing.
// No widget: the canvas keeps one and tests drive it as it is.
class Viewport {
public:
    static constexpr double kMaxZoom = 48;

    // A new map: its extent, the whole of it shown.
    void setBounds(const QRectF& bounds);
    // The view was resized; the centre stays, kept within the map.
    void setSize(QSize size);
    QSize size() const { return m_size; }

    double zoom() const { return m_zoom; }
    QPointF center() const { return m_center; }

    // The whole map, at zoom 1.
    void reset();
    // By `factor`, the map point under `pixel` staying under it.
    void zoomBy(double factor, QPointF pixel);
    // The map moves with the pointer by `pixels`.
    void panBy(QPointF pixels);
    // `point` in the middle of the view, at the same zoom.
    void centerOn(QPointF point);
    // Shows `area` whole with `room` times its size around it (1: just
    // fits), at a zoom of at most `maxZoom`.
    void fit(const QRectF& area, double room, double maxZoom);

    // Pixels per map unit.
    double scale() const { return fitScale() * m_zoom; }
    QTransform transform() const;
    QPointF toMap(QPointF pixel) const;
    // The part of the map in view.
    QRectF visibleArea() const;
    // The level of detail, 0 to `levels` - 1, this scale needs on a screen
    // of `pixelRatio`.
    int level(double pixelRatio, int levels) const;

    bool operator==(const Viewport&) const = default;

private:
    double fitScale() const;
    void clampCenter();

    QRectF m_bounds;
    QSize m_size;
    double m_zoom = 1;
    QPointF m_center;
};
