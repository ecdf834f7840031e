/*
 * Turns the bytes of one HTTP reply into a status, headers and a body through a phase machine that
 * feed() drives until the input is used up or the state leaves Reading. takeLine keeps a partly
 * arrived line in m_line between calls, so a line may be split over any number of feeds. startBody
 * picks the framing from the headers; readBody passes body bytes to deliver, which unpacks them
 * through zlib when the reply is packed and appends them to m_body up to the cap. Each path ends
 * in complete() or fail(), and fail() empties the body, so a failed reply never leaves part of one
 * behind. The caller feeds bytes, calls closed() when the connection ends, then reads status,
 * headers, body and redirect.
 */
#include "update/net/HttpReplyParser.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// 304 is not among these: startBody ends such a reply with no body, and redirect() reports no
// redirect for it.
bool isRedirectStatus(int status)
{
    switch (status) {
    case 301:
    case 302:
    case 303:
    case 305:
    case 307:
    case 308:
        return true;
    default:
        return false;
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for any byte that is not a hex digit; readChunkSize fails the reply on it.
int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A run of decimal digits and nothing else, as Content-Length must be.
qint64 parseLength(QByteArrayView text)
{
    text = text.trimmed();
    // At most 15 digits keeps value*10 well inside qint64 (10^15 is far below 9.2*10^18). For
    // example, " 1234 " gives 1234, "12a" gives -1 and an empty part gives -1.
    if (text.isEmpty() || text.size() > 15)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// zlib's stream for a gzip or deflate body; the header alone names it.
struct HttpReplyParser::Inflater {
    z_stream stream{};
    bool fed = false;
    bool ended = false;

    Inflater()
    {
        // 15 + 32: a gzip or zlib header, whichever comes.
        if (inflateInit2(&stream, 15 + 32) != Z_OK)
            ended = true;
    }
    ~Inflater() { inflateEnd(&stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

HttpReplyParser::HttpReplyParser(qint64 maxBodyBytes) : m_maxBodyBytes(maxBodyBytes) {}

HttpReplyParser::~HttpReplyParser() = default;

HttpReplyParser::State HttpReplyParser::feed(QByteArrayView in)
{
    // Each pass takes some input or changes the state, so the loop ends. A line without its end is
    // buffered and waits for the next feed.
    while (m_state == State::Reading && !in.isEmpty()) {
        QByteArray line;
        switch (m_phase) {
        case Phase::StatusLine:
            if (takeHeaderLine(in, line))
                readStatusLine(line);
            break;
        case Phase::Headers:
            if (takeHeaderLine(in, line))
                readHeaderLine(line);
            break;
        case Phase::Body:
        case Phase::ChunkData:
            readBody(in);
            break;
        case Phase::ChunkSize:
            if (takeLine(in, kMaxChunkLineBytes, Failure::BadReply, line))
                readChunkSize(line);
            break;
        case Phase::ChunkEnd:
            if (takeLine(in, kMaxChunkLineBytes, Failure::BadReply, line)) {
                if (line.isEmpty())
                    m_phase = Phase::ChunkSize;
                else
                    fail(Failure::BadReply);
            }
            break;
        case Phase::Trailers:
            // Trailers are header lines after the body: counted, not kept.
            if (takeHeaderLine(in, line) && line.isEmpty())
                endBody();
            break;
        }
    }
    return m_state;
}

HttpReplyParser::State HttpReplyParser::closed()
{
    if (m_state != State::Reading)
        return m_state;
    // Body with m_remaining -1 is the one framing that only the end of the connection closes: no
    // Content-Length, or a transfer coding other than chunked. A body with bytes still owed, or
    // any line or chunk in progress, is cut short.
    if (m_phase == Phase::Body && m_remaining < 0)
        endBody();
    else
        fail(Failure::ClosedEarly);
    return m_state;
}

QByteArray HttpReplyParser::header(QByteArrayView name) const
{
    for (const auto& [key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpReplyParser::takeBody()
{
    // Leaves the parser's body empty, so a second call returns nothing.
    return std::exchange(m_body, {});
}

HttpReplyParser::Redirect HttpReplyParser::redirect(const QUrl& from) const
{
    // Only a final reply with one of the redirect statuses asks for anything; interim replies
    // never set m_headersComplete.
    if (!m_headersComplete || !isRedirectStatus(m_status))
        return {};
    const QByteArray location = header("Location").trimmed();
    const QUrl relative = QUrl::fromEncoded(location);
    if (location.isEmpty() || !relative.isValid())
        return {Redirect::Kind::Bad, {}};
    const QUrl target = from.resolved(relative);
    const QString scheme = target.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || target.host().isEmpty())
        return {Redirect::Kind::Bad, {}};
    // The target is still returned, so the caller can decide what to do with the downgrade.
    if (from.scheme().compare(u"https", Qt::CaseInsensitive) == 0 && scheme == u"http")
        return {Redirect::Kind::Insecure, target};
    return {Redirect::Kind::Follow, target};
}

bool HttpReplyParser::takeLine(QByteArrayView& in, qint64 limit, Failure tooLong, QByteArray& line)
{
    const qsizetype end = in.indexOf('\n');
    const qsizetype taken = end < 0 ? in.size() : end + 1;
    // Without its line end the line needs one byte more than it has: fail
    // as soon as that byte could not fit, not once it has come.
    if (m_line.size() + taken + (end < 0 ? 1 : 0) > limit) {
        fail(tooLong);
        return false;
    }
    m_line.append(in.first(taken));
    in = in.sliced(taken);
    if (end < 0)
        return false;
    line = std::exchange(m_line, {});
    // A bare LF ending is accepted as well as CRLF.
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    return true;
}

bool HttpReplyParser::takeHeaderLine(QByteArrayView& in, QByteArray& line)
{
    const qsizetype before = m_line.size() + in.size();
    if (!takeLine(in, kMaxHeaderBytes - m_headerBytes, Failure::HeadersTooLarge, line))
        return false;
    // The whole line, end included, is counted once it is complete. The budget is shared by the
    // status line, every header line, interim replies and trailers, and the limit passed above
    // shrinks as it is spent.
    m_headerBytes += before - in.size();
    return true;
}

void HttpReplyParser::readStatusLine(const QByteArray& line)
{
    // "HTTP/1.1 200 OK": a version, three digits, an optional reason.
    const bool versionOk = line.size() >= 12 && line.startsWith("HTTP/") && isDigit(line[5]) &&
                           line[6] == '.' && isDigit(line[7]) && line[8] == ' ';
    if (!versionOk || !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]) ||
        (line.size() > 12 && line[12] != ' ') || line[9] == '0') {
        fail(Failure::BadReply);
        return;
    }
    m_status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    m_reason = line.mid(13);
    // Drops the headers of an interim reply, so only the final reply's headers stay.
    m_headers.clear();
    m_phase = Phase::Headers;
}

void HttpReplyParser::readHeaderLine(const QByteArray& line)
{
    if (line.isEmpty()) {
        // After an interim reply m_headersComplete stays false and a new status line is expected.
        if (m_status >= 100 && m_status < 200) {
            // An interim reply (100 Continue...): the real one follows. A
            // switch of protocols was never asked for.
            if (m_status == 101) {
                fail(Failure::BadReply);
                return;
            }
            m_phase = Phase::StatusLine;
            return;
        }
        m_headersComplete = true;
        startBody();
        return;
    }
    if (line.front() == ' ' || line.front() == '\t') {
        // An old-style continuation of the previous value.
        if (!m_headers.isEmpty())
            m_headers.last().second += ' ' + line.trimmed();
        return;
    }
    const qsizetype colon = line.indexOf(':');
    // A line that is no header says nothing the reply needs.
    if (colon <= 0)
        return;
    m_headers.append({line.first(colon).trimmed(), line.sliced(colon + 1).trimmed()});
}

void HttpReplyParser::startBody()
{
    // These statuses carry no body whatever the headers say.
    if (m_status == 204 || m_status == 304) {
        complete();
        return;
    }

    const QByteArray encoding = header("Content-Encoding").toLower();
    // Any other coding is kept as sent.
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
        m_inflater = std::make_unique<Inflater>();

    QByteArray transfer;
    qint64 length = -1;
    bool lengthSeen = false;
    for (const auto& [key, value] : std::as_const(m_headers)) {
        if (key.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // Values are joined in header order, so "gzip" then "chunked" gives ",gzip,chunked",
            // whose last coding is chunked.
            transfer += ',' + value;
        } else if (key.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Repeated lengths must agree, or the body's end is unknown.
            for (const QByteArray& part : value.split(',')) {
                const qint64 one = parseLength(part);
                // "5, 5" is accepted as 5; "5, 6" or "5, x" fails the reply.
                if (one < 0 || (lengthSeen && one != length)) {
                    fail(Failure::BadReply);
                    return;
                }
                length = one;
                lengthSeen = true;
            }
        }
    }

    if (!transfer.isEmpty()) {
        // Chunked when chunked is the last coding; any other coding runs to
        // the end of the connection. Either way the length does not count.
        const QByteArray last = transfer.split(',').last().trimmed().toLower();
        m_chunked = last == "chunked";
        m_phase = m_chunked ? Phase::ChunkSize : Phase::Body;
        m_remaining = -1;
        return;
    }
    m_phase = Phase::Body;
    m_remaining = length;
    // A zero length ends the reply at once, with nothing fed to the inflater.
    if (m_remaining == 0)
        endBody();
}

void HttpReplyParser::readChunkSize(const QByteArray& line)
{
    QByteArrayView size(line);
    const qsizetype extension = size.indexOf(';');
    if (extension >= 0)
        size = size.first(extension);
    size = size.trimmed();
    // 15 hex digits are under 2^60, so value cannot overflow.
    if (size.isEmpty() || size.size() > 15) {
        fail(Failure::BadReply);
        return;
    }
    qint64 value = 0;
    for (const char c : size) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            fail(Failure::BadReply);
            return;
        }
        value = value * 16 + digit;
    }
    // The zero-size chunk is the last one; the trailers and the blank line after them end the
    // body.
    if (value == 0) {
        m_phase = Phase::Trailers;
        return;
    }
    m_remaining = value;
    m_phase = Phase::ChunkData;
}

void HttpReplyParser::readBody(QByteArrayView& in)
{
    const qsizetype taken =
        m_remaining < 0 ? in.size() : qsizetype(std::min<qint64>(in.size(), m_remaining));
    const QByteArrayView bytes = in.first(taken);
    in = in.sliced(taken);
    // Keeps -1 for bodies framed by the connection's end.
    if (m_remaining > 0)
        m_remaining -= taken;
    deliver(bytes);
    // deliver may have completed or failed the reply, and then nothing more is read.
    if (m_state != State::Reading || m_remaining != 0)
        return;
    if (m_phase == Phase::ChunkData)
        m_phase = Phase::ChunkEnd;
    else
        endBody();
}

void HttpReplyParser::deliver(QByteArrayView bytes)
{
    if (!m_inflater) {
        // Bytes past the cap are dropped without being stored.
        m_body.append(bytes.first(std::min<qint64>(bytes.size(), m_maxBodyBytes - m_body.size())));
    } else if (!m_inflater->ended && !bytes.isEmpty()) {
        z_stream& stream = m_inflater->stream;
        m_inflater->fed = true;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = uInt(bytes.size());
        std::array<char, 16 * 1024> out;
        // Only as much is unpacked as the body may still hold.
        while (stream.avail_in > 0 && m_body.size() < m_maxBodyBytes) {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only means inflate could make no progress with the data so far, so it
            // does not fail the reply.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                fail(Failure::BadBody);
                return;
            }
            const qint64 made = qint64(out.size() - stream.avail_out);
            m_body.append(out.data(), qsizetype(std::min(made, m_maxBodyBytes - m_body.size())));
            if (result == Z_STREAM_END) {
                m_inflater->ended = true;
                break;
            }
            // No output and no progress: wait for more input.
            if (result == Z_BUF_ERROR && made == 0)
                break;
        }
    }
    // A version file is a few hundred bytes: the rest is not needed.
    if (m_body.size() >= m_maxBodyBytes)
        complete();
}

void HttpReplyParser::endBody()
{
    // A packed body cut short is not what the server meant to send.
    if (m_inflater && m_inflater->fed && !m_inflater->ended) {
        fail(Failure::BadBody);
        return;
    }
    complete();
}

void HttpReplyParser::complete()
{
    m_state = State::Complete;
    // Frees zlib's state as soon as no more body can come.
    m_inflater.reset();
}

void HttpReplyParser::fail(Failure failure)
{
    m_state = State::Failed;
    m_failure = failure;
    m_inflater.reset();
    m_line.clear();
    // m_status, m_reason and m_headers are kept, so the caller can still read what arrived before
    // the failure.
    m_body.clear();
}
