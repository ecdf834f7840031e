#include "platform/SingleRun.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/SingleRunPeer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kLockName[] = "veltrano.lock";
constexpr char kRequest[] = "raise\n";
// How long a later start waits for each step of its request.
constexpr int kStepMs = 500;
// How long a start keeps trying while another copy starts or ends.
constexpr int kStartMs = 3000;

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL; // a closed peer is an error, not SIGPIPE
#else
constexpr int kSendFlags = 0;
#endif

// Names the lock and the socket after the folder, so copies on other
// folders do not meet.
QByteArray folderKey(const QString& folder)
{
    return QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256)
        .toHex()
        .left(16);
}

// $XDG_RUNTIME_DIR when it is what the base-directory rules promise, a
// folder of this user's that no one else may enter; else nothing.
QString privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(runtime))
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(runtime).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    return QDir::cleanPath(runtime);
}

#ifdef Q_OS_LINUX
struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

// A name in the abstract namespace: no file, nothing left behind, and
// bound by one socket at a time.
SocketAddress abstractAddress(const QByteArray& name)
{
    SocketAddress result;
    result.address.sun_family = AF_UNIX;
    const size_t size = std::min(size_t(name.size()), sizeof result.address.sun_path - 1);
    std::memcpy(result.address.sun_path + 1, name.constData(), size);
    result.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
    return result;
}

// The abstract namespace has no permissions: whoever is at the other end
// must be this user.
bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::getuid();
}
#endif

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

// Empties the lock file, which needs no space; a name left in it when this
// fails is one nobody answers on, which a later start gets over.
void emptyFile(int fd)
{
    [[maybe_unused]] const int ignored = ::ftruncate(fd, 0);
}

// Removes what stands at the lock's path and cannot be opened as a lock:
// another user's file (root's, from a run under sudo), a directory, a link.
void removeLeftover(const QByteArray& path)
{
    if (::unlink(path.constData()) != 0 && (errno == EISDIR || errno == EPERM))
        ::rmdir(path.constData());
}

} // namespace

SingleRun::SingleRun(const QString& folder, QObject* parent) : QObject(parent)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    // Made now, so that every start names the lock after the same real path.
    fileio::makePrivateFolder(absolute);
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    const QByteArray key = folderKey(canonical.isEmpty() ? absolute : canonical);
    const QString runtime = privateRuntimeFolder();
    m_lockPath = runtime.isEmpty()
                     ? QDir(absolute).filePath(QString::fromLatin1(kLockName))
                     : QDir(runtime).filePath(
                           QStringLiteral("veltrano-%1.lock").arg(QString::fromLatin1(key)));
#ifdef Q_OS_LINUX
    // The user id keeps users apart, though the peer check is what counts.
    m_socketName = "veltrano-" + key + '-' + QByteArray::number(::getuid());
#endif
}

SingleRun::~SingleRun()
{
    if (m_listener >= 0) {
        m_listenerNotifier->setEnabled(false);
        ::close(m_listener);
    }
    releaseLock();
}

SingleRun::Outcome SingleRun::start()
{
    // Another copy may be starting or ending, so each step is tried for a
    // little while.
    const QDeadlineTimer deadline(kStartMs);
    for (;;) {
        if (m_lockFd < 0) {
            Lock lock = takeLock();
            if (lock == Lock::Unusable) {
                // A lock file that cannot be opened is nobody's lock unless a
                // copy answers on the socket; else it is taken over.
                if (signalRunningCopy() == Answer::Answered)
                    return Outcome::Signalled;
                removeLeftover(QFile::encodeName(m_lockPath));
                lock = takeLock();
            }
            if (lock == Lock::Busy) {
                if (signalRunningCopy() == Answer::Answered)
                    return Outcome::Signalled;
                if (deadline.hasExpired())
                    return Outcome::Unreachable;
                QThread::msleep(100);
                continue;
            }
        }

        // The lock file is held, or cannot be had at all: the socket decides.
        switch (bindSocket(m_socketName)) {
        case Bind::Held:
            return Outcome::First;
        case Bind::Unavailable:
            return m_lockFd >= 0 ? Outcome::First : Outcome::Unguarded;
        case Bind::Busy:
            break;
        }
        switch (signalRunningCopy()) {
        case Answer::Answered:
            releaseLock();
            return Outcome::Signalled;
        case Answer::Foreign:
            // Another user sits on the name: it holds nothing of ours. The
            // lock alone keeps the folder, and a later start finds this copy
            // by the name in the lock file.
            if (m_lockFd < 0)
                return Outcome::Unguarded;
            bindPrivateSocket();
            return Outcome::First;
        case Answer::Silent:
            break;
        }
        if (deadline.hasExpired()) {
            releaseLock();
            return Outcome::Unreachable;
        }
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
    case Outcome::Unguarded:
        // Better one copy that saves nothing than two that write over each
        // other.
        fileerrors::protectProgramFiles();
        desktop.message(nullptr, unguardedText());
        return true;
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

QString SingleRun::alreadyRunningText() const
{
    return tr("Veltrano is already running, but it does not come to the front.\nClose that copy "
              "(or end it, if it does not respond) and start Veltrano again.\nIts lock file is "
              "%1.")
        .arg(QDir::toNativeSeparators(m_lockPath));
}

QString SingleRun::unguardedText() const
{
    return tr("Veltrano could not take its lock file %1:\n%2\nAnother copy could be using the "
              "same files, so nothing you change in this run will be saved. Remove that file, "
              "or make it one you may write, and start Veltrano again.")
        .arg(QDir::toNativeSeparators(m_lockPath), m_lockProblem);
}

SingleRun::Lock SingleRun::takeLock()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    // Opening or making an empty file needs no free space, and the kernel
    // drops the flock with the process: a crash leaves nothing stale.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        m_lockProblem = qt_error_string(errno);
        return Lock::Unusable;
    }
    auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        m_lockProblem = tr("It is not a regular file.");
        return Lock::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            m_privateName = readPrivateName(fd);
            return Lock::Busy;
        }
        m_lockProblem = qt_error_string(errno);
        return Lock::Unusable;
    }
    // A start that took over a leftover may have replaced the file since it
    // was opened: the lock counts only on the file at the path.
    struct stat atPath {};
    if (::stat(path.constData(), &atPath) != 0 || atPath.st_ino != opened.st_ino ||
        atPath.st_dev != opened.st_dev)
        return Lock::Busy;
    closeFile.dismiss();
    m_lockFd = fd;
    m_lockProblem.clear();
    // A name an earlier copy left is nobody's now.
    if (opened.st_size > 0)
        emptyFile(fd);
    return Lock::Held;
}

