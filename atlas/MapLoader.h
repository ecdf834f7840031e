#pragma once

#include "atlas/map/AtlasMap.h"

#include <QStringList>

namespace atlasmodule {

// A new map owned by `parent`, from the atlas module found in `dirs`; null
// when there is no module, and the caller shows no map.
AtlasMap* createMap(QWidget* parent, const QStringList& dirs);

} // namespace atlasmodule
