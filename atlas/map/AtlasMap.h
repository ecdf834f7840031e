#pragma once

// The map of the Atlas, drawn by the atlas module (atlas/map/): the map data
// and the code that draws it are opened only when a window first shows a
// map, so a start reads no map data. The module exports one C function:
//
//   AtlasMap* veltrano_create_atlas_map(QWidget* parent);
//
// It returns a new map widget owned by `parent`: the map and, under it, the
// line that names the place pointed at or chosen (`AtlasLine`), which is also
// the map's accessible description. Program and module come from the same
// build and share Qt, so passing C++ types across is safe; the module stays
// loaded to the end of the process.

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class AtlasMap : public QWidget {
public:
    enum class Kind { States, Countries };

    using QWidget::QWidget;

    // A place's name and capital as the program shows them (in the language
    // it speaks), from those the map data writes.
    using ShownNames = std::function<std::pair<QString, QString>(Kind kind, const QString& name,
                                                                 const QString& capital)>;
    // How the line names places; unset, as the map data writes them.
    virtual void setShownNames(ShownNames shown) = 0;

    // `drawn` moved just enough to stand out by `minimum` against
    // `background`: how the program keeps the lines of the map visible in
    // every colour scheme. Unset, the map's own colours are drawn.
    using Readable =
        std::function<QColor(const QColor& drawn, const QColor& background, qreal minimum)>;
    virtual void setReadable(Readable readable) = 0;
    // The colours the map is drawn in under its palette now.
    struct Colours {
        QColor sea, land, border, coast;
    };
    virtual Colours colours() const = 0;

    // Why the map data could not be read; empty when it was.
    virtual QString loadError() const = 0;

    virtual Kind kind() const = 0;
    // Shows the whole map of that kind, nothing chosen.
    virtual void setKind(Kind kind) = 0;
    // The names the places of the shown map are found by, table names first.
    virtual QStringList placeNames() const = 0;

    // Chooses the place called `name` (any name a list may give it), brings
    // it into view and names it and its capital in the line. A name no place
    // has chooses nothing, and the line says it is not on the map. Returns
    // whether the place is on the map.
    virtual bool showPlace(const QString& name) = 0;
    // Marks, in a second colour, the place whose capital is `capital` (an
    // answer given for the chosen place); nothing when no place has it.
    // Returns whether one does.
    virtual bool markAnswer(const QString& capital) = 0;
    // Nothing chosen; the line says how to choose.
    virtual void clearChoice() = 0;
    // The places shown tinted (the misses of a test), by name.
    virtual void setTinted(const QStringList& names) = 0;

    // The text of the line under the map.
    virtual QString line() const = 0;
    // The place chosen, by its table name; empty when none.
    virtual QString chosen() const = 0;

    // Where the capital of the place called `name` is drawn, in the map
    // widget's coordinates; none when it has no place or is out of view.
    virtual std::optional<QPoint> capitalPosition(const QString& name) const = 0;

    // Zoom by whole steps (negative: out), about the middle of the view.
    virtual void zoomBy(int steps) = 0;
    virtual double zoom() const = 0;

    // ---- Asking: the quiz side of the Atlas ----

    // While asking, the map names nothing of itself (not the place under the
    // pointer, not the one highlighted), which would give answers away; a
    // click on a place, or Return on the place the arrow keys highlighted,
    // picks it and calls `picked` with its name. The accessible description
    // names the highlighted place, so that keyboard play can be heard.
    virtual void setAsking(bool asking, std::function<void(const QString& name)> picked = {}) = 0;
    // Brings the places named into view together (the region asked).
    virtual void showArea(const QStringList& names) = 0;
    // Fills the place and zooms to it, naming nothing.
    virtual void highlightPlace(const QString& name) = 0;
    // Marks the capital of the place, naming nothing, with its surroundings in view.
    virtual void markCapitalOf(const QString& name) = 0;
    // After an answer: the place asked outlined, its capital marked and both
    // named in the line; `picked`, when another place, in the second colour.
    virtual void showAnswer(const QString& asked, const QString& picked) = 0;
    // The place the arrow keys highlighted; empty when none.
    virtual QString highlighted() const = 0;
    // The place a click at `at` (in the map widget) picks, a ring around a
    // tiny place first; empty when none.
    virtual QString placeAt(QPoint at) = 0;
    // Where a point of the map data (AtlasData's grid) lies in the map
    // widget; none when out of view.
    virtual std::optional<QPoint> positionOf(QPointF dataPoint) const = 0;

    // The flag of the country with ISO 3166 code `code` (any case), at `size`
    // and pixel ratio `ratio`; null when there is none.
    virtual QPixmap flag(const QString& code, QSize size, qreal ratio) const = 0;
};

namespace atlasmodule {

using CreateMap = AtlasMap* (*)(QWidget* parent);

inline constexpr char kCreateMapSymbol[] = "veltrano_create_atlas_map";

} // namespace atlasmodule

extern "C" Q_DECL_EXPORT AtlasMap* veltrano_create_atlas_map(QWidget* parent);
