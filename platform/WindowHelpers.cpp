#include "platform/WindowHelpers.h"

#include "platform/Accessibility.h"
#include "platform/Controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windowhelpers {

namespace {

// The frame a window adds around its content. Before a window has been shown
// the window manager has not told us, so borrow another window's frame.
QMargins frameMargins(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

void fitOnScreen(QWidget* window)
{
    // A window's position is that of its frame's top-left corner.
    const QMargins margins = frameMargins(window);
    const QRect placed(window->pos(), window->size().grownBy(margins));
    QScreen* screen = QGuiApplication::screenAt(placed.topLeft());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QPoint fitted = fittedPosition(placed, screen->availableGeometry());
    if (fitted != window->pos())
        window->move(fitted);
}

class WindowWatcher : public QObject {
public:
    WindowWatcher(QWidget* window, bool keyboardClose, bool screenOrder)
        : QObject(window), m_window(window), m_keyboardClose(keyboardClose),
          m_screenOrder(screenOrder)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            fitOnScreen(m_window);
            // Laid out now, at the font it is shown in.
            if (m_screenOrder)
                orderTabsByPosition(m_window);
            break;
        case QEvent::Move:
            // The program moved a shown window; the user's own moves (which
            // come from the window system) are left alone.
            if (!event->spontaneous() && m_window->isVisible())
                fitOnScreen(m_window);
            break;
        case QEvent::KeyPress: {
            // Reaches the window only when the focused control did not use it.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (m_keyboardClose && key->key() == Qt::Key_Escape &&
                key->modifiers() == Qt::NoModifier) {
                m_window->close();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_keyboardClose;
    bool m_screenOrder;
};

// The controls Tab stops at inside `parent`: those of containers, scroll
// areas and tab pages, but not the parts of a control (a combo box's line
// edit, a table's scroll bars).
void collectTabStops(QWidget* parent, QWidgetList& stops)
{
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        if (auto* scroller = qobject_cast<QScrollArea*>(widget)) {
            if (scroller->focusPolicy() & Qt::TabFocus)
                stops.append(scroller);
            if (scroller->widget())
                collectTabStops(scroller->widget(), stops);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            stops.append(tabs);
            for (int page = 0; page < tabs->count(); ++page)
                collectTabStops(tabs->widget(page), stops);
        } else if (widget->focusProxy()) {
            // Its focus goes to a part of it (a map to its canvas): it is a
            // stop as a whole, where Tab enters it.
            if (widget->focusPolicy() & Qt::TabFocus)
                stops.append(widget);
        } else if (widget->focusPolicy() & Qt::TabFocus) {
            stops.append(widget);
        } else {
            collectTabStops(widget, stops);
        }
    }
}

} // namespace

void orderTabsByPosition(QWidget* window)
{
    QWidgetList stops;
    collectTabStops(window, stops);
    const auto rect = [window](const QWidget* w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    std::stable_sort(stops.begin(), stops.end(), [&](const QWidget* a, const QWidget* b) {
        return rect(a).top() < rect(b).top();
    });
    // Lines from the top: a control whose middle lies within the height of
    // a line's first control stands on that line.
    QWidgetList ordered;
    for (qsizetype first = 0; first < stops.size();) {
        const QRect head = rect(stops[first]);
        qsizetype end = first + 1;
        while (end < stops.size() && rect(stops[end]).center().y() <= head.bottom())
            ++end;
        QWidgetList line = stops.mid(first, end - first);
        // A mirrored window reads from the right.
        std::stable_sort(line.begin(), line.end(), [&](const QWidget* a, const QWidget* b) {
            return window->isRightToLeft() ? rect(a).right() > rect(b).right()
                                           : rect(a).left() < rect(b).left();
        });
        ordered += line;
        first = end;
    }
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

QPoint fittedPosition(const QRect& frame, const QRect& available)
{
    QPoint position = frame.topLeft();
    if (frame.right() > available.right())
        position.rx() -= frame.right() - available.right();
    if (frame.bottom() > available.bottom())
        position.ry() -= frame.bottom() - available.bottom();
    position.rx() = std::max(position.x(), available.left());
    position.ry() = std::max(position.y(), available.top());
    return position;
}

void setUpSecondaryWindow(QWidget* window, KeyboardClose keyboardClose, TabOrder tabOrder)
{
    // A main window already reports itself as one.
    if (!qobject_cast<QMainWindow*>(window))
        accessibility::reportAsWindow(window);

    const QRect area = window->rect();
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !area.intersects(child->geometry())) {
            child->hide();
            accessibility::leaveOutOfTree(child);
        }
    }

    new WindowWatcher(window, keyboardClose == KeyboardClose::Yes, tabOrder == TabOrder::Screen);
    if (keyboardClose == KeyboardClose::Yes) {
        auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    }
}

void placeAt(QWidget* window, const QPoint& drawn)
{
    window->move(controls::scaled(drawn));
}

void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace windowhelpers

int windowhelpers::tableWidth(QTableView* table)
{
    // Laid out or not: the table's frame and scroll bar.
    int needed = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* model = table->model();
    const int margin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // Every row, not only those a table not yet laid out would measure.
    for (int column = 0; column < header->count(); ++column) {
        int widest = header->sectionSizeHint(column);
        for (int row = 0; row < model->rowCount(); ++row)
            widest = std::max(widest, table->sizeHintForIndex(model->index(row, column)).width());
        // The cells' text margins, which an item's size hint leaves out.
        needed += widest + (table->showGrid() ? 1 : 0) + margin;
    }
    return needed;
}

void windowhelpers::widenForTable(QWidget* window, QTableView* table)
{
    // Measured in the fonts and style the window will be shown in.
    window->ensurePolished();
    int needed = tableWidth(table);
    if (const QLayout* layout = window->layout())
        needed += layout->contentsMargins().left() + layout->contentsMargins().right();
    const int room = window->screen()->availableGeometry().width() - 40;
    if (needed > window->width())
        window->resize(std::min(needed, room), window->height());
}
