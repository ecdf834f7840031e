#include "platform/SingleRun.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr char kLockName[] = "veltrano.lock";
constexpr char kRequest[] = "raise\n";

// The socket's name follows the folder, so copies on other folders do not
// meet; the user id keeps users apart on a shared /tmp.
QString serverNameFor(const QString& folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    QString name = QStringLiteral("veltrano-") + QString::fromLatin1(hash);
#ifdef Q_OS_UNIX
    name += u'-' + QString::number(::getuid());
#endif
    return name;
}

} // namespace

SingleRun::SingleRun(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(QFileInfo(folder).absoluteFilePath())
{
    QDir().mkpath(m_folder);
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    m_serverName = serverNameFor(canonical.isEmpty() ? m_folder : canonical);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QString::fromLatin1(kLockName)));
    // Only a lock whose process is gone is stale, however long a copy runs.
    m_lock->setStaleLockTime(0);
}

SingleRun::~SingleRun() = default;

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
            // else can hold it either, so this copy runs.
            listen();
            return Outcome::First;
        }
        if (signalRunningCopy())
            return Outcome::Signalled;
        if (deadline.hasExpired())
            return Outcome::Unreachable;
        QThread::msleep(100);
    }
}

bool SingleRun::claim(int& exitCode)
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
    desktop().message(nullptr, alreadyRunningText());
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
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(500))
        return false;
    // The running copy closes the connection once it has the request.
    socket.waitForDisconnected(500);
    return true;
}

void SingleRun::listen()
{
    // The lock is ours, so a socket file left over is from a crashed run.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine(64) == kRequest)
                    Q_EMIT activationRequested();
                socket->disconnectFromServer();
            });
        }
    });
    m_server->listen(m_serverName);
}
