/*
 * Paints a map onto a QPainter for one viewport, with colours chosen by the palette's lightness.
 * The ground is sea, land fills, border and coast lines, and capital dots; the marks layer adds
 * fills, outlines, rings and capitals for chosen, answered, hovered and highlighted places. Each
 * MapPainter copies the view's transform and picks its detail level once at construction, so it
 * serves a single paint of a single view.
 */
#include "atlas/map/MapPainter.h"

#include "atlas/map/MapShapes.h"
#include "atlas/map/Viewport.h"

#include <QPainter>
#include <QPalette>

using atlasdata::Place;

MapColours MapColours::forPalette(const QPalette& palette)
{
    // QColor lightness runs from 0 to 255, so a window colour below the middle picks the dark set;
    // each set lists the MapColours fields in declaration order, from sea to marker.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    if (dark)
        return {QColor(0x1b, 0x2a, 0x3a), QColor(0x4a, 0x4f, 0x55), QColor(0x8f, 0x96, 0x9e),
                QColor(0xb8, 0xc4, 0xd0), QColor(0x8a, 0x3b, 0x3b), QColor(0x2f, 0x7d, 0xd1),
                QColor(0xe0, 0x8a, 0x1e), QColor(0xf0, 0xf0, 0xf0), QColor(0xff, 0xd0, 0x4a)};
    return {QColor(0xcf, 0xe3, 0xf1), QColor(0xf6, 0xf2, 0xe6), QColor(0x9a, 0x96, 0x8c),
            QColor(0x4d, 0x6a, 0x85), QColor(0xf0, 0xa8, 0xa0), QColor(0x1f, 0x5f, 0xbf),
            QColor(0xd0, 0x6a, 0x00), QColor(0x20, 0x20, 0x20), QColor(0xc0, 0x1c, 0x28)};
}

MapPainter::MapPainter(QPainter& painter, MapShapes& shapes, const Viewport& view,
                       double pixelRatio, const MapColours& colours)
    : m_painter(painter), m_shapes(shapes), m_view(view), m_transform(view.transform()),
      m_level(view.level(pixelRatio, atlasdata::kLevels)), m_colours(colours)
{
}

void MapPainter::paintGround(const QPolygonF& outline, const QColor& window,
                             const QSet<int>& tinted)
{
    const QRectF all(QPointF(0, 0), QSizeF(m_view.size()));
    if (!outline.isEmpty()) {
        // The world's edge, with the sea inside it.
        m_painter.fillRect(all, window);
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setTransform(m_transform);
        QPen edge(m_colours.coast, 1.0);
        // A cosmetic pen keeps its width in pixels whatever the transform's scale.
        edge.setCosmetic(true);
        m_painter.setPen(edge);
        m_painter.setBrush(m_colours.sea);
        m_painter.drawPolygon(outline);
        m_painter.restore();
    } else {
        m_painter.fillRect(all, m_colours.sea);
    }
    const atlasdata::Map& map = m_shapes.map();
    const QRectF visible = m_view.visibleArea();

    m_painter.save();
    m_painter.setTransform(m_transform);
    // Fills without smoothing: the smoothed lines drawn over them hide the
    // steps, at a fraction of the cost.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < map.places.size(); ++i) {
        // Places whose bounds miss the visible area are skipped; a tinted index is filled with the
        // tint instead of land.
        if (map.places[i].bounds.intersects(visible))
            m_painter.fillPath(m_shapes.path(m_level, i),
                               tinted.contains(i) ? m_colours.tint : m_colours.land);
    }
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setBrush(Qt::NoBrush);
    const std::vector<QPolygonF>& lines = m_shapes.arcLines(m_level);
    QPen border(m_colours.border, 0.8);
    border.setCosmetic(true);
    QPen coast(m_colours.coast, 1.0);
    coast.setCosmetic(true);
    // Borders are drawn first and coasts second, so where the two meet the coast lies over the
    // border.
    for (bool coastal : {false, true}) {
        m_painter.setPen(coastal ? coast : border);
        for (int a = 0; a < map.arcs.size(); ++a) {
            const atlasdata::Arc& arc = map.arcs[a];
            if (arc.coast == coastal && arc.bounds.intersects(visible))
                m_painter.drawPolyline(lines[a]);
        }
    }
    m_painter.restore();
    // Capitals are drawn after the lines so no border covers a dot; `all` spans the whole view in
    // pixels.
    paintCapitals(all);
}

