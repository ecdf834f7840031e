// The atlas module: the map data compiled in and the widget that shows it.
#include "atlas/map/AtlasData.h"
#include "atlas/map/AtlasMap.h"
#include "atlas/map/Canvas.h"
#include "atlas/map/Flags.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <type_traits>

namespace {

using atlasdata::Kind;
using atlasdata::Map;
using atlasdata::Place;

// Read once per run, when a map is first made.
const atlasdata::Parsed& atlas()
{
    // Parsed once by the first caller and kept until exit; if the file fails to open, the result
    // carries only the error text, and later calls never retry.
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

// The map and, under it, the line that names what it shows.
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
        // Focus given to the view passes on to the canvas, which handles the keys.
        setFocusProxy(m_canvas);
        // A stop of its window's tab order as a whole, so that Tab reaches
        // the map where it stands rather than after everything else.
        setFocusPolicy(m_canvas->focusPolicy());
        // The canvas only announces that its line changed; the label copies the text and refits
        // its height, because the new text may wrap to a different number of lines.
        m_canvas->onLineChanged = [this] {
            m_line->setText(m_canvas->line());
            fitLine();
        };
        // Without data the line shows the error and no map is set, so the canvas keeps a null map.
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
        // The kind is stored even when the data failed, so kind() reports what was asked for.
        m_kind = kind;
        if (atlas().error.isEmpty())
            m_canvas->setMap(&atlas().atlas.map(kind == Kind::States ? atlasdata::Kind::States
                                                                     : atlasdata::Kind::Countries));
    }

    QStringList placeNames() const override
    {
        QStringList names;
        if (const Map* map = m_canvas->map()) {
            // Two passes put every place in the table, with its aliases, ahead of the rest;
            // removeDuplicates keeps the first occurrence, so a name shared by both stays among
            // the table's.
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
        // Steps become a factor as powers of kZoomStep: 2 steps give 1.5² = 2.25 and -1 gives
        // about 0.667, taken about the canvas's centre in its own pixels.
        m_canvas->zoomBy(std::pow(Canvas::kZoomStep, steps),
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
        // The caller's point is in this view's coordinates and is mapped into the canvas's before
        // the lookup.
        return m_canvas->placeNameAt(m_canvas->mapFrom(this, at));
    }

    std::optional<QPoint> positionOf(QPointF point) const override
    {
        const std::optional<QPoint> at = m_canvas->positionOf(point);
        // This is the reverse mapping, from canvas pixels back into this view's coordinates; no
        // position stays none.
        return at ? std::optional(m_canvas->mapTo(this, *at)) : std::nullopt;
    }

    QPixmap flag(const QString& code, QSize size, qreal ratio) const override
    {
        return flags::pixmap(code, size, ratio);
    }

    std::optional<QPoint> capitalPosition(const QString& name) const override
    {
        const std::optional<QPoint> at = m_canvas->capitalPosition(name);
        return at ? std::optional(m_canvas->mapTo(this, *at)) : std::nullopt;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // A new width may change how many lines the label wraps to.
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
        // While the view is hidden, width() need not be the width it will have when shown, so
        // showEvent measures again.
        if (isVisible())
            m_line->setMinimumHeight(m_line->heightForWidth(width()));
    }

    Canvas* m_canvas;
    QLabel* m_line;
    Kind m_kind = Kind::Countries;
};

} // namespace

// This compile-time check requires that the exported factory's type matches
// atlasmodule::CreateMap, so a change on either side fails the build.
static_assert(std::is_same_v<decltype(&veltrano_create_atlas_map), atlasmodule::CreateMap>);

AtlasMap* veltrano_create_atlas_map(QWidget* parent)
{
    // The view becomes a child of `parent` under Qt's ownership rules; with a null parent, the
    // caller must delete it.
    return new MapView(parent);
}
