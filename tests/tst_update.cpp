#include "app/App.h"
#include "core/VersionFile.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <BuildSettings.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// Listens on 127.0.0.1 and hands each connection's request to `answer` once
// its headers are in. One request per connection: a client may retry on a
// new one.
void serveRequests(QTcpServer& server, QObject* context,
                   std::function<void(QTcpSocket*, const QByteArray&)> answer)
{
    // One newConnection signal can stand for several queued sockets, so the handler drains them
    // all. Each socket gets its own heap buffer for its request bytes, and `answer` is captured by
    // value, so every readyRead lambda holds its own copy of the callback.
    QObject::connect(&server, &QTcpServer::newConnection, context, [&server, context, answer] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto* request = new QByteArray;
            // The buffer is freed with its socket, which deleteLater removes once the connection
            // is closed from either end.
            QObject::connect(socket, &QObject::destroyed, context, [request] { delete request; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, context, [socket, request, answer] {
                // Once the blank line that ends the headers is in the buffer, later readyRead
                // signals return here. So `answer` runs at most once per socket, and anything
                // after the headers, such as a body, stays unread.
                if (request->contains("\r\n\r\n"))
                    return;
                request->append(socket->readAll());
                // Headers may arrive split over several reads, so the test runs on the accumulated
                // bytes. For example, "GET / HTTP/1.1\r\nHost: x\r\n" followed by "\r\n" triggers
                // `answer` only on the second read.
                if (request->contains("\r\n\r\n"))
                    answer(socket, *request);
            });
        }
    });
    // The system picks a free port; url() and the tests read it back through serverPort().
    server.listen(QHostAddress::LocalHost);
}

// An HTTP server on 127.0.0.1 that answers every request with one prepared
// reply, or holds the connection open without answering.
class LoopbackServer : public QObject {
public:
    // Respond writes `reply` and closes at once. Hold records the socket in `held` and writes
    // nothing until release(), which lets a test act while a request is outstanding.
    enum class Mode { Respond, Hold };

    // Read for each request as it completes, so changing it affects only requests that finish
    // later.
    Mode mode = Mode::Respond;
    // Raw bytes written as they are, status line and headers included; an empty reply in Respond
    // mode closes the connection with nothing sent.
    QByteArray reply;
    // The header bytes of each request in arrival order, one entry per connection.
    QList<QByteArray> requests;
    // QPointer entries turn null once deleteLater removes a disconnected socket, so later loops
    // can test them before use.
    QList<QPointer<QTcpSocket>> held;

    LoopbackServer()
    {
        // The lambda uses `this` as its context, so the connections serveRequests makes end when
        // this object is destroyed.
        serveRequests(m_server, this, [this](QTcpSocket* socket, const QByteArray& request) {
            requests.append(request);
            if (mode == Mode::Hold) {
                held.append(socket);
                return;
            }
            // disconnectFromHost closes only after pending bytes are written, so the whole reply
            // goes out before the close.
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    // The address uses the listening port and the fixed path that checkFromSelfTest expects to see
    // in the request line.
    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(m_server.serverPort()));
    }

    // Sends the prepared reply on every held connection, pushing it to the
    // client at once.
    void release()
    {
        // The connections stay open after release. A partial reply therefore leaves the client
        // waiting, which cancelWhileWaiting and replyAfterCloseIsIgnored rely on. Sockets already
        // deleted (null) or no longer connected are skipped.
        for (QTcpSocket* socket : std::as_const(held)) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(reply);
                socket->flush();
            }
        }
    }

    // True when every held socket is deleted or disconnected, and also when nothing was held.
    // Tests poll it to see that the client dropped its request.
    bool heldConnectionsClosed() const
    {
        for (const QPointer<QTcpSocket>& socket : held) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                return false;
        }
        return true;
    }

private:
    QTcpServer m_server;
};

// An HTTP proxy on 127.0.0.1, set up as proxies often are: it passes plain
// http requests on, written in absolute form, and refuses to tunnel
// (CONNECT). With credentials set, it asks for them (407) until a request
// carries them. It answers for every address with one prepared reply.
class LoopbackProxy : public QObject {
public:
    // Sent for any request that is neither a tunnel nor missing required credentials.
    QByteArray reply;
    // Plain "user:password" text; empty turns the 407 check off.
    QByteArray credentials;
    // Every request in arrival order, the refused ones included.
    QList<QByteArray> requests;

    LoopbackProxy()
    {
        // Each request is recorded before it is answered, so a 407 round trip shows as two
        // entries: the first without credentials and the retry with them.
        serveRequests(m_server, this, [this](QTcpSocket* socket, const QByteArray& request) {
            requests.append(request);
            socket->write(answer(request));
            socket->disconnectFromHost();
        });
    }

    QByteArray url(const QByteArray& userInfo = {}) const
    {
        return "http://" + userInfo + "127.0.0.1:" + QByteArray::number(m_server.serverPort());
    }

private:
    QByteArray answer(const QByteArray& request) const
    {
        // A tunnel request is refused with 403 before credentials are looked at.
        if (request.startsWith("CONNECT "))
            return "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        // Builds the expected header, e.g. "user:secret" gives "proxy-authorization: basic
        // dXNlcjpzZWNyZXQ=". Both this and the request are compared lowercased, so the header name
        // and scheme may be written in any case.
        const QByteArray authorization = "proxy-authorization: basic " + credentials.toBase64();
        if (!credentials.isEmpty() && !request.toLower().contains(authorization.toLower())) {
            // The 407 carries a small page with its exact length. The update check therefore
            // reports a reply with no version rather than an empty reply, which is what
            // throughAProxy expects.
            const QByteArray page = "<html>Proxy login needed</html>";
            return "HTTP/1.1 407 Proxy Authentication Required\r\n"
                   "Proxy-Authenticate: Basic realm=\"proxy\"\r\nContent-Length: " +
                   QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
        }
        // Every address gets the same reply, so the proxy needs no upstream connection.
        return reply;
    }

    QTcpServer m_server;
};

// A server that, once asked, sends a status line and then header lines for
// ever, fast or trickled, or one header line that never ends, counting what
// it sent.
class HeaderFlood : public QObject {
public:
    // Many sends a status line followed by complete "X-Flood-N" header lines. Endless opens one
    // header value right after the status line and keeps adding bytes to it with no line end.
    enum class Lines { Many, Endless };

    // Total bytes written over all sends; the flood test logs it.
    qint64 sent = 0;

    // periodMs sets the timer interval and linesPerTick how many pieces each tick writes. For
    // example, 5 ms with 100 lines of about 120 bytes pushes roughly 2.4 MB a second until the
    // unsent-bytes check holds it back, while 50 ms with one line trickles about 2.4 KB a second.
    HeaderFlood(int periodMs, int linesPerTick, Lines lines = Lines::Many)
        : m_linesPerTick(linesPerTick), m_lines(lines)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Only the latest connection is kept. m_socket is a QPointer, so the timer sees null
            // once that socket is deleted.
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] {
                m_request += m_socket->readAll();
                // The status line goes out once: when the request's headers are complete and the
                // timer has not yet started. Later reads only add to m_request.
                if (m_request.contains("\r\n\r\n") && !m_timer.isActive()) {
                    send(m_lines == Lines::Many ? "HTTP/1.1 200 OK\r\n"
                                                : "HTTP/1.1 200 OK\r\nX-Flood: ");
                    // From here on the timer writes on every tick while the socket stays
                    // connected.
                    m_timer.start();
                }
            });
        });
        m_timer.setInterval(periodMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Only as much as the client has taken in, so the test's own
            // buffers stay small.
            if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState ||
                m_socket->bytesToWrite() > 256 * 1024)
                return;
            // Each Endless piece is 115 'f' bytes with no CR or LF, so the one header value keeps
            // growing.
            for (int i = 0; i < m_linesPerTick; ++i) {
                if (m_lines == Lines::Many)
                    send("X-Flood-" + QByteArray::number(sent) + ": " + QByteArray(100, 'f') +
                         "\r\n");
                else
                    send(QByteArray(115, 'f'));
            }
        });
        // The port is chosen by the system and read back by url().
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(m_server.serverPort()));
    }

