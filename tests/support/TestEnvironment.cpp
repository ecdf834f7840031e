#include "support/TestEnvironment.h"

#include "platform/Preferences.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace testenv {

void enableTestMode()
{
    QStandardPaths::setTestModeEnabled(true);
}

void clearPreferences()
{
    QDir folder(preferences::folder());
    folder.removeRecursively();
    QDir().mkpath(preferences::folder());
    textfile::resetWarnings();
}

QByteArray preferenceBytes(const QString& fileName)
{
    QFile file(preferences::filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writePreference(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(preferences::folder());
    QFile file(preferences::filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace testenv
