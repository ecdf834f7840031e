#include "platform/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Where a middle click pastes: a line edit, or the viewport of a text area
// (the area itself never sees the mouse). Other widgets have their own use
// for the middle button.
bool pastesOnMiddleClick(QObject* watched)
{
    if (qobject_cast<QLineEdit*>(watched))
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* area = widget ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget &&
           (qobject_cast<QPlainTextEdit*>(area) || qobject_cast<QTextEdit*>(area));
}

} // namespace

PasteGuard::PasteGuard(QObject* parent) : QObject(parent) {}

bool PasteGuard::hasData(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        return false;
    const QMimeData* data = clipboard->mimeData(mode);
    return data && !data->formats().isEmpty();
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Whatever has the focus: an empty clipboard gives nothing to paste.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
            !hasData(QClipboard::Clipboard)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            pastesOnMiddleClick(watched) && !hasData(QClipboard::Selection)) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