private:
    // Writes without a null check. send is reached only with a live socket: from readyRead on that
    // socket, or from the timer after it has checked m_socket.
    void send(const QByteArray& bytes)
    {
        m_socket->write(bytes);
        sent += bytes.size();
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    // Everything read on the connection so far; only its end-of-headers test matters.
    QByteArray m_request;
    QTimer m_timer;
    int m_linesPerTick;
    Lines m_lines;
};

// A negative contentLength means the body's own size. A larger value makes a reply that is cut
// short: transportFailure sends 20 body bytes under a declared 500, so the client sees the close
// partway through the body. Content-Type text/xml and Connection: close are always added.
QByteArray httpReply(const QByteArray& body, const QByteArray& status = "200 OK",
                     qint64 contentLength = -1)
{
    const qint64 length = contentLength < 0 ? body.size() : contentLength;
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Values are inserted verbatim, with no escaping, so tests can put markup, entities, empty values
// or odd characters inside the elements. The defaults "Fixes." and "Yes" are what the dialog tests
// compare against.
QByteArray versionFile(const QByteArray& version, const QByteArray& description = "Fixes.",
                       const QByteArray& free = "Yes")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n<CurrentVersion>" + version +
           "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>" + free +
           "</Free>\n</Update>\n";
}

// How a packed body is wrapped, as zlib's window bits say it: a gzip header
// and trailer, a zlib header, or the bare deflate data.
enum class Packing { Gzip = 15 + 16, Zlib = 15, Raw = -15 };

// A packed stream of `head` followed by `padding` bytes of 'x', made without
// holding the unpacked text: a reply that unpacks far beyond its size.
QByteArray gzipBomb(const QByteArray& head, qint64 padding, Packing packing = Packing::Gzip)
{
    // Zero-initialising the stream leaves zalloc, zfree and opaque null, so zlib uses its default
    // allocator. Window bits come from Packing and memLevel is 9; if initialisation fails the
    // function returns an empty array.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, int(packing), 9,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // One 64 KiB run of 'x' is fed again and again, so memory stays at one input chunk and one
    // output buffer whatever the padding. For example, 300 MiB of padding is 4800 full chunks.
    QByteArray chunk(64 * 1024, 'x');
    char buffer[64 * 1024];
    // Hands one input to deflate and drains the output in 64 KiB pieces. The loop repeats while
    // deflate filled the whole buffer, because a full buffer can mean more output is waiting.
    // Called with Z_FINISH and empty input, it writes out the rest of the stream and its trailer.
    auto feed = [&](const QByteArray& input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = uInt(input.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    feed(head, Z_NO_FLUSH);
    // The last piece is cut to what is left. With 100000 bytes of padding, one full 65536-byte
    // chunk is fed, then chunk.left(34464).
    for (qint64 left = padding; left > 0; left -= chunk.size())
        feed(left >= chunk.size() ? chunk : chunk.left(left), Z_NO_FLUSH);
    feed(QByteArray(), Z_FINISH);
    // Frees zlib's state; `out` already holds the complete stream.
    deflateEnd(&stream);
    return out;
}

// Labels the body with `encoding` and gives its packed size as the length. The bytes are not
// checked against the label, so brokenBodyWithSuccessStatusIsAFailure can send plain text marked
// gzip.
QByteArray gzipReply(const QByteArray& compressed, const QByteArray& status = "200 OK",
                     const QByteArray& encoding = "gzip")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Encoding: " + encoding +
           "\r\nContent-Length: " + QByteArray::number(compressed.size()) +
           "\r\nConnection: close\r\n\r\n" + compressed;
}

// Both spellings of each variable are listed, so clearing them all leaves no proxy setting from
// the environment in either case.
const char* const kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                       "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"};

// The text the fake desktop records when the published version matches the running one.
const QString kCurrentMessage =
    QStringLiteral("You are using the current version. No update is available.");

// The expected text for a transport failure, with the numeric code filled in; for example,
// QNetworkReply::ConnectionRefusedError gives "(Code: 1)".
QString errorMessage(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again "
                          "later. (Code: %1)")
        .arg(code);
}

// What the update window looked like when a dialog came up in front of it.
struct Snapshot {
    // The text of StaticText1; empty, like barVisible false, when the dialog had no parent.
    QString label;
    // Whether ProgressBar1 was visible at that moment.
    bool barVisible = false;
};

// Forwards to the fake and notes the update window's state at each dialog.
class ObservingDesktop final : public Desktop {
public:
    // Holds the fake by reference. init builds it from desktop(), and cleanup destroys it before
    // GuiTest::cleanup, so the fake outlives it.
    explicit ObservingDesktop(FakeDesktop& fake) : m_fake(fake) {}

    QList<Snapshot> snapshots;

    // Only message and ask take a snapshot, and they do so before forwarding, so the snapshot
    // shows the window as it stood when the dialog came up. Every other override passes straight
    // through.
    void message(QWidget* parent, const QString& text) override
    {
        note(parent);
        m_fake.message(parent, text);
    }
    bool confirm(QWidget* parent, const QString& text) override
    {
        return m_fake.confirm(parent, text);
    }
    QuestionAnswer ask(QWidget* parent, const QuestionDialog& dialog) override
    {
        note(parent);
        return m_fake.ask(parent, dialog);
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filters) override
    {
        return m_fake.openFileName(parent, title, folder, filters);
    }
    QString saveFileName(QWidget* parent, const QString& path) override
    {
        return m_fake.saveFileName(parent, path);
    }
    bool choosePrinter(QPrinter& printer, QWidget* parent,
                       printmodule::ChoosePrinter dialog) override
    {
        return m_fake.choosePrinter(printer, parent, dialog);
    }
    void openUrl(const QUrl& url) override { m_fake.openUrl(url); }
    void beep() override { m_fake.beep(); }
    bool shiftHeld() override { return m_fake.shiftHeld(); }
    QDateTime now() override { return m_fake.now(); }
    std::unique_ptr<SoundOutput> loadSound(const QString& fileName) override
    {
        return m_fake.loadSound(fileName);
    }

private:
    // Child controls are found by object name through GuiTest::control. A snapshot is added even
    // when parent is null, so `snapshots` counts every message and question.
    void note(QWidget* parent)
    {
        Snapshot snapshot;
        if (parent) {
            snapshot.label = GuiTest::control<QLabel>(parent, "StaticText1")->text();
            snapshot.barVisible =
                GuiTest::control<QProgressBar>(parent, "ProgressBar1")->isVisible();
        }
        snapshots.append(snapshot);
    }

    FakeDesktop& m_fake;
};

} // namespace

// Each slot runs between init and cleanup with a fresh observer, server and App. UpdateChecker's
// address and module directories are static settings, so they are set per test and cleared
// afterwards.
class UpdateTest : public GuiTest {
    Q_OBJECT

private:
    // Must outlive m_app, which holds a reference to it from init.
    std::unique_ptr<ObservingDesktop> m_observer;
    // The default website for every check; some tests point UpdateChecker elsewhere for their own
    // run.
    std::unique_ptr<LoopbackServer> m_server;

    // Starts a check against the loopback server, as "Check for Updates" does.
    QPointer<UpdateWindow> startCheck() { return m_app->showUpdateWindow(); }

    // Waits until the check is over, the window closed and discarded.
    bool waitClosed(const QPointer<UpdateWindow>& window)
    {
        // Polls while processing events until the QPointer goes null, meaning the window has been
        // deleted. It gives up after 5000 ms and returns false if the window still exists.
        return QTest::qWaitFor([&] { return window.isNull(); }, 5000);
    }

    // The build's short version; publishedVersion skips unless this is 1.3.0.
    QString runningVersion() const { return QString::fromUtf8(buildsettings::kShortVersion); }

private Q_SLOTS:
    void initTestCase()
    {
        // The base setup runs first; the environment is cleared afterwards.
        GuiTest::initTestCase();
        // The loopback servers are reached directly, whatever proxy the
        // machine running the tests names; the proxy cases name their own.
        for (const char* name : kProxyVariables)
            qunsetenv(name);
    }

