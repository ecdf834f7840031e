#include "update/UpdateChecker.h"

#include "BuildSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QUrl& addressOverride()
{
    static QUrl address;
    return address;
}

// QNetworkReply also reports HTTP failure statuses (4xx, 5xx) as errors; such
// a page is still a reply. Any other error is a failure, even with a status
// line: the connection lost mid-body, or a body that could not be unpacked.
bool isFailure(QNetworkReply::NetworkError error, const QVariant& status)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (!status.isValid() || status.toInt() < 400)
        return true;
    const bool networkLayer = error < QNetworkReply::ProxyConnectionRefusedError;
    return networkLayer || error == QNetworkReply::ProtocolFailure;
}

} // namespace

UpdateChecker::UpdateChecker(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

UpdateChecker::~UpdateChecker()
{
    cancel();
}

QUrl UpdateChecker::updateAddress()
{
    const QUrl& address = addressOverride();
    return address.isEmpty() ? QUrl(QString::fromUtf8(buildsettings::kUpdateUrl)) : address;
}

void UpdateChecker::setUpdateAddress(const QUrl& address)
{
    addressOverride() = address;
}

void UpdateChecker::start()
{
    cancel();
    m_body.clear();
    QNetworkRequest request(updateAddress());
    // Qt fails a reply that unpacks past its own threshold; our cap on what
    // is read already bounds memory, and the first MiB is the reply.
    request.setDecompressedSafetyCheckThreshold(-1);
    m_reply = m_network->get(request);
    // Read no further ahead than the cap, whatever the server sends.
    m_reply->setReadBufferSize(kMaxBodyBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateChecker::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::replyFinished);
}

void UpdateChecker::cancel()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void UpdateChecker::readBody()
{
    if (!m_reply)
        return;
    m_body += m_reply->read(kMaxBodyBytes - m_body.size());
    if (m_body.size() < kMaxBodyBytes)
        return;

    // A version file is a few hundred bytes: stop fetching and use what came.
    const QUrl address = m_reply->url();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    cancel();
    deliver(address, status);
}

void UpdateChecker::replyFinished()
{
    readBody();
    if (!m_reply)
        return;

    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = m_reply->error();
    const QUrl address = m_reply->url();
    cancel();

    if (isFailure(error, status))
        Q_EMIT failed(int(error));
    else
        deliver(address, status.toInt());
}

void UpdateChecker::deliver(const QUrl& address, int httpStatus)
{
    UpdateReply reply;
    reply.address = address;
    reply.httpStatus = httpStatus;
    reply.body = QString::fromUtf8(m_body);
    m_body.clear();
    if (!reply.body.isEmpty()) {
        reply.announcement = versionfile::read(reply.body);
        reply.current =
            versionfile::isCurrentVersion(reply.announcement.version, buildsettings::kMajor,
                                          buildsettings::kMinor, buildsettings::kBugFix);
    }
    Q_EMIT pageReceived(reply);
}
