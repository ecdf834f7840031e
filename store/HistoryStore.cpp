#include "store/HistoryStore.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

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

} // namespace

HistoryStore::HistoryStore(Desktop& desktop) : m_desktop(desktop) {}

bool HistoryStore::Stamp::operator==(const Stamp& other) const
{
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return path == other.path && exists == other.exists && device == other.device &&
           inode == other.inode && size == other.size && same(modified, other.modified) &&
           same(changed, other.changed);
}

HistoryStore::Stamp HistoryStore::stampOf(const QString& path)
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

HistoryStore::Kept HistoryStore::readKept(const QString& path)
{
    Stamp stamp = stampOf(path);
    const historyfile::Contents contents = historyfile::read(path);
    // A file being written while it was read is read again next time.
    if (!(stampOf(path) == stamp))
        stamp = {};
    return {std::move(stamp), std::make_shared<const historyfile::Summary>(contents)};
}

void HistoryStore::moveFromPreferences()
{
    if (std::exchange(m_moveTried, true))
        return;
    if (!exists(dataFilePath()) && exists(oldFilePath()))
        fileio::moveFile(oldFilePath(), dataFilePath());
}

QString HistoryStore::oldFilePath()
{
    return preferences::filePath(QString::fromLatin1(historyfile::kFileName));
}

QString HistoryStore::filePath()
{
    moveFromPreferences();
    // Until a move succeeds the old file is the history: nothing is lost,
    // and the next run tries again.
    if (!exists(dataFilePath()) && exists(oldFilePath()))
        return oldFilePath();
    return dataFilePath();
}

historyfile::Contents HistoryStore::load()
{
    return historyfile::read(filePath());
}

void HistoryStore::preload()
{
    // On this thread like everything else, once the first window has had
    // time to draw: a long history holds the window for a moment then,
    // rather than when Progress is asked for. Opened sooner, Progress reads
    // it itself.
    constexpr int kAfterStartMs = 300;
    QTimer::singleShot(kAfterStartMs, &m_timers, [this] { summary(); });
}

std::shared_ptr<const historyfile::Summary> HistoryStore::summary()
{
    const QString path = filePath();
    if (!m_kept.summary || !(m_kept.stamp == stampOf(path)))
        m_kept = readKept(path);
    return m_kept.summary;
}

std::optional<historyfile::Entry> HistoryStore::newest()
{
    return historyfile::newest(filePath());
}

bool HistoryStore::recordTest(const TestRecord& test, QWidget* parent)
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
            m_desktop, parent, path, error,
            QCoreApplication::translate("history", "Finished tests are not added to it."));
        return false;
    }
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    QIODevice& old = missing ? static_cast<QIODevice&>(none) : file;
    const historyfile::Entry entry = historyfile::entryFor(test, m_desktop.now());
    // Whether the summary kept is of the file as just read.
    const bool kept = m_kept.summary && m_kept.stamp == stampOf(path);
    if (!fileerrors::save(m_desktop, parent, path, [&](QIODevice& out) {
            return historyfile::writeWithEntry(old, out, contents, entry);
        }))
        return false;
    // The summary follows the file without reading it again: one more test
    // while nothing was dropped, else summed up afresh from what was read.
    std::shared_ptr<historyfile::Summary> after;
    if (kept && contents.testsRead < historyfile::kMaxTests) {
        after = std::make_shared<historyfile::Summary>(*m_kept.summary);
        after->add(entry);
    } else {
        after = std::make_shared<historyfile::Summary>(
            historyfile::Summary::afterAdding(contents, entry));
    }
    m_kept = {stampOf(path), std::move(after)};
    return true;
}
