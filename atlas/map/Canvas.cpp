/*
 * Shows one atlasdata::Map as an interactive widget. A Viewport holds pan and zoom, MapShapes
 * answers hit tests and areas, and MapPainter draws a cached ground pixmap with the marks (hover,
 * chosen, answer, highlight, capital mark) drawn over it on each paint. Public calls and mouse or
 * keyboard events change m_marks or the view, then call marksChanged, viewChanged or lineChanged,
 * which repaint and refresh the line and the accessible description. While asking, the line stays
 * empty until showAnswer fills m_answerLine, and clicks or Return go to the m_picked callback
 * instead of choosing.
 */
#include "atlas/map/Canvas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using atlasdata::Place;

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AtlasCanvas"));
    setAccessibleName(QCoreApplication::translate("AtlasMap", "Map"));
    // Strong focus lets the arrow keys reach the map. Mouse tracking gives hover without a button
    // held, and the ground pixmap covers every pixel, so the paint may be opaque.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Land and sea stay told apart by the coastline and places by their
// borders, whatever the scheme: strokes are kept at 3:1 against both.
MapColours Canvas::colours() const
{
    MapColours colours = MapColours::forPalette(palette());
    if (!readable)
        return colours;
    constexpr qreal kStroke = 3.0;
    // The coast is first moved against land, and that result against sea.
    colours.coast = readable(readable(colours.coast, colours.land, kStroke), colours.sea, kStroke);
    colours.border = readable(colours.border, colours.land, kStroke);
    return colours;
}

Viewport& Canvas::view() const
{
    // The viewport takes the widget's size lazily, so every caller of view() sees the current size
    // without a resize handler.
    if (m_view.size() != size())
        m_view.setSize(size());
    return m_view;
}

void Canvas::setMap(const atlasdata::Map* map)
{
    m_map = map;
    // Every mark and tint is an index into the old map's places, so all of them are reset.
    m_shapes = map ? std::make_unique<MapShapes>(*map) : nullptr;
    m_marks = {};
    m_answerLine.clear();
    m_notFound.clear();
    m_tinted.clear();
    m_outline = map ? QPolygonF(map->worldOutline()) : QPolygonF();
    view().setBounds(map ? map->bounds : QRectF());
    invalidateGround();
    viewChanged();
    lineChanged();
}

void Canvas::resetView()
{
    view().reset();
    viewChanged();
}

bool Canvas::choose(const QString& name)
{
    const int i = find(name);
    m_marks.chosen = i;
    m_marks.answer = m_marks.capitalMark = -1;
    m_answerLine.clear();
    m_notFound = i < 0 ? name.simplified() : QString();
    if (i >= 0)
        bringIntoView(m_shapes->areaOf(i));
    marksChanged();
    lineChanged();
    return i >= 0;
}

bool Canvas::markAnswer(const QString& capital)
{
    // A blank capital or no map marks nothing.
    m_marks.answer = m_map && !capital.trimmed().isEmpty() ? m_map->findCapital(capital) : -1;
    m_answerText = capital.simplified();
    // When the answer is the chosen place itself, the view stays where choose() left it.
    if (m_marks.answer >= 0 && m_marks.answer != m_marks.chosen) {
        QRectF both = m_shapes->areaOf(m_marks.answer);
        if (m_marks.chosen >= 0)
            both |= m_shapes->areaOf(m_marks.chosen);
        bringIntoView(both);
    }
    marksChanged();
    lineChanged();
    return m_marks.answer >= 0;
}

void Canvas::clearChoice()
{
    const int hover = m_marks.hover;
    m_marks = {};
    // Hover survives because the pointer is still over the same place.
    m_marks.hover = hover;
    m_answerLine.clear();
    m_notFound.clear();
    marksChanged();
    lineChanged();
}

void Canvas::setTinted(const QStringList& names)
{
    m_tinted.clear();
    for (const QString& name : names) {
        if (const int i = find(name); i >= 0)
            m_tinted.insert(i);
    }
    // The tint is painted into the ground, so the ground is redrawn instead of just the marks.
    invalidateGround();
}

