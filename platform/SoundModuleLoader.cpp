#include "platform/SoundModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace soundmodule {

QStringList searchDirs()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.absolutePath(), QDir::cleanPath(programDir.absoluteFilePath(
                                           QStringLiteral(VELTRANO_SOUND_MODULE_DIR)))};
}

CreateSound load(const QStringList& dirs)
{
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).absoluteFilePath(QStringLiteral(VELTRANO_SOUND_MODULE_FILE));
        if (!QFileInfo(path).isFile())
            continue;
        // An absolute name: QLibrary looks only in that folder, never in the
        // loader's search paths. Going out of scope does not unload it.
        QLibrary library(path);
        if (auto create = reinterpret_cast<CreateSound>(library.resolve(kCreateSoundSymbol)))
            return create;
    }
    return nullptr;
}

} // namespace soundmodule
