#include "update/net/UpdateFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace {

// QNetworkReply also reports HTTP failure statuses (4xx, 5xx) as errors; such
// a page is still a reply, a proxy's 407 included, which names what went
// wrong. Any other error is a failure, even with a status line: the
// connection lost mid-body, or a body that could not be unpacked.
bool isFailure(QNetworkReply::NetworkError error, const QVariant& status)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (!status.isValid() || status.toInt() < 400)
        return true;
    const bool networkLayer = error < QNetworkReply::ProxyConnectionRefusedError;
    return networkLayer || error == QNetworkReply::ProtocolFailure;
}

// The status line and header lines as they came, near enough: Qt keeps them
// whole before anyone can look, so they are measured once they are in.
qint64 headerBytes(const QNetworkReply& reply)
{
    qint64 bytes =
        reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().size() +
        sizeof "HTTP/1.1 200 \r\n\r\n";
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs())
        bytes += pair.first.size() + pair.second.size() + sizeof ": \r\n" - 1;
    return bytes;
}

class NetworkFetch final : public QObject, public UpdateFetch {
public:
    NetworkFetch() : m_network(new QNetworkAccessManager(this))
    {
        // Through the proxy the desktop names (http_proxy, https_proxy and
        // no_proxy, or its own settings), as a browser would.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        // Qt's own policy, said here because it is the one that matters: an
        // https address is never followed to plain http.
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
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
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &NetworkFetch::headersFit);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkFetch::readBody);
        connect(m_reply, &QNetworkReply::downloadProgress, this, &NetworkFetch::readBody);
        connect(m_reply, &QNetworkReply::finished, this, &NetworkFetch::replyFinished);
    }

    void cancel() override
    {
        m_body.clear();
        m_headersChecked = false;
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
    // Whether the reply's headers, once they are in, stay under their cap;
    // a reply past it is failed. Checked before any of the body is read.
    bool headersFit()
    {
        if (!m_reply)
            return false;
        if (m_headersChecked ||
            !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return true;
        m_headersChecked = true;
        if (headerBytes(*m_reply) <= fetchmodule::kMaxHeaderBytes)
            return true;
        fail(fetchmodule::kHeadersTooLargeError);
        return false;
    }

    void readBody()
    {
        if (!headersFit())
            return;
        m_body += m_reply->read(m_maxBodyBytes - m_body.size());
        if (m_body.size() < m_maxBodyBytes)
            return;

        // A version file is a few hundred bytes: stop fetching and use what came.
        finish(page());
    }

    void replyFinished()
    {
        readBody();
        if (!m_reply)
            return;

        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (isFailure(m_reply->error(), status))
            fail(m_reply->error());
        else
            finish(page());
    }

    FetchResult page() const
    {
        FetchResult result;
        result.address = m_reply->url();
        result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reads the reason's bytes as Latin-1; a server's own words are
        // more often UTF-8.
        result.httpReason = QString::fromUtf8(
            m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toLatin1());
        return result;
    }

    void fail(int code)
    {
        FetchResult result;
        result.failed = true;
        result.error = code;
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
    bool m_headersChecked = false;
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