QString Canvas::chosenName() const
{
    return m_marks.chosen >= 0 ? m_map->places[m_marks.chosen].name : QString();
}

QString Canvas::line() const
{
    if (!m_map)
        return QString();
    // While asking, only an answer's line is given, so nothing is named before the learner picks.
    if (m_asking)
        return m_answerLine;
    const MapMarks& marks = m_marks;
    // Hover over another place outranks the chosen one, and the chosen one outranks "not on the
    // map".
    if (marks.hover >= 0 && marks.hover != marks.chosen)
        return describe(marks.hover);
    if (marks.chosen >= 0) {
        const QString text = describe(marks.chosen);
        if (marks.answer < 0 || marks.answer == marks.chosen)
            return text;
        return QCoreApplication::translate("AtlasMap", "%1. Your answer, %2, is the capital of %3.")
            .arg(text, m_answerText, shown(marks.answer).first);
    }
    if (!m_notFound.isEmpty())
        return QCoreApplication::translate("AtlasMap", "%1 \u2014 not on the map").arg(m_notFound);
    return QCoreApplication::translate(
        "AtlasMap", "Point at a place, or type its name, to see it and its capital.");
}

void Canvas::zoomBy(double factor, QPointF about)
{
    // Without a map zooming is ignored.
    if (!m_map)
        return;
    view().zoomBy(factor, about);
    viewChanged();
}

void Canvas::panBy(QPointF pixels)
{
    view().panBy(pixels);
    viewChanged();
}

void Canvas::setAsking(bool asking, std::function<void(const QString&)> picked)
{
    m_asking = asking;
    m_picked = std::move(picked);
    // clearChoice also empties m_answerLine, so a new question starts silent.
    clearChoice();
}

void Canvas::showArea(const QStringList& names)
{
    QRectF area;
    for (const QString& name : names) {
        if (const int i = find(name); i >= 0)
            area |= m_shapes->areaOf(i);
    }
    // When none of the names is found, the whole map is shown.
    if (area.isEmpty()) {
        resetView();
        return;
    }
    // The region whole, a little room around it.
    view().fit(area, 1.1, Viewport::kMaxZoom);
    viewChanged();
}

void Canvas::highlightPlace(const QString& name)
{
    clearChoice();
    m_marks.chosen = find(name);
    if (m_marks.chosen >= 0)
        bringIntoView(m_shapes->areaOf(m_marks.chosen));
    marksChanged();
}

void Canvas::markCapitalOf(const QString& name)
{
    clearChoice();
    m_marks.capitalMark = find(name);
    if (m_marks.capitalMark >= 0) {
        // Wide enough that the neighbours around tell the answer, not the shape.
        const QRectF area = m_shapes->areaOf(m_marks.capitalMark);
        // The square's half side is 1.5 times the largest of the place's width, its height and a
        // twelfth of the map's width. For a 10×8 place on a map 1200 wide that is 150, a 300×300
        // square centred on the capital.
        const double room =
            std::max({area.width(), area.height(), m_map->bounds.width() / 12}) * 1.5;
        const QPointF capital = m_map->places[m_marks.capitalMark].capitalPoint;
        bringIntoView(QRectF(capital - QPointF(room, room), QSizeF(2 * room, 2 * room)));
    }
    marksChanged();
}

void Canvas::showAnswer(const QString& asked, const QString& picked)
{
    const int highlight = m_marks.highlight;
    clearChoice();
    // The highlight survives, so keyboard play goes on from the same place at the next question.
    m_marks.highlight = highlight;
    m_marks.chosen = find(asked);
    const int other = !picked.isEmpty() ? find(picked) : -1;
    // A pick equal to the place asked gives no second colour and no "You picked".
    m_marks.answer = other != m_marks.chosen ? other : -1;
    if (m_marks.chosen >= 0) {
        QRectF both = m_shapes->areaOf(m_marks.chosen);
        if (m_marks.answer >= 0)
            both |= m_shapes->areaOf(m_marks.answer);
        // The view moves only when the pair is not wholly visible, keeping the learner's own zoom.
        if (!view().visibleArea().contains(both))
            bringIntoView(both);
        m_answerLine = describe(m_marks.chosen);
        if (m_marks.answer >= 0)
            m_answerLine = QCoreApplication::translate("AtlasMap", "%1. You picked %2.")
                               .arg(m_answerLine, shown(m_marks.answer).first);
    }
    marksChanged();
    lineChanged();
}

