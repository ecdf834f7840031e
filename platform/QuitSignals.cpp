#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int g_sockets[2] = {-1, -1};
// What each signal did before, restored when the object goes.
std::array<struct sigaction, kQuitSignals.size()> g_oldActions{};
std::array<bool, kQuitSignals.size()> g_caught{};

extern "C" void onQuitSignal(int signal)
{
    // Only async-signal-safe calls here; errno belongs to the code interrupted.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full socket already holds a request to quit: a lost byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sockets) != 0)
        return; // the signals keep their default action
    for (const int fd : g_sockets) {
        // Neither end blocks: not the handler on a full socket, not the loop
        // once it has read everything. Programs this one starts get neither.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls the event loop was in go on, rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        struct sigaction old = {};
        ::sigaction(kQuitSignals[i], nullptr, &old);
        // Started with the signal ignored (nohup, a background job): the
        // caller asked for the program to live through it.
        if (old.sa_handler == SIG_IGN)
            continue;
        g_caught[i] = ::sigaction(kQuitSignals[i], &action, &g_oldActions[i]) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (std::exchange(g_caught[i], false))
            ::sigaction(kQuitSignals[i], &g_oldActions[i], nullptr);
    }
    delete m_notifier;
    for (int& fd : g_sockets)
        ::close(std::exchange(fd, -1));
}

void QuitSignals::readSignals()
{
    unsigned char number = 0;
    int last = 0;
    while (::read(g_sockets[1], &number, 1) == 1)
        last = number;
    if (last != 0)
        Q_EMIT quitRequested(last);
}
