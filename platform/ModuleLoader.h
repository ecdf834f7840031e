#pragma once

#include "platform/sound/SoundModule.h"

#include <QStringList>

// The modules the program opens late, each at its first use: sound (Qt
// Multimedia), chart (Qt Charts), network (Qt Network) and printing (Qt
// PrintSupport). They live side by side, so one search finds them all.
namespace modules {

// Where the program looks for its modules, in order: its own folder (a build
// tree), then the library folder of an installed tree, found from its own.
// Never the current folder or one named by the environment.
QStringList searchDirs();

// Opens the module file `fileName` from the first of `dirs` that holds it and
// resolves `symbol`; null when none holds it, it does not load or lacks the
// symbol. A damaged file (cut short, or not a library of this machine) is
// skipped unopened, as if it were not there. A loaded module stays loaded.
QFunctionPointer resolve(const QStringList& dirs, const QString& fileName, const char* symbol);

} // namespace modules

namespace soundmodule {

// The sound module's entry point, found as resolve() finds any module's.
CreateSound load(const QStringList& dirs);

} // namespace soundmodule