QString Canvas::highlightedName() const
{
    return m_marks.highlight >= 0 ? m_map->places[m_marks.highlight].name : QString();
}

QString Canvas::placeNameAt(QPointF pixel)
{
    const int i = placeAt(pixel);
    return i >= 0 ? m_map->places[i].name : QString();
}

std::optional<QPoint> Canvas::positionOf(QPointF point) const
{
    // Rounded to whole widget pixels.
    const QPoint at = view().transform().map(point).toPoint();
    if (!m_map || !rect().contains(at))
        return std::nullopt;
    return at;
}

std::optional<QPoint> Canvas::capitalPosition(const QString& name) const
{
    const int i = find(name);
    if (i < 0 || !m_map->places[i].hasCapital)
        return std::nullopt;
    const QPoint at = view().transform().map(m_map->places[i].capitalPoint).toPoint();
    if (!rect().contains(at))
        return std::nullopt;
    return at;
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const MapColours colours = this->colours();
    // The pixmap is sized in device pixels with its ratio set, so painting uses logical
    // coordinates. A new size or ratio forces a redraw.
    if (m_ground.isNull() || m_ground.size() != size() * ratio) {
        m_ground = QPixmap(size() * ratio);
        m_ground.setDevicePixelRatio(ratio);
        m_groundView.reset();
    }
    // The ground is drawn again only when the view differs from the one it was drawn for. The
    // marks are drawn over the copy every time.
    if (m_groundView != view()) {
        QPainter ground(&m_ground);
        if (m_shapes) {
            MapPainter(ground, *m_shapes, view(), ratio, colours)
                .paintGround(m_outline, palette().color(QPalette::Window), m_tinted);
        } else {
            ground.fillRect(rect(), colours.sea);
        }
        m_groundView = view();
    }
    painter.drawPixmap(0, 0, m_ground);
    if (m_shapes)
        MapPainter(painter, *m_shapes, view(), ratio, colours).paintMarks(m_marks);
}

void Canvas::changeEvent(QEvent* event)
{
    // A new palette changes colours(), so the cached ground is stale.
    if (event->type() == QEvent::PaletteChange)
        invalidateGround();
    QWidget::changeEvent(event);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Nothing is picked on press; release decides between a click and a drag.
        m_pressAt = m_lastDrag = event->position();
        m_dragged = false;
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPointF step = event->position() - m_lastDrag;
        // Moving up to 3 pixels (Manhattan distance) still counts as a click, and once past that
        // the gesture stays a drag until the next press. m_lastDrag holds the press point until
        // then, so the first pan step includes the movement made before the threshold.
        if ((event->position() - m_pressAt).manhattanLength() > 3)
            m_dragged = true;
        if (m_dragged) {
            m_lastDrag = event->position();
            panBy(step);
            return;
        }
    }
    // Hover follows the pointer only while not dragging.
    setHover(placeAt(event->position()));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragged)
        return;
    const int i = placeAt(event->position());
    // While asking, a click only reports the place, and the callback decides what it means.
    if (m_asking) {
        if (i >= 0 && m_picked)
            m_picked(m_map->places[i].name);
        return;
    }
    if (i >= 0) {
        m_marks.chosen = i;
        m_marks.answer = -1;
        m_notFound.clear();
        marksChanged();
        lineChanged();
    }
}