    // The observer wraps desktop() before the App is built on it. The server is created before
    // setUpdateAddress because its URL carries the port it chose.
    void init()
    {
        GuiTest::init();
        m_observer = std::make_unique<ObservingDesktop>(desktop());
        m_server = std::make_unique<LoopbackServer>();
        UpdateChecker::setUpdateAddress(m_server->url());
        // Points the network module lookup at the build's module directory, so checks can run.
        UpdateChecker::setModuleDirs({QStringLiteral(VELTRANO_NET_MODULE_DIR)});
        // Holds the windows, each created on first use, as in the program.
        m_app = std::make_unique<App>(*m_observer);
    }

    // The App is stopped first because it holds the observer and may still have a check open
    // against the server. The static settings are cleared next so this test's address and
    // directories do not reach the next test.
    void cleanup()
    {
        stopApp();
        UpdateChecker::setUpdateAddress(QUrl());
        UpdateChecker::setModuleDirs({});
        m_server.reset();
        m_observer.reset();
        GuiTest::cleanup();
    }

    // --- Reading the version file ---

    void tags()
    {
        // Tags are built from the bare name by adding angle brackets, with a slash for the end
        // tag.
        QCOMPARE(versionfile::startTag(u"Free"), QStringLiteral("<Free>"));
        QCOMPARE(versionfile::endTag(u"Free"), QStringLiteral("</Free>"));
    }

