#include "platform/sound/SoundModule.h"

#include "platform/sound/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// A program that cannot play goes on silently and says so once per run, on
// standard error. Qt's audio backend reports its own failures (a server
// that cannot be reached or goes away, a stream that breaks) as warnings,
// several of them and again at each retry; they become that one line.
std::atomic_bool reported{false};
QtMessageHandler passOn = nullptr;

void reportOnce(const QString& reason)
{
    if (reported.exchange(true))
        return;
    const QString line =
        QCoreApplication::translate("SoundModule", "veltrano: no sound: %1\n").arg(reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

bool fromAudioBackend(const QMessageLogContext& context, const QString& text)
{
    const QLatin1String category(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.multimedia")))
        return true;
    QString plain = text;
    plain.remove(u'"');
    for (const char* prefix : {"PulseAudioService", "Stream error", "QAudioSink", "QPulseAudio"})
        if (plain.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

void filterAudioMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg && type != QtDebugMsg && fromAudioBackend(context, text)) {
        QString plain = text;
        reportOnce(plain.remove(u'"'));
        return;
    }
    passOn(type, context, text);
}

void installFilter()
{
    static const bool installed = [] {
        passOn = qInstallMessageHandler(filterAudioMessages);
        return true;
    }();
    Q_UNUSED(installed);
}

QAudioFormat::SampleFormat sampleFormat(WavFile::Sample sample)
{
    switch (sample) {
    case WavFile::Sample::UInt8:
        return QAudioFormat::UInt8;
    case WavFile::Sample::Int16:
        return QAudioFormat::Int16;
    case WavFile::Sample::Int32:
        return QAudioFormat::Int32;
    case WavFile::Sample::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

// The samples of one sound, followed by silence. The output stops once it
// has been handed everything, and stopping drops what it still holds
// unplayed; the silence is what it drops, so every sample is heard.
class EffectStream final : public QIODevice {
public:
    EffectStream(QByteArray samples, qint64 silence, char silentByte)
        : m_samples(std::move(samples)), m_length(m_samples.size() + silence),
          m_silentByte(silentByte)
    {
    }
    void rewind() { m_offset = 0; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 size = qMin(maxSize, m_length - m_offset);
        if (size <= 0)
            return 0;
        const qint64 fromSamples = qBound(qint64(0), m_samples.size() - m_offset, size);
        std::memcpy(data, m_samples.constData() + m_offset, size_t(fromSamples));
        std::memset(data + fromSamples, m_silentByte, size_t(size - fromSamples));
        m_offset += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_samples;
    qint64 m_length;
    char m_silentByte;
    qint64 m_offset = 0;
};

class EffectOutput final : public SoundOutput {
public:
    EffectOutput(const QAudioDevice& device, const QAudioFormat& format, const WavFile& wav)
        : m_stream(wav.data, format.bytesForDuration(kSilenceUs),
                   wav.sample == WavFile::Sample::UInt8 ? char(0x80) : char(0)),
          m_sink(device, format)
    {
        m_stream.open(QIODevice::ReadOnly);
        QObject::connect(&m_sink, &QAudioSink::stateChanged, &m_sink, [this](QAudio::State state) {
            if (state == QAudio::IdleState)
                m_sink.stop();
        });
    }
    void play() override
    {
        // Played again while playing, it starts again from the beginning.
        m_stream.rewind();
        if (m_sink.state() == QAudio::StoppedState)
            m_sink.start(&m_stream);
    }

private:
    // Longer than the output holds unplayed.
    static constexpr qint64 kSilenceUs = 300000;

    EffectStream m_stream;
    QAudioSink m_sink;
};

QString resourcePath(const QUrl& source)
{
    return source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                   : source.toLocalFile();
}

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_sound), soundmodule::CreateSound>);

SoundOutput* veltrano_create_sound(const QUrl* source)
{
    installFilter();
    // The first call connects to the audio server.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reportOnce(QCoreApplication::translate("SoundModule", "no audio output device"));
        return nullptr;
    }
    if (!source)
        return nullptr;
    // Read and decoded now: the first play then starts at once.
    QFile file(resourcePath(*source));
    const std::optional<WavFile> wav =
        file.open(QIODevice::ReadOnly) ? parseWav(file.readAll()) : std::nullopt;
    QAudioFormat format;
    if (wav) {
        format.setSampleRate(wav->rate);
        format.setChannelCount(wav->channels);
        format.setSampleFormat(sampleFormat(wav->sample));
    }
    if (!wav || !device.isFormatSupported(format)) {
        reportOnce(
            QCoreApplication::translate("SoundModule", "cannot play %1").arg(source->fileName()));
        return nullptr;
    }
    return new EffectOutput(device, format, *wav);
}
