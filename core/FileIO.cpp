#include "core/FileIO.h"

#include "core/LineFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fileio {

namespace {

QString notRegular()
{
    return QCoreApplication::translate("fileio", "It is not a regular file.");
}

#ifdef Q_OS_UNIX
// Where a symbolic link points, as written in it.
QByteArray readLink(const QString& path)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n =
        ::readlink(QFile::encodeName(path).constData(), target.data(), std::size_t(target.size()));
    target.truncate(n < 0 ? 0 : qsizetype(n));
    return target;
}
#endif

} // namespace

bool makePrivateFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makePrivateFolder(parent))
        return false;
    // Another process may make it at the same time; what counts is that it
    // is there.
    QDir().mkdir(absolute,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(absolute).isDir();
}

QString openRegular(QFile& file, const QString& path, bool* missing)
{
    if (missing)
        *missing = false;
#ifdef Q_OS_UNIX
    // Non-blocking, so a FIFO cannot hold the program at the open; the type
    // is then checked on what was actually opened.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && missing && !QFileInfo(path).isSymLink())
            *missing = true;
        return qt_error_string(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        if (missing)
            *missing = !info.isSymLink();
        return QCoreApplication::translate("fileio", "No such file.");
    }
    if (!info.isFile())
        return notRegular();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
#endif
}

Read<QStringList> readLines(const QString& path, qsizetype maxLines)
{
    Read<QStringList> result;
    QFile file;
    result.error = openRegular(file, path, &result.missing);
    if (result.missing)
        result.error.clear();
    if (!result.ok())
        return result;
    linefile::LineReader reader(file);
    QString line;
    while (result.value.size() < maxLines && reader.next(line))
        result.value.append(line);
    if (reader.failed()) {
        result.error = reader.errorString();
        result.value.clear();
    }
    return result;
}

QString foreignLink(const QString& path)
{
#ifdef Q_OS_UNIX
    // Walks the path as the kernel does, one name at a time, following each
    // link from the folder it lies in ("a/link/.." is where the link leads).
    QStringList names =
        (QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path).split(u'/');
    QString folder = QStringLiteral("/");
    for (int links = 0; !names.isEmpty();) {
        const QString name = names.takeFirst();
        if (name.isEmpty() || name == u'.')
            continue;
        if (name == QLatin1String("..")) {
            folder = QFileInfo(folder).absolutePath();
            continue;
        }
        const QString next = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
        struct stat link {};
        if (::lstat(QFile::encodeName(next).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            folder = next; // nothing there yet is no link either
            continue;
        }
        struct stat dir {};
        if (::stat(QFile::encodeName(folder).constData(), &dir) == 0 && (dir.st_mode & S_ISVTX) &&
            (dir.st_mode & S_IWOTH) && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid)
            return next;
        if (++links > 40)
            return {}; // a loop: the write fails on its own
        const QString target = QFile::decodeName(readLink(next));
        if (target.startsWith(u'/'))
            folder = QStringLiteral("/");
        names = target.split(u'/') + names;
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

std::optional<QString> writeAll(QIODevice& out, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return out.errorString();
        done += qsizetype(n);
    }
    return std::nullopt;
}

std::optional<QString> writeFile(const QString& path, QByteArrayView bytes, Access access)
{
    return writeFile(
        path, [bytes](QIODevice& out) { return writeAll(out, bytes); }, access);
}

std::optional<QString> writeFile(const QString& path, const Writer& writer, Access access)
{
    if (const QString link = foreignLink(path); !link.isEmpty())
        return QCoreApplication::translate("fileio",
                                           "%1 is another user's link in a shared folder.")
            .arg(QDir::toNativeSeparators(link));
    // QSaveFile replaces the final target of a symbolic link; that target
    // must be a regular file or nothing yet.
    QFileInfo target(path);
    for (int depth = 0; depth < 32 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if ((target.exists() || target.isSymLink()) && !target.isFile())
        return notRegular();

    const bool existed = target.exists();
    if (access == Access::Private)
        makePrivateFolder(QFileInfo(path).absolutePath());
    else
        QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered: every write reaches the file system now, so a full disk or
    // a size limit is seen here with its reason, before the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // QSaveFile gives a replaced file the old one's mode; a new file of ours
    // is set before it appears under its name.
    if (!existed && access == Access::Private)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::optional<QString> error = writer(file)) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> moveFile(const QString& from, const QString& to)
{
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return QCoreApplication::translate("fileio", "%1 already exists.").arg(to);
    makePrivateFolder(QFileInfo(to).absolutePath());
    const auto userAlone = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        // It kept the mode it had where others may have been let in.
        QFile::setPermissions(to, userAlone);
        return std::nullopt;
    }
    // Another file system, most likely: copy, and remove only after.
    QFile file;
    const QString openError = openRegular(file, from);
    if (!openError.isEmpty())
        return openError;
    const std::optional<QString> error = writeFile(
        to,
        [&file](QIODevice& out) -> std::optional<QString> {
            QByteArray chunk(64 * 1024, Qt::Uninitialized);
            for (;;) {
                const qint64 n = file.read(chunk.data(), chunk.size());
                if (n < 0)
                    return file.errorString();
                if (n == 0)
                    return std::nullopt;
                if (std::optional<QString> failed = writeAll(out, QByteArrayView(chunk).first(n)))
                    return failed;
            }
        },
        Access::Private);
    if (error)
        return error;
    file.close();
    QFile::remove(from);
    return std::nullopt;
}

} // namespace fileio
