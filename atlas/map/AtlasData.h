#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>

// The map data of the Atlas (resources/atlas.dat, made by tools/make-atlas.mjs):
// two maps, the states and the countries, each a set of border and coast
// lines, drawn once each, and the places with the rings of their shapes.
// Coordinates are the file's grid steps, already projected; a map draws at
// any scale from them.
// Qt Core only, so that it is tested without a window.
namespace atlasdata {

enum class Kind { States = 0, Countries = 1 };

// Zoom 2^level shows the points of this level and below.
inline constexpr int kLevels = 5;

// Points, each drawn from its level of detail on.
struct Line {
    QList<QPointF> points;
    QList<quint8> levels;
    QRectF bounds;

    // The points down to `level` of detail.
    QList<QPointF> at(int level) const;
};

struct Arc : Line {
    // The edge of one place only: a coast rather than a border.
    bool coast = false;
};

struct Place {
    QString name;
    // Empty for a place that is not a row of the built-in table.
    QString capital;
    QStringList aliases;
    QStringList capitalAliases;
    bool inTable = false;
    bool hasCapital = false;
    QPointF capitalPoint;
    // The outlines of its parts and their holes, filled even-odd; none for
    // a place too small for a shape.
    QList<Line> rings;
    QRectF bounds;
};

struct Map {
    Kind kind = Kind::States;
    QRectF bounds;
    // Projected units per grid step, and where the grid starts.
    double unit = 1;
    QPointF origin;
    QList<Arc> arcs;
    QList<Place> places;
    // Folded names and capitals, to place indexes.
    QHash<QString, int> byName;
    QHash<QString, int> byCapital;

    // The place called `name` (any of its names, whatever the case, accents,
    // spaces or punctuation); -1 when none is.
    int find(QStringView name) const;
    // The place whose capital is called `capital`; -1 when none.
    int findCapital(QStringView capital) const;
    // Whether `point` lies in the place's shape at full detail.
    bool contains(const Place& place, QPointF point) const;
    // How far `point` lies from the place's shape (0 inside), in grid steps.
    double distance(const Place& place, QPointF point) const;
    // The edge of the world as the countries' Equal Earth projection draws
    // it; empty for the states.
    QList<QPointF> worldOutline() const;
};

struct Atlas {
    std::array<Map, 2> maps;
    const Map& map(Kind kind) const { return maps[std::size_t(kind)]; }
};

struct Parsed {
    Atlas atlas;
    // Empty when the data was read whole.
    QString error;
};

Parsed parse(const QByteArray& bytes);

// A name as places are looked up: letters and digits only, in lower case,
// without accents.
QString fold(QStringView name);

} // namespace atlasdata