void Canvas::leaveEvent(QEvent*)
{
    setHover(-1);
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    // A wheel notch is 120 units, so one notch zooms by kZoomStep about the pointer. A half notch
    // of 60 zooms by its square root.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomBy(std::pow(kZoomStep, steps), event->position());
    event->accept();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double stepX = width() / 8.0;
    const double stepY = height() / 8.0;
    // While asking, arrows move the highlight instead of panning. Return, Enter and Space pick the
    // highlighted place, and with none highlighted they fall through to the general keys.
    if (m_asking && m_map) {
        switch (event->key()) {
        case Qt::Key_Left:
            moveHighlight(QPointF(-1, 0));
            return;
        case Qt::Key_Right:
            moveHighlight(QPointF(1, 0));
            return;
        case Qt::Key_Up:
            moveHighlight(QPointF(0, -1));
            return;
        case Qt::Key_Down:
            moveHighlight(QPointF(0, 1));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_marks.highlight >= 0 && m_picked) {
                m_picked(m_map->places[m_marks.highlight].name);
                return;
            }
            break;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Left:
        // Left pans the content right, showing what lies to the left, by an eighth of the widget.
        panBy(QPointF(stepX, 0));
        return;
    case Qt::Key_Right:
        panBy(QPointF(-stepX, 0));
        return;
    case Qt::Key_Up:
        panBy(QPointF(0, stepY));
        return;
    case Qt::Key_Down:
        panBy(QPointF(0, -stepY));
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(kZoomStep, middle);
        return;
    case Qt::Key_Minus:
        zoomBy(1 / kZoomStep, middle);
        return;
    case Qt::Key_0:
    case Qt::Key_Home:
        resetView();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

int Canvas::placeAt(QPointF pixel)
{
    if (!m_shapes)
        return -1;
    // The hit test uses the detail level the view draws at this pixel ratio, so clicks match the
    // shapes seen.
    return m_shapes->placeAt(pixel, view(), view().level(devicePixelRatioF(), atlasdata::kLevels));
}

void Canvas::moveHighlight(QPointF direction)
{
    // The search starts from the current highlight (−1 when none) within the visible area; with no
    // place in that direction, nothing changes.
    const int next = m_shapes->nextInDirection(m_marks.highlight, direction, view().visibleArea());
    if (next < 0)
        return;
    m_marks.highlight = next;
    // The view recentres only when the new place's label point leaves it.
    if (!view().visibleArea().contains(m_shapes->labelPoint(next))) {
        view().centerOn(m_shapes->labelPoint(next));
        viewChanged();
    }
    marksChanged();
    lineChanged();
}

void Canvas::bringIntoView(const QRectF& area)
{
    view().fit(area, 4, 12);
    viewChanged();
}

void Canvas::invalidateGround()
{
    // With no stored view, the next paint finds a mismatch and redraws the ground.
    m_groundView.reset();
    update();
}

// The view moved under the pointer: what it pointed at is no longer there,
// until it moves again.
void Canvas::viewChanged()
{
    if (m_marks.hover >= 0) {
        m_marks.hover = -1;
        lineChanged();
    }
    update();
}

void Canvas::lineChanged()
{
    // While asking and before an answer, the description names the highlighted place so keyboard
    // play can be heard, while the visible line stays empty.
    setAccessibleDescription(m_asking && m_marks.highlight >= 0 && m_answerLine.isEmpty()
                                 ? shown(m_marks.highlight).first
                                 : line());
    if (onLineChanged)
        onLineChanged();
}

void Canvas::setHover(int i)
{
    // Skipping the same index avoids a repaint on each mouse move within one place.
    if (i == m_marks.hover)
        return;
    m_marks.hover = i;
    update();
    lineChanged();
}

QString Canvas::describe(int i) const
{
    const Place& place = m_map->places[i];
    const auto [name, capital] = shown(i);
    // Whether a capital is named depends on the map data's capital, not on the shown one.
    return place.capital.isEmpty()
               ? name
               : QCoreApplication::translate("AtlasMap", "%1 \u2014 capital: %2")
                     .arg(name, capital);
}

// The place's name and capital as the program shows them.
std::pair<QString, QString> Canvas::shown(int i) const
{
    const Place& place = m_map->places[i];
    // Without a callback, the names are those the map data writes.
    if (!onShownNames)
        return {place.name, place.capital};
    return onShownNames(m_map->kind == atlasdata::Kind::States ? AtlasMap::Kind::States
                                                               : AtlasMap::Kind::Countries,
                        place.name, place.capital);
}
