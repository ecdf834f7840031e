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

QString documentsFolder()
{
    const QString rootDocuments = QDir(QDir::rootPath()).filePath(QStringLiteral("Documents"));
    if (QFileInfo(rootDocuments).isDir())
        return rootDocuments;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace preferences
