#include "platform/SingleRun.h"

#include "platform/Desktop.h"
#include "platform/SingleRunPeer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kLockName[] = "veltrano.lock";
constexpr char kRequest[] = "raise\n";
// How long a later start waits for each step of its request.
constexpr int kStepMs = 500;

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL; // a closed peer is an error, not SIGPIPE
#else
constexpr int kSendFlags = 0;
#endif

// The socket's name follows the folder, so copies on other folders do not
// meet; the user id keeps users apart on a shared /tmp.
QString socketNameFor(const QString& folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStringLiteral("veltrano-") + QString::fromLatin1(hash) + u'-' +
           QString::number(::getuid());
}

bool fitsSocketAddress(const QByteArray& path)
{
    return path.size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

// The user's runtime folder when there is one, else the temporary folder,
// as long as the whole path fits in a socket address.
QString socketPathFor(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool haveRuntime = QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir();
    for (const QString& dir : {haveRuntime ? runtime : QString(), QDir::tempPath()}) {
        if (dir.isEmpty())
            continue;
        const QString path = QDir::cleanPath(dir) + u'/' + name;
        if (fitsSocketAddress(QFile::encodeName(path)))
            return path;
    }
    return {};
}

// `path` must fit, with its terminating zero.
sockaddr_un socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

#ifndef SOCK_CLOEXEC
bool setFlags(int fd)
{
    return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 &&
           ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
}
#endif

// A non-blocking stream socket that a started program does not inherit.
int openSocket()
{
#ifdef SOCK_CLOEXEC
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && !setFlags(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}

int acceptConnection(int listener)
{
    for (;;) {
#ifdef SOCK_CLOEXEC
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd >= 0 && !setFlags(fd)) {
            ::close(fd);
            continue;
        }
#endif
        // A peer that gave up before it was taken is skipped.
        if (fd < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        return fd;
    }
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

SingleRun::SingleRun(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(QFileInfo(folder).absoluteFilePath())
{
    QDir().mkpath(m_folder);
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    m_socketPath = socketPathFor(socketNameFor(canonical.isEmpty() ? m_folder : canonical));
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QString::fromLatin1(kLockName)));
    // Only a lock whose process is gone is stale, however long a copy runs.
    m_lock->setStaleLockTime(0);
}

SingleRun::~SingleRun()
{
    if (m_listener < 0)
        return;
    m_listenerNotifier->setEnabled(false);
    ::close(m_listener);
    // Still under the lock, which is released after this.
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

SingleRun::Outcome SingleRun::start()
{
    // The first copy may be between taking the lock and listening, so both
    // are tried for a little while.
    const QDeadlineTimer deadline(3000);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Outcome::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            // The folder cannot hold a lock at all (read-only, say): nobody
            // else can hold it either, so this copy runs, and no later start
            // will look for it.
            return Outcome::First;
        }
        if (signalRunningCopy())
            return Outcome::Signalled;
        if (deadline.hasExpired())
            return Outcome::Unreachable;
        QThread::msleep(100);
    }
}

bool SingleRun::claim(Desktop& desktop, int& exitCode)
{
    switch (start()) {
    case Outcome::First:
        return true;
    case Outcome::Signalled:
        exitCode = 0;
        return false;
    case Outcome::Unreachable:
        break;
    }
    desktop.message(nullptr, alreadyRunningText());
    exitCode = 1;
    return false;
}

void SingleRun::raiseOnRequest(QWidget* window)
{
    connect(this, &SingleRun::activationRequested, window, [window] {
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

QString SingleRun::alreadyRunningText()
{
    return QCoreApplication::translate("SingleRun", "Veltrano is already running.");
}

bool SingleRun::signalRunningCopy()
{
    if (m_socketPath.isEmpty())
        return false;
    const int fd = openSocket();
    if (fd < 0)
        return false;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });

    const sockaddr_un address = socketAddress(QFile::encodeName(m_socketPath));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Not there, or nobody listening: the caller tries again.
        if (errno != EINPROGRESS && errno != EINTR)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(fd, POLLOUT, QDeadlineTimer(kStepMs)) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return false;
    }

    const QDeadlineTimer writing(kStepMs);
    size_t sent = 0;
    while (sent < sizeof kRequest - 1) {
        const ssize_t n = ::send(fd, kRequest + sent, sizeof kRequest - 1 - sent, kSendFlags);
        if (n >= 0)
            sent += size_t(n);
        else if (errno == EINTR)
            continue;
        else if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLOUT, writing))
            return false;
    }

    // The running copy closes the connection once it has the request.
    const QDeadlineTimer closing(kStepMs);
    while (waitFor(fd, POLLIN, closing)) {
        char byte;
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return true;
}

void SingleRun::listen()
{
    if (m_socketPath.isEmpty())
        return;
    const int fd = openSocket();
    if (fd < 0)
        return;
    auto closeSocket = qScopeGuard([fd] { ::close(fd); });

    // Bound in a folder only this user can enter, made user-only, and then
    // moved into place, so no one else can connect in between. The move
    // replaces a socket file left by a crashed run: the lock is ours.
    QTemporaryDir staging(QFileInfo(m_socketPath).path() + QStringLiteral("/veltrano-XXXXXX"));
    if (!staging.isValid())
        return;
    const QByteArray stagingPath = QFile::encodeName(staging.filePath(QStringLiteral("s")));
    if (!fitsSocketAddress(stagingPath))
        return;
    const sockaddr_un address = socketAddress(stagingPath);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(stagingPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0 ||
        ::rename(stagingPath.constData(), QFile::encodeName(m_socketPath).constData()) != 0)
        return;

    closeSocket.dismiss();
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &SingleRun::acceptConnections);
}

void SingleRun::acceptConnections()
{
    for (;;) {
        const int fd = acceptConnection(m_listener);
        if (fd < 0)
            return;
        auto* peer = new SingleRunPeer(fd, this);
        connect(peer, &SingleRunPeer::lineReceived, this, [this](const QByteArray& line) {
            if (line == kRequest)
                Q_EMIT activationRequested();
        });
    }
}
