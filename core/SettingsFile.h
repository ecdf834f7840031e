#pragma once

#include "core/FileIO.h"

#include <QByteArray>
#include <QStringList>

// The two settings that outlive a run: sound on or off, and the kind of test.
struct Settings {
    bool sound = true;
    bool states = true;
};

inline constexpr char kSettingsFileName[] = "veltrano.plist";

// Line 1 turns the sound on only when it reads "True", line 2 means States
// only when it reads "States", letter case aside; anything else, missing
// lines included, gives sound off and Countries.
Settings parseSettings(const QStringList& lines);

// "True"/"False" then "States"/"Countries".
QStringList settingsLines(const Settings& settings);

// The settings kept in a file; only its first two lines are read.
fileio::Read<Settings> readSettingsFile(const QString& path);

// The bytes of a settings file.
QByteArray settingsBytes(const Settings& settings);
