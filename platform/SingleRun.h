#pragma once

#include <QObject>
#include <QString>

class Desktop;
class QSocketNotifier;
class QWidget;

// One running copy per preferences folder: two copies would each write
// their own lists and scores over the other's. The running copy holds the
// folder through two things that need no free space and that the kernel
// lets go of when the process ends, so no lock is ever left stale: an flock
// on a lock file (in the user's runtime folder, else in the preferences
// folder) and, on Linux, a socket bound to a name in the abstract namespace,
// on which a later start asks it to come to the front. Either is enough to
// keep a second copy out; a start that gets neither runs without saving.
// Another user may sit on that name, since the namespace has no
// permissions: the copy then listens on a random name it writes into the
// lock file, where only this user can read it.
class SingleRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,       // this is the running copy
        Signalled,   // another copy runs and was asked to come to the front
        Unreachable, // another copy holds the folder but did not answer
        Unguarded,   // nothing could hold the folder: run, but save nothing
    };

    explicit SingleRun(const QString& folder, QObject* parent = nullptr);
    ~SingleRun() override;

    // Takes the folder or signals the copy that holds it. A lock file that
    // cannot be opened (a directory, another user's file) is removed and
    // made anew when no copy answers.
    Outcome start();

    // start() for main(): true when this copy should run. Otherwise the
    // exit code is returned through exitCode: 0 when the running copy came
    // to the front, 1 after telling the user, through `desktop`, that
    // Veltrano already runs. An unguarded copy runs after telling the user
    // that it saves nothing, and its kept files are not written.
    bool claim(Desktop& desktop, int& exitCode);
    // Shows the window in front whenever a later start asks for it.
    void raiseOnRequest(QWidget* window);

    // The texts for Unreachable and Unguarded.
    QString alreadyRunningText() const;
    QString unguardedText() const;

    // The lock file: "veltrano-<folder key>.lock" in the user's runtime
    // folder when it is a private folder of this user, else "veltrano.lock"
    // in the preferences folder.
    QString lockPath() const { return m_lockPath; }
    // The abstract socket's name (without its leading zero byte); empty
    // where there is no abstract namespace.
    QByteArray socketName() const { return m_socketName; }
    // Why the lock file could not be had; empty while it is held.
    QString lockProblem() const { return m_lockProblem; }

Q_SIGNALS:
    // A later start asked this copy to come to the front.
    void activationRequested();

private:
    enum class Lock { Held, Busy, Unusable };
    enum class Answer { Answered, Foreign, Silent };
    enum class Bind { Held, Busy, Unavailable };

    Lock takeLock();
    void releaseLock();
    Bind bindSocket(const QByteArray& name);
    void bindPrivateSocket();
    Answer signalRunningCopy() const;
    Answer signalOn(const QByteArray& name) const;
    // The name a running copy wrote into its lock file; empty when none.
    static QByteArray readPrivateName(int fd);
    void acceptConnections();

    QString m_lockPath;
    QByteArray m_socketName;
    // The random name the running copy wrote into the lock file, if any.
    QByteArray m_privateName;
    QString m_lockProblem;
    int m_lockFd = -1;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
};
