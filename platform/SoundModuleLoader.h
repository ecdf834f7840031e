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

} // namespace soundmodule
