/*
 * Parses a RIFF/WAVE byte array by walking its chunks from offset 12. A "fmt " chunk sets
 * channels, rate and sample type, and the first "data" chunk after it supplies the samples and
 * ends the walk. A chunk that reaches past the end, an unsupported format, a data chunk before any
 * format, or no data chunk at all gives null.
 */
#include "platform/sound/WavFile.h"

#include <QtEndian>

std::optional<WavFile> parseWav(const QByteArray& bytes)
{
    // The 12-byte header is "RIFF", a 32-bit size that is not checked, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto le16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto le32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    std::optional<WavFile> wav;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = le32(at + 4);
        const qsizetype body = at + 8;
        // Compared by subtraction so that a huge declared size cannot overflow the sum.
        if (size > bytes.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const int tag = le16(body);
            const int bits = le16(body + 14);
            WavFile format;
            format.channels = le16(body + 2);
            format.rate = int(le32(body + 4));
            // Tag 1 is integer PCM and tag 3 is IEEE float, the standard WAVE format tags.
            if (tag == 1 && bits == 8)
                format.sample = WavFile::Sample::UInt8;
            else if (tag == 1 && bits == 16)
                format.sample = WavFile::Sample::Int16;
            else if (tag == 1 && bits == 32)
                format.sample = WavFile::Sample::Int32;
            else if (tag == 3 && bits == 32)
                format.sample = WavFile::Sample::Float;
            else
                return std::nullopt;
            if (format.channels < 1 || format.rate < 1)
                return std::nullopt;
            wav = format;
        } else if (id == "data") {
            if (!wav)
                return std::nullopt;
            const int frame = wav->channels * (wav->sample == WavFile::Sample::UInt8   ? 1
                                               : wav->sample == WavFile::Sample::Int16 ? 2
                                                                                       : 4);
            // Drops a trailing partial frame: with stereo 16-bit samples a frame is 4 bytes, so a
            // 10-byte chunk keeps 8.
            wav->data = bytes.mid(body, size - size % frame);
            return wav;
        }
        // Chunks are padded to an even length: a 5-byte chunk at 12 puts the next one at 12+8+5+1
        // = 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
