#pragma once

#include "core/VersionFile.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

struct FetchResult;
class QTimer;
class UpdateFetch;

// What a finished request brought back: the version file read and compared
// with the running version.
struct UpdateReply {
    QUrl address;
    int httpStatus = 0;
    QString httpReason;
    QString body;
    versionfile::Announcement announcement;
    // The body names a version; an error page or a cut reply does not.
    bool hasVersion = false;
    // The published version is the running one: nothing to offer.
    bool current = false;
};

// Fetches the published version file and decides whether the running
// version is current. Holds no window: the Self Test and Update windows
// only show what it reports. The request itself is made by the network
// module (update/net/, Qt's network stack through the desktop's proxy),
// opened at the first start().
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    // Replies are read up to this many bytes (after decompression); the rest
    // is not fetched.
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;
    // A check ends with a failure after this long, whatever the server
    // still sends (a reply trickled in, or headers that never end: Qt keeps
    // them until they do, so this is what bounds them).
    static constexpr int kTimeLimitMs = 60 * 1000;
    // The code of that failure: QNetworkReply::TimeoutError.
    static constexpr int kTimedOutError = 4;
    // The failure of a reply whose headers arrive past their cap (64 KiB):
    // not a code of Qt's, so the window can say what went wrong.
    static constexpr int kHeadersTooLargeError = 1000;

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    // The version file's address: the build's unless a test has set another.
    // An empty address restores the build's.
    static QUrl updateAddress();
    static void setUpdateAddress(const QUrl& address);

    // Where the network module is looked for: beside the program, then in
    // the installed library folder, unless a test has set other folders. An
    // empty list restores the program's.
    static QStringList moduleDirs();
    static void setModuleDirs(const QStringList& dirs);

    // The time limit of a check: kTimeLimitMs unless a test has set another.
    // Zero restores kTimeLimitMs.
    static int timeLimitMs();
    static void setTimeLimitMs(int milliseconds);

    // Starts a GET of the version file; a request still in flight is dropped.
    void start();
    // Forgets the request in flight, so nothing it still delivers is reported.
    void cancel();

Q_SIGNALS:
    // Any reply that carries a status, error pages included.
    void pageReceived(const UpdateReply& reply);
    // The request failed before a whole reply came (QNetworkReply's code,
    // kTimedOutError or kHeadersTooLargeError), or could not be made: without
    // the network module, UnknownNetworkError.
    void failed(int code);

private:
    void received(const FetchResult& result);

    std::unique_ptr<UpdateFetch> m_fetch;
    QTimer* m_timeLimit;
    // Moves on at every cancel, and so at every start: a failure reported
    // later is dropped once its request is.
    quint64 m_request = 0;
};
