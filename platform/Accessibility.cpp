/*
 * Gives chosen widgets accessible interfaces of its own in place of Qt's. give() marks a widget
 * with a kind stored in a dynamic property and installs a factory once. The factory, create(),
 * reads that property to pick an interface. Window interfaces list children through treeChildren,
 * which skips controls marked by leaveOutOfTree. holdToValidator works apart from the rest,
 * reverting any text change the field's validator rejects.
 */
#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>

#include <memory>

namespace accessibility {

namespace {

// Which of our interfaces a widget gets, kept on the widget itself.
constexpr char kKind[] = "veltranoAccessible";
// Set by leaveOutOfTree and read by treeChildren.
constexpr char kOutOfTree[] = "veltranoOutOfTree";

// Stored as an int. A widget never given a kind reads back 0, which is None.
enum class Kind { None, Notification, NamedComboBox, Window };

class Notification : public QAccessibleWidget {
public:
    explicit Notification(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // A label with no accessible name is named by its text.
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<const QLabel*>(object())->text();
        return text;
    }
};

// What Qt's combo box interface reports, but with its own accessible name
// rather than the typed text as the name.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // The Value carries the typed or chosen text, while the Name stays with the base
        // interface.
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // Child 0 is always the popup view and child 1 the line edit, which exists only when the box
    // is editable; child() and indexOfChild() keep the same numbering.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    // The box keeps the keyboard focus for its line edit, which is where
    // the caret is.
    QAccessibleInterface* focusChild() const override
    {
        return box()->isEditable() ? child(1) : nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the popup is visible.
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Either action toggles the popup.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

// The controls of a window as Qt lists them, less those kept out of sight.
QWidgetList treeChildren(const QWidget* parent)
{
    QWidgetList children;
    // Recomputed on every call, so childCount, child and indexOfChild all use the same filter and
    // order.
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || qobject_cast<QFocusFrame*>(widget) ||
            qobject_cast<QMenu*>(widget) || widget->property(kOutOfTree).toBool() ||
            widget->objectName() == QLatin1String("qt_rubberband"))
            continue;
        children.append(widget);
    }
    return children;
}

// Plain QWidget windows report themselves as a pane ("filler").
class Window : public QAccessibleWidget {
public:
    explicit Window(QWidget* window)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                       : QAccessible::Window)
    {
    }

    int childCount() const override { return int(treeChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList children = treeChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // A widget that is not in the filtered list, or an object that is not a widget, gives -1.
        return int(treeChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* create(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The property must match the widget's type; a mismatch returns nullptr, which leaves the
    // widget to Qt's other factories.
    switch (Kind(widget->property(kKind).toInt())) {
    case Kind::Notification:
        if (auto* label = qobject_cast<QLabel*>(widget))
            return new Notification(label);
        break;
    case Kind::NamedComboBox:
        if (auto* box = qobject_cast<QComboBox*>(widget))
            return new NamedComboBox(box);
        break;
    case Kind::Window:
        if (widget->isWindow())
            return new Window(widget);
        break;
    case Kind::None:
        break;
    }
    return nullptr;
}

void give(QWidget* widget, Kind kind)
{
    // The factory is installed once per process, on the first give() call.
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kKind, int(kind));
    // An interface Qt made before would go on answering for the widget; Qt
    // makes some before any reader listens (a label's text).
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // Our own interfaces are told apart by their type. After Qt's interface is deleted, querying
    // again makes Qt call the factory, which now sees the property.
    const bool ours = dynamic_cast<Notification*>(made) || dynamic_cast<NamedComboBox*>(made) ||
                      dynamic_cast<Window*>(made);
    if (made && !ours) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(widget);
    }
}

} // namespace

void makeNotification(QLabel* label)
{
    give(label, Kind::Notification);
}

void announce(QLabel* label)
{
    // Readers speak a notification as it becomes showing.
    label->setVisible(false);
    label->setVisible(true);
}

void keepName(QComboBox* box)
{
    give(box, Kind::NamedComboBox);
}

void reportAsWindow(QWidget* window)
{
    give(window, Kind::Window);
}

void leaveOutOfTree(QWidget* control)
{
    control->setProperty(kOutOfTree, true);
    // The ObjectReorder event on the parent tells listening readers that its child list has
    // changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(control->parentWidget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void holdToValidator(QLineEdit* field)
{
    // Shared between the copies of the lambda so that every call sees the last accepted text; it
    // starts as the field's current text.
    auto accepted = std::make_shared<QString>(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, [field, accepted](const QString& text) {
        // validate() may change the string, so it checks a copy; only Invalid is rejected, so
        // Intermediate text is kept.
        QString checked = text;
        int position = 0;
        const QValidator* validator = field->validator();
        if (!validator || validator->validate(checked, position) != QValidator::Invalid) {
            *accepted = text;
            return;
        }
        // Putting the accepted text back fires textChanged again, this time with that text.
        field->setText(*accepted);
    });
}

} // namespace accessibility
