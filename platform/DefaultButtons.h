#pragma once

#include <QObject>

class QPushButton;
class QWidget;

// The default button of a window that is not a dialog: Qt honours
// QPushButton::setDefault only inside a QDialog. Marks the button (for its
// look) and presses it when Return or Enter reaches the window unhandled,
// as long as it is enabled and visible. Keys that a control consumes (an
// open cell editor committing its text, say) never get here.
class DefaultButtons : public QObject {
    Q_OBJECT
public:
    explicit DefaultButtons(QWidget* window);

    void setDefault(QPushButton* button, bool isDefault);
    // The button that Return would press now, if any.
    QPushButton* current() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
