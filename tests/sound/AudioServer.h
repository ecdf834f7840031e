#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using SteadyTime = std::chrono::steady_clock::time_point;

// A private PulseAudio server (pulse-server.sh) whose one output is a null
// sink: what is played into it can be recorded from its monitor and nobody
// hears it. Mono 16-bit at the sound files' own rate, so what the program
// plays arrives sample for sample.
class AudioServer {
public:
    static constexpr int kRate = 22050;

    AudioServer();
    ~AudioServer();
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    // Starts the server and waits until it answers; on failure the reason
    // (with the server's own messages) is in `why`.
    bool start(QString* why);
    // The address clients connect to (PULSE_SERVER).
    QString address() const;
    // The private client configuration (PULSE_CLIENTCONFIG): no autospawn.
    QString clientConfig() const;
    qint64 processId() const { return m_server.processId(); }
    // Ends the server at once, as a crash would.
    void kill();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

// A recording of the server's output with `parec`, read on a thread of its
// own so that a busy test does not delay it. Each block is stamped with the
// steady clock as it arrives; since a sample cannot arrive before it was
// played, the earliest stamp less its place in the stream bounds the time of
// sample 0 from above, and times derived from it err late, never early.
class Recording {
public:
    explicit Recording(const QString& serverAddress);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Waits until samples arrive; false (with the reason) when they do not.
    bool waitUntilRunning(QString* why);
    // The samples so far, and their number.
    std::vector<qint16> samples() const;
    std::size_t sampleCount() const;
    // The steady-clock time at which `sample` was played.
    SteadyTime timeOf(double sample) const;
    // The sample played at `time` (may lie outside the recording).
    double sampleAt(SteadyTime time) const;

private:
    void run();

    QString m_address;
    std::atomic_bool m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    SteadyTime m_origin{SteadyTime::max()};
    QString m_error;
    std::thread m_thread;
};
