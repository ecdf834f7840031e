#include "atlas/map/MapShapes.h"

#include "atlas/map/Viewport.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How near a capital's dot a click picks its place.
constexpr double kCapitalPickRadius = 4;

} // namespace

using atlasdata::Place;

const QPainterPath& MapShapes::path(int level, int i)
{
    auto& cached = m_paths[level];
    if (cached.empty())
        cached.resize(m_map.places.size());
    std::optional<QPainterPath>& path = cached[i];
    if (!path) {
        path.emplace();
        path->setFillRule(Qt::OddEvenFill);
        for (const atlasdata::Line& ring : m_map.places[i].rings) {
            const QList<QPointF> points = ring.at(level);
            if (points.size() < 3)
                continue;
            path->addPolygon(QPolygonF(points));
            path->closeSubpath();
        }
    }
    return *path;
}

const std::vector<QPolygonF>& MapShapes::arcLines(int level)
{
    auto& cached = m_arcs[level];
    if (cached.empty()) {
        cached.reserve(m_map.arcs.size());
        for (const atlasdata::Arc& arc : m_map.arcs)
            cached.push_back(QPolygonF(arc.at(level)));
    }
    return cached;
}

QPointF MapShapes::labelPoint(int i) const
{
    const Place& place = m_map.places[i];
    return place.hasCapital ? place.capitalPoint : place.bounds.center();
}

// The part of a place that shows where it is: its main land (the ring
// nearest its capital, else its largest) with what lies near it. Far
// parts (French Guiana, Alaska's outer islands, the parts of Fiji and
// Kiribati across the edge of the world) would zoom out to half the world.
QRectF MapShapes::shapeBounds(int i) const
{
    const Place& place = m_map.places[i];
    if (place.rings.size() < 2)
        return place.bounds;
    const atlasdata::Line* main = nullptr;
    const auto size = [](const QRectF& r) { return r.width() * r.height(); };
    const auto away = [&](const QRectF& r) {
        const QPointF d = r.center() - place.capitalPoint;
        return std::hypot(d.x(), d.y());
    };
    for (const atlasdata::Line& ring : place.rings) {
        if (!main)
            main = &ring;
        else if (place.hasCapital ? away(ring.bounds) < away(main->bounds)
                                  : size(ring.bounds) > size(main->bounds))
            main = &ring;
    }
    const double reach =
        std::max(main->bounds.width(), main->bounds.height()) * 3 + m_map.bounds.width() / 60;
    QRectF near;
    for (const atlasdata::Line& ring : place.rings) {
        const QPointF d = ring.bounds.center() - main->bounds.center();
        if (std::hypot(d.x(), d.y()) <= reach)
            near |= ring.bounds;
    }
    return near;
}

QRectF MapShapes::areaOf(int i) const
{
    const Place& place = m_map.places[i];
    if (!place.bounds.isEmpty())
        return shapeBounds(i);
    const double room = m_map.bounds.width() / 200;
    return QRectF(place.capitalPoint - QPointF(room, room), QSizeF(2 * room, 2 * room));
}

bool MapShapes::tiny(int i, const QTransform& t) const
{
    const QRectF shown = t.mapRect(shapeBounds(i));
    return std::max(shown.width(), shown.height()) < kTinyPixels;
}

int MapShapes::placeAt(QPointF pixel, const Viewport& view, int level)
{
    const QTransform t = view.transform();
    const auto nearestCapital = [&](double within, bool tinyOnly) {
        int best = -1;
        for (int i = 0; i < m_map.places.size(); ++i) {
            const Place& place = m_map.places[i];
            if (!place.inTable || !place.hasCapital || (tinyOnly && !tiny(i, t)))
                continue;
            const double d = QLineF(t.map(place.capitalPoint), pixel).length();
            if (d < within) {
                within = d;
                best = i;
            }
        }
        return best;
    };
    // The rings around tiny places first: they are what the pointer aims at.
    if (const int ring = nearestCapital(kMarkerRadius + 2, true); ring >= 0)
        return ring;
    // Then the capitals' dots: a capital on a coast may lie just off the
    // drawn shape.
    if (const int dot = nearestCapital(kCapitalPickRadius, false); dot >= 0)
        return dot;
    const QPointF point = view.toMap(pixel);
    int best = -1;
    double smallest = 0;
    for (int i = 0; i < m_map.places.size(); ++i) {
        const QRectF& bounds = m_map.places[i].bounds;
        if (!bounds.contains(point) || !path(level, i).contains(point))
            continue;
        const double area = bounds.width() * bounds.height();
        if (best < 0 || area < smallest) {
            best = i;
            smallest = area;
        }
    }
    return best;
}

// To the nearest in that direction, a place straight ahead counting nearer
// than one aside.
int MapShapes::nextInDirection(int from, QPointF direction, const QRectF& visible) const
{
    const QPointF start = from >= 0 ? labelPoint(from) : visible.center();
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int i = 0; i < m_map.places.size(); ++i) {
        if (i == from || !m_map.places[i].inTable)
            continue;
        const QPointF d = labelPoint(i) - start;
        const double along = d.x() * direction.x() + d.y() * direction.y();
        const double aside = std::abs(d.x() * direction.y() - d.y() * direction.x());
        // The first press starts at the place nearest the middle.
        const double score = from < 0 ? std::hypot(d.x(), d.y()) : along + 2 * aside;
        if ((from >= 0 && along <= 0) || score >= bestScore)
            continue;
        best = i;
        bestScore = score;
    }
    return best;
}
