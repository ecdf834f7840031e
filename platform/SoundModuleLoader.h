#pragma once

#include "platform/sound/SoundModule.h"

#include <QStringList>

namespace soundmodule {

// Where the program looks for the sound module, in order: its own folder (a
// build tree), then the library folder of an installed tree, found from its
// own. Never the current folder or one named by the environment.
QStringList searchDirs();

// Opens the module from the first of `dirs` that holds it and resolves its
// entry point; null when none holds it or it does not load. A loaded module
// stays loaded.
CreateSound load(const QStringList& dirs);

// The same for any module the program opens late (the chart module lives
// beside the sound module): `symbol` of the module file `fileName`.
QFunctionPointer resolve(const QStringList& dirs, const QString& fileName, const char* symbol);

} // namespace soundmodule
