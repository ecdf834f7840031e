/*
 * Backs the test-environment helpers: file helpers under Qt's test-mode preferences and data
 * folders, and POSIX calls for a file-size limit and for acting as the user "nobody".
 * FileSizeLimit saves the soft limit and the SIGXFSZ handler when constructed and restores both
 * when destroyed.
 */
#include "support/TestEnvironment.h"

#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

void enableTestMode()
{
    QStandardPaths::setTestModeEnabled(true);
}

void clearPreferences()
{
    // Only the preferences folder is recreated; the data folder comes back when writeIn() first
    // writes there.
    QDir(preferences::folder()).removeRecursively();
    QDir(preferences::dataFolder()).removeRecursively();
    QDir().mkpath(preferences::folder());
    fileerrors::reset();
}

namespace {

QByteArray bytesIn(const QString& folder, const QString& fileName)
{
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeIn(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

QByteArray preferenceBytes(const QString& fileName)
{
    return bytesIn(preferences::folder(), fileName);
}

void writePreference(const QString& fileName, const QByteArray& bytes)
{
    writeIn(preferences::folder(), fileName, bytes);
}

QByteArray dataBytes(const QString& fileName)
{
    return bytesIn(preferences::dataFolder(), fileName);
}

void writeData(const QString& fileName, const QByteArray& bytes)
{
    writeIn(preferences::dataFolder(), fileName, bytes);
}

} // namespace testenv

namespace testenv {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    // Only the soft limit changes; keeping the hard limit lets the destructor raise the soft one
    // back without privileges.
    getrlimit(RLIMIT_FSIZE, &limit);
    m_oldSoft = qint64(limit.rlim_cur);
    limit.rlim_cur = rlim_t(bytes);
    // SIGXFSZ would otherwise end the process at the first write past the limit; while it is
    // ignored, that write fails with EFBIG instead. The handler is set before the limit, so no
    // write in between can be killed.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_oldSoft);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}

QString fileTooLargeText()
{
    return qt_error_string(EFBIG);
}

int runAsNobody(const std::function<int()>& check)
{
    if (::geteuid() != 0)
        return -1;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Group before user, because setgid is refused once the process is no longer root. Exit
        // code 99 marks a failed drop.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so 98 is returned instead.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

bool giveToNobody(const QString& path)
{
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    return nobody &&
           ::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

} // namespace testenv

namespace testenv {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testenv
