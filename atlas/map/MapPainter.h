#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QSet>
#include <QTransform>

class MapShapes;
class QPainter;
class QPalette;
class Viewport;

struct MapColours {
    QColor sea, land, border, coast, tint, chosen, answer, dot, marker;

    // The map's own colours for a light or a dark scheme.
    static MapColours forPalette(const QPalette& palette);
};

// What the player's choices mark on a map, by place index; -1 for none.
struct MapMarks {
    int chosen = -1;
    // A second place, in the answer's colour (the place a wrong answer names).
    int answer = -1;
    int hover = -1;
    // The keyboard's highlight while asking.
    int highlight = -1;
    // A place whose capital is marked, naming nothing.
    int capitalMark = -1;
};

// Draws a map in two layers: the ground (sea, land, borders, coasts,
// capitals), which changes only with the view, and the marks over it, which
// change with every choice. The canvas keeps the ground in a pixmap, so a
// new question that keeps the view costs the marks alone.
class MapPainter {
public:
    MapPainter(QPainter& painter, MapShapes& shapes, const Viewport& view, double pixelRatio,
               const MapColours& colours);

    // The ground over the whole view: `outline` is the world's edge (empty:
    // the sea fills the view), the rest of the view in `window`; `tinted`
    // places (the misses of a test) are filled in the tint.
    void paintGround(const QPolygonF& outline, const QColor& window, const QSet<int>& tinted);
    void paintMarks(const MapMarks& marks);

private:
    // A chosen place filled in `fill`, its outline to be drawn over it.
    void paintFilled(int i, const QColor& fill);
    void paintOutline(int i, const QColor& colour);
    // The capitals' dots and the rings of tiny places whose capital lies in
    // `within` (pixels).
    void paintCapitals(const QRectF& within);
    void paintMarkedCapital(int i, const QColor& colour);
    void paintHighlight(int i);
    void paintCapitalMark(int i);

    QPainter& m_painter;
    MapShapes& m_shapes;
    const Viewport& m_view;
    const QTransform m_transform;
    int m_level;
    const MapColours& m_colours;
};
