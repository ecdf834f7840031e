/*
 * Test support for audio: AudioServer starts a private PulseAudio server from a script in a
 * temporary folder and waits until pactl can talk to it over the folder's socket. Recording runs
 * parec against that server on its own thread, gathering mono 16-bit little-endian samples and an
 * estimate of the steady-clock time of sample 0. Samples, origin and any error are shared under
 * m_mutex; m_stop tells the thread to finish. Callers start the server, build a Recording with
 * address(), call waitUntilRunning, then read samples and convert between sample positions and
 * times.
 */
#include "AudioServer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {

using std::chrono::duration;
using std::chrono::duration_cast;
using std::chrono::steady_clock;

// Sample count divided by the rate gives seconds; half of kRate samples is half a second.
steady_clock::duration samplesToDuration(double samples)
{
    return duration_cast<steady_clock::duration>(duration<double>(samples / AudioServer::kRate));
}

} // namespace

AudioServer::AudioServer()
{
    m_server.setProcessChannelMode(QProcess::MergedChannels);
}

AudioServer::~AudioServer()
{
    kill();
}

bool AudioServer::start(QString* why)
{
    if (!m_dir.isValid()) {
        *why = QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
        return false;
    }
    // The script gets the temporary folder, where address() expects the socket named native.
    m_server.start(QStringLiteral(VELTRANO_PULSE_SERVER_SCRIPT), {m_dir.path()});
    if (!m_server.waitForStarted()) {
        *why = m_server.errorString();
        return false;
    }
    // A loaded machine may take a while; a server that gives up says why.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // Each pass checks the server still runs, probes it with pactl info, and sleeps 100 ms before
    // retrying.
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            *why = QStringLiteral("pulseaudio ended: %1")
                       .arg(QString::fromLocal8Bit(m_server.readAll()).trimmed());
            return false;
        }
        QProcess probe;
        probe.start(QStringLiteral("pactl"),
                    {QStringLiteral("--server=") + address(), QStringLiteral("info")});
        if (!probe.waitForStarted()) {
            *why = QStringLiteral("pactl: %1").arg(probe.errorString());
            return false;
        }
        // Exit code 0 means the server accepted a connection; a hanging probe is given up after 10
        // s and retried.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("pulseaudio did not answer within 30 s: %1")
               .arg(QString::fromLocal8Bit(m_server.readAll()).trimmed());
    return false;
}

QString AudioServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QString AudioServer::clientConfig() const
{
    return m_dir.filePath(QStringLiteral("client.conf"));
}

void AudioServer::kill()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Waiting after the kill leaves no running process behind the destructor.
    m_server.kill();
    m_server.waitForFinished();
}

Recording::Recording(const QString& serverAddress) : m_address(serverAddress)
{
    // The thread starts last, after the members it reads are set.
    m_thread = std::thread([this] { run(); });
}

Recording::~Recording()
{
    // The reader sees the flag within its 50 ms wait, stops parec and returns, so join does not
    // hang on a live stream.
    m_stop = true;
    m_thread.join();
}

void Recording::run()
{
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--server=") + m_address,
                 QStringLiteral("--device=veltrano_test.monitor"), QStringLiteral("--raw"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                 QStringLiteral("--rate=%1").arg(AudioServer::kRate),
                 // Small blocks: each arrives soon after it was played.
                 QStringLiteral("--latency-msec=10")});
    if (!parec.waitForStarted()) {
        const std::lock_guard lock(m_mutex);
        m_error = parec.errorString();
        return;
    }
    QByteArray odd;
    while (!m_stop) {
        if (!parec.waitForReadyRead(50)) {
            if (parec.state() == QProcess::NotRunning) {
                const std::lock_guard lock(m_mutex);
                m_error = QStringLiteral("parec ended: %1")
                              .arg(QString::fromLocal8Bit(parec.readAllStandardError()));
                return;
            }
            continue;
        }
        const SteadyTime arrived = steady_clock::now();
        QByteArray bytes = odd + parec.readAllStandardOutput();
        // An odd byte is carried into the next read so pairs stay aligned; 5 bytes give 2 samples
        // and keep 1.
        odd = bytes.size() % 2 ? bytes.right(1) : QByteArray();
        const std::lock_guard lock(m_mutex);
        // Low byte first: bytes 0x34 then 0x12 give 0x1234.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            m_samples.push_back(
                qint16(quint16(quint8(bytes[i])) | quint16(quint8(bytes[i + 1])) << 8));
        // The arrival time less the length of everything recorded estimates when sample 0 was
        // played; delivery delay only makes an estimate later, so the smallest one is kept.
        m_origin = std::min(m_origin, arrived - samplesToDuration(double(m_samples.size())));
    }
    parec.kill();
    parec.waitForFinished();
}

bool Recording::waitUntilRunning(QString* why)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!deadline.hasExpired()) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_error.isEmpty()) {
                *why = m_error;
                return false;
            }
            // A quarter of a second: the stream is flowing and its timing known.
            if (m_samples.size() > AudioServer::kRate / 4)
                return true;
        }
        QThread::msleep(20);
    }
    *why = QStringLiteral("parec recorded nothing within 30 s");
    return false;
}

std::vector<qint16> Recording::samples() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples;
}

std::size_t Recording::sampleCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples.size();
}

SteadyTime Recording::timeOf(double sample) const
{
    const std::lock_guard lock(m_mutex);
    // timeOf and sampleAt are inverses about the same origin.
    return m_origin + samplesToDuration(sample);
}

double Recording::sampleAt(SteadyTime time) const
{
    const std::lock_guard lock(m_mutex);
    // The result may be fractional, or negative for times before the origin.
    return duration<double>(time - m_origin).count() * AudioServer::kRate;
}
