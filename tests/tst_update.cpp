#include "app/App.h"
#include "core/VersionFile.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"
#include "update/net/HttpReplyParser.h"
#include "update/selfTest.h"
#include "update/updateWindow.h"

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

#include <memory>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// An HTTP server on 127.0.0.1 that answers every request with one prepared
// reply, or holds the connection open without answering.
class LoopbackServer : public QObject {
public:
    enum class Mode { Respond, Hold };

    Mode mode = Mode::Respond;
    QByteArray reply;
    QList<QByteArray> requests;
    QList<QPointer<QTcpSocket>> held;

    LoopbackServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(m_server.serverPort()));
    }

    // Sends the prepared reply on every held connection, pushing it to the
    // client at once.
    void release()
    {
        for (QTcpSocket* socket : std::as_const(held)) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(reply);
                socket->flush();
            }
        }
    }

    bool heldConnectionsClosed() const
    {
        for (const QPointer<QTcpSocket>& socket : held) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                return false;
        }
        return true;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto* request = new QByteArray;
            connect(socket, &QObject::destroyed, this, [request] { delete request; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                // One request per connection: the client may retry on a new one.
                if (request->contains("\r\n\r\n"))
                    return;
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n"))
                    return;
                requests.append(*request);
                if (mode == Mode::Hold) {
                    held.append(socket);
                    return;
                }
                socket->write(reply);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
};

// A server that, once asked, sends a status line and then header lines for
// ever, fast or trickled, or one header line that never ends, counting what
// it sent.
class HeaderFlood : public QObject {
public:
    enum class Lines { Many, Endless };

    qint64 sent = 0;

    HeaderFlood(int periodMs, int linesPerTick, Lines lines = Lines::Many)
        : m_linesPerTick(linesPerTick), m_lines(lines)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] {
                m_request += m_socket->readAll();
                if (m_request.contains("\r\n\r\n") && !m_timer.isActive()) {
                    send(m_lines == Lines::Many ? "HTTP/1.1 200 OK\r\n"
                                                : "HTTP/1.1 200 OK\r\nX-Flood: ");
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
            for (int i = 0; i < m_linesPerTick; ++i) {
                if (m_lines == Lines::Many)
                    send("X-Flood-" + QByteArray::number(sent) + ": " + QByteArray(100, 'f') +
                         "\r\n");
                else
                    send(QByteArray(115, 'f'));
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(m_server.serverPort()));
    }

private:
    void send(const QByteArray& bytes)
    {
        m_socket->write(bytes);
        sent += bytes.size();
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_request;
    QTimer m_timer;
    int m_linesPerTick;
    Lines m_lines;
};

QByteArray httpReply(const QByteArray& body, const QByteArray& status = "200 OK",
                     qint64 contentLength = -1)
{
    const qint64 length = contentLength < 0 ? body.size() : contentLength;
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray versionFile(const QByteArray& version, const QByteArray& description = "Fixes.",
                       const QByteArray& free = "Yes")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n<CurrentVersion>" + version +
           "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>" + free +
           "</Free>\n</Update>\n";
}

// A gzip stream of `head` followed by `padding` bytes of 'x', made without
// holding the unpacked text: a reply that unpacks far beyond its size.
QByteArray gzipBomb(const QByteArray& head, qint64 padding)
{
    z_stream stream{};
    // 15 + 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    QByteArray out;
    QByteArray chunk(64 * 1024, 'x');
    char buffer[64 * 1024];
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
    for (qint64 left = padding; left > 0; left -= chunk.size())
        feed(left >= chunk.size() ? chunk : chunk.left(left), Z_NO_FLUSH);
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

QByteArray gzipReply(const QByteArray& compressed, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Encoding: gzip\r\n"
           "Content-Length: " +
           QByteArray::number(compressed.size()) + "\r\nConnection: close\r\n\r\n" + compressed;
}

// The bytes of `bytes`, `size` at a time: a reply as a slow connection
// hands it over.
QByteArrayList inPieces(const QByteArray& bytes, qsizetype size)
{
    QByteArrayList pieces;
    for (qsizetype at = 0; at < bytes.size(); at += size)
        pieces.append(bytes.mid(at, size));
    return pieces;
}

// A reply whose status line and headers take exactly `size` bytes, with a
// body of "ok".
QByteArray replyWithHeaderBytes(qsizetype size)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    return head + QByteArray(size - head.size() - end.size(), 'p') + end + "ok";
}

const QByteArray kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                            "4\r\nWiki\r\n5;note=x\r\npedia\r\n0\r\nX-Trailer: 1\r\n\r\n";

const QString kCurrentMessage =
    QStringLiteral("You are using the current version. No update is available.");

QString errorMessage(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again "
                          "later. (Code: %1)")
        .arg(code);
}

// What the update window looked like when a dialog came up in front of it.
struct Snapshot {
    QString label;
    bool barVisible = false;
};

// Forwards to the fake and notes the update window's state at each dialog.
class ObservingDesktop final : public Desktop {
public:
    explicit ObservingDesktop(FakeDesktop& fake) : m_fake(fake) {}

    QList<Snapshot> snapshots;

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

Q_DECLARE_METATYPE(HttpReplyParser::State)
Q_DECLARE_METATYPE(HttpReplyParser::Failure)
Q_DECLARE_METATYPE(HttpReplyParser::Redirect::Kind)

class UpdateTest : public GuiTest {
    Q_OBJECT

private:
    std::unique_ptr<ObservingDesktop> m_observer;
    std::unique_ptr<LoopbackServer> m_server;
    // Holds the windows, each created on first use, as in the program.
    std::unique_ptr<App> m_app;

    // Starts a check against the loopback server, as "Check for Updates" does.
    QPointer<updateWindow> startCheck(bool automatic = false)
    {
        QPointer<updateWindow> window = m_app->showUpdateWindow();
        // Read only when the reply comes in, after the event loop has run.
        window->setAutomaticCheck(automatic);
        return window;
    }

    // Waits until the check is over, the window closed and discarded.
    bool waitClosed(const QPointer<updateWindow>& window)
    {
        return QTest::qWaitFor([&] { return window.isNull(); }, 5000);
    }

    QString runningVersion() const { return QString::fromUtf8(buildsettings::kShortVersion); }

private Q_SLOTS:
    void init()
    {
        GuiTest::init();
        m_observer = std::make_unique<ObservingDesktop>(desktop());
        m_server = std::make_unique<LoopbackServer>();
        UpdateChecker::setUpdateAddress(m_server->url());
        UpdateChecker::setModuleDirs({QStringLiteral(VELTRANO_NET_MODULE_DIR)});
        m_app = std::make_unique<App>(*m_observer);
    }

    void cleanup()
    {
        m_app.reset();
        flushDeferredDeletes();
        UpdateChecker::setUpdateAddress(QUrl());
        UpdateChecker::setModuleDirs({});
        m_server.reset();
        m_observer.reset();
        GuiTest::cleanup();
    }

    // --- Reading the version file ---

    void tags()
    {
        QCOMPARE(updateWindow::startTag(u"Free"), QStringLiteral("<Free>"));
        QCOMPARE(updateWindow::endTag(u"Free"), QStringLiteral("</Free>"));
    }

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
        QCOMPARE(updateWindow::returnValue(source, u"A"), value);
    }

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

    void onlyANewerVersionIsOffered_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("named");
        QTest::addRow("same") << "1.3.0" << false << true;
        QTest::addRow("older bug fix") << "1.2.9" << false << true;
        QTest::addRow("older major") << "0.9.9" << false << true;
        QTest::addRow("newer bug fix") << "1.3.1" << true << true;
        QTest::addRow("newer minor, lower bug fix") << "1.4.0" << true << true;
        QTest::addRow("newer major") << "2.0" << true << true;
        QTest::addRow("spaces around") << " 1.3.2 " << true << true;
        QTest::addRow("empty") << "" << false << false;
        QTest::addRow("words") << "Not Found" << false << false;
        QTest::addRow("markup") << "<html>" << false << false;
    }
    void onlyANewerVersionIsOffered()
    {
        QFETCH(QString, published);
        QFETCH(bool, newer);
        QFETCH(bool, named);
        QCOMPARE(versionfile::isNewerVersion(published, 1, 3, 0), newer);
        QCOMPARE(versionfile::hasVersion(published), named);
    }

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
        QCOMPARE(versionfile::decodeEntities(written), decoded);
        const QString body =
            u"<CurrentVersion>2.0</CurrentVersion><Description>"_s + written + u"</Description>"_s;
        QCOMPARE(versionfile::read(body).description, decoded);
    }

    void zeroVersionMatchesMissingFields()
    {
        QVERIFY(versionfile::isCurrentVersion(u"", 0, 0, 0));
        QVERIFY(versionfile::isCurrentVersion(u"x.y", 0, 0, 0));
        QVERIFY(!versionfile::isCurrentVersion(u"1.3.0", 1, 3, 1));
    }

    // --- The windows ---

    void selfTestWindow()
    {
        selfTest* window = m_app->selfTestWindow();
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

    void checkFromSelfTest()
    {
        m_server->reply = httpReply(versionFile(buildsettings::kShortVersion));
        m_server->mode = LoopbackServer::Mode::Hold;
        QPointer<selfTest> self = m_app->selfTestWindow();
        self->show();
        QTest::keyClick(self, Qt::Key_Return);

        QPointer<updateWindow> window = find<updateWindow>("updateWindow");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
        QCOMPARE(window->size(), QSize(300, 120));
        QCOMPARE(control<QLabel>(window, "StaticText1")->text(),
                 QStringLiteral("Checking for updates..."));
        QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->maximum(), 0);
        QVERIFY(control<QProgressBar>(window, "ProgressBar1")->isVisible());
        QVERIFY(control<QPushButton>(window, "PushButton1")->isDefault());
        QTRY_VERIFY(self.isNull());

        // A plain GET of the version file, nothing of our own added.
        QTRY_COMPARE(m_server->requests.size(), 1);
        const QByteArray request = m_server->requests.first();
        QVERIFY2(request.startsWith("GET /Updates/veltrano.xml HTTP/1.1\r\n"), request.constData());
        QVERIFY(request.endsWith("\r\n\r\n"));
        QVERIFY(!request.toLower().contains("content-length"));

        m_server->release();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().messages, QStringList{kCurrentMessage});
        QVERIFY(!find("selfTest"));
    }

    void updateWindowIsSingle()
    {
        m_server->mode = LoopbackServer::Mode::Hold;
        QPointer<updateWindow> window = startCheck();
        QCOMPARE(m_app->showUpdateWindow(), window.data());
        QTRY_COMPARE(m_server->requests.size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_server->requests.size(), 1);
    }

    void publishedVersion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("offered");
        const QString current;
        QTest::addRow("1.3.0") << httpReply(versionFile("1.3.0")) << current;
        QTest::addRow("1.3") << httpReply(versionFile("1.3")) << current;
        QTest::addRow("1.3.0.7") << httpReply(versionFile("1.3.0.7")) << current;
        QTest::addRow("01.3.0") << httpReply(versionFile("01.3.0")) << current;
        QTest::addRow("1.2.9, older") << httpReply(versionFile("1.2.9")) << current;
        QTest::addRow("1.4.0") << httpReply(versionFile("1.4.0")) << "1.4.0";
        QTest::addRow("error page holding a version")
            << httpReply(versionFile("1.3.0"), "404 Not Found") << current;
        QTest::addRow("tags out of order")
            << httpReply("<Free>Yes</Free><Description>d</Description>"
                         "<CurrentVersion>1.3.0</CurrentVersion>")
            << current;
        QTest::addRow("tags repeated") << httpReply("<CurrentVersion>1.3.0</CurrentVersion>"
                                                    "<CurrentVersion>9.9.9</CurrentVersion>")
                                       << current;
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
        desktop().askAnswers = {QuestionAnswer::Cancel};
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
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
        QPointer<updateWindow> window = startCheck();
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
        const QByteArray description =
            "<b>New!</b> <script>alert(1)</script> &amp; <a href=\"x\">link</a>\n line";
        m_server->reply = httpReply(versionFile("9%2<i>9</i>", description));
        QPointer<updateWindow> window = startCheck();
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
        QPointer<updateWindow> window = startCheck();
        QTRY_COMPARE(desktop().questions.size(), 1);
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

    void automaticCheckSkipsMessage()
    {
        m_server->reply = httpReply(versionFile(buildsettings::kShortVersion));
        QPointer<updateWindow> window = startCheck(true);
        QVERIFY(waitClosed(window));
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().questions.isEmpty());
    }

    void emptyBodyClosesSilently_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addRow("200") << httpReply("");
        QTest::addRow("404") << httpReply("", "404 Not Found");
        QTest::addRow("no length") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    }
    void emptyBodyClosesSilently()
    {
        QFETCH(QByteArray, reply);
        m_server->reply = reply;
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().questions.isEmpty());
        QCOMPARE(desktop().beeps, 0);
    }

    void aReplyWithoutAVersionIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("status");
        QTest::addRow("404 page") << httpReply("<html>Nothing here</html>", "404 Not Found")
                                  << " (HTTP status: 404 Not Found)";
        QTest::addRow("server error page")
            << httpReply("<html>Oops</html>", "500 Internal Server Error")
            << " (HTTP status: 500 Internal Server Error)";
        QTest::addRow("not a version file") << httpReply("Hello") << "";
        QTest::addRow("empty version") << httpReply(versionFile("")) << "";
        QTest::addRow("version cut off") << httpReply("<CurrentVersion>1.4.0") << "";
        QByteArray huge = "<Description>" + QByteArray(2 * UpdateChecker::kMaxBodyBytes, 'x');
        QTest::addRow("version after the cap")
            << httpReply(huge + "</Description><CurrentVersion>9.0.0</CurrentVersion>") << "";
    }
    void aReplyWithoutAVersionIsAFailure()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, status);
        m_server->reply = reply;
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QVERIFY(desktop().questions.isEmpty());
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages,
                 QStringList{u"The website's reply holds no version number, so the check could "
                             u"not be completed. Please try again later."_s +
                             status});
    }

    void hugeReplyIsCut()
    {
        // The version comes first; the description only after the first MiB.
        QByteArray body = "<CurrentVersion>9.0.0</CurrentVersion>";
        body += QByteArray(2 * UpdateChecker::kMaxBodyBytes, 'x');
        body += "<Description>late</Description>";
        m_server->reply = httpReply(body);
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY(desktop().questions.first().message.startsWith(
            QStringLiteral("Version 9.0.0 is now available. ")));
        QCOMPARE(desktop().questions.first().explanation, QString());
        QVERIFY(desktop().messages.isEmpty());
    }

    // A server that sends headers for ever: the check ends as soon as they
    // pass their cap, long before the time limit, having taken in little
    // more than the cap. A trickle that stays under the cap ends at the time
    // limit.
    void headerFloodEndsTheCheck_data()
    {
        QTest::addColumn<int>("periodMs");
        QTest::addColumn<int>("linesPerTick");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("timeLimitMs");
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral(
            "There was a communication error with the website: its reply began with more than "
            "64 KB of headers. Please try again later.");
        QTest::addRow("flood") << 5 << 100 << false << 0 << tooLarge;
        QTest::addRow("one endless line") << 5 << 100 << true << 0 << tooLarge;
        QTest::addRow("trickle") << 50 << 1 << false << 2000
                                 << errorMessage(UpdateChecker::kTimedOutError);
    }
    void headerFloodEndsTheCheck()
    {
        QFETCH(int, periodMs);
        QFETCH(int, linesPerTick);
        QFETCH(bool, endless);
        QFETCH(int, timeLimitMs);
        QFETCH(QString, message);
        HeaderFlood flood(periodMs, linesPerTick,
                          endless ? HeaderFlood::Lines::Endless : HeaderFlood::Lines::Many);
        UpdateChecker::setUpdateAddress(flood.url());
        UpdateChecker::setTimeLimitMs(timeLimitMs);
        const auto restore = qScopeGuard([] { UpdateChecker::setTimeLimitMs(0); });
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        qInfo("flood: %lld bytes sent", flood.sent);
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages, QStringList{message});
        // Unchecked, the flood goes on at over 2 MB a second until the
        // window is closed.
        if (timeLimitMs == 0)
            QVERIFY2(flood.sent < 8 * HttpReplyParser::kMaxHeaderBytes,
                     qPrintable(QString::number(flood.sent)));
    }

    void transportFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("code");
        QTest::addRow("connection refused")
            << QByteArray() << true << int(QNetworkReply::ConnectionRefusedError);
        QTest::addRow("closed mid-reply") << httpReply(versionFile("1.3.0").left(20), "200 OK", 500)
                                          << false << int(QNetworkReply::RemoteHostClosedError);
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
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            UpdateChecker::setUpdateAddress(
                QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(port)));
        }
        m_server->reply = reply;
        QPointer<updateWindow> window = startCheck();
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
        QTemporaryDir empty;
        UpdateChecker::setModuleDirs({empty.path()});
        m_server->reply = httpReply(versionFile("9.0.0"));
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 1);
        QCOMPARE(desktop().messages,
                 QStringList{errorMessage(int(QNetworkReply::UnknownNetworkError))});
        QVERIFY(desktop().questions.isEmpty());

        UpdateChecker checker;
        QList<int> failures;
        int pages = 0;
        connect(&checker, &UpdateChecker::failed, this, [&](int code) { failures.append(code); });
        connect(&checker, &UpdateChecker::pageReceived, this, [&] { ++pages; });
        checker.start();
        checker.cancel();
        QTest::qWait(50);
        QVERIFY(failures.isEmpty());
        checker.start();
        checker.start();
        QTRY_COMPARE(failures.size(), 1);
        QTest::qWait(50);
        QCOMPARE(failures, QList<int>{int(QNetworkReply::UnknownNetworkError)});
        QVERIFY(m_server->requests.isEmpty());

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
        QTest::addRow("button") << "click" << QByteArray();
        QTest::addRow("Return") << "return" << QByteArray();
        QTest::addRow("Escape") << "escape" << QByteArray();
        QTest::addRow("close box") << "close" << QByteArray();
        QTest::addRow("half a reply")
            << "click" << httpReply(versionFile("9.0.0").left(30), "200 OK", 400);
    }
    void cancelWhileWaiting()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, sentSoFar);
        m_server->mode = LoopbackServer::Mode::Hold;
        m_server->reply = sentSoFar;
        QPointer<updateWindow> window = startCheck();
        QTRY_COMPARE(m_server->held.size(), 1);
        m_server->release();
        QTest::qWait(50);
        QVERIFY(window);
        QVERIFY(control<QProgressBar>(window, "ProgressBar1")->isVisible());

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

    // --- Hostile replies ---

    void gzipBombIsReadUpToTheCap_data()
    {
        QTest::addColumn<qint64>("unpacked");
        QTest::addRow("11 MiB") << qint64(11) * 1024 * 1024;
        QTest::addRow("300 MiB") << qint64(300) * 1024 * 1024;
    }
    void gzipBombIsReadUpToTheCap()
    {
        QFETCH(qint64, unpacked);
        const QByteArray head = "<CurrentVersion>9.0.0</CurrentVersion><Description>Big."
                                "</Description><Free>Yes</Free>";
        m_server->reply = gzipReply(gzipBomb(head, unpacked));
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().beeps, 0);
        QVERIFY(desktop().messages.isEmpty());
        QCOMPARE(desktop().questions.size(), 1);
        QVERIFY2(desktop().questions.first().message.startsWith(
                     QStringLiteral("Version 9.0.0 is now available. ")),
                 qPrintable(desktop().questions.first().message));
        QCOMPARE(desktop().questions.first().explanation, QStringLiteral("Big."));
    }

    // An error with a status that is not an HTTP failure is a failure, not
    // a page: the body is not what the server meant to send.
    void brokenBodyWithSuccessStatusIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QByteArray garbage = gzipBomb("<CurrentVersion>1.3.0</CurrentVersion>", 1000);
        garbage.replace(12, 20, QByteArray(20, '\xff'));
        QTest::addRow("damaged gzip") << gzipReply(garbage);
        QTest::addRow("not gzip at all") << gzipReply(versionFile("9.0.0"));
    }
    void brokenBodyWithSuccessStatusIsAFailure()
    {
        QFETCH(QByteArray, reply);
        m_server->reply = reply;
        QPointer<updateWindow> window = startCheck();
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
        for (const char* status :
             {"200 OK", "203 Non-Authoritative", "401 Unauthorized", "403 Forbidden",
              "404 Not Found", "407 Proxy Authentication Required", "410 Gone", "418 Teapot",
              "500 Internal Server Error", "503 Service Unavailable", "599 Odd"})
            QTest::addRow("%s", status) << QByteArray(status);
    }
    void anyStatusWithABodyIsProcessed()
    {
        QFETCH(QByteArray, status);
        m_server->reply = httpReply(versionFile("9.1.0"), status);
        QPointer<updateWindow> window = startCheck();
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
        QCOMPARE(updateWindow::boundedText(text, lineChars, lines), shown);
    }

    // A broken or hostile version file: what the dialog shows stays small and
    // literal, and the real dialog fits the screen at once.
    void longVersionAndDescriptionAreBounded()
    {
        const QByteArray version = "9." + QByteArray(5000, '9');
        QByteArray description;
        for (int i = 0; i < 10000; ++i)
            description +=
                "<b>line</b> " + QByteArray::number(i) + ' ' + QByteArray(30, 'w') + '\n';
        description += QByteArray(100000, 'z');
        m_server->reply = httpReply(versionFile(version, description));
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().questions.size(), 1);
        const QuestionDialog dialog = desktop().questions.first();
        QVERIFY(dialog.message.size() < 400);
        QVERIFY(dialog.message.startsWith(QStringLiteral("Version 9.999")));
        const QStringList lines = dialog.explanation.split(u'\n');
        QVERIFY(lines.size() <= updateWindow::kMaxDescriptionLines);
        for (const QString& line : lines)
            QVERIFY(line.size() <= updateWindow::kMaxLineChars + 1);
        QVERIFY(dialog.explanation.startsWith(QStringLiteral("<b>line</b> 0 ")));

        // The real dialog, with the texts as shown.
        QtDesktop real;
        QRect shown;
        QRect screen;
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
        QTest::addRow("cut short") << httpReply("<CurrentVersion>", "200 OK", 400);
    }
    void replyAfterCloseIsIgnored()
    {
        QFETCH(QByteArray, reply);
        m_server->mode = LoopbackServer::Mode::Hold;
        m_server->reply = reply;
        QPointer<updateWindow> window = startCheck();
        QTRY_COMPARE(m_server->held.size(), 1);

        // The reply is on its way when the user cancels.
        m_server->release();
        const QPointer<QTcpSocket> socket = m_server->held.first();
        if (socket)
            socket->disconnectFromHost();
        QTest::mouseClick(control<QPushButton>(window, "PushButton1"), Qt::LeftButton);

        QVERIFY(waitClosed(window));
        QTest::qWait(100);
        QVERIFY(desktop().messages.isEmpty());
        QVERIFY(desktop().questions.isEmpty());
        QCOMPARE(desktop().beeps, 0);
    }

    // --- Reading a reply, without a socket ---

    void replyParser_data()
    {
        using State = HttpReplyParser::State;
        using Failure = HttpReplyParser::Failure;
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint64>("maxBody");
        QTest::addColumn<State>("state");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const qint64 cap = HttpReplyParser::kMaxHeaderBytes;
        const QByteArray plain = httpReply("Hello", "404 Not Found");
        const auto ok = [](const char* name, const QByteArrayList& reads,
                           bool closed = false) -> QTestData& {
            return QTest::newRow(name) << reads << closed << qint64(1024);
        };

        // Headers, whole and in pieces.
        ok("one read", {plain}) << State::Complete << Failure::None << 404 << QByteArray("Hello");
        ok("three bytes a read", inPieces(plain, 3))
            << State::Complete << Failure::None << 404 << QByteArray("Hello");
        ok("split between CR and LF", {plain.left(17), plain.mid(17)})
            << State::Complete << Failure::None << 404 << QByteArray("Hello");
        ok("LF line ends", {"HTTP/1.0 200 OK\nContent-Length: 2\n\nok"})
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("no reason", {"HTTP/1.1 503\r\nContent-Length: 2\r\n\r\nok"})
            << State::Complete << Failure::None << 503 << QByteArray("ok");
        ok("interim reply first", {"HTTP/1.1 100 Continue\r\n\r\n" + plain})
            << State::Complete << Failure::None << 404 << QByteArray("Hello");
        ok("no body for 204", {"HTTP/1.1 204 No Content\r\n\r\n"})
            << State::Complete << Failure::None << 204 << QByteArray();

        // The header cap, counting every header byte.
        ok("headers exactly at the cap", {replyWithHeaderBytes(cap)})
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("at the cap, a byte a read", inPieces(replyWithHeaderBytes(cap), 1))
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("a byte past the cap", {replyWithHeaderBytes(cap + 1)})
            << State::Failed << Failure::HeadersTooLarge << 0 << QByteArray();
        ok("a line that never ends", {"HTTP/1.1 200 OK\r\nX: " + QByteArray(cap, 'f')})
            << State::Failed << Failure::HeadersTooLarge << 0 << QByteArray();
        ok("interim replies count", {"HTTP/1.1 100 Continue\r\n\r\n" + replyWithHeaderBytes(cap)})
            << State::Failed << Failure::HeadersTooLarge << 0 << QByteArray();
        ok("trailers count",
           {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX: " +
            QByteArray(cap, 't') + "\r\n\r\n"})
            << State::Failed << Failure::HeadersTooLarge << 0 << QByteArray();

        // Bad status lines.
        for (const char* line : {"HTTP/1.1 2OO OK", "HTTP/1.1200 OK", "HTTP/1.1 20 OK",
                                 "HTTP/1.1 200OK", "HTTP/2 200", "ICY 200 OK", "<html>", ""})
            QTest::addRow("status line \"%s\"", line)
                << QByteArrayList{QByteArray(line) + "\r\nContent-Length: 0\r\n\r\n"} << false
                << qint64(1024) << State::Failed << Failure::BadReply << 0 << QByteArray();
        ok("switching protocols", {"HTTP/1.1 101 Switching Protocols\r\n\r\n"})
            << State::Failed << Failure::BadReply << 0 << QByteArray();

        // Where the body ends.
        ok("bytes past the length", {httpReply("ok") + "more"})
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("length cut short", {httpReply("ok", "200 OK", 5)}, true)
            << State::Failed << Failure::ClosedEarly << 0 << QByteArray();
        ok("lengths that disagree",
           {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nok"})
            << State::Failed << Failure::BadReply << 0 << QByteArray();
        ok("a length twice", {"HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nok"})
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("length not a number", {"HTTP/1.1 200 OK\r\nContent-Length: -2\r\n\r\nok"})
            << State::Failed << Failure::BadReply << 0 << QByteArray();
        ok("no length, open", {"HTTP/1.1 200 OK\r\n\r\nok"})
            << State::Reading << Failure::None << 0 << QByteArray("ok");
        ok("no length, closed", {"HTTP/1.1 200 OK\r\n\r\nok"}, true)
            << State::Complete << Failure::None << 200 << QByteArray("ok");
        ok("nothing before the close", {}, true)
            << State::Failed << Failure::ClosedEarly << 0 << QByteArray();
        ok("headers cut short", {"HTTP/1.1 200 OK\r\nContent-"}, true)
            << State::Failed << Failure::ClosedEarly << 0 << QByteArray();
        QTest::newRow("body cut at the cap")
            << QByteArrayList{httpReply("Hello")} << false << qint64(4) << State::Complete
            << Failure::None << 200 << QByteArray("Hell");

        // Chunked bodies.
        ok("chunked", {kChunked}) << State::Complete << Failure::None << 200
                                  << QByteArray("Wikipedia");
        ok("chunked, a byte a read", inPieces(kChunked, 1))
            << State::Complete << Failure::None << 200 << QByteArray("Wikipedia");
        ok("chunked over a length", {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n" + kChunked.mid(17)})
            << State::Complete << Failure::None << 200 << QByteArray("Wikipedia");
        ok("chunked, closed before the last chunk", {kChunked.left(kChunked.indexOf("0\r\n"))},
           true)
            << State::Failed << Failure::ClosedEarly << 0 << QByteArray();
        ok("chunk size not hex",
           {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfour\r\nWiki\r\n0\r\n\r\n"})
            << State::Failed << Failure::BadReply << 0 << QByteArray();
        ok("chunk longer than its size",
           {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWikip\r\n0\r\n\r\n"})
            << State::Failed << Failure::BadReply << 0 << QByteArray();

        // Packed bodies.
        const QByteArray packed = gzipReply(gzipBomb("Hello, packed", 0));
        ok("gzip", {packed}) << State::Complete << Failure::None << 200
                             << QByteArray("Hello, packed");
        ok("gzip, five bytes a read", inPieces(packed, 5))
            << State::Complete << Failure::None << 200 << QByteArray("Hello, packed");
        QTest::newRow("gzip cut at the cap")
            << QByteArrayList{gzipReply(gzipBomb("Hello", 1 << 20))} << false << qint64(8)
            << State::Complete << Failure::None << 200 << QByteArray("Helloxxx");
        ok("not gzip", {gzipReply("Hello, plain")})
            << State::Failed << Failure::BadBody << 0 << QByteArray();
        const QByteArray compressed = gzipBomb("Hello, packed", 0);
        ok("gzip cut short", {gzipReply(compressed.left(compressed.size() - 6))})
            << State::Failed << Failure::BadBody << 0 << QByteArray();
    }
    void replyParser()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(bool, closed);
        QFETCH(qint64, maxBody);
        QFETCH(HttpReplyParser::State, state);
        QFETCH(HttpReplyParser::Failure, failure);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        HttpReplyParser parser(maxBody);
        for (const QByteArray& read : std::as_const(reads))
            parser.feed(read);
        if (closed)
            parser.closed();
        QCOMPARE(parser.state(), state);
        QCOMPARE(parser.failure(), failure);
        if (state == HttpReplyParser::State::Complete)
            QCOMPARE(parser.status(), status);
        QCOMPARE(parser.body(), body);
    }

    void redirect_data()
    {
        using Kind = HttpReplyParser::Redirect::Kind;
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("target");
        const QString from = QStringLiteral("http://a.example/Updates/veltrano.xml");
        for (const char* status : {"301", "302", "303", "305", "307", "308"})
            QTest::addRow("%s", status)
                << from << QByteArray(status) + " Moved\r\nLocation: http://b.example/v.xml"
                << Kind::Follow << "http://b.example/v.xml";
        QTest::addRow("absolute path") << from << QByteArray("302 Found\r\nLocation: /v2.xml")
                                       << Kind::Follow << "http://a.example/v2.xml";
        QTest::addRow("relative path") << from << QByteArray("302 Found\r\nLocation: v2.xml")
                                       << Kind::Follow << "http://a.example/Updates/v2.xml";
        QTest::addRow("to https") << from
                                  << QByteArray("301 Moved\r\nLocation: https://a.example/v.xml")
                                  << Kind::Follow << "https://a.example/v.xml";
        QTest::addRow("https to http")
            << "https://a.example/v.xml"
            << QByteArray("301 Moved\r\nLocation: http://a.example/v.xml") << Kind::Insecure
            << "http://a.example/v.xml";
        QTest::addRow("no address") << from << QByteArray("302 Found") << Kind::Bad << "";
        QTest::addRow("other scheme")
            << from << QByteArray("302 Found\r\nLocation: ftp://a.example/v.xml") << Kind::Bad
            << "";
        QTest::addRow("no host") << from << QByteArray("302 Found\r\nLocation: http:///v.xml")
                                 << Kind::Bad << "";
        QTest::addRow("not a redirect")
            << from << QByteArray("200 OK\r\nLocation: http://b.example/") << Kind::None << "";
        QTest::addRow("not modified")
            << from << QByteArray("304 Not Modified\r\nLocation: http://b.example/") << Kind::None
            << "";
    }
    void redirect()
    {
        QFETCH(QString, from);
        QFETCH(QByteArray, head);
        QFETCH(HttpReplyParser::Redirect::Kind, kind);
        QFETCH(QString, target);
        HttpReplyParser parser(1024);
        parser.feed("HTTP/1.1 " + head + "\r\nContent-Length: 0\r\n\r\n");
        QVERIFY(parser.headersComplete());
        const HttpReplyParser::Redirect redirect = parser.redirect(QUrl(from));
        QCOMPARE(redirect.kind, kind);
        QCOMPARE(redirect.target.toString(), target);
    }

    // Redirects are followed as far as Qt's own client follows them.
    void redirectsOverTheNetwork_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("code");
        QTest::addRow("to another server") << "other" << 1 << 0;
        QTest::addRow("in a loop") << "self" << 51 << int(QNetworkReply::TooManyRedirectsError);
        QTest::addRow("nowhere") << "" << 1 << int(QNetworkReply::ProtocolUnknownError);
    }
    void redirectsOverTheNetwork()
    {
        QFETCH(QString, to);
        QFETCH(int, requests);
        QFETCH(int, code);
        LoopbackServer other;
        other.reply = httpReply(versionFile("9.0.0"));
        QByteArray location;
        if (to == QLatin1String("other"))
            location = "Location: " + other.url().toEncoded() + "\r\n";
        else if (to == QLatin1String("self"))
            location = "Location: " + m_server->url().toEncoded() + "\r\n";
        m_server->reply = "HTTP/1.1 302 Found\r\n" + location + "Content-Length: 0\r\n\r\n";
        QPointer<updateWindow> window = startCheck();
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
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS library here");
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        connect(&plain, &QTcpServer::newConnection, this, [&plain] {
            QTcpSocket* socket = plain.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write(httpReply(versionFile("9.0.0")));
            });
        });
        UpdateChecker::setUpdateAddress(QUrl(
            QStringLiteral("https://127.0.0.1:%1/Updates/veltrano.xml").arg(plain.serverPort())));
        QPointer<updateWindow> window = startCheck();
        QVERIFY(waitClosed(window));
        QCOMPARE(desktop().messages,
                 QStringList{errorMessage(int(QNetworkReply::SslHandshakeFailedError))});
        QVERIFY(desktop().questions.isEmpty());
    }
};

QTEST_MAIN(UpdateTest)
#include "tst_update.moc"
