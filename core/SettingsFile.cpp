#include "core/SettingsFile.h"

#include "core/TextUtil.h"

Settings parseSettings(const QStringList& lines)
{
    const QString line1 = lines.value(0);
    const QString line2 = lines.value(1);
    return {textutil::sameText(line1, u"True"), textutil::sameText(line2, u"States")};
}

QStringList settingsLines(const Settings& settings)
{
    return {settings.sound ? QStringLiteral("True") : QStringLiteral("False"),
            settings.states ? QStringLiteral("States") : QStringLiteral("Countries")};
}
