/*
 * Reads and writes the two-line settings file: first whether sound is on, then which kind of test
 * is chosen. Any other text in either line reads as off and Countries.
 */
#include "core/SettingsFile.h"

#include "core/LineFile.h"
#include "core/TextUtil.h"

Settings parseSettings(const QStringList& lines)
{
    // value() gives an empty text for a missing line, which counts as False and Countries.
    const QString line1 = lines.value(0);
    const QString line2 = lines.value(1);
    return {textutil::sameText(line1, u"True"), textutil::sameText(line2, u"States")};
}

QStringList settingsLines(const Settings& settings)
{
    return {settings.sound ? QStringLiteral("True") : QStringLiteral("False"),
            settings.states ? QStringLiteral("States") : QStringLiteral("Countries")};
}

fileio::Read<Settings> readSettingsFile(const QString& path)
{
    const fileio::Read<QStringList> lines = fileio::readLines(path, 2);
    // A failed read falls back to default Settings, along with the error and missing flags of the
    // read.
    return {lines.ok() ? parseSettings(lines.value) : Settings{}, lines.error, lines.missing};
}

QByteArray settingsBytes(const Settings& settings)
{
    return linefile::joinLines(settingsLines(settings));
}
