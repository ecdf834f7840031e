#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Desktop;
class QLockFile;
class QSocketNotifier;
class QWidget;

// One running copy per preferences folder: two copies would each write
// their own lists and scores over the other's. The first copy holds a lock
// file in the folder and listens on a local socket; a later start asks it
// to come to the front and ends.
class SingleRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,       // this is the running copy
        Signalled,   // another copy runs and was asked to come to the front
        Unreachable, // another copy holds the folder but did not answer
    };

    explicit SingleRun(const QString& folder, QObject* parent = nullptr);
    ~SingleRun() override;

    // Takes the lock (a stale one from a crashed run is taken over) or
    // signals the copy that holds it.
    Outcome start();

    // start() for main(): true when this copy should run. Otherwise the
    // exit code is returned through exitCode: 0 when the running copy came
    // to the front, 1 after telling the user, through `desktop`, that
    // Veltrano already runs.
    bool claim(Desktop& desktop, int& exitCode);
    // Shows the window in front whenever a later start asks for it.
    void raiseOnRequest(QWidget* window);

    // The text for Unreachable.
    static QString alreadyRunningText();

    // The socket the running copy listens on: in the user's runtime folder
    // when there is one, else in the temporary folder; empty when neither
    // gives a path short enough for a socket.
    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    // A later start asked this copy to come to the front.
    void activationRequested();

private:
    bool signalRunningCopy();
    void listen();
    void acceptConnections();

    QString m_folder;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
};
