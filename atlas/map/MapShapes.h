#pragma once

#include "atlas/map/AtlasData.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <map>
#include <optional>
#include <vector>

class Viewport;

// A map's places as shapes to draw and to point at: the paths and lines of
// each level of detail, made when first needed and kept, and the geometry
// the view needs of a place (where it is pointed at, what of it to bring
// into view, whether it is too small to see). No widget.
class MapShapes {
public:
    // A place smaller than this on screen gets a ring around its capital.
    static constexpr double kTinyPixels = 6;
    static constexpr double kMarkerRadius = 6;

    explicit MapShapes(const atlasdata::Map& map) : m_map(map) {}

    const atlasdata::Map& map() const { return m_map; }

    // Place `i`'s shape at `level`, filled even-odd; made the first time
    // it is asked for, so a zoomed-in view makes only the places it shows.
    const QPainterPath& path(int level, int i);
    // Each border and coast line at `level`.
    const std::vector<QPolygonF>& arcLines(int level);

    // Where a place is pointed at: its capital, else the middle of its shape.
    QPointF labelPoint(int i) const;
    // What of a place shows where it is (see the definition).
    QRectF shapeBounds(int i) const;
    // What a place covers: its shape, or a little room around its capital.
    QRectF areaOf(int i) const;
    // Whether the place is drawn too small to see under `t`: a ring marks it.
    bool tiny(int i, const QTransform& t) const;

    // The place a click at `pixel` picks: a ring around a tiny place first,
    // then a capital's dot, then the smallest shape under it; -1 when none.
    int placeAt(QPointF pixel, const Viewport& view, int level);
    // The table place the arrow keys walk to from `from` (-1: none yet, the
    // one nearest the middle of `visible`) in `direction`; -1 when none lies
    // that way.
    int nextInDirection(int from, QPointF direction, const QRectF& visible) const;

private:
    const atlasdata::Map& m_map;
    std::map<int, std::vector<std::optional<QPainterPath>>> m_paths;
    std::map<int, std::vector<QPolygonF>> m_arcs;
};
