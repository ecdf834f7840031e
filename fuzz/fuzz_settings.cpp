// The settings file: any lines give a setting, and what is written reads back.
#include "FuzzCheck.h"

#include "core/LineFile.h"
#include "core/SettingsFile.h"

namespace {

bool operator==(const Settings& a, const Settings& b)
{
    return a.sound == b.sound && a.states == b.states;
}

void checkWritten(const Settings& settings)
{
    const QStringList lines = settingsLines(settings);
    FUZZ_CHECK(lines.size() == 2);
    FUZZ_CHECK(parseSettings(lines) == settings);
    FUZZ_CHECK(parseSettings(linefile::splitLines(linefile::joinLines(lines))) == settings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = linefile::splitLines(fuzzcheck::bytes(data, size));
    const Settings settings = parseSettings(lines);

    // Only the first two lines count, each for its own setting.
    FUZZ_CHECK(parseSettings(lines.mid(0, 2)) == settings);
    FUZZ_CHECK(parseSettings({lines.value(0)}).sound == settings.sound);
    FUZZ_CHECK(parseSettings({QString(), lines.value(1)}).states == settings.states);

    // A setting is on only for its word, letter case aside.
    if (settings.sound)
        FUZZ_CHECK(lines[0].size() == 4);
    if (settings.states)
        FUZZ_CHECK(lines[1].size() == 6);
    if (lines.size() >= 1 && lines[0].toLower() == u"true")
        FUZZ_CHECK(settings.sound);
    if (lines.size() >= 2 && lines[1].toLower() == u"states")
        FUZZ_CHECK(settings.states);

    checkWritten(settings);
    checkWritten({!settings.sound, !settings.states});
    return 0;
}
