#include "atlas/MapLoader.h"

#include "platform/ModuleLoader.h"

AtlasMap* atlasmodule::createMap(QWidget* parent, const QStringList& dirs)
{
    const auto create = reinterpret_cast<CreateMap>(
        modules::resolve(dirs, QStringLiteral(VELTRANO_ATLAS_MODULE_FILE), kCreateMapSymbol));
    return create ? create(parent) : nullptr;
}
