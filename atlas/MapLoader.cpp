/*
 * Loads the map widget from the atlas module found in the given directories, then hands it the
 * program's colour adjustment and the way built-in place names are shown in the program's
 * language; it returns null when no widget is made.
 */
#include "atlas/MapLoader.h"

#include "core/PlaceNames.h"
#include "platform/Controls.h"
#include "platform/ModuleLoader.h"

AtlasMap* atlasmodule::createMap(QWidget* parent, const QStringList& dirs)
{
    // A null function pointer from the lookup gives no map, not a crash.
    const auto create = reinterpret_cast<CreateMap>(
        modules::resolve(dirs, QStringLiteral(VELTRANO_ATLAS_MODULE_FILE), kCreateMapSymbol));
    AtlasMap* map = create ? create(parent) : nullptr;
    if (!map)
        return nullptr;
    map->setReadable(&controls::readable);
    // Built-in places in the language the program speaks; others as written.
    map->setShownNames([](AtlasMap::Kind kind, const QString& name, const QString& capital) {
        // Any map kind other than States is treated as countries for the name lookup.
        const placenames::Kind placeKind =
            kind == AtlasMap::Kind::States ? placenames::Kind::States : placenames::Kind::Countries;
        return std::pair(placenames::shownName(placeKind, name, capital),
                         placenames::shownCapital(placeKind, name, capital));
    });
    return map;
}