void SingleRun::releaseLock()
{
    // The file stays: removing it could let two starts lock two files.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

SingleRun::Bind SingleRun::bindSocket(const QByteArray& name)
{
#ifdef Q_OS_LINUX
    const int fd = openSocket();
    if (fd < 0)
        return Bind::Unavailable;
    auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    const SocketAddress address = abstractAddress(name);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0)
        return errno == EADDRINUSE ? Bind::Busy : Bind::Unavailable;
    if (::listen(fd, 8) != 0)
        return Bind::Unavailable;
    closeSocket.dismiss();
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &SingleRun::acceptConnections);
    return Bind::Held;
#else
    return Bind::Unavailable;
#endif
}

void SingleRun::bindPrivateSocket()
{
#ifdef Q_OS_LINUX
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                          random.size() / 4);
    const QByteArray name = "veltrano-" + random.toHex();
    // Bound before it is written down, so nobody can take it first.
    if (bindSocket(name) != Bind::Held)
        return;
    const QByteArray line = name + '\n';
    // Past a file-size limit the write would end the program (SIGXFSZ).
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < rlim_t(line.size()))
        return;
    // Without room for it, a later start finds only the lock: it says this
    // copy runs but cannot bring it to the front.
    if (::pwrite(m_lockFd, line.constData(), size_t(line.size()), 0) != line.size())
        emptyFile(m_lockFd);
#endif
}

QByteArray SingleRun::readPrivateName(int fd)
{
    char buffer[64];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    const QByteArray line = n > 0 ? QByteArray(buffer, qsizetype(n)) : QByteArray();
    static const QRegularExpression form(QStringLiteral("^veltrano-[0-9a-f]{32}\n$"));
    if (!form.match(QString::fromLatin1(line)).hasMatch())
        return {};
    return line.chopped(1);
}

SingleRun::Answer SingleRun::signalRunningCopy() const
{
    if (!m_privateName.isEmpty() && signalOn(m_privateName) == Answer::Answered)
        return Answer::Answered;
    return signalOn(m_socketName);
}

SingleRun::Answer SingleRun::signalOn(const QByteArray& name) const
{
#ifdef Q_OS_LINUX
    const int fd = openSocket();
    if (fd < 0)
        return Answer::Silent;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });

    const SocketAddress address = abstractAddress(name);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0) {
        // Not there, or nobody listening yet: the caller tries again.
        if (errno != EINPROGRESS && errno != EINTR)
            return Answer::Silent;
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(fd, POLLOUT, QDeadlineTimer(kStepMs)) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return Answer::Silent;
    }
    if (!peerIsThisUser(fd))
        return Answer::Foreign;

    const QDeadlineTimer writing(kStepMs);
    size_t sent = 0;
    while (sent < sizeof kRequest - 1) {
        const ssize_t n = ::send(fd, kRequest + sent, sizeof kRequest - 1 - sent, kSendFlags);
        if (n >= 0)
            sent += size_t(n);
        else if (errno == EINTR)
            continue;
        else if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLOUT, writing))
            return Answer::Silent;
    }

    // The running copy closes the connection once it has the request.
    const QDeadlineTimer closing(kStepMs);
    while (waitFor(fd, POLLIN, closing)) {
        char byte;
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return Answer::Answered;
#else
    return Answer::Silent;
#endif
}

void SingleRun::acceptConnections()
{
#ifdef Q_OS_LINUX
    for (;;) {
        const int fd = acceptConnection(m_listener);
        if (fd < 0)
            return;
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* peer = new SingleRunPeer(fd, this);
        connect(peer, &SingleRunPeer::lineReceived, this, [this](const QByteArray& line) {
            if (line == kRequest)
                Q_EMIT activationRequested();
        });
    }
#endif
}