void MapPainter::paintMarks(const MapMarks& marks)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    // Both fills come before both outlines, so neither fill covers the other place's outline where
    // the two touch.
    if (marks.answer >= 0)
        paintFilled(marks.answer, m_colours.answer.lighter(160));
    if (marks.chosen >= 0)
        paintFilled(marks.chosen, m_colours.chosen.lighter(170));
    if (marks.answer >= 0)
        paintOutline(marks.answer, m_colours.answer);
    if (marks.chosen >= 0)
        paintOutline(marks.chosen, m_colours.chosen);
    // The capitals stay on top, as the ground has them.
    QRectF filled;
    // The fills covered the capital dots inside those places, so their pixel bounds are united and
    // the dots in that area are drawn again.
    for (int i : {marks.answer, marks.chosen}) {
        if (i >= 0)
            filled |= m_transform.mapRect(m_shapes.map().places[i].bounds);
    }
    if (!filled.isEmpty())
        paintCapitals(filled);
    if (marks.answer >= 0)
        paintMarkedCapital(marks.answer, m_colours.answer);
    if (marks.chosen >= 0)
        paintMarkedCapital(marks.chosen, m_colours.chosen);
    if (marks.highlight >= 0)
        paintHighlight(marks.highlight);
    if (marks.capitalMark >= 0)
        paintCapitalMark(marks.capitalMark);
    // The chosen place gets no dashed hover outline, because its solid outline already marks it.
    if (marks.hover >= 0 && marks.hover != marks.chosen) {
        QPen pen(m_colours.chosen, 1.6, Qt::DashLine);
        pen.setCosmetic(true);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setTransform(m_transform);
        m_painter.drawPath(m_shapes.path(m_level, marks.hover));
        // Later steps draw in pixels, so the transform is dropped after each drawing in map
        // coordinates.
        m_painter.resetTransform();
    }
    m_painter.restore();
}

void MapPainter::paintFilled(int i, const QColor& fill)
{
    const QPainterPath& shape = m_shapes.path(m_level, i);
    if (shape.isEmpty())
        return;
    m_painter.save();
    m_painter.setTransform(m_transform);
    // As the ground fills: the outline drawn next covers the steps, and the
    // borders and coasts the fill covers, which lie along that outline.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.fillPath(shape, fill);
    m_painter.restore();
}

void MapPainter::paintOutline(int i, const QColor& colour)
{
    QPen pen(colour, 2.2);
    pen.setCosmetic(true);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setTransform(m_transform);
    m_painter.drawPath(m_shapes.path(m_level, i));
    m_painter.resetTransform();
}

// Capitals and markers in pixels, the same size at every zoom.
void MapPainter::paintCapitals(const QRectF& within)
{
    const atlasdata::Map& map = m_shapes.map();
    // The area is widened by 10 pixels on each side, so dots whose centres lie just outside
    // `within` are still drawn.
    const QRectF room = within.adjusted(-10, -10, 10, 10);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < map.places.size(); ++i) {
        const Place& place = map.places[i];
        if (!place.inTable || !place.hasCapital)
            continue;
        const QPointF at = m_transform.map(place.capitalPoint);
        if (!room.contains(at))
            continue;
        // A place that MapShapes judges tiny at this transform also gets a ring of kMarkerRadius
        // around its capital.
        if (m_shapes.tiny(i, m_transform)) {
            m_painter.setPen(QPen(m_colours.marker, 1.6));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawEllipse(at, MapShapes::kMarkerRadius, MapShapes::kMarkerRadius);
        }
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_colours.dot);
        m_painter.drawEllipse(at, 2.2, 2.2);
    }
    m_painter.restore();
}

// A chosen place's capital, larger and in its colour; a tiny place's ring too.
void MapPainter::paintMarkedCapital(int i, const QColor& colour)
{
    const Place& place = m_shapes.map().places[i];
    // Only table places with a capital get a mark, the same rule paintCapitals follows.
    if (!place.inTable || !place.hasCapital)
        return;
    const QPointF at = m_transform.map(place.capitalPoint);
    if (m_shapes.tiny(i, m_transform)) {
        m_painter.setPen(QPen(colour, 1.6));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(at, MapShapes::kMarkerRadius, MapShapes::kMarkerRadius);
    }
    m_painter.setPen(QPen(m_colours.dot, 1.2));
    m_painter.setBrush(colour);
    m_painter.drawEllipse(at, 4.5, 4.5);
}

void MapPainter::paintHighlight(int i)
{
    QPen pen(m_colours.marker, 2.6, Qt::DashLine);
    pen.setCosmetic(true);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // A tiny place, or one with no rings to outline, is circled at its label point with radius
    // kMarkerRadius + 3 pixels instead of outlined.
    if (m_shapes.tiny(i, m_transform) || m_shapes.map().places[i].rings.isEmpty()) {
        const double radius = MapShapes::kMarkerRadius + 3;
        m_painter.drawEllipse(m_transform.map(m_shapes.labelPoint(i)), radius, radius);
    } else {
        m_painter.setTransform(m_transform);
        m_painter.drawPath(m_shapes.path(m_level, i));
        m_painter.resetTransform();
    }
}

void MapPainter::paintCapitalMark(int i)
{
    const Place& place = m_shapes.map().places[i];
    // Unlike the other capital marks, this one does not require inTable; it draws a filled dot of
    // radius 7 inside a ring of radius 13, both in pixels.
    if (!place.hasCapital)
        return;
    const QPointF at = m_transform.map(place.capitalPoint);
    m_painter.setPen(QPen(m_colours.dot, 2));
    m_painter.setBrush(m_colours.marker);
    m_painter.drawEllipse(at, 7.0, 7.0);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(m_colours.marker, 2));
    m_painter.drawEllipse(at, 13.0, 13.0);
}
