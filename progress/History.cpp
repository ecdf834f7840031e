#include "progress/History.h"

#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <QCoreApplication>

namespace history {

QString filePath()
{
    return preferences::filePath(QString::fromLatin1(historyfile::kFileName));
}

historyfile::Contents load()
{
    return historyfile::read(filePath());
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
}

} // namespace history
