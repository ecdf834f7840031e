// The atlas module's map data: reading any bytes, and the look-ups and
// geometry the map draws with on what was read.
#include "FuzzCheck.h"

#include "atlas/map/AtlasData.h"

#include <cmath>

namespace {

using namespace atlasdata;

void checkLine(const Line& line)
{
    FUZZ_CHECK(line.points.size() == line.levels.size());
    for (qsizetype i = 0; i < line.points.size(); ++i) {
        FUZZ_CHECK(line.levels[i] < kLevels);
        const QPointF p = line.points[i];
        FUZZ_CHECK(std::isfinite(p.x()) && std::isfinite(p.y()));
        FUZZ_CHECK(p.x() >= line.bounds.left() && p.x() <= line.bounds.right());
        FUZZ_CHECK(p.y() >= line.bounds.top() && p.y() <= line.bounds.bottom());
    }
    // The finest level shows every point, each coarser one no more.
    FUZZ_CHECK(line.at(kLevels - 1) == line.points);
    for (int level = 1; level < kLevels; ++level)
        FUZZ_CHECK(line.at(level - 1).size() <= line.at(level).size());
}

void checkMap(const Map& map)
{
    FUZZ_CHECK(map.unit > 0);
    for (const Arc& arc : map.arcs)
        checkLine(arc);
    for (const Place& place : map.places) {
        for (const Line& ring : place.rings)
            checkLine(ring);
        // Every name finds a place that bears it; a point inside the place
        // lies no distance from it.
        const int found = map.find(place.name);
        if (!fold(place.name).isEmpty()) {
            FUZZ_CHECK(found >= 0 && found < map.places.size());
            const Place& named = map.places[found];
            bool bears = fold(named.name) == fold(place.name);
            for (const QString& alias : named.aliases)
                bears = bears || fold(alias) == fold(place.name);
            FUZZ_CHECK(bears);
        }
        const double distance = map.distance(place, place.capitalPoint);
        FUZZ_CHECK(distance >= 0);
        FUZZ_CHECK(!map.contains(place, place.capitalPoint) || distance == 0);
    }
    const int capital = map.findCapital(QStringLiteral("Juneau"));
    FUZZ_CHECK(capital >= -1 && capital < map.places.size());
    for (const QPointF& p : map.worldOutline())
        FUZZ_CHECK(std::isfinite(p.x()) && std::isfinite(p.y()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzcheck::bytes(data, size);
    const Parsed parsed = parse(bytes);
    if (!parsed.error.isEmpty()) {
        // Nothing of a damaged file is used.
        for (const Map& map : parsed.atlas.maps)
            FUZZ_CHECK(map.places.isEmpty() && map.arcs.isEmpty());
        return 0;
    }
    for (const Map& map : parsed.atlas.maps) {
        FUZZ_CHECK(!map.places.isEmpty());
        checkMap(map);
    }
    return 0;
}
