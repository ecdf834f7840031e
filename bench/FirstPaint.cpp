/*
 * Times a start-up run up to the first paint of any watched widget. It prints the milliseconds
 * since the clock reading the driver passes in. It can also copy the process's memory mappings to
 * a file. It then runs `m_then`, or leaves at once, from the event loop.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

// The driver's clock reading just before fork, in nanoseconds.
long long startOfProcess()
{
    const char* t0 = std::getenv("VELTRANO_BENCH_T0");
    // Without the variable the start counts as 0, so the printed figure is the raw monotonic
    // reading.
    return t0 ? std::atoll(t0) : 0;
}

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace

FirstPaint::FirstPaint(std::function<void()> then) : m_then(std::move(then)) {}

void FirstPaint::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // `m_seen` makes only the first paint count, even with several widgets watched.
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        std::printf("%.3f\n", double(nowNs() - startOfProcess()) / 1e6);
        std::fflush(stdout);
        // For finding where the memory goes: the mappings as they stand.
        if (const char* path = std::getenv("VELTRANO_BENCH_SMAPS")) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(path) << in.rdbuf();
        }
        // A zero-delay single shot runs once control is back in the event loop, so the paint being
        // filtered finishes first.
        QTimer::singleShot(0, this, [this] {
            if (m_then)
                m_then();
            else
                std::_Exit(0);
        });
    }
    // The base filter does not stop the event, so the paint still reaches the widget.
    return QObject::eventFilter(watched, event);
}
