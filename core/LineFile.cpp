#include "core/LineFile.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>

namespace linefile {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// Windows-1252 at 0x80-0x9F; the five unassigned bytes keep their C1 code,
// as Windows itself decodes them. Every other byte is its Latin-1 letter.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252[byte - 0x80] : char16_t(byte));
    }
    return text;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The end of a cut that does not split a UTF-8 sequence.
qsizetype cutPoint(const QByteArray& bytes, qsizetype limit)
{
    qsizetype end = limit;
    for (int back = 0; back < 3 && end > 0; ++back) {
        if ((static_cast<unsigned char>(bytes[end]) & 0xC0) != 0x80)
            break;
        --end;
    }
    return (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80 ? limit : end;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // A byte-order mark inside the text is kept as a letter.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

LineReader::LineReader(QIODevice& device, qsizetype maxLineBytes)
    : m_device(device), m_maxLineBytes(maxLineBytes)
{
}

bool LineReader::fill()
{
    m_pos = 0;
    m_buffer.clear();
    // A chunk may end inside a UTF-16 or UTF-32 character and give no text.
    while (m_buffer.isEmpty() && !m_atEnd && !m_failed) {
        m_buffer.resize(kChunk);
        const qint64 n = m_device.read(m_buffer.data(), kChunk);
        if (n <= 0) {
            m_failed = n < 0;
            m_atEnd = n == 0;
            m_buffer.clear();
            break;
        }
        m_buffer.truncate(qsizetype(n));
        transcode();
        if (std::memchr(m_buffer.constData(), 0, std::size_t(m_buffer.size())))
            m_sawNul = true;
    }
    return !m_buffer.isEmpty();
}

void LineReader::transcode()
{
    if (!m_encodingKnown) {
        m_encodingKnown = true;
        const std::optional<QStringConverter::Encoding> encoding =
            QStringConverter::encodingForData(m_buffer);
        if (encoding && *encoding != QStringConverter::Utf8)
            m_decoder.emplace(*encoding);
    }
    // Lines are then found and decoded as in any UTF-8 file; the decoder
    // drops the byte-order mark.
    if (m_decoder)
        m_buffer = QString(m_decoder->decode(m_buffer)).toUtf8();
}

bool LineReader::next(QString& line)
{
    m_line.clear();
    bool any = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            break;
        if (m_sawNul && m_stopAtNul)
            return false;
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (m_buffer[m_pos] == '\n') {
                ++m_pos;
                ++m_consumed;
                continue;
            }
        }
        any = true;
        const char* begin = m_buffer.constData() + m_pos;
        const qsizetype left = m_buffer.size() - m_pos;
        // A lone CR can only come before the next LF, so it is looked for
        // there: each byte is scanned once.
        const void* lf = std::memchr(begin, '\n', std::size_t(left));
        const char* end = lf ? static_cast<const char*>(lf) : begin + left;
        if (const void* cr = std::memchr(begin, '\r', std::size_t(end - begin)))
            end = static_cast<const char*>(cr);
        const qsizetype length = end - begin;
        if (m_maxLineBytes <= 0 || m_line.size() < m_maxLineBytes + 4)
            m_line.append(begin, m_maxLineBytes <= 0
                                     ? length
                                     : std::min(length, m_maxLineBytes + 4 - m_line.size()));
        m_pos += length;
        m_consumed += length;
        if (m_pos < m_buffer.size()) {
            // At a line end.
            m_skipLineFeed = m_buffer[m_pos] == '\r';
            ++m_pos;
            ++m_consumed;
            break;
        }
    }
    if (!any || m_failed)
        return false;
    // Editors on Windows open UTF-8 files with a byte-order mark; it is not
    // part of the first line.
    if (m_atStart && m_line.startsWith("\xef\xbb\xbf"))
        m_line.remove(0, 3);
    m_atStart = false;
    if (m_maxLineBytes > 0 && m_line.size() > m_maxLineBytes)
        m_line.truncate(cutPoint(m_line, m_maxLineBytes));
    line = decode(m_line);
    return true;
}

QString LineReader::errorString() const
{
    return m_device.errorString();
}

QStringList splitLines(QByteArrayView bytes)
{
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, 0);
    QStringList lines;
    QString line;
    while (reader.next(line))
        lines.append(line);
    return lines;
}

QByteArray joinLines(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QByteArray bytes;
    bytes.reserve(size + size / 4);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

} // namespace linefile
