#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList modules::searchDirs()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.absolutePath(),
            QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(VELTRANO_MODULE_DIR)))};
}

QFunctionPointer modules::resolve(const QStringList& dirs, const QString& fileName,
                                  const char* symbol)
{
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).absoluteFilePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        // An absolute name: QLibrary looks only in that folder, never in the
        // loader's search paths. Going out of scope does not unload it.
        QLibrary library(path);
        if (QFunctionPointer function = library.resolve(symbol))
            return function;
    }
    return nullptr;
}

soundmodule::CreateSound soundmodule::load(const QStringList& dirs)
{
    return reinterpret_cast<CreateSound>(
        modules::resolve(dirs, QStringLiteral(VELTRANO_SOUND_MODULE_FILE), kCreateSoundSymbol));
}
