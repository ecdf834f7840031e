#include "update/net/UpdateFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace {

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

class NetworkFetch final : public QObject, public UpdateFetch {
public:
    NetworkFetch() : m_network(new QNetworkAccessManager(this)) {}
    ~NetworkFetch() override { cancel(); }

    void get(const QUrl& address, qint64 maxBodyBytes, Done done) override
    {
        cancel();
        m_maxBodyBytes = maxBodyBytes;
        m_done = std::move(done);
        QNetworkRequest request(address);
        // Qt fails a reply that unpacks past its own threshold; our cap on
        // what is read already bounds memory, and the first bytes are the
        // reply.
        request.setDecompressedSafetyCheckThreshold(-1);
        m_reply = m_network->get(request);
        // Read no further ahead than the cap, whatever the server sends.
        m_reply->setReadBufferSize(maxBodyBytes);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkFetch::readBody);
        connect(m_reply, &QNetworkReply::finished, this, &NetworkFetch::replyFinished);
    }

    void cancel() override
    {
        m_body.clear();
        m_done = nullptr;
        if (!m_reply)
            return;
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }

private:
    void readBody()
    {
        if (!m_reply)
            return;
        m_body += m_reply->read(m_maxBodyBytes - m_body.size());
        if (m_body.size() < m_maxBodyBytes)
            return;

        // A version file is a few hundred bytes: stop fetching and use what came.
        FetchResult result;
        result.address = m_reply->url();
        result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.httpReason =
            m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        finish(std::move(result));
    }

    void replyFinished()
    {
        readBody();
        if (!m_reply)
            return;

        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = m_reply->error();
        FetchResult result;
        if (isFailure(error, status)) {
            result.failed = true;
            result.error = int(error);
        } else {
            result.address = m_reply->url();
            result.httpStatus = status.toInt();
            result.httpReason =
                m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        }
        finish(std::move(result));
    }

    // Ends the request, then reports it: the report may start the next one.
    void finish(FetchResult result)
    {
        if (!result.failed)
            result.body = std::exchange(m_body, {});
        const Done done = std::exchange(m_done, nullptr);
        cancel();
        if (done)
            done(result);
    }

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    qint64 m_maxBodyBytes = 0;
    Done m_done;
};

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_fetch), fetchmodule::CreateFetch>);
static_assert(fetchmodule::kUnavailableError == QNetworkReply::UnknownNetworkError);

UpdateFetch* veltrano_create_fetch()
{
    return new NetworkFetch;
}
