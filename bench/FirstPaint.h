#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ends a start-up run at the first paint of the watched widgets: prints the
// milliseconds since the driver forked this process, lets the paint finish,
// then leaves at once (no tear-down, nothing saved) or runs `then`.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then = {});
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_then;
    bool m_seen = false;
};
