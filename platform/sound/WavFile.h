#pragma once

#include <QByteArray>

#include <optional>

// The samples of a WAV file of uncompressed audio, as the sound effects are
// shipped. Shared by the sound module and the test that listens to it.
struct WavFile {
    enum class Sample { UInt8, Int16, Int32, Float };

    int channels = 0;
    int rate = 0;
    Sample sample = Sample::Int16;
    QByteArray data; // interleaved frames, little-endian, as in the file
};

// Null when `bytes` are not a WAV file of integer or float PCM samples.
std::optional<WavFile> parseWav(const QByteArray& bytes);
