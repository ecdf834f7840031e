#include "progress/History.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace history {

namespace {

bool& warned()
{
    static bool told = false;
    return told;
}

void warnOnce(QWidget* parent, const QString& text)
{
    if (warned())
        return;
    warned() = true;
    desktop().message(parent, text);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("history", text);
}

} // namespace

QString filePath()
{
    return preferences::filePath(QString::fromLatin1(historyfile::kFileName));
}

historyfile::Contents load()
{
    return historyfile::read(filePath());
}

bool recordTest(const TestRecord& test, QWidget* parent)
{
    if (!test.finished)
        return false;
    const QString path = filePath();
    const QString shownPath = QDir::toNativeSeparators(path);
    // Read first: the new file is the old one plus a line, and a file that
    // could not be read must not be replaced by one holding only this test.
    const historyfile::Contents contents = historyfile::read(path);
    if (!contents.error.isEmpty()) {
        warnOnce(parent, tr("Veltrano could not read %1, so this test was not added to it:\n%2")
                             .arg(shownPath, contents.error));
        return false;
    }
    const historyfile::Entry entry = historyfile::entryFor(test, desktop().now());
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const std::optional<QString> error =
            writeHistoryFile(path, historyfile::withEntry(contents, entry))) {
        warnOnce(parent, tr("Veltrano could not save %1:\n%2").arg(shownPath, *error));
        return false;
    }
    return true;
}

std::optional<QString> writeHistoryFile(const QString& path, const QByteArray& bytes)
{
    return fileio::writeFile(path, bytes);
}

void resetWarnings()
{
    warned() = false;
}

} // namespace history
