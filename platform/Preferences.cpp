#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace preferences {

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString filePath(const QString& fileName)
{
    return QDir(folder()).filePath(fileName);
}

bool isProgramFile(const QString& path)
{
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    return parent == QDir::cleanPath(folder()) || parent == QDir::cleanPath(dataFolder());
}

QString dataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("veltrano"));
}

QString documentsFolder()
{
    // Only a folder that exists: a dialog given a missing one would offer its
    // last name as the file name, and Return would create a file called
    // "Documents".
    const QString candidates[] = {
        QDir(QDir::rootPath()).filePath(QStringLiteral("Documents")),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
    };
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

} // namespace preferences