    // The rows pin the rules. The value is the text between the first exact "<A>" and the first
    // "</A>" after it, with nothing trimmed or decoded, and letter case must match. If either tag
    // is missing, the result is empty. "</A><A>2</A>" therefore yields "2", and "<A><A>2</A>"
    // yields "<A>2" because the search for the end starts after the first start tag.
    void returnValue_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("value");
        QTest::addRow("plain") << "<A>1.3.0</A>"
                               << "1.3.0";
        QTest::addRow("inside other text") << "<?xml?>\n<U>\n<A>x</A>\n</U>"
                                           << "x";
        QTest::addRow("blanks and breaks kept") << "<A> 1.3\n</A>"
                                                << " 1.3\n";
        QTest::addRow("empty element") << "<A></A>"
                                       << "";
        QTest::addRow("no opening tag") << "1.3.0</A>"
                                        << "";
        QTest::addRow("no closing tag") << "<A>1.3.0"
                                        << "";
        QTest::addRow("closing tag only before") << "</A><A>1.3.0"
                                                 << "";
        QTest::addRow("closing tag before and after") << "</A><A>2</A>"
                                                      << "2";
        QTest::addRow("first of repeated") << "<A>1</A><A>2</A>"
                                           << "1";
        QTest::addRow("opened twice") << "<A><A>2</A>"
                                      << "<A>2";
        QTest::addRow("other letter case") << "<a>1</a>"
                                           << "";
        // "<AB>" is not a match for "<A>" because the closing bracket is part of the searched tag.
        QTest::addRow("longer name first") << "<AB>9</AB><A>1</A>"
                                           << "1";
        QTest::addRow("markup kept") << "<A><b>x</b> &amp;</A>"
                                     << "<b>x</b> &amp;";
        QTest::addRow("empty source") << ""
                                      << "";
    }
    void returnValue()
    {
        QFETCH(QString, source);
        QFETCH(QString, value);
        QCOMPARE(versionfile::returnValue(source, u"A"), value);
    }

    // Only "yes" counts as free, in any letter case and with nothing around it; a leading blank,
    // an empty element or a missing one means not free.
    void freeFlag_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("free");
        QTest::addRow("Yes") << "<Free>Yes</Free>" << true;
        QTest::addRow("yes") << "<Free>yEs</Free>" << true;
        QTest::addRow("No") << "<Free>No</Free>" << false;
        QTest::addRow("empty") << "<Free></Free>" << false;
        QTest::addRow("missing") << "<CurrentVersion>1</CurrentVersion>" << false;
        QTest::addRow("padded") << "<Free> Yes</Free>" << false;
    }
    void freeFlag()
    {
        QFETCH(QString, body);
        QFETCH(bool, free);
        QCOMPARE(versionfile::read(body).free, free);
    }

    // Each row is compared with 1.3.0. Two fields are enough, a fourth field and trailing text are
    // ignored, and leading zeros compare as numbers. A single field, or a field too large to read
    // such as 1e999, is not current.
    void isCurrentVersion_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("current");
        QTest::addRow("same") << "1.3.0" << true;
        QTest::addRow("two fields") << "1.3" << true;
        QTest::addRow("fourth field ignored") << "1.3.0.7" << true;
        QTest::addRow("leading zero") << "01.3.0" << true;
        QTest::addRow("trailing text") << "1.3.0 beta" << true;
        QTest::addRow("older") << "1.2.9" << false;
        QTest::addRow("newer bug fix") << "1.3.1" << false;
        QTest::addRow("newer major") << "2.3.0" << false;
        QTest::addRow("one field") << "1" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("not a number") << "one.three" << false;
        QTest::addRow("huge") << "1e999.3.0" << false;
    }
    void isCurrentVersion()
    {
        QFETCH(QString, published);
        QFETCH(bool, current);
        QCOMPARE(versionfile::isCurrentVersion(published, 1, 3, 0), current);
    }

    // Blanks around a version are accepted; words or markup do not name a version.
    void hasVersion_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("named");
        QTest::addRow("same") << "1.3.0" << true;
        QTest::addRow("older") << "0.9.9" << true;
        QTest::addRow("spaces around") << " 1.3.2 " << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("words") << "Not Found" << false;
        QTest::addRow("markup") << "<html>" << false;
    }
    void hasVersion()
    {
        QFETCH(QString, published);
        QFETCH(bool, named);
        QCOMPARE(versionfile::hasVersion(published), named);
    }

    // Five named entities and decimal or hex (x or X) numeric ones are decoded, once only, so
    // "&amp;amp;" becomes "&amp;". Unknown names, broken forms and a missing semicolon stay as
    // written. So do the listed control and out-of-range numbers, while &#10; still gives a line
    // end.
    void entitiesAreDecoded_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("decoded");
        QTest::addRow("named") << "Fish &amp; chips &lt;b&gt; &quot;x&quot; &apos;y&apos;"
                               << "Fish & chips <b> \"x\" 'y'";
        QTest::addRow("numbers") << "caf&#233; &#x1F30D; &#X41;" << u"café 🌍 A"_s;
        QTest::addRow("once only") << "&amp;amp;"
                                   << "&amp;";
        QTest::addRow("unknown and broken stay") << "&nbsp; & &; &#; &#xZZ; &amp"
                                                 << "&nbsp; & &; &#; &#xZZ; &amp";
        QTest::addRow("no control characters or surrogates") << "&#0;&#7;&#xD800;&#1114112;"
                                                             << "&#0;&#7;&#xD800;&#1114112;";
        QTest::addRow("line end kept") << "a&#10;b"
                                       << "a\nb";
    }
    void entitiesAreDecoded()
    {
        QFETCH(QString, written);
        QFETCH(QString, decoded);
        // Also reads a whole body, so the description is shown to get the same decoding.
        QCOMPARE(versionfile::decodeEntities(written), decoded);
        const QString body =
            u"<CurrentVersion>2.0</CurrentVersion><Description>"_s + written + u"</Description>"_s;
        QCOMPARE(versionfile::read(body).description, decoded);
    }

    // Empty or non-numeric fields read as zero, so they match 0.0.0, while the third field still
    // counts: 1.3.0 is not 1.3.1.
    void zeroVersionMatchesMissingFields()
    {
        QVERIFY(versionfile::isCurrentVersion(u"", 0, 0, 0));
        QVERIFY(versionfile::isCurrentVersion(u"x.y", 0, 0, 0));
        QVERIFY(!versionfile::isCurrentVersion(u"1.3.0", 1, 3, 1));
    }

    // --- The windows ---

    void selfTestWindow()
    {
        // Asked twice, the App returns the same window, so it is created once.
        SelfTestWindow* window = m_app->selfTestWindow();
        QCOMPARE(m_app->selfTestWindow(), window);
        QCOMPARE(window->objectName(), QStringLiteral("selfTest"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Self Test"));
        QCOMPARE(window->size(), QSize(231, 92));
        QCOMPARE(control<QLabel>(window, "StaticText2")->text(),
                 QString::fromUtf8(buildsettings::kLongVersion));
        QVERIFY(control<QPushButton>(window, "PushButton1")->isDefault());
        QCOMPARE(control<QPushButton>(window, "PushButton1")->text(),
                 QStringLiteral("Check for Updates"));
    }

    // Hold mode keeps the request waiting, so the window can be inspected while the check is
    // running. Return activates the self-test window's default button, which opens the update
    // window and closes the self-test window.
    void checkFromSelfTest()
    {
        m_server->reply = httpReply(versionFile(buildsettings::kShortVersion));
        m_server->mode = LoopbackServer::Mode::Hold;
        QPointer<SelfTestWindow> self = m_app->selfTestWindow();
        self->show();
        QTest::keyClick(self, Qt::Key_Return);

        QPointer<UpdateWindow> window = find<UpdateWindow>("updateWindow");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
        QCOMPARE(window->size(), QSize(300, 120));
        QCOMPARE(control<QLabel>(window, "StaticText1")->text(),
                 QStringLiteral("Checking for updates..."));
        // A maximum of 0 puts QProgressBar in its busy state, with no fixed progress.
        QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->maximum(), 0);
        QVERIFY(control<QProgressBar>(window, "ProgressBar1")->isVisible());
        QVERIFY(control<QPushButton>(window, "PushButton1")->isDefault());
        QTRY_VERIFY(self.isNull());

        // A plain GET of the version file, nothing of our own added.
        QTRY_COMPARE(m_server->requests.size(), 1);
        const QByteArray request = m_server->requests.first();
        // Prints the raw request on failure. The request must be a plain GET of the path, with no
        // body and no length header.
        QVERIFY2(request.startsWith("GET /Updates/veltrano.xml HTTP/1.1\r\n"), request.constData());
        QVERIFY(request.endsWith("\r\n\r\n"));
        QVERIFY(!request.toLower().contains("content-length"));

        // Sends the held reply, which names the running version, so the check ends with the
        // "current" message.
        m_server->release();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().messages, QStringList{kCurrentMessage});
        QVERIFY(!find("selfTest"));
    }

    void updateWindowIsSingle()
    {
        m_server->mode = LoopbackServer::Mode::Hold;
        QPointer<UpdateWindow> window = startCheck();
        // A second request for the window returns the same one. The 50 ms wait gives any second
        // request time to reach the server before the count is checked again.
        QCOMPARE(m_app->showUpdateWindow(), window.data());
        QTRY_COMPARE(m_server->requests.size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_server->requests.size(), 1);
    }

    void publishedVersion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("offered");
        // A null string marks rows expected to be current; every other row carries the version
        // expected in the question.
        const QString current;
        QTest::addRow("1.3.0") << httpReply(versionFile("1.3.0")) << current;
        QTest::addRow("1.3") << httpReply(versionFile("1.3")) << current;
        QTest::addRow("1.3.0.7") << httpReply(versionFile("1.3.0.7")) << current;
        QTest::addRow("01.3.0") << httpReply(versionFile("01.3.0")) << current;
        // Any other version is offered, an older one too.
        QTest::addRow("1.2.9, older") << httpReply(versionFile("1.2.9")) << "1.2.9";
        QTest::addRow("0.9, older major") << httpReply(versionFile("0.9")) << "0.9";
        QTest::addRow("1.4.0") << httpReply(versionFile("1.4.0")) << "1.4.0";
        QTest::addRow("1.3.1") << httpReply(versionFile("1.3.1")) << "1.3.1";
        QTest::addRow("tags out of order")
            << httpReply("<Free>Yes</Free><Description>d</Description>"
                         "<CurrentVersion>1.3.0</CurrentVersion>")
            << current;
        QTest::addRow("tags repeated") << httpReply("<CurrentVersion>1.3.0</CurrentVersion>"
                                                    "<CurrentVersion>9.9.9</CurrentVersion>")
                                       << current;
        // With no length, the body is read until the server closes.
        QTest::addRow("no body length")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + versionFile("1.3.0"))
            << current;
    }
    void publishedVersion()
    {
        if (runningVersion() != QLatin1String("1.3.0"))
            QSKIP("These cases are written for a running version of 1.3.0");
        QFETCH(QByteArray, reply);
        QFETCH(QString, offered);
        m_server->reply = reply;
        // Cancel as the only answer closes the question without opening any URL.
        desktop().askAnswers = {QuestionAnswer::Cancel};
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
        // Exactly one dialog appears, and by then the progress bar is hidden. The label shows
        // "current" only in the current case.
        QCOMPARE(m_observer->snapshots.size(), 1);
        QVERIFY(!m_observer->snapshots.first().barVisible);
        if (offered.isNull()) {
            QCOMPARE(desktop().messages, QStringList{kCurrentMessage});
            QVERIFY(desktop().questions.isEmpty());
            QCOMPARE(m_observer->snapshots.first().label,
                     QStringLiteral("This version is current."));
        } else {
            QVERIFY(desktop().messages.isEmpty());
            QCOMPARE(desktop().questions.size(), 1);
            QVERIFY(desktop().questions.first().message.startsWith(
                QStringLiteral("Version %1 is now available. ").arg(offered)));
            QCOMPARE(m_observer->snapshots.first().label,
                     QStringLiteral("Checking for updates..."));
        }
        QVERIFY(desktop().openedUrls.isEmpty());
    }

    void upgradeDialog_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("wording");
        // The Free element picks between these two wordings; the rows show letter case and element
        // order do not matter, and a missing, empty or "No" value reads as paid.
        const QString free = QStringLiteral(
            "This is a free upgrade. Would you like to automatically download this update "
            "(using your web browser)?");
        const QString paid = QStringLiteral(
            "This is a paid upgrade. Would you like to automatically download the trial "
            "version (using your web browser)?");
        QTest::addRow("free") << versionFile("7.0.1", "Fixes.", "Yes") << free;
        QTest::addRow("free, other case") << versionFile("7.0.1", "Fixes.", "YES") << free;
        QTest::addRow("No") << versionFile("7.0.1", "Fixes.", "No") << paid;
        QTest::addRow("empty") << versionFile("7.0.1", "Fixes.", "") << paid;
        QTest::addRow("missing") << QByteArray(
                                        "<Description>Fixes.</Description><CurrentVersion>7.0.1"
                                        "</CurrentVersion>")
                                 << paid;
        QTest::addRow("reversed order")
            << QByteArray("<Free>Yes</Free><Description>Fixes.</Description>"
                          "<CurrentVersion>7.0.1</CurrentVersion>")
            << free;
    }
    void upgradeDialog()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, wording);
        m_server->reply = httpReply(body);
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        const QuestionDialog& dialog = desktop().questions.first();
        QCOMPARE(dialog.title, QStringLiteral("New version available!"));
        QCOMPARE(dialog.message, QStringLiteral("Version 7.0.1 is now available. (You are using "
                                                "version %1.) ")
                                         .arg(runningVersion()) +
                                     wording);
        QCOMPARE(dialog.explanation, QStringLiteral("Fixes."));
        QCOMPARE(dialog.alternateCaption, QStringLiteral("Go to Website"));
    }

    void descriptionAndVersionStayLiteral()
    {
        // Markup and script text in the description must reach the dialog as text, with only the
        // entity decoded.
        const QByteArray description =
            "<b>New!</b> <script>alert(1)</script> &amp; <a href=\"x\">link</a>\n line";
        // A "%2" in the version would change if the text went through another QString::arg pass,
        // so the test checks that it appears intact in the message.
        m_server->reply = httpReply(versionFile("9%2<i>9</i>", description));
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        // Entities decoded, and the markup they make stays text.
        QCOMPARE(desktop().questions.first().explanation,
                 QString::fromUtf8(description).replace(u"&amp;"_s, u"&"_s));
        QVERIFY(desktop().questions.first().message.startsWith(
            QStringLiteral("Version 9%2<i>9</i> is now available. (You are using version ")));
    }

    void upgradeAnswer_data()
    {
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("staysOpen");
        // Default opens the download address and closes the window; Cancel opens nothing and
        // closes it; Alternate opens the website and leaves the window open with the bar hidden
        // until its button is pressed.
        QTest::addRow("default") << QuestionAnswer::Default
                                 << QString::fromUtf8(buildsettings::kDownloadUrl) << false;
        QTest::addRow("cancel") << QuestionAnswer::Cancel << QString() << false;
        QTest::addRow("Go to Website")
            << QuestionAnswer::Alternate << QString::fromUtf8(buildsettings::kWebSite) << true;
    }
    void upgradeAnswer()
    {
        QFETCH(QuestionAnswer, answer);
        QFETCH(QString, opened);
        QFETCH(bool, staysOpen);
        m_server->reply = httpReply(versionFile("9.0.0"));
        desktop().askAnswers = {answer};
        QPointer<UpdateWindow> window = startCheck();
        QTRY_COMPARE(desktop().questions.size(), 1);
        // The 50 ms wait lets the answer's effects land before the opened URLs are compared.
        QTest::qWait(50);

        QList<QUrl> urls;
        if (!opened.isEmpty())
            urls.append(QUrl(opened));
        QCOMPARE(desktop().openedUrls, urls);
        if (!staysOpen) {
            QVERIFY(waitClosed(window));
            return;
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(control<QProgressBar>(window, "ProgressBar1")->isHidden());
        QCOMPARE(control<QLabel>(window, "StaticText1")->text(),
                 QStringLiteral("Checking for updates..."));
        QTest::mouseClick(control<QPushButton>(window, "PushButton1"), Qt::LeftButton);
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY(desktop().messages.isEmpty());
    }

    // A reply with nothing to offer beeps and says why, naming an error
    // status; an empty one too, though it holds no page at all.
    void aReplyWithoutAVersionIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        const QString noVersion = QStringLiteral(
            "The website's reply holds no version number, so the check could not be completed. "
            "Please try again later.");
        const QString empty = QStringLiteral(
            "The website sent an empty reply, so the check could not be completed. Please try "
            "again later.");
        QTest::addRow("404 page") << httpReply("<html>Nothing here</html>", "404 Not Found")
                                  << noVersion + " (HTTP status: 404 Not Found)";
        QTest::addRow("server error page")
            << httpReply("<html>Oops</html>", "500 Internal Server Error")
            << noVersion + " (HTTP status: 500 Internal Server Error)";
        // A status line with only a number shows just the number in the note.
        QTest::addRow("error without a reason")
            << QByteArray("HTTP/1.1 503\r\nContent-Length: 2\r\n\r\nno")
            << noVersion + " (HTTP status: 503)";
        QTest::addRow("not a version file") << httpReply("Hello") << noVersion;
        QTest::addRow("empty version") << httpReply(versionFile("")) << noVersion;
        QTest::addRow("version cut off") << httpReply("<CurrentVersion>1.4.0") << noVersion;
        // A description that never closes within the cap, so the version placed after twice the
        // cap is never seen.
        QByteArray huge = "<Description>" + QByteArray(2 * UpdateChecker::kMaxBodyBytes, 'x');
        QTest::addRow("version after the cap")
            << httpReply(huge + "</Description><CurrentVersion>9.0.0</CurrentVersion>")
            << noVersion;
        QTest::addRow("empty 200") << httpReply("") << empty;
        // 204 carries no body at all, and is reported as an empty reply.
        QTest::addRow("204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << empty;
        QTest::addRow("empty 404")
            << httpReply("", "404 Not Found") << empty + " (HTTP status: 404 Not Found)";
        QTest::addRow("empty, no length")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") << empty;
    }
    void aReplyWithoutAVersionIsAFailure()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        m_server->reply = reply;
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QVERIFY(desktop().questions.isEmpty());
        // Each failure gives exactly one beep and one message, and no question.
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages, QStringList{message});
    }

    // A version on an error page is read as any reply's, and the dialog says
    // what the website answered.
    void errorStatusIsNamed_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("note");
        const QString note = QStringLiteral(
            "The website answered with an error (HTTP status: %1), so this may not be the "
            "version it publishes.");
        // Rows with the running version expect the "current" message; rows with 9.0.0 expect a
        // question. An error status adds the note, and a 200 status adds none.
        const QByteArray running = buildsettings::kShortVersion;
        QTest::addRow("404, current")
            << QByteArray("404 Not Found") << running << note.arg(u"404 Not Found"_s);
        QTest::addRow("500, other version")
            << QByteArray("500 Internal Server Error") << QByteArray("9.0.0")
            << note.arg(u"500 Internal Server Error"_s);
        QTest::addRow("200, current") << QByteArray("200 OK") << running << QString();
        QTest::addRow("200, other version")
            << QByteArray("200 OK") << QByteArray("9.0.0") << QString();
    }
    void errorStatusIsNamed()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, version);
        QFETCH(QString, note);
        m_server->reply = httpReply(versionFile(version), status);
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
        // The note is added after a blank, e.g. kCurrentMessage + " The website answered with an
        // error ...".
        const QString shown = note.isEmpty() ? QString() : QLatin1Char(' ') + note;
        if (version == buildsettings::kShortVersion) {
            QCOMPARE(desktop().messages, QStringList{kCurrentMessage + shown});
            QVERIFY(desktop().questions.isEmpty());
        } else {
            QVERIFY(desktop().messages.isEmpty());
            QCOMPARE(desktop().questions.size(), 1);
            // In the question, the note follows the description after a blank line.
            QCOMPARE(desktop().questions.first().explanation,
                     note.isEmpty() ? u"Fixes."_s : u"Fixes.\n\n"_s + note);
        }
    }

    void hugeReplyIsCut()
    {
        // The version comes first; the description only after the first MiB.
        QByteArray body = "<CurrentVersion>9.0.0</CurrentVersion>";
        // Padding twice the cap puts the description past it, so the explanation comes out empty
        // while the version at the start is still read.
        body += QByteArray(2 * UpdateChecker::kMaxBodyBytes, 'x');
        body += "<Description>late</Description>";
        m_server->reply = httpReply(body);
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY(desktop().questions.first().message.startsWith(
            QStringLiteral("Version 9.0.0 is now available. ")));
        QCOMPARE(desktop().questions.first().explanation, QString());
        QVERIFY(desktop().messages.isEmpty());
    }

    // Headers past their cap end the check once they are in, whatever the
    // body says; just under it, the reply is read. (Qt itself drops the
    // headers of a reply with more than a hundred lines.)
    void largeHeadersEndTheCheck_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("tooLarge");
        // Each line is "X-Pad-i: ", 2000 'p' and CRLF, about 2010 bytes. So 30 lines are about 60
        // KB, under 64 KB, and 40 are about 80 KB, over it. Ninety-nine lines plus Content-Length
        // make a hundred, so it is the cap, not Qt, that ends the far case.
        const auto lines = [](int count) {
            QByteArray head;
            for (int i = 0; i < count; ++i)
                head += "X-Pad-" + QByteArray::number(i) + ": " + QByteArray(2000, 'p') + "\r\n";
            return head;
        };
        QTest::addRow("under the cap") << lines(30) << false;
        QTest::addRow("past the cap") << lines(40) << true;
        QTest::addRow("far past the cap") << lines(99) << true;
    }
    void largeHeadersEndTheCheck()
    {
        QFETCH(QByteArray, headers);
        QFETCH(bool, tooLarge);
        const QByteArray body = versionFile("9.0.0");
        // The length is exact, so the body is complete and only the header size can fail the
        // check.
        m_server->reply = "HTTP/1.1 200 OK\r\n" + headers +
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        if (tooLarge) {
            QCOMPARE(desktop().beeps, 1);
            QCOMPARE(desktop().messages,
                     QStringList{u"There was a communication error with the website: its reply "
                                 u"began with more than 64 KB of headers. Please try again "
                                 u"later."_s});
            QVERIFY(desktop().questions.isEmpty());
        } else {
            QVERIFY(desktop().messages.isEmpty());
            QCOMPARE(desktop().questions.size(), 1);
        }
    }

    // A server that sends headers for ever, fast or trickled, or one line
    // that never ends: the check ends at its time limit.
    void headerFloodEndsAtTheTimeLimit_data()
    {
        QTest::addColumn<int>("periodMs");
        QTest::addColumn<int>("linesPerTick");
        QTest::addColumn<bool>("endless");
        // The flood writes 100 lines every 5 ms, the endless row writes 100 pieces of one line
        // every 5 ms, and the trickle writes one line every 50 ms.
        QTest::addRow("flood") << 5 << 100 << false;
        QTest::addRow("one endless line") << 5 << 100 << true;
        QTest::addRow("trickle") << 50 << 1 << false;
    }
    void headerFloodEndsAtTheTimeLimit()
    {
        QFETCH(int, periodMs);
        QFETCH(int, linesPerTick);
        QFETCH(bool, endless);
        // A local flood server; its URL replaces the one init set for this test only.
        HeaderFlood flood(periodMs, linesPerTick,
                          endless ? HeaderFlood::Lines::Endless : HeaderFlood::Lines::Many);
        UpdateChecker::setUpdateAddress(flood.url());
        UpdateChecker::setTimeLimitMs(1500);
        // The guard sets the limit back to 0 however the test leaves, an early return from a
        // failed QVERIFY included.
        const auto restore = qScopeGuard([] { UpdateChecker::setTimeLimitMs(0); });
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        // Logs how much arrived before the limit, for reading test output.
        qInfo("flood: %lld bytes sent", flood.sent);
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages, QStringList{errorMessage(UpdateChecker::kTimedOutError)});
    }

    void transportFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("code");
        QTest::addRow("connection refused")
            << QByteArray() << true << int(QNetworkReply::ConnectionRefusedError);
        // Twenty body bytes under a declared 500, then a close.
        QTest::addRow("closed mid-reply") << httpReply(versionFile("1.3.0").left(20), "200 OK", 500)
                                          << false << int(QNetworkReply::RemoteHostClosedError);
        // An empty reply is written and the server closes, so the client sees the connection end
        // with no bytes.
        QTest::addRow("closed before any reply")
            << QByteArray() << false << int(QNetworkReply::RemoteHostClosedError);
    }
    void transportFailure()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, refuse);
        QFETCH(int, code);
        if (refuse) {
            // A port that was just free and has no listener now.
            QTcpServer probe;
            // Listening and closing at once frees a port that nothing listens on, so the
            // connection is refused.
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            UpdateChecker::setUpdateAddress(
                QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(port)));
        }
        m_server->reply = reply;
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages, QStringList{errorMessage(code)});
        QVERIFY(desktop().questions.isEmpty());
    }

    // Without the network module the check fails as a missing network does,
    // with the window's failure text, and nothing is sent. A start that is
    // cancelled or replaced reports nothing; the module is looked for again
    // at the next start.
    void missingNetworkModuleFailsTheCheck()
    {
        // An empty directory where the module is looked for; it is removed at the end of the test.
        QTemporaryDir empty;
        UpdateChecker::setModuleDirs({empty.path()});
        m_server->reply = httpReply(versionFile("9.0.0"));
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages,
                 QStringList{errorMessage(int(QNetworkReply::UnknownNetworkError))});
        QVERIFY(desktop().questions.isEmpty());

        // A checker of its own shows the start and cancel rules without a window.
        UpdateChecker checker;
        QList<int> failures;
        int pages = 0;
        connect(&checker, &UpdateChecker::failed, this, [&](int code) { failures.append(code); });
        connect(&checker, &UpdateChecker::pageReceived, this, [&] { ++pages; });
        checker.start();
        // Cancelling straight after start must suppress the failure, so nothing is recorded after
        // the wait.
        checker.cancel();
        QTest::qWait(50);
        QVERIFY(failures.isEmpty());
        checker.start();
        // A second start replaces the first, so two starts in a row give a single failure.
        checker.start();
        QTRY_COMPARE(failures.size(), 1);
        QTest::qWait(50);
        QCOMPARE(failures, QList<int>{int(QNetworkReply::UnknownNetworkError)});
        // No request reached the server in any of the failed starts.
        QVERIFY(m_server->requests.isEmpty());

        // With the directory restored, the next start finds the module again and fetches a page;
        // the failure count stays at one.
        UpdateChecker::setModuleDirs({QStringLiteral(VELTRANO_NET_MODULE_DIR)});
        checker.start();
        QTRY_COMPARE(pages, 1);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(m_server->requests.size(), 1);
    }

    void cancelWhileWaiting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("sentSoFar");
        // The first four rows hold an empty reply, so release sends nothing.
        QTest::addRow("button") << "click" << QByteArray();
        QTest::addRow("Return") << "return" << QByteArray();
        QTest::addRow("Escape") << "escape" << QByteArray();
        QTest::addRow("close box") << "close" << QByteArray();
        // Thirty bytes under a declared 400, so the client has begun reading a body when it is
        // cancelled.
        QTest::addRow("half a reply")
            << "click" << httpReply(versionFile("9.0.0").left(30), "200 OK", 400);
    }
    void cancelWhileWaiting()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, sentSoFar);
        m_server->mode = LoopbackServer::Mode::Hold;
        m_server->reply = sentSoFar;
        QPointer<UpdateWindow> window = startCheck();
        // Waits until the request is held, then releases whatever partial reply the row has. The
        // 50 ms wait lets those bytes arrive, and a still visible bar shows the check is still
        // running.
        QTRY_COMPARE(m_server->held.size(), 1);
        m_server->release();
        QTest::qWait(50);
        QVERIFY(window);
        QVERIFY(control<QProgressBar>(window, "ProgressBar1")->isVisible());

        // Closing the window by button, Return, Escape or the close box each cancel in the same
        // way.
        if (how == QLatin1String("click"))
            QTest::mouseClick(control<QPushButton>(window, "PushButton1"), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(window, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();

        QVERIFY(waitClosed(window));
        // The request ends with the window.
        QTRY_VERIFY(m_server->heldConnectionsClosed());
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().questions.isEmpty());
        QCOMPARE(desktop().beeps, 0);
    }

    // The check goes through the proxy that http_proxy names: a plain GET
    // of the whole address (the proxy refuses to tunnel), the proxy's
    // credentials from http_proxy when it asks for them, its 407 page named
    // when there are none; no_proxy sends the request past it.
    void throughAProxy_data()
    {
        QTest::addColumn<QByteArray>("userInfo");
        QTest::addColumn<QByteArray>("credentials");
        QTest::addColumn<bool>("bypassed");
        QTest::addColumn<int>("proxyRequests");
        QTest::addColumn<QString>("message");
        const QString offered;
        // proxyRequests counts what the proxy sees: one for a plain pass, two for a 407 then a
        // retry with credentials, and none when no_proxy sends the check past it.
        QTest::addRow("open proxy") << QByteArray() << QByteArray() << false << 1 << offered;
        QTest::addRow("407, credentials in http_proxy")
            << QByteArray("user:secret@") << QByteArray("user:secret") << false << 2 << offered;
        QTest::addRow("407, no credentials")
            << QByteArray() << QByteArray("user:secret") << false << 1
            << u"The website's reply holds no version number, so the check could not be "
               u"completed. Please try again later. (HTTP status: 407 Proxy Authentication "
               u"Required)"_s;
        QTest::addRow("no_proxy names the server")
            << QByteArray() << QByteArray() << true << 0 << offered;
    }
    void throughAProxy()
    {
        QFETCH(QByteArray, userInfo);
        QFETCH(QByteArray, credentials);
        QFETCH(bool, bypassed);
        QFETCH(int, proxyRequests);
        QFETCH(QString, message);
        LoopbackProxy proxy;
        proxy.reply = httpReply(versionFile("9.0.0"));
        proxy.credentials = credentials;
        m_server->reply = httpReply(versionFile("9.0.0"));
        // Clears every proxy variable however the test ends.
        const auto restore = qScopeGuard([] {
            for (const char* name : kProxyVariables)
                qunsetenv(name);
        });
        // http_proxy names the loopback proxy, with credentials in front of the host when the row
        // gives them.
        qputenv("http_proxy", proxy.url(userInfo));
        // A name that resolves nowhere: only a proxy can fetch it.
        const QUrl address(u"http://update.invalid/Updates/veltrano.xml"_s);
        if (bypassed)
            qputenv("no_proxy", "127.0.0.1");
        else
            UpdateChecker::setUpdateAddress(address);

        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(proxy.requests.size(), proxyRequests);
        QCOMPARE(m_server->requests.size(), bypassed ? 1 : 0);
        // Every request the proxy saw must be an absolute-form GET of the invalid address; this
        // loop is empty in the bypass row.
        for (const QByteArray& request : std::as_const(proxy.requests))
            QVERIFY2(request.startsWith("GET " + address.toEncoded() + " HTTP/1.1\r\n"),
                     request.constData());
        if (proxyRequests == 2)
            QVERIFY(proxy.requests.last().contains("Basic " + credentials.toBase64()));
        if (message.isEmpty()) {
            QVERIFY2(desktop().messages.isEmpty(), qPrintable(desktop().messages.join(u'|')));
            QCOMPARE(desktop().questions.size(), 1);
            QVERIFY(desktop().questions.first().message.startsWith(
                QStringLiteral("Version 9.0.0 is now available. ")));
        } else {
            QCOMPARE(desktop().messages, QStringList{message});
            QVERIFY(desktop().questions.isEmpty());
        }
    }

    // The Update window keeps the other windows from the keyboard, so it
    // takes Ctrl+Q itself: the check ends and the program quits at once.
    void ctrlQQuitsWhileChecking()
    {
        // Hold mode keeps the check running while Ctrl+Q is pressed in the update window.
        m_server->mode = LoopbackServer::Mode::Hold;
        startApp();
        QPointer<UpdateWindow> window = startCheck();
        QTRY_COMPARE(m_server->held.size(), 1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        // Runs pending deleteLater calls, so both QPointers can be checked at once rather than
        // polled.
        flushDeferredDeletes();
        QVERIFY(window.isNull());
        QVERIFY(m_window.isNull());
        // Quitting also ends the request, so the held connection closes.
        QTRY_VERIFY(m_server->heldConnectionsClosed());
        QVERIFY(desktop().messages.isEmpty());
    }

    void isolated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain") << "1.4.0"
                               << "1.4.0";
        // Every listed control character is removed. Text with right-to-left letters or Arabic
        // digits is wrapped in the pair of marks the expected strings show, and an input already
        // wrapped in another isolate loses its own marks and gets that same pair.
        QTest::addRow("override dropped") << u"1.4.0\u202Eexe.txt"_s << "1.4.0exe.txt";
        QTest::addRow("every control dropped")
            << u"\u202A\u202B\u202C\u202D\u200E\u200F\u061C\u2066\u2067\u2068\u20691"_s << "1";
        QTest::addRow("right-to-left letters isolated")
            << u"2.0 \u05D1\u05D8\u05D0"_s << u"\u20682.0 \u05D1\u05D8\u05D0\u2069"_s;
        QTest::addRow("Arabic digits isolated")
            << u"\u0661.\u0662"_s << u"\u2068\u0661.\u0662\u2069"_s;
        QTest::addRow("an isolate of its own dropped")
            << u"\u2067\u05D0\u2069"_s << u"\u2068\u05D0\u2069"_s;
    }
    void isolated()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(UpdateWindow::isolated(text), shown);
    }

    // Bidi controls in what the server sends cannot reorder what the dialog
    // says: the version, the description and the status's reason.
    void serverTextKeepsItsOrder()
    {
        // Control sequences go into the version, the description and the status reason. The
        // expected texts show them all removed, with the characters around them kept in place.
        const QByteArray rlo = "\xE2\x80\xAE";
        m_server->reply =
            httpReply(versionFile("9.0.0" + rlo, "Fixes " + rlo + "gnp.exe" + "\xE2\x81\xA6x"),
                      "500 Oops " + rlo + "KO");
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        const QuestionDialog dialog = desktop().questions.first();
        QVERIFY2(dialog.message.startsWith(u"Version 9.0.0 is now available. "_s),
                 qPrintable(dialog.message));
        QCOMPARE(dialog.explanation,
                 u"Fixes gnp.exex\n\nThe website answered with an error (HTTP status: 500 Oops "
                 u"KO), so this may not be the version it publishes."_s);
    }

    // --- Hostile replies ---

    void gzipBombIsReadUpToTheCap_data()
    {
        QTest::addColumn<qint64>("unpacked");
        // Both sizes are far past the body cap, while the packed stream stays small.
        QTest::addRow("11 MiB") << qint64(11) * 1024 * 1024;
        QTest::addRow("300 MiB") << qint64(300) * 1024 * 1024;
    }
    void gzipBombIsReadUpToTheCap()
    {
        QFETCH(qint64, unpacked);
        const QByteArray head = "<CurrentVersion>9.0.0</CurrentVersion><Description>Big."
                                "</Description><Free>Yes</Free>";
        // The version file comes first in the unpacked text, so reading up to the cap still gives
        // the version, the description "Big." and no beep.
        m_server->reply = gzipReply(gzipBomb(head, unpacked));
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
        QVERIFY(desktop().messages.isEmpty());
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY2(desktop().questions.first().message.startsWith(
                     QStringLiteral("Version 9.0.0 is now available. ")),
                 qPrintable(desktop().questions.first().message));
        QCOMPARE(desktop().questions.first().explanation, QStringLiteral("Big."));
    }

    // The packings Qt asks for are read; deflate comes with a zlib header or,
    // from some servers, without one.
    void packedRepliesAreRead_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        // Packing is passed as int and cast back when the reply is built.
        QTest::addColumn<int>("packing");
        QTest::addRow("gzip") << QByteArray("gzip") << int(Packing::Gzip);
        QTest::addRow("deflate") << QByteArray("deflate") << int(Packing::Zlib);
        QTest::addRow("raw deflate") << QByteArray("deflate") << int(Packing::Raw);
    }
    void packedRepliesAreRead()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(int, packing);
        // With zero padding only the version file is packed, in the row's wrapping and under the
        // row's encoding name.
        m_server->reply =
            gzipReply(gzipBomb(versionFile("9.0.0"), 0, Packing(packing)), "200 OK", encoding);
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QVERIFY2(desktop().messages.isEmpty(), qPrintable(desktop().messages.join(u'|')));
        QCOMPARE(desktop().questions.size(), 1);
        QCOMPARE(desktop().questions.first().explanation, QStringLiteral("Fixes."));
    }

    // An error with a status that is not an HTTP failure is a failure, not
    // a page: the body is not what the server meant to send.
    void brokenBodyWithSuccessStatusIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QByteArray garbage = gzipBomb("<CurrentVersion>1.3.0</CurrentVersion>", 1000);
        // Overwrites bytes 12 to 31 with 0xff, past the ten-byte gzip header and into the deflate
        // data.
        garbage.replace(12, 20, QByteArray(20, '\xff'));
        QTest::addRow("damaged gzip") << gzipReply(garbage);
        // Plain text labelled gzip, which cannot be unpacked.
        QTest::addRow("not gzip at all") << gzipReply(versionFile("9.0.0"));
    }
    void brokenBodyWithSuccessStatusIsAFailure()
    {
        QFETCH(QByteArray, reply);
        m_server->reply = reply;
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY2(desktop().messages.first().startsWith(
                     QStringLiteral("There was a communication error with the website.")),
                 qPrintable(desktop().messages.first()));
        QVERIFY(desktop().questions.isEmpty());
    }

    void anyStatusWithABodyIsProcessed_data()
    {
        QTest::addColumn<QByteArray>("status");
        // Each status text is also the row's name.
        for (const char* status :
             {"200 OK", "203 Non-Authoritative", "401 Unauthorized", "403 Forbidden",
              "404 Not Found", "407 Proxy Authentication Required", "410 Gone", "418 Teapot",
              "500 Internal Server Error", "503 Service Unavailable", "599 Odd"})
            QTest::addRow("%s", status) << QByteArray(status);
    }
    void anyStatusWithABodyIsProcessed()
    {
        QFETCH(QByteArray, status);
        // Any status carrying a version file leads to the question for 9.1.0, with no beep and no
        // message.
        m_server->reply = httpReply(versionFile("9.1.0"), status);
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
        QVERIFY2(desktop().messages.isEmpty(), qPrintable(desktop().messages.join(u'|')));
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY(desktop().questions.first().message.startsWith(
            QStringLiteral("Version 9.1.0 is now available. ")));
    }

    void boundedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineChars");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("shown");
        // Worked cases: "aaaa bbbb cccc" at 10 characters wraps at the last blank that fits.
        // "abcdefghijkl" at 5 is cut every 5 characters. "1\n2\n3\n4" in 2 lines keeps two and
        // ends with an ellipsis. "1.3.0.0.0.0.0" in one 6-character line keeps five characters
        // plus the ellipsis. Existing breaks, blank lines included, count as lines.
        QTest::addRow("short") << "Fixes." << 10 << 3 << "Fixes.";
        QTest::addRow("empty") << "" << 10 << 3 << "";
        QTest::addRow("markup stays literal") << "<b>x</b> &amp;" << 20 << 3 << "<b>x</b> &amp;";
        QTest::addRow("wrapped at a blank") << "aaaa bbbb cccc" << 10 << 3 << "aaaa bbbb\ncccc";
        QTest::addRow("unbroken run cut") << "abcdefghijkl" << 5 << 3 << "abcde\nfghij\nkl";
        QTest::addRow("too many lines")
            << "1\n2\n3\n4" << 10 << 2 << QString::fromUtf8("1\n2\u2026");
        QTest::addRow("one line elided")
            << "1.3.0.0.0.0.0" << 6 << 1 << QString::fromUtf8("1.3.0\u2026");
        QTest::addRow("line breaks kept") << "a\n\nb" << 10 << 5 << "a\n\nb";
    }
    void boundedText()
    {
        QFETCH(QString, text);
        QFETCH(int, lineChars);
        QFETCH(int, lines);
        QFETCH(QString, shown);
        QCOMPARE(UpdateWindow::boundedText(text, lineChars, lines), shown);
    }

    // A broken or hostile version file: what the dialog shows stays small and
    // literal, and the real dialog fits the screen at once.
    void longVersionAndDescriptionAreBounded()
    {
        // A version of 5002 characters, and a description of 10000 marked-up lines followed by a
        // 100000-character run with no breaks.
        const QByteArray version = "9." + QByteArray(5000, '9');
        QByteArray description;
        for (int i = 0; i < 10000; ++i)
            description +=
                "<b>line</b> " + QByteArray::number(i) + ' ' + QByteArray(30, 'w') + '\n';
        description += QByteArray(100000, 'z');
        m_server->reply = httpReply(versionFile(version, description));
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        const QuestionDialog dialog = desktop().questions.first();
        // The message stays under 400 characters even though the version alone is over 5000.
        QVERIFY(dialog.message.size() < 400);
        QVERIFY(dialog.message.startsWith(QStringLiteral("Version 9.999")));
        const QStringList lines = dialog.explanation.split(u'\n');
        QVERIFY(lines.size() <= UpdateWindow::kMaxDescriptionLines);
        for (const QString& line : lines)
            QVERIFY(line.size() <= UpdateWindow::kMaxLineChars + 1);
        QVERIFY(dialog.explanation.startsWith(QStringLiteral("<b>line</b> 0 ")));

        // The real dialog, with the texts as shown.
        QtDesktop real;
        QRect shown;
        QRect screen;
        // A zero-delay timer fires inside ask's modal loop once the box is up; it reads the box's
        // geometry and rejects it, which ends the loop. If it never ran, `shown` stays invalid and
        // the check after ask fails.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            box->reject();
        });
        real.ask(nullptr, dialog);
        QVERIFY(shown.isValid());
        QVERIFY2(shown.width() <= screen.width() && shown.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    }

    void replyAfterCloseIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addRow("version") << httpReply(versionFile("9.0.0"));
        // Only the opening tag of a body declared as 400 bytes.
        QTest::addRow("cut short") << httpReply("<CurrentVersion>", "200 OK", 400);
    }
    void replyAfterCloseIsIgnored()
    {
        QFETCH(QByteArray, reply);
        m_server->mode = LoopbackServer::Mode::Hold;
        m_server->reply = reply;
        QPointer<UpdateWindow> window = startCheck();
        QTRY_COMPARE(m_server->held.size(), 1);

        // The reply is on its way when the user cancels.
        m_server->release();
        // The reply has been written and the close requested before the click. The click happens
        // before the event loop delivers either, so the reply is on its way when the check is
        // cancelled.
        const QPointer<QTcpSocket> socket = m_server->held.first();
        if (socket)
            socket->disconnectFromHost();
        QTest::mouseClick(control<QPushButton>(window, "PushButton1"), Qt::LeftButton);

        QVERIFY(waitClosed(window));
        // A further 100 ms lets any late reply arrive; it must still produce no dialog or beep.
        QTest::qWait(100);
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().questions.isEmpty());
        QCOMPARE(desktop().beeps, 0);
    }

    // Redirects are followed as far as Qt's own client follows them.
    void redirectsOverTheNetwork_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("code");
        // "other" makes one request here and one to the second server. "self" makes 51, the first
        // plus Qt's default limit of 50 redirects. "nowhere" is a 302 without Location, which the
        // test expects to fail as ProtocolUnknownError after one request.
        QTest::addRow("to another server") << "other" << 1 << 0;
        QTest::addRow("in a loop") << "self" << 51 << int(QNetworkReply::TooManyRedirectsError);
        QTest::addRow("nowhere") << "" << 1 << int(QNetworkReply::ProtocolUnknownError);
    }
    void redirectsOverTheNetwork()
    {
        QFETCH(QString, to);
        QFETCH(int, requests);
        QFETCH(int, code);
        // The redirect target; it answers with a version file.
        LoopbackServer other;
        other.reply = httpReply(versionFile("9.0.0"));
        QByteArray location;
        if (to == QLatin1String("other"))
            location = "Location: " + other.url().toEncoded() + "\r\n";
        else if (to == QLatin1String("self"))
            location = "Location: " + m_server->url().toEncoded() + "\r\n";
        // A 302 with the row's Location header, if any, and an empty body.
        m_server->reply = "HTTP/1.1 302 Found\r\n" + location + "Content-Length: 0\r\n\r\n";
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(m_server->requests.size(), requests);
        if (code == 0) {
            QCOMPARE(other.requests.size(), 1);
            QVERIFY(desktop().messages.isEmpty());
            QCOMPARE(desktop().questions.size(), 1);
            QVERIFY(desktop().questions.first().message.startsWith(
                QStringLiteral("Version 9.0.0 is now available. ")));
        } else {
            QCOMPARE(desktop().messages, QStringList{errorMessage(code)});
        }
    }

    // An https address is read only through a handshake: a server that
    // answers in plain text fails it.
    void httpsWithoutAHandshakeFails()
    {
        // Skipped when Qt has no TLS backend to load.
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS library here");
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        // The plain server answers the client's first bytes, its handshake opening, with a plain
        // HTTP reply, which the client cannot read as a handshake answer.
        connect(&plain, &QTcpServer::newConnection, this, [&plain] {
            QTcpSocket* socket = plain.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write(httpReply(versionFile("9.0.0")));
            });
        });
        UpdateChecker::setUpdateAddress(QUrl(
            QStringLiteral("https://127.0.0.1:%1/Updates/veltrano.xml").arg(plain.serverPort())));
        QPointer<UpdateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().messages,
                 QStringList{errorMessage(int(QNetworkReply::SslHandshakeFailedError))});
        QVERIFY(desktop().questions.isEmpty());
    }
};

// Creates the application object and runs UpdateTest's slots; the moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(UpdateTest)
#include "tst_update.moc"
