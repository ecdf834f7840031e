/*
 * Answers questions about the built-in places: which regions a kind offers, a region's display
 * name, and a place's lookup, region and bordering places. Lookups go through one hash per kind
 * that maps folded names to rows of builtInPlaces(). These hashes are built on first use and kept
 * for the program's life. A name with no row there gets a second chance through placenames.
 * Neighbours are resolved from space-separated codes by a linear scan over the same rows.
 */
#include "core/Regions.h"

#include "core/PlaceNames.h"
#include "core/TextUtil.h"

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <array>

namespace regions {

// Any kind other than States gets the continents; both lists put All first so it can be the
// default choice.
QList<Region> regionsOf(TestRecord::Kind kind)
{
    if (kind == TestRecord::Kind::States)
        return {Region::All, Region::Northeast, Region::Midwest, Region::South, Region::West};
    return {Region::All,          Region::Africa, Region::NorthCentralAmerica,
            Region::SouthAmerica, Region::Asia,   Region::Europe,
            Region::Oceania};
}

const char* regionName(Region region)
{
    switch (region) {
    case Region::All:
        return QT_TRANSLATE_NOOP("regions", "All");
    case Region::Africa:
        return QT_TRANSLATE_NOOP("regions", "Africa");
    case Region::NorthCentralAmerica:
        return QT_TRANSLATE_NOOP("regions", "North and Central America");
    case Region::SouthAmerica:
        return QT_TRANSLATE_NOOP("regions", "South America");
    case Region::Asia:
        return QT_TRANSLATE_NOOP("regions", "Asia");
    case Region::Europe:
        return QT_TRANSLATE_NOOP("regions", "Europe");
    case Region::Oceania:
        return QT_TRANSLATE_NOOP("regions", "Oceania");
    case Region::Northeast:
        return QT_TRANSLATE_NOOP("regions", "Northeast");
    case Region::Midwest:
        return QT_TRANSLATE_NOOP("regions", "Midwest");
    case Region::South:
        return QT_TRANSLATE_NOOP("regions", "South");
    case Region::West:
        return QT_TRANSLATE_NOOP("regions", "West");
    }
    // Reached only for a value outside the enumerators, since every enumerator returns above.
    return "";
}

namespace {

using Table = QHash<QString, const Place*>;

// Built once per kind; a round looks up every row of its list.
const Table& tableOf(TestRecord::Kind kind)
{
    // A function-local static is initialised once, on the first call of either kind, and C++ makes
    // that initialisation thread-safe. Slot 0 holds the states and slot 1 every other kind. If two
    // rows fold to the same key, insert keeps the later row.
    static const std::array<Table, 2> tables = [] {
        std::array<Table, 2> built;
        for (const Place& place : builtInPlaces())
            built[place.kind == TestRecord::Kind::States ? 0 : 1].insert(
                textutil::folded(QString::fromUtf8(place.name)), &place);
        return built;
    }();
    return tables[kind == TestRecord::Kind::States ? 0 : 1];
}

// A linear scan in table order: the first row of that kind whose code matches byte for byte wins,
// and an unknown code gives null.
const Place* byCode(TestRecord::Kind kind, const QByteArray& code)
{
    for (const Place& place : builtInPlaces()) {
        if (place.kind == kind && code == place.code)
            return &place;
    }
    return nullptr;
}

} // namespace

const Place* find(TestRecord::Kind kind, QStringView name)
{
    // The direct folded-name hit comes first, so a current built-in name never reaches placenames.
    if (const Place* place = tableOf(kind).value(textutil::folded(name), nullptr))
        return place;
    // A list kept from an earlier edition may still say "Turkey" or "East Timor".
    const placenames::Place* known = placenames::findByName(kind, name, {});
    // The name placenames knows is folded and looked up again here, so the result is null when
    // that name has no built-in row either.
    return known ? tableOf(kind).value(textutil::folded(known->name), nullptr) : nullptr;
}

bool contains(Region region, TestRecord::Kind kind, QStringView name)
{
    if (region == Region::All)
        return true;
    // A user's row that is no built-in place gives null here, so it lies in no region but All.
    const Place* place = find(kind, name);
    return place && place->region == region;
}

QList<const Place*> neighbours(TestRecord::Kind kind, QStringView name)
{
    QList<const Place*> found;
    const Place* place = find(kind, name);
    if (!place)
        return found;
    // The result keeps the order in which the codes are written in the row's neighbours string.
    for (const QByteArray& code : QByteArray(place->neighbours).split(' ')) {
        // An island's empty list splits into one empty code, which is no place.
        if (const Place* neighbour = byCode(kind, code))
            found << neighbour;
    }
    return found;
}

} // namespace regions
