/*
 * Presses a window's default push button when an unhandled Return or Enter reaches the window
 * itself. The constructor installs the filter on the window, and setDefault only marks the button.
 * current() searches the window's descendants at each key press, so buttons added, disabled or
 * hidden later need no registration.
 */
#include "platform/DefaultButtons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

DefaultButtons::DefaultButtons(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void DefaultButtons::setDefault(QPushButton* button, bool isDefault)
{
    button->setDefault(isDefault);
}

QPushButton* DefaultButtons::current() const
{
    const auto buttons = m_window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isEnabled() && button->isVisibleTo(m_window))
            return button;
    }
    return nullptr;
}

bool DefaultButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, and Shift is tolerated. Any other modifier, such as
    // Ctrl+Return, leaves the key unhandled.
    const auto modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    if (QPushButton* button = current()) {
        button->click();
        return true;
    }
    return false;
}
