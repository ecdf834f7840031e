#pragma once

#include "atlas/map/AtlasMap.h"
#include "atlas/map/MapPainter.h"
#include "atlas/map/MapShapes.h"
#include "atlas/map/Viewport.h"

#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The drawn map: pans, zooms, tells which place is under the pointer, and
// while asking lets the player pick a place by pointer or keyboard. The line
// that names what is pointed at is its owner's; the canvas says what it is.
class Canvas final : public QWidget {
public:
    // One zoom step by the wheel or a key.
    static constexpr double kZoomStep = 1.5;

    explicit Canvas(QWidget* parent);

    std::function<void()> onLineChanged;
    AtlasMap::ShownNames onShownNames;
    AtlasMap::Readable readable;

    // The map's colours under the palette now, its strokes kept readable.
    MapColours colours() const;
    // The names shown changed: the line says them anew.
    void namesChanged() { lineChanged(); }
    void coloursChanged() { invalidateGround(); }

    const atlasdata::Map* map() const { return m_map; }
    void setMap(const atlasdata::Map* map);
    void resetView();

    bool choose(const QString& name);
    bool markAnswer(const QString& capital);
    void clearChoice();
    void setTinted(const QStringList& names);
    QString chosenName() const;
    QString line() const;
    double zoom() const { return view().zoom(); }
    void zoomBy(double factor, QPointF about);
    void panBy(QPointF pixels);

    void setAsking(bool asking, std::function<void(const QString&)> picked);
    void showArea(const QStringList& names);
    void highlightPlace(const QString& name);
    void markCapitalOf(const QString& name);
    void showAnswer(const QString& asked, const QString& picked);
    QString highlightedName() const;
    QString placeNameAt(QPointF pixel);
    std::optional<QPoint> positionOf(QPointF point) const;
    std::optional<QPoint> capitalPosition(const QString& name) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int find(const QString& name) const { return m_map ? m_map->find(name) : -1; }
    // The view, at the widget's size now (a hidden widget hears of its
    // size only when it is shown).
    Viewport& view() const;
    int placeAt(QPointF pixel);
    void moveHighlight(QPointF direction);
    // Shows `area` with room around it, so its neighbours tell where it is.
    void bringIntoView(const QRectF& area);
    // What is drawn over the map changed.
    void marksChanged() { update(); }
    // The map under the marks changed: drawn anew at the next paint.
    void invalidateGround();
    void viewChanged();
    void lineChanged();
    void setHover(int i);
    QString describe(int i) const;
    std::pair<QString, QString> shown(int i) const;

    const atlasdata::Map* m_map = nullptr;
    std::unique_ptr<MapShapes> m_shapes;
    mutable Viewport m_view;
    QPolygonF m_outline;
    bool m_asking = false;
    std::function<void(const QString&)> m_picked;
    MapMarks m_marks;
    QString m_answerLine;
    QString m_notFound;
    QString m_answerText;
    QSet<int> m_tinted;

    // The ground as last drawn, and the view it was drawn for.
    QPixmap m_ground;
    std::optional<Viewport> m_groundView;

    QPointF m_pressAt;
    QPointF m_lastDrag;
    bool m_dragged = false;
};
