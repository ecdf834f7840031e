#include "update/net/HttpReplyParser.h"
#include "update/net/UpdateFetch.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// As many redirects as Qt's own HTTP client follows.
constexpr int kMaxRedirects = 50;
// A reply is taken a slice at a time, and no more waits in the socket: what
// a flooding server sends beyond it stays in the kernel until the parser has
// ended the reply.
constexpr qint64 kReadSliceBytes = 64 * 1024;

// The codes Qt's own HTTP client reports for these socket errors.
int socketFailure(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

int parserFailure(HttpReplyParser::Failure failure)
{
    switch (failure) {
    case HttpReplyParser::Failure::HeadersTooLarge:
        return fetchmodule::kHeadersTooLargeError;
    case HttpReplyParser::Failure::ClosedEarly:
        return QNetworkReply::RemoteHostClosedError;
    default:
        return QNetworkReply::ProtocolFailure;
    }
}

bool isPrintableAscii(const QByteArray& text)
{
    for (const char c : text) {
        if (c <= ' ' || c >= 0x7f)
            return false;
    }
    return !text.isEmpty();
}

// The GET of `address` as Qt's own client sent it, on a connection used for
// this one request. Empty when the address cannot be written into a request
// line (a redirect's address is the server's choice).
QByteArray requestFor(const QUrl& address)
{
    QByteArray target = address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (address.hasQuery())
        target += '?' + address.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (address.port() >= 0)
        host += ':' + QByteArray::number(address.port());
    if (!isPrintableAscii(target) || !isPrintableAscii(host))
        return {};
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nConnection: close\r\nAccept-Encoding: gzip, deflate\r\n"
           "User-Agent: Mozilla/5.0\r\n\r\n";
}

// The request over a socket of its own, so that every byte of the reply
// passes the parser's caps: Qt's own client keeps the headers, however
// many, before anyone can look at them.
class SocketFetch final : public QObject, public UpdateFetch {
public:
    ~SocketFetch() override { cancel(); }

    void get(const QUrl& address, qint64 maxBodyBytes, Done done) override
    {
        cancel();
        m_maxBodyBytes = maxBodyBytes;
        m_redirectsLeft = kMaxRedirects;
        m_done = std::move(done);
        request(address);
    }

    void cancel() override
    {
        ++m_generation;
        m_done = nullptr;
        m_parser.reset();
        dropConnection();
    }

private:
    void request(const QUrl& address)
    {
        dropConnection();
        ++m_generation;
        m_address = address;
        m_parser = std::make_unique<HttpReplyParser>(m_maxBodyBytes);
        m_redirectChecked = false;

        const QString scheme = address.scheme().toLower();
        const bool secure = scheme == u"https";
        m_request = requestFor(address);
        if (!address.isValid() || (!secure && scheme != u"http") || m_request.isEmpty()) {
            failLater(QNetworkReply::ProtocolUnknownError);
            return;
        }
        if (secure && !QSslSocket::supportsSsl()) {
            failLater(QNetworkReply::SslHandshakeFailedError);
            return;
        }

        QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
        m_socket = socket;
        socket->setReadBufferSize(kReadSliceBytes);
        connect(socket, &QAbstractSocket::errorOccurred, this, &SocketFetch::socketError);
        connect(socket, &QIODevice::readyRead, this, &SocketFetch::readReply);
        connect(socket, &QAbstractSocket::disconnected, this, &SocketFetch::connectionEnded);
        const QString host = address.host();
        if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
            connect(ssl, &QSslSocket::encrypted, this, &SocketFetch::sendRequest);
            ssl->connectToHostEncrypted(host, quint16(address.port(443)));
        } else {
            connect(socket, &QAbstractSocket::connected, this, &SocketFetch::sendRequest);
            socket->connectToHost(host, quint16(address.port(80)));
        }
    }

    void sendRequest()
    {
        if (m_socket)
            m_socket->write(m_request);
    }

    void readReply()
    {
        while (m_socket && m_parser && m_socket->bytesAvailable() > 0) {
            m_parser->feed(m_socket->read(kReadSliceBytes));
            if (!settle())
                return;
        }
    }

    void connectionEnded()
    {
        // What came before the end is read first.
        readReply();
        if (!m_parser)
            return;
        m_parser->closed();
        settle();
    }

    void socketError(QAbstractSocket::SocketError error)
    {
        if (error == QAbstractSocket::RemoteHostClosedError)
            connectionEnded();
        else if (m_parser)
            fail(socketFailure(error));
    }

    // Acts on what the parser has read so far; false once this reply is
    // done with, by its end, a failure or a redirect.
    bool settle()
    {
        if (m_parser->headersComplete() && !m_redirectChecked) {
            m_redirectChecked = true;
            const HttpReplyParser::Redirect redirect = m_parser->redirect(m_address);
            switch (redirect.kind) {
            case HttpReplyParser::Redirect::Kind::None:
                break;
            case HttpReplyParser::Redirect::Kind::Follow:
                if (m_redirectsLeft-- <= 0)
                    fail(QNetworkReply::TooManyRedirectsError);
                else
                    request(redirect.target);
                return false;
            case HttpReplyParser::Redirect::Kind::Bad:
                fail(QNetworkReply::ProtocolUnknownError);
                return false;
            case HttpReplyParser::Redirect::Kind::Insecure:
                fail(QNetworkReply::InsecureRedirectError);
                return false;
            }
        }
        switch (m_parser->state()) {
        case HttpReplyParser::State::Reading:
            return true;
        case HttpReplyParser::State::Complete: {
            FetchResult result;
            result.address = m_address;
            result.httpStatus = m_parser->status();
            result.httpReason = QString::fromLatin1(m_parser->reason());
            result.body = m_parser->takeBody();
            finish(std::move(result));
            return false;
        }
        case HttpReplyParser::State::Failed:
            fail(parserFailure(m_parser->failure()));
            return false;
        }
        return false;
    }

    void fail(int code)
    {
        FetchResult result;
        result.failed = true;
        result.error = code;
        finish(std::move(result));
    }

    // A request that cannot be made fails as late as any other: from the
    // event loop, after the caller has finished starting it.
    void failLater(int code)
    {
        QTimer::singleShot(0, this, [this, code, generation = m_generation] {
            if (generation == m_generation)
                fail(code);
        });
    }

    // Ends the request, then reports it: the report may start the next one.
    void finish(FetchResult result)
    {
        const Done done = std::exchange(m_done, nullptr);
        cancel();
        if (done)
            done(result);
    }

    void dropConnection()
    {
        if (!m_socket)
            return;
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }

    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<HttpReplyParser> m_parser;
    QUrl m_address;
    QByteArray m_request;
    qint64 m_maxBodyBytes = 0;
    int m_redirectsLeft = 0;
    bool m_redirectChecked = false;
    // Moves on with every request and cancel: a failure reported late is
    // dropped once its request is.
    quint64 m_generation = 0;
    Done m_done;
};

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_fetch), fetchmodule::CreateFetch>);
static_assert(fetchmodule::kUnavailableError == QNetworkReply::UnknownNetworkError);

UpdateFetch* veltrano_create_fetch()
{
    return new SocketFetch;
}
