#include "progress/History.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace history {

namespace {

QString dataFilePath()
{
    return QDir(preferences::dataFolder()).filePath(QString::fromLatin1(historyfile::kFileName));
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Tried once per run: a move that failed leaves the file where it was.
bool g_moveTried = false;

void moveFromPreferences()
{
    if (std::exchange(g_moveTried, true))
        return;
    if (!exists(dataFilePath()) && exists(oldFilePath()))
        fileio::moveFile(oldFilePath(), dataFilePath());
}

} // namespace

QString oldFilePath()
{
    return preferences::filePath(QString::fromLatin1(historyfile::kFileName));
}

QString filePath()
{
    moveFromPreferences();
    // Until a move succeeds the old file is the history: nothing is lost,
    // and the next run tries again.
    if (!exists(dataFilePath()) && exists(oldFilePath()))
        return oldFilePath();
    return dataFilePath();
}

historyfile::Contents load()
{
    return historyfile::read(filePath());
}

std::optional<historyfile::Entry> newest()
{
    return historyfile::newest(filePath());
}

bool recordTest(Desktop& desktop, const TestRecord& test, QWidget* parent)
{
    if (!test.finished)
        return false;
    const QString path = filePath();
    if (!fileerrors::mayWrite(path))
        return false;
    // Read first: the new file is the old one plus a line, and a file that
    // could not be read must not be replaced by one holding only this test.
    const historyfile::Contents contents = historyfile::read(path);
    if (!contents.error.isEmpty()) {
        fileerrors::readFailed(
            desktop, parent, path, contents.error,
            QCoreApplication::translate("history", "Finished tests are not added to it."));
        return false;
    }
    const historyfile::Entry entry = historyfile::entryFor(test, desktop.now());
    return fileerrors::save(desktop, parent, path, historyfile::withEntry(contents, entry));
}

void resetWarnings()
{
    fileerrors::reset();
    g_moveTried = false;
}

} // namespace history
