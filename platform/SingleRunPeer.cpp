/*
 * Reads one newline-ended line from a connected socket it owns, then deletes itself. The notifier
 * calls readAvailable as bytes arrive, and the single-shot timer drops a peer that has not
 * finished within kTimeoutMs.
 */
#include "platform/SingleRunPeer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

SingleRunPeer::SingleRunPeer(int fd, QObject* parent)
    : QObject(parent), m_fd(fd), m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleRunPeer::readAvailable);
    QTimer::singleShot(kTimeoutMs, this, &SingleRunPeer::drop);
}

SingleRunPeer::~SingleRunPeer()
{
    // The event loop must stop watching the descriptor before it is closed.
    m_notifier->setEnabled(false);
    ::close(m_fd);
}

void SingleRunPeer::readAvailable()
{
    for (;;) {
        char buffer[kMaxLineBytes];
        // Reading at most what is left of kMaxLineBytes keeps m_line within that limit: with 60
        // bytes held, at most 4 more are read.
        const ssize_t n = ::read(m_fd, buffer, size_t(kMaxLineBytes - m_line.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) {
            drop();
            return;
        }
        m_line.append(buffer, n);
        if (const qsizetype end = m_line.indexOf('\n'); end >= 0) {
            const QByteArray line = m_line.left(end + 1);
            // The line is copied out before dropping; deletion is deferred, so emitting afterwards
            // is still valid.
            drop();
            Q_EMIT lineReceived(line);
            return;
        }
        if (m_line.size() >= kMaxLineBytes) {
            drop();
            return;
        }
    }
}

void SingleRunPeer::drop()
{
    m_notifier->setEnabled(false);
    // Deferred deletion lets drop run from inside readAvailable; the destructor closes the
    // descriptor later.
    deleteLater();
}
