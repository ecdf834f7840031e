#include "atlas/map/AtlasData.h"
#include "atlas/map/AtlasMap.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

namespace {

using atlasdata::Kind;
using atlasdata::Map;
using atlasdata::Place;

// One zoom step by the wheel or a key.
constexpr double kZoomStep = 1.5;
constexpr double kMaxZoom = 48;
// A place smaller than this on screen gets a ring around its capital.
constexpr double kTinyPixels = 6;
constexpr double kMarkerRadius = 6;
// How near a capital's dot a click picks its place.
constexpr double kCapitalPickRadius = 4;
// The view width at which zoom 1 needs the coarsest detail only.
constexpr double kReferenceWidth = 1600;

// Read once per run, when a map is first made.
const atlasdata::Parsed& atlas()
{
    static const atlasdata::Parsed parsed = [] {
        QFile file(QStringLiteral(":/veltrano-atlas/atlas.dat"));
        if (!file.open(QIODevice::ReadOnly)) {
            atlasdata::Parsed missing;
            missing.error = file.errorString();
            return missing;
        }
        return atlasdata::parse(file.readAll());
    }();
    return parsed;
}

// A flag drawn from its SVG, kept for the run: the grid of a question
// draws the same few again and again.
QPixmap flagPixmap(const QString& code, QSize size, qreal ratio)
{
    static QHash<QString, QPixmap> drawn;
    const QString file = QStringLiteral(":/veltrano-atlas/flags/%1.svg").arg(code.toLower());
    const QString key =
        QStringLiteral("%1/%2x%3@%4").arg(file).arg(size.width()).arg(size.height()).arg(ratio);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QSvgRenderer renderer(file);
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

struct Colours {
    QColor sea, land, border, coast, tint, chosen, answer, dot, marker;
};

Colours coloursFor(const QPalette& palette)
{
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    if (dark)
        return {QColor(0x1b, 0x2a, 0x3a), QColor(0x4a, 0x4f, 0x55), QColor(0x8f, 0x96, 0x9e),
                QColor(0xb8, 0xc4, 0xd0), QColor(0x8a, 0x3b, 0x3b), QColor(0x2f, 0x7d, 0xd1),
                QColor(0xe0, 0x8a, 0x1e), QColor(0xf0, 0xf0, 0xf0), QColor(0xff, 0xd0, 0x4a)};
    return {QColor(0xcf, 0xe3, 0xf1), QColor(0xf6, 0xf2, 0xe6), QColor(0x9a, 0x96, 0x8c),
            QColor(0x4d, 0x6a, 0x85), QColor(0xf0, 0xa8, 0xa0), QColor(0x1f, 0x5f, 0xbf),
            QColor(0xd0, 0x6a, 0x00), QColor(0x20, 0x20, 0x20), QColor(0xc0, 0x1c, 0x28)};
}

// The drawn map: pans, zooms, tells which place is under the pointer.
class Canvas final : public QWidget {
public:
    explicit Canvas(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("AtlasCanvas"));
        setAccessibleName(QCoreApplication::translate("AtlasMap", "Map"));
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(240, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    std::function<void()> onLineChanged;
    AtlasMap::ShownNames onShownNames;
    AtlasMap::Readable readable;

    // Land and sea stay told apart by the coastline and places by their
    // borders, whatever the scheme: strokes are kept at 3:1 against both.
    Colours colours() const
    {
        Colours colours = coloursFor(palette());
        if (!readable)
            return colours;
        constexpr qreal kStroke = 3.0;
        colours.coast =
            readable(readable(colours.coast, colours.land, kStroke), colours.sea, kStroke);
        colours.border = readable(colours.border, colours.land, kStroke);
        return colours;
    }

    // The names shown changed: the line says them anew.
    void namesChanged() { lineChanged(); }
    void coloursChanged() { invalidate(); }

    const Map* map() const { return m_map; }

    void setMap(const Map* map)
    {
        m_map = map;
        m_chosen = m_answer = m_hover = m_highlight = m_capitalMark = -1;
        m_answerLine.clear();
        m_notFound.clear();
        m_tinted.clear();
        m_paths.clear();
        m_arcs.clear();
        m_outline = map ? QPolygonF(map->worldOutline()) : QPolygonF();
        resetView();
        lineChanged();
    }

    void resetView()
    {
        m_zoom = 1;
        if (m_map)
            m_center = m_map->bounds.center();
        viewChanged();
    }

    bool choose(const QString& name)
    {
        const int i = m_map ? m_map->find(name) : -1;
        m_chosen = i;
        m_answer = m_capitalMark = -1;
        m_answerLine.clear();
        m_notFound = i < 0 ? name.simplified() : QString();
        if (i >= 0)
            bringIntoView(areaOf(i));
        invalidate();
        lineChanged();
        return i >= 0;
    }

    bool markAnswer(const QString& capital)
    {
        m_answer = m_map && !capital.trimmed().isEmpty() ? m_map->findCapital(capital) : -1;
        m_answerText = capital.simplified();
        if (m_answer >= 0 && m_answer != m_chosen) {
            QRectF both = areaOf(m_answer);
            if (m_chosen >= 0)
                both |= areaOf(m_chosen);
            bringIntoView(both);
        }
        invalidate();
        lineChanged();
        return m_answer >= 0;
    }

    void clearChoice()
    {
        m_chosen = m_answer = m_highlight = m_capitalMark = -1;
        m_answerLine.clear();
        m_notFound.clear();
        invalidate();
        lineChanged();
    }

    void setTinted(const QStringList& names)
    {
        m_tinted.clear();
        for (const QString& name : names) {
            if (const int i = m_map ? m_map->find(name) : -1; i >= 0)
                m_tinted.insert(i);
        }
        invalidate();
    }

    QString chosenName() const { return m_chosen >= 0 ? m_map->places[m_chosen].name : QString(); }

    QString line() const
    {
        if (!m_map)
            return QString();
        if (m_asking)
            return m_answerLine;
        if (m_hover >= 0 && m_hover != m_chosen)
            return describe(m_hover);
        if (m_chosen >= 0) {
            const QString text = describe(m_chosen);
            if (m_answer < 0 || m_answer == m_chosen)
                return text;
            return QCoreApplication::translate("AtlasMap",
                                               "%1. Your answer, %2, is the capital of %3.")
                .arg(text, m_answerText, shown(m_answer).first);
        }
        if (!m_notFound.isEmpty())
            return QCoreApplication::translate("AtlasMap", "%1 \u2014 not on the map")
                .arg(m_notFound);
        return QCoreApplication::translate(
            "AtlasMap", "Point at a place, or type its name, to see it and its capital.");
    }

    double zoom() const { return m_zoom; }

    void setAsking(bool asking, std::function<void(const QString&)> picked)
    {
        m_asking = asking;
        m_picked = std::move(picked);
        clearChoice();
    }

    void showArea(const QStringList& names)
    {
        QRectF area;
        for (const QString& name : names) {
            if (const int i = m_map ? m_map->find(name) : -1; i >= 0)
                area |= areaOf(i);
        }
        if (area.isEmpty()) {
            resetView();
            return;
        }
        // The region whole, a little room around it.
        const double w = std::max(1, width());
        const double h = std::max(1, height());
        const double fit = std::min(w / (area.width() * 1.1), h / (area.height() * 1.1));
        m_zoom = std::clamp(fit / fitScale(), 1.0, kMaxZoom);
        m_center = area.center();
        clampCenter();
        viewChanged();
    }

    void highlightPlace(const QString& name)
    {
        clearChoice();
        m_chosen = m_map ? m_map->find(name) : -1;
        if (m_chosen >= 0)
            bringIntoView(areaOf(m_chosen));
        invalidate();
    }

    void markCapitalOf(const QString& name)
    {
        clearChoice();
        m_capitalMark = m_map ? m_map->find(name) : -1;
        if (m_capitalMark >= 0) {
            // Wide enough that the neighbours around tell the answer, not the shape.
            const Place& place = m_map->places[m_capitalMark];
            const double room =
                std::max({areaOf(m_capitalMark).width(), areaOf(m_capitalMark).height(),
                          m_map->bounds.width() / 12}) *
                1.5;
            bringIntoView(
                QRectF(place.capitalPoint - QPointF(room, room), QSizeF(2 * room, 2 * room)));
        }
        invalidate();
    }

    void showAnswer(const QString& asked, const QString& picked)
    {
        const int shown = m_highlight;
        clearChoice();
        m_highlight = shown;
        m_chosen = m_map ? m_map->find(asked) : -1;
        const int other = m_map && !picked.isEmpty() ? m_map->find(picked) : -1;
        m_answer = other != m_chosen ? other : -1;
        if (m_chosen >= 0) {
            QRectF both = areaOf(m_chosen);
            if (m_answer >= 0)
                both |= areaOf(m_answer);
            if (!visibleArea().contains(both))
                bringIntoView(both);
            m_answerLine = describe(m_chosen);
            if (m_answer >= 0)
                m_answerLine = QCoreApplication::translate("AtlasMap", "%1. You picked %2.")
                                   .arg(m_answerLine, m_map->places[m_answer].name);
        }
        invalidate();
        lineChanged();
    }

    QString highlightedName() const
    {
        return m_highlight >= 0 ? m_map->places[m_highlight].name : QString();
    }

    QString placeNameAt(QPointF pixel)
    {
        const int i = placeAt(pixel);
        return i >= 0 ? m_map->places[i].name : QString();
    }

    std::optional<QPoint> positionOf(QPointF point) const
    {
        const QPoint at = transform().map(point).toPoint();
        if (!m_map || !rect().contains(at))
            return std::nullopt;
        return at;
    }

    std::optional<QPoint> capitalPosition(const QString& name) const
    {
        const int i = m_map ? m_map->find(name) : -1;
        if (i < 0 || !m_map->places[i].hasCapital)
            return std::nullopt;
        const QPoint at = transform().map(m_map->places[i].capitalPoint).toPoint();
        if (!rect().contains(at))
            return std::nullopt;
        return at;
    }

    void zoomBy(double factor, QPointF about)
    {
        if (!m_map)
            return;
        const QPointF before = toMap(about);
        m_zoom = std::clamp(m_zoom * factor, 1.0, kMaxZoom);
        // The point under the pointer stays under it.
        m_center += before - toMap(about);
        clampCenter();
        viewChanged();
    }

    void panBy(QPointF pixels)
    {
        m_center -= pixels / scale();
        clampCenter();
        viewChanged();
    }

    // Draws the map into `painter` over `rect` as the widget would.
    void render(QPainter& painter)
    {
        paintBase(painter);
        paintHover(painter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        if (m_base.isNull() || m_base.size() != size() * ratio) {
            m_base = QPixmap(size() * ratio);
            m_base.setDevicePixelRatio(ratio);
            m_baseValid = false;
        }
        if (!m_baseValid) {
            QPainter base(&m_base);
            paintBase(base);
            m_baseValid = true;
        }
        painter.drawPixmap(0, 0, m_base);
        paintHover(painter);
    }

    void resizeEvent(QResizeEvent*) override
    {
        clampCenter();
        invalidate();
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            invalidate();
        QWidget::changeEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_pressAt = m_lastDrag = event->position();
            m_dragged = false;
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton) {
            const QPointF step = event->position() - m_lastDrag;
            if ((event->position() - m_pressAt).manhattanLength() > 3)
                m_dragged = true;
            if (m_dragged) {
                m_lastDrag = event->position();
                panBy(step);
                return;
            }
        }
        setHover(placeAt(event->position()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || m_dragged)
            return;
        const int i = placeAt(event->position());
        if (m_asking) {
            if (i >= 0 && m_picked)
                m_picked(m_map->places[i].name);
            return;
        }
        if (i >= 0) {
            m_chosen = i;
            m_answer = -1;
            m_notFound.clear();
            invalidate();
            lineChanged();
        }
    }

    void leaveEvent(QEvent*) override { setHover(-1); }

    void wheelEvent(QWheelEvent* event) override
    {
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0)
            zoomBy(std::pow(kZoomStep, steps), event->position());
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QPointF middle(width() / 2.0, height() / 2.0);
        const double stepX = width() / 8.0;
        const double stepY = height() / 8.0;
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
                if (m_highlight >= 0 && m_picked) {
                    m_picked(m_map->places[m_highlight].name);
                    return;
                }
                break;
            default:
                break;
            }
        }
        switch (event->key()) {
        case Qt::Key_Left:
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

private:
    // Where a place is pointed at: its capital, else the middle of its shape.
    QPointF labelPoint(int i) const
    {
        const Place& place = m_map->places[i];
        return place.hasCapital ? place.capitalPoint : place.bounds.center();
    }

    QRectF visibleArea() const { return transform().inverted().mapRect(QRectF(rect())); }

    // The arrow keys walk from place to place: to the nearest in that
    // direction, a place straight ahead counting nearer than one aside.
    void moveHighlight(QPointF direction)
    {
        const QPointF from = m_highlight >= 0 ? labelPoint(m_highlight) : visibleArea().center();
        int best = -1;
        double bestScore = std::numeric_limits<double>::infinity();
        for (int i = 0; i < m_map->places.size(); ++i) {
            if (i == m_highlight || !m_map->places[i].inTable)
                continue;
            const QPointF d = labelPoint(i) - from;
            const double along = d.x() * direction.x() + d.y() * direction.y();
            const double aside = std::abs(d.x() * direction.y() - d.y() * direction.x());
            // The first press starts at the place nearest the middle.
            const double score = m_highlight < 0 ? std::hypot(d.x(), d.y()) : along + 2 * aside;
            if ((m_highlight >= 0 && along <= 0) || score >= bestScore)
                continue;
            best = i;
            bestScore = score;
        }
        if (best < 0)
            return;
        m_highlight = best;
        if (!visibleArea().contains(labelPoint(best))) {
            m_center = labelPoint(best);
            clampCenter();
            viewChanged();
        }
        update();
        lineChanged();
    }

    void invalidate()
    {
        m_baseValid = false;
        update();
    }

    // The view moved under the pointer: what it pointed at is no longer
    // there, until it moves again.
    void viewChanged()
    {
        if (m_hover >= 0) {
            m_hover = -1;
            lineChanged();
        }
        invalidate();
    }

    void lineChanged()
    {
        setAccessibleDescription(m_asking && m_highlight >= 0 && m_answerLine.isEmpty()
                                     ? m_map->places[m_highlight].name
                                     : line());
        if (onLineChanged)
            onLineChanged();
    }

    void setHover(int i)
    {
        if (i == m_hover)
            return;
        m_hover = i;
        update();
        lineChanged();
    }

    QString describe(int i) const
    {
        const Place& place = m_map->places[i];
        const auto [name, capital] = shown(i);
        return place.capital.isEmpty()
                   ? name
                   : QCoreApplication::translate("AtlasMap", "%1 \u2014 capital: %2")
                         .arg(name, capital);
    }

    // The place's name and capital as the program shows them.
    std::pair<QString, QString> shown(int i) const
    {
        const Place& place = m_map->places[i];
        if (!onShownNames)
            return {place.name, place.capital};
        return onShownNames(m_map->kind == atlasdata::Kind::States ? AtlasMap::Kind::States
                                                                   : AtlasMap::Kind::Countries,
                            place.name, place.capital);
    }

    double fitScale() const
    {
        if (!m_map || m_map->bounds.isEmpty())
            return 1;
        const double w = std::max(1, width());
        const double h = std::max(1, height());
        return std::min(w / m_map->bounds.width(), h / m_map->bounds.height()) * 0.98;
    }

    double scale() const { return fitScale() * m_zoom; }

    QTransform transform() const
    {
        QTransform t;
        t.translate(width() / 2.0, height() / 2.0);
        t.scale(scale(), scale());
        t.translate(-m_center.x(), -m_center.y());
        return t;
    }

    QPointF toMap(QPointF pixel) const
    {
        return (pixel - QPointF(width() / 2.0, height() / 2.0)) / scale() + m_center;
    }

    void clampCenter()
    {
        if (!m_map)
            return;
        // The map fills the view where it is larger than the view, and sits
        // in its middle where it is not: no panning off into nothing.
        const QRectF b = m_map->bounds;
        const double halfWidth = width() / 2.0 / scale();
        const double halfHeight = height() / 2.0 / scale();
        const auto clampAxis = [](double value, double low, double high, double half) {
            return high - low <= 2 * half ? (low + high) / 2
                                          : std::clamp(value, low + half, high - half);
        };
        m_center.setX(clampAxis(m_center.x(), b.left(), b.right(), halfWidth));
        m_center.setY(clampAxis(m_center.y(), b.top(), b.bottom(), halfHeight));
    }

    // The part of a place that shows where it is: its main land (the ring
    // nearest its capital, else its largest) with what lies near it. Far
    // parts (French Guiana, Alaska's outer islands, the parts of Fiji and
    // Kiribati across the edge of the world) would zoom out to half the world.
    QRectF shapeBounds(int i) const
    {
        const Place& place = m_map->places[i];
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
            std::max(main->bounds.width(), main->bounds.height()) * 3 + m_map->bounds.width() / 60;
        QRectF near;
        for (const atlasdata::Line& ring : place.rings) {
            const QPointF d = ring.bounds.center() - main->bounds.center();
            if (std::hypot(d.x(), d.y()) <= reach)
                near |= ring.bounds;
        }
        return near;
    }

    // What a place covers: its shape, or a little room around its capital.
    QRectF areaOf(int i) const
    {
        const Place& place = m_map->places[i];
        if (!place.bounds.isEmpty())
            return shapeBounds(i);
        const double room = m_map->bounds.width() / 200;
        return QRectF(place.capitalPoint - QPointF(room, room), QSizeF(2 * room, 2 * room));
    }

    // Shows `area` with room around it, so its neighbours tell where it is.
    void bringIntoView(const QRectF& area)
    {
        const double w = std::max(1, width());
        const double h = std::max(1, height());
        const double fit = std::min(w / (area.width() * 4), h / (area.height() * 4));
        m_zoom = std::clamp(fit / fitScale(), 1.0, 12.0);
        m_center = area.center();
        clampCenter();
        viewChanged();
    }

    // The level of detail the present scale needs.
    int level() const
    {
        if (!m_map)
            return 0;
        const double reference = kReferenceWidth / m_map->bounds.width();
        const double needed = scale() * devicePixelRatioF() / reference;
        return std::clamp(int(std::ceil(std::log2(std::max(needed, 1.0)) - 0.25)), 0,
                          atlasdata::kLevels - 1);
    }

    const std::vector<QPainterPath>& paths(int level)
    {
        auto& cached = m_paths[level];
        if (cached.empty()) {
            cached.reserve(m_map->places.size());
            for (const Place& place : m_map->places) {
                QPainterPath path;
                path.setFillRule(Qt::OddEvenFill);
                for (const atlasdata::Line& ring : place.rings) {
                    const QList<QPointF> points = ring.at(level);
                    if (points.size() < 3)
                        continue;
                    path.addPolygon(QPolygonF(points));
                    path.closeSubpath();
                }
                cached.push_back(path);
            }
        }
        return cached;
    }

    const std::vector<QPolygonF>& arcLines(int level)
    {
        auto& cached = m_arcs[level];
        if (cached.empty()) {
            cached.reserve(m_map->arcs.size());
            for (const atlasdata::Arc& arc : m_map->arcs)
                cached.push_back(QPolygonF(arc.at(level)));
        }
        return cached;
    }

    bool tiny(int i, const QTransform& t) const
    {
        const QRectF shown = t.mapRect(shapeBounds(i));
        return std::max(shown.width(), shown.height()) < kTinyPixels;
    }

    int placeAt(QPointF pixel)
    {
        if (!m_map)
            return -1;
        const QTransform t = transform();
        // The rings around tiny places first: they are what the pointer aims at.
        int best = -1;
        double bestDistance = kMarkerRadius + 2;
        for (int i = 0; i < m_map->places.size(); ++i) {
            const Place& place = m_map->places[i];
            if (!place.inTable || !place.hasCapital || !tiny(i, t))
                continue;
            const double d = QLineF(t.map(place.capitalPoint), pixel).length();
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best >= 0)
            return best;
        // Then the capitals' dots: a capital on a coast may lie just off
        // the drawn shape.
        bestDistance = kCapitalPickRadius;
        for (int i = 0; i < m_map->places.size(); ++i) {
            const Place& place = m_map->places[i];
            if (!place.inTable || !place.hasCapital)
                continue;
            const double d = QLineF(t.map(place.capitalPoint), pixel).length();
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best >= 0)
            return best;
        const QPointF point = toMap(pixel);
        const std::vector<QPainterPath>& shapes = paths(level());
        double smallest = 0;
        for (int i = 0; i < m_map->places.size(); ++i) {
            const QRectF& bounds = m_map->places[i].bounds;
            if (!bounds.contains(point) || !shapes[i].contains(point))
                continue;
            const double area = bounds.width() * bounds.height();
            if (best < 0 || area < smallest) {
                best = i;
                smallest = area;
            }
        }
        return best;
    }

    void paintBase(QPainter& painter)
    {
        const Colours colours = this->colours();
        const QTransform t = transform();
        if (m_map && !m_outline.isEmpty()) {
            // The world's edge, with the sea inside it.
            painter.fillRect(rect(), palette().color(QPalette::Window));
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(t);
            QPen edge(colours.coast, 1.0);
            edge.setCosmetic(true);
            painter.setPen(edge);
            painter.setBrush(colours.sea);
            painter.drawPolygon(m_outline);
            painter.restore();
        } else {
            painter.fillRect(rect(), colours.sea);
        }
        if (!m_map)
            return;
        const QRectF visible = t.inverted().mapRect(QRectF(rect()));
        const int detail = level();
        const std::vector<QPainterPath>& shapes = paths(detail);

        painter.save();
        painter.setTransform(t);
        // Fills without smoothing: the smoothed lines drawn over them hide
        // the steps, at a fraction of the cost.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < m_map->places.size(); ++i) {
            if (!m_map->places[i].bounds.intersects(visible))
                continue;
            const QColor fill = i == m_chosen          ? colours.chosen.lighter(170)
                                : i == m_answer        ? colours.answer.lighter(160)
                                : m_tinted.contains(i) ? colours.tint
                                                       : colours.land;
            painter.fillPath(shapes[i], fill);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const std::vector<QPolygonF>& lines = arcLines(detail);
        QPen border(colours.border, 0.8);
        border.setCosmetic(true);
        QPen coast(colours.coast, 1.0);
        coast.setCosmetic(true);
        for (bool coastal : {false, true}) {
            painter.setPen(coastal ? coast : border);
            for (int a = 0; a < m_map->arcs.size(); ++a) {
                const atlasdata::Arc& arc = m_map->arcs[a];
                if (arc.coast == coastal && arc.bounds.intersects(visible))
                    painter.drawPolyline(lines[a]);
            }
        }
        for (const auto& [index, colour] :
             {std::pair{m_answer, colours.answer}, std::pair{m_chosen, colours.chosen}}) {
            if (index < 0)
                continue;
            QPen pen(colour, 2.2);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawPath(shapes[index]);
        }
        painter.restore();

        // Capitals and markers in pixels, the same size at every zoom.
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF room = QRectF(rect()).adjusted(-10, -10, 10, 10);
        for (int i = 0; i < m_map->places.size(); ++i) {
            const Place& place = m_map->places[i];
            if (!place.inTable || !place.hasCapital)
                continue;
            const QPointF at = t.map(place.capitalPoint);
            if (!room.contains(at))
                continue;
            if (tiny(i, t)) {
                QPen ring(i == m_chosen   ? colours.chosen
                          : i == m_answer ? colours.answer
                                          : colours.marker,
                          1.6);
                painter.setPen(ring);
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
            }
            const bool marked = i == m_chosen || i == m_answer;
            const double radius = marked ? 4.5 : 2.2;
            painter.setPen(marked ? QPen(colours.dot, 1.2) : Qt::NoPen);
            painter.setBrush(i == m_chosen   ? colours.chosen
                             : i == m_answer ? colours.answer
                                             : colours.dot);
            painter.drawEllipse(at, radius, radius);
        }
    }

    void paintHover(QPainter& painter)
    {
        if (!m_map)
            return;
        const Colours colours = this->colours();
        paintAsked(painter, colours);
        if (m_hover < 0 || m_hover == m_chosen)
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(transform());
        QPen pen(colours.chosen, 1.6, Qt::DashLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(paths(level())[m_hover]);
        painter.restore();
    }

    // The keyboard's highlight and the capital asked about, drawn over the map.
    void paintAsked(QPainter& painter, const Colours& colours)
    {
        const QTransform t = transform();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (m_highlight >= 0) {
            QPen pen(colours.marker, 2.6, Qt::DashLine);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (tiny(m_highlight, t) || m_map->places[m_highlight].rings.isEmpty()) {
                painter.drawEllipse(t.map(labelPoint(m_highlight)), kMarkerRadius + 3,
                                    kMarkerRadius + 3);
            } else {
                painter.setTransform(t);
                painter.drawPath(paths(level())[m_highlight]);
                painter.resetTransform();
            }
        }
        if (m_capitalMark >= 0 && m_map->places[m_capitalMark].hasCapital) {
            const QPointF at = t.map(m_map->places[m_capitalMark].capitalPoint);
            painter.setPen(QPen(colours.dot, 2));
            painter.setBrush(colours.marker);
            painter.drawEllipse(at, 7.0, 7.0);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colours.marker, 2));
            painter.drawEllipse(at, 13.0, 13.0);
        }
        painter.restore();
    }

    const Map* m_map = nullptr;
    bool m_asking = false;
    std::function<void(const QString&)> m_picked;
    int m_highlight = -1;
    int m_capitalMark = -1;
    QString m_answerLine;
    double m_zoom = 1;
    QPointF m_center;
    int m_chosen = -1;
    int m_answer = -1;
    int m_hover = -1;
    QString m_notFound;
    QString m_answerText;
    QSet<int> m_tinted;
    QPolygonF m_outline;
    std::map<int, std::vector<QPainterPath>> m_paths;
    std::map<int, std::vector<QPolygonF>> m_arcs;
    QPixmap m_base;
    bool m_baseValid = false;
    QPointF m_pressAt;
    QPointF m_lastDrag;
    bool m_dragged = false;
};

class MapView final : public AtlasMap {
public:
    explicit MapView(QWidget* parent)
        : AtlasMap(parent), m_canvas(new Canvas(this)), m_line(new QLabel(this))
    {
        m_line->setObjectName(QStringLiteral("AtlasLine"));
        m_line->setTextFormat(Qt::PlainText);
        m_line->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_canvas, 1);
        layout->addWidget(m_line);
        setFocusProxy(m_canvas);
        // A stop of its window's tab order as a whole, so that Tab reaches
        // the map where it stands rather than after everything else.
        setFocusPolicy(m_canvas->focusPolicy());
        m_canvas->onLineChanged = [this] {
            m_line->setText(m_canvas->line());
            fitLine();
        };
        if (!atlas().error.isEmpty())
            m_line->setText(QCoreApplication::translate("AtlasMap", "The map could not be read: %1")
                                .arg(atlas().error));
        else
            setKind(Kind::Countries);
    }

    QString loadError() const override { return atlas().error; }

    void setShownNames(ShownNames shownNames) override
    {
        m_canvas->onShownNames = std::move(shownNames);
        m_canvas->namesChanged();
    }

    void setReadable(Readable readable) override
    {
        m_canvas->readable = std::move(readable);
        m_canvas->coloursChanged();
    }

    AtlasMap::Colours colours() const override
    {
        const auto drawn = m_canvas->colours();
        return {drawn.sea, drawn.land, drawn.border, drawn.coast};
    }

    Kind kind() const override { return m_kind; }

    void setKind(Kind kind) override
    {
        m_kind = kind;
        if (atlas().error.isEmpty())
            m_canvas->setMap(&atlas().atlas.map(kind == Kind::States ? atlasdata::Kind::States
                                                                     : atlasdata::Kind::Countries));
    }

    QStringList placeNames() const override
    {
        QStringList names;
        if (const Map* map = m_canvas->map()) {
            for (bool table : {true, false}) {
                for (const Place& place : map->places) {
                    if (place.inTable == table)
                        names << place.name << place.aliases;
                }
            }
        }
        names.removeDuplicates();
        return names;
    }

    bool showPlace(const QString& name) override { return m_canvas->choose(name); }
    bool markAnswer(const QString& capital) override { return m_canvas->markAnswer(capital); }
    void clearChoice() override { m_canvas->clearChoice(); }
    void setTinted(const QStringList& names) override { m_canvas->setTinted(names); }
    QString line() const override { return m_line->text(); }
    QString chosen() const override { return m_canvas->chosenName(); }

    void zoomBy(int steps) override
    {
        m_canvas->zoomBy(std::pow(kZoomStep, steps),
                         QPointF(m_canvas->width() / 2.0, m_canvas->height() / 2.0));
    }

    double zoom() const override { return m_canvas->zoom(); }

    void setAsking(bool asking, std::function<void(const QString&)> picked) override
    {
        m_canvas->setAsking(asking, std::move(picked));
    }
    void showArea(const QStringList& names) override { m_canvas->showArea(names); }
    void highlightPlace(const QString& name) override { m_canvas->highlightPlace(name); }
    void markCapitalOf(const QString& name) override { m_canvas->markCapitalOf(name); }
    void showAnswer(const QString& asked, const QString& picked) override
    {
        m_canvas->showAnswer(asked, picked);
    }
    QString highlighted() const override { return m_canvas->highlightedName(); }

    QString placeAt(QPoint at) override
    {
        return m_canvas->placeNameAt(m_canvas->mapFrom(this, at));
    }

    std::optional<QPoint> positionOf(QPointF point) const override
    {
        const std::optional<QPoint> at = m_canvas->positionOf(point);
        return at ? std::optional(m_canvas->mapTo(this, *at)) : std::nullopt;
    }

    QPixmap flag(const QString& code, QSize size, qreal ratio) const override
    {
        return flagPixmap(code, size, ratio);
    }

    std::optional<QPoint> capitalPosition(const QString& name) const override
    {
        const std::optional<QPoint> at = m_canvas->capitalPosition(name);
        return at ? std::optional(m_canvas->mapTo(this, *at)) : std::nullopt;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        AtlasMap::resizeEvent(event);
        fitLine();
    }

    // A view resized while hidden measures its line as it comes into sight.
    void showEvent(QShowEvent* event) override
    {
        AtlasMap::showEvent(event);
        fitLine();
    }

private:
    // The line under the map wraps in a narrow view; the map gives up
    // the height the wrapped line needs.
    // Measured once the view has its real width.
    void fitLine()
    {
        if (isVisible())
            m_line->setMinimumHeight(m_line->heightForWidth(width()));
    }

    Canvas* m_canvas;
    QLabel* m_line;
    Kind m_kind = Kind::Countries;
};

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_atlas_map), atlasmodule::CreateMap>);

AtlasMap* veltrano_create_atlas_map(QWidget* parent)
{
    return new MapView(parent);
}
