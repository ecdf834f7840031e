#pragma once

#include <QPointer>
#include <QWidget>

// A window that exists at most once: instance() builds it on first use and
// again after its close box has discarded it (Qt::WA_DeleteOnClose).
template <typename Window> class SingleInstance {
public:
    static Window* instance()
    {
        if (!s_window)
            s_window = new Window();
        return s_window;
    }
    static bool exists() { return !s_window.isNull(); }
    // Tests tear windows down between cases.
    static void destroy() { delete s_window.data(); }

private:
    static inline QPointer<Window> s_window;
};
