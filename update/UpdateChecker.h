#pragma once

#include "core/VersionFile.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// What a finished request brought back: the version file read and compared
// with the running version. An empty body means there is nothing to show.
struct UpdateReply {
    QUrl address;
    int httpStatus = 0;
    QString body;
    versionfile::Announcement announcement;
    bool current = false;
};

// Fetches the published version file and decides whether the running
// version is current. Holds no window: the Self Test and Update windows
// only show what it reports.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    // Replies are read up to this many bytes (after decompression); the rest
    // is not fetched.
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    // The version file's address: the build's unless a test has set another.
    // An empty address restores the build's.
    static QUrl updateAddress();
    static void setUpdateAddress(const QUrl& address);

    // Starts a GET of the version file; a request still in flight is dropped.
    void start();
    // Forgets the request in flight, so nothing it still delivers is reported.
    void cancel();

Q_SIGNALS:
    // Any reply that carries a status, error pages included.
    void pageReceived(const UpdateReply& reply);
    // The request failed before a whole reply came (QNetworkReply's code).
    void failed(int code);

private:
    void readBody();
    void replyFinished();
    void deliver(const QUrl& address, int httpStatus);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
};
