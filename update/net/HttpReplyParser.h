#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QUrl>
#include <QtGlobal>

#include <memory>

// Reads one HTTP/1.1 reply from the bytes of a connection as they arrive:
// the status line, the headers, and the body framed by Content-Length,
// chunked transfer coding or the end of the connection, unpacked when it is
// gzip or deflate. What it holds stays bounded whatever the server sends:
// headers up to kMaxHeaderBytes, the body up to the cap it is given.
class HttpReplyParser {
public:
    // All the header lines of a reply together, status line, interim (1xx)
    // replies and chunked trailers included. Real servers send a few hundred
    // bytes; a reply past this is hostile or broken.
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;
    // A chunk-size line, extensions included.
    static constexpr qint64 kMaxChunkLineBytes = 1024;

    enum class State { Reading, Complete, Failed };
    enum class Failure {
        None,
        HeadersTooLarge,
        // Not HTTP: a bad status line, length or chunk.
        BadReply,
        // A body that could not be unpacked.
        BadBody,
        // The connection ended before the reply did.
        ClosedEarly,
    };

    // What a reply asks of the client that sent its request to an address.
    struct Redirect {
        enum class Kind {
            None,
            Follow,
            // A redirect status without a usable http(s) address.
            Bad,
            // From https to plain http.
            Insecure,
        };
        Kind kind = Kind::None;
        QUrl target;
    };

    // Reads a body of at most `maxBodyBytes` after unpacking; a full body
    // completes the reply.
    explicit HttpReplyParser(qint64 maxBodyBytes);
    ~HttpReplyParser();
    HttpReplyParser(const HttpReplyParser&) = delete;
    HttpReplyParser& operator=(const HttpReplyParser&) = delete;

    // Takes the next bytes of the connection. Bytes after a complete or
    // failed reply are ignored.
    State feed(QByteArrayView bytes);
    // The connection has ended: a body framed by the end is complete, any
    // other reply still being read has failed.
    State closed();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    // The final (not interim) status line and headers have been read.
    bool headersComplete() const { return m_headersComplete; }
    int status() const { return m_status; }
    // The status line's reason phrase ("Not Found"), as sent.
    const QByteArray& reason() const { return m_reason; }
    // The first value of a header, matched without regard to case.
    QByteArray header(QByteArrayView name) const;
    const QByteArray& body() const { return m_body; }
    QByteArray takeBody();

    // Where a redirect status sends a request that was made to `from`.
    Redirect redirect(const QUrl& from) const;

private:
    enum class Phase { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };
    struct Inflater;

    // Takes one line, ends cut off, once its line end has come; fails the
    // reply when the line would pass `limit` bytes.
    bool takeLine(QByteArrayView& in, qint64 limit, Failure tooLong, QByteArray& line);
    bool takeHeaderLine(QByteArrayView& in, QByteArray& line);
    void readStatusLine(const QByteArray& line);
    void readHeaderLine(const QByteArray& line);
    void startBody();
    void readChunkSize(const QByteArray& line);
    void readBody(QByteArrayView& in);
    void deliver(QByteArrayView bytes);
    void endBody();
    void complete();
    void fail(Failure failure);

    qint64 m_maxBodyBytes;
    State m_state = State::Reading;
    Failure m_failure = Failure::None;
    Phase m_phase = Phase::StatusLine;
    QByteArray m_line;
    qint64 m_headerBytes = 0;
    bool m_headersComplete = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    // Body bytes still to come in this body or chunk; -1 up to the end of
    // the connection.
    qint64 m_remaining = -1;
    bool m_chunked = false;
    std::unique_ptr<Inflater> m_inflater;
    QByteArray m_body;
};
