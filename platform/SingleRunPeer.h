#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// A connection to the running copy from a later start, read without
// blocking: its first line is reported and the connection closed. A peer
// that sends a line too long, closes early or stays silent is dropped
// without a word, so it can neither block the program nor hold on to it.
class SingleRunPeer : public QObject {
    Q_OBJECT
public:
    // A line is at most this long, its end included.
    static constexpr qsizetype kMaxLineBytes = 64;
    // How long a peer may take to send its line.
    static constexpr int kTimeoutMs = 2000;

    // Takes over `fd`, a connected non-blocking socket.
    SingleRunPeer(int fd, QObject* parent);
    ~SingleRunPeer() override;

Q_SIGNALS:
    void lineReceived(const QByteArray& line);

private:
    void readAvailable();
    void drop();

    int m_fd;
    QSocketNotifier* m_notifier;
    QByteArray m_line;
};
