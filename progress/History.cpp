#include "progress/History.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>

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

// What tells one state of the file from another without reading it: a
// rewrite replaces the file (a new inode) or changes its times or size.
struct Stamp {
    QString path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Stamp& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return path == other.path && exists == other.exists && device == other.device &&
               inode == other.inode && size == other.size && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

Stamp stampOf(const QString& path)
{
    Stamp stamp;
    stamp.path = path;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

// The summary kept for the run, and the state of the file it sums up.
struct Kept {
    Stamp stamp;
    std::shared_ptr<const historyfile::Summary> summary;
};
Kept g_kept;

Kept readKept(const QString& path)
{
    Stamp stamp = stampOf(path);
    const historyfile::Contents contents = historyfile::read(path);
    // A file being written while it was read is read again next time.
    if (!(stampOf(path) == stamp))
        stamp = {};
    return {std::move(stamp), std::make_shared<const historyfile::Summary>(contents)};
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

void preload()
{
    // On this thread like everything else, once the first window has had
    // time to draw: a long history holds the window for a moment then,
    // rather than when Progress is asked for. Opened sooner, Progress reads
    // it itself.
    constexpr int kAfterStartMs = 300;
    QTimer::singleShot(kAfterStartMs, qApp, [] { summary(); });
}

std::shared_ptr<const historyfile::Summary> summary()
{
    const QString path = filePath();
    if (!g_kept.summary || !(g_kept.stamp == stampOf(path)))
        g_kept = readKept(path);
    return g_kept.summary;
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
    // The same open file is then copied into the new one.
    QFile file;
    bool missing = false;
    QString error = fileio::openRegular(file, path, &missing);
    historyfile::Contents contents;
    if (!missing && error.isEmpty()) {
        contents = historyfile::read(file);
        error = contents.error;
    }
    if (!missing && !error.isEmpty()) {
        fileerrors::readFailed(
            desktop, parent, path, error,
            QCoreApplication::translate("history", "Finished tests are not added to it."));
        return false;
    }
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    QIODevice& old = missing ? static_cast<QIODevice&>(none) : file;
    const historyfile::Entry entry = historyfile::entryFor(test, desktop.now());
    // Whether the summary kept is of the file as just read.
    const bool kept = g_kept.summary && g_kept.stamp == stampOf(path);
    if (!fileerrors::save(desktop, parent, path, [&](QIODevice& out) {
            return historyfile::writeWithEntry(old, out, contents, entry);
        }))
        return false;
    // The summary follows the file without reading it again: one more test
    // while nothing was dropped, else summed up afresh from what was read.
    std::shared_ptr<historyfile::Summary> after;
    if (kept && contents.testsRead < historyfile::kMaxTests) {
        after = std::make_shared<historyfile::Summary>(*g_kept.summary);
        after->add(entry);
    } else {
        after = std::make_shared<historyfile::Summary>(
            historyfile::Summary::afterAdding(contents, entry));
    }
    g_kept = {stampOf(path), std::move(after)};
    return true;
}

void resetWarnings()
{
    fileerrors::reset();
    g_moveTried = false;
    g_kept = {};
}

} // namespace history
