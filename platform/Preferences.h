#pragma once

#include <QString>

// The user's preferences folder, where the settings, list and score files live.
namespace preferences {

// The folder itself ($XDG_CONFIG_HOME, else ~/.config).
QString folder();

// The full path of a file directly in the folder.
QString filePath(const QString& fileName);

// Whether a path names one of the program's own files: directly in the
// folder, or in the program's data folder ($XDG_DATA_HOME/veltrano).
bool isProgramFile(const QString& path);

// The program's own data folder, for what is no preference: the history
// ($XDG_DATA_HOME/veltrano, else ~/.local/share/veltrano).
QString dataFolder();

// The folder offered first by the import and export dialogs: "Documents" at
// the root of the file system when it exists, else the user's own Documents
// when it exists, else the home folder.
QString documentsFolder();

} // namespace preferences
