#include "platform/MenuBars.h"

#include "platform/Controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QUndoStack>
#include <QWidget>

#include <optional>
#include <type_traits>
#include <vector>

namespace menubars {

namespace {

struct Item {
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut = nullptr;
    std::optional<EditCommand> editCommand = {}; // what an Edit item does to the focused control
    QAction** action = nullptr;                  // where the built item goes
};

// The captions are marked where they are written, in this context.
QString tr(const char* text)
{
    return QCoreApplication::translate("menubars", text);
}

// The text control that the Edit items act on: the focused line edit, the
// edit line of a focused combo box, or a focused text area; and the undo
// stack of the focused window, if it keeps one.
struct EditTarget {
    QLineEdit* line = nullptr;
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;
    QUndoStack* stack = nullptr;

    explicit EditTarget(QWidget* focus)
    {
        if (focus)
            stack = focus->window()->findChild<QUndoStack*>(QString(), Qt::FindDirectChildrenOnly);
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            focus = combo->lineEdit();
        line = qobject_cast<QLineEdit*>(focus);
        plain = qobject_cast<QPlainTextEdit*>(focus);
        rich = qobject_cast<QTextEdit*>(focus);
    }
    QWidget* widget() const
    {
        if (line)
            return line;
        if (plain)
            return plain;
        return rich;
    }
    bool readOnly() const
    {
        if (line)
            return line->isReadOnly();
        if (plain)
            return plain->isReadOnly();
        return rich && rich->isReadOnly();
    }
    bool hasSelection() const
    {
        if (line)
            return line->hasSelectedText();
        if (plain)
            return plain->textCursor().hasSelection();
        return rich && rich->textCursor().hasSelection();
    }
    bool isEmpty() const
    {
        if (line)
            return line->text().isEmpty();
        if (plain)
            return plain->document()->isEmpty();
        return !rich || rich->document()->isEmpty();
    }
    bool undoAvailable() const
    {
        if (line)
            return line->isUndoAvailable();
        if (plain)
            return plain->document()->isUndoAvailable();
        return rich && rich->document()->isUndoAvailable();
    }
    bool redoAvailable() const
    {
        if (line)
            return line->isRedoAvailable();
        if (plain)
            return plain->document()->isRedoAvailable();
        return rich && rich->document()->isRedoAvailable();
    }
    // Undo and Redo go to the window's stack when the text has none of its own.
    bool stackUndoes() const
    {
        return stack && stack->canUndo() && !(widget() && !readOnly() && undoAvailable());
    }
    bool stackRedoes() const
    {
        return stack && stack->canRedo() && !(widget() && !readOnly() && redoAvailable());
    }
    // A password field gives nothing away.
    bool mayCopy() const { return !line || line->echoMode() == QLineEdit::Normal; }
};

// Whether the clipboard offers text, from the formats it names: the text
// itself can be large, and an owner that does not answer holds every read
// for seconds.
bool clipboardOffersText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

// Whether an Edit command can act on the control now. A read-only field is
// never changed, whatever the command.
bool canEdit(const EditTarget& target, EditCommand command, bool clipboardText)
{
    if ((command == EditCommand::Undo && target.stackUndoes()) ||
        (command == EditCommand::Redo && target.stackRedoes()))
        return true;
    if (!target.widget() || !target.widget()->isEnabled())
        return false;
    const bool writable = !target.readOnly();
    switch (command) {
    case EditCommand::Undo:
        return writable && target.undoAvailable();
    case EditCommand::Redo:
        return writable && target.redoAvailable();
    case EditCommand::Cut:
    case EditCommand::Clear:
        return writable && target.hasSelection() && target.mayCopy();
    case EditCommand::Copy:
        return target.hasSelection() && target.mayCopy();
    case EditCommand::Paste:
        return writable && clipboardText;
    case EditCommand::SelectAll:
        return !target.isEmpty();
    }
    return false;
}

// QLineEdit, QPlainTextEdit and QTextEdit share these slots but no base class.
template <typename Control> void apply(Control* control, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        control->undo();
        break;
    case EditCommand::Redo:
        control->redo();
        break;
    case EditCommand::Cut:
        control->cut();
        break;
    case EditCommand::Copy:
        control->copy();
        break;
    case EditCommand::Paste:
        control->paste();
        break;
    case EditCommand::Clear:
        // The selection only, not the whole text.
        if constexpr (std::is_same_v<Control, QLineEdit>)
            control->del();
        else
            control->textCursor().removeSelectedText();
        break;
    case EditCommand::SelectAll:
        control->selectAll();
        break;
    }
}

void run(const EditTarget& target, EditCommand command, bool clipboardText)
{
    if (!canEdit(target, command, clipboardText))
        return;
    if (command == EditCommand::Undo && target.stackUndoes())
        target.stack->undo();
    else if (command == EditCommand::Redo && target.stackRedoes())
        target.stack->redo();
    else if (target.line)
        apply(target.line, command);
    else if (target.plain)
        apply(target.plain, command);
    else if (target.rich)
        apply(target.rich, command);
}

// Keeps a bar's Edit items enabled exactly when they can act on the focused
// control, following the focus and the control's text. Whether the clipboard
// holds text is asked only when the menu opens or Paste is chosen, never on
// a keystroke: until then a changed clipboard counts as holding some.
class EditItems : public QObject {
public:
    explicit EditItems(QMenuBar* bar) : QObject(bar)
    {
        connect(qApp, &QApplication::focusChanged, this, &EditItems::follow);
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            connect(clipboard, &QClipboard::dataChanged, this, [this] {
                m_clipboardText.reset();
                update();
            });
    }

    void add(QAction* action, EditCommand command)
    {
        m_items.push_back({action, command});
        connect(action, &QAction::triggered, this, [this, command] {
            if (command == EditCommand::Paste)
                m_clipboardText = clipboardOffersText();
            run(EditTarget(QApplication::focusWidget()), command, clipboardText());
        });
    }

    // The menu opens: the clipboard is asked now.
    void askClipboard()
    {
        m_clipboardText = clipboardOffersText();
        update();
    }

    void follow()
    {
        for (const QMetaObject::Connection& connection : std::as_const(m_watching))
            disconnect(connection);
        m_watching.clear();
        const EditTarget target(QApplication::focusWidget());
        auto watch = [this](auto* sender, auto signal) {
            m_watching.push_back(connect(sender, signal, this, &EditItems::update));
        };
        if (target.stack) {
            watch(target.stack, &QUndoStack::canUndoChanged);
            watch(target.stack, &QUndoStack::canRedoChanged);
        }
        if (target.line) {
            watch(target.line, &QLineEdit::textChanged);
            watch(target.line, &QLineEdit::selectionChanged);
        } else if (target.plain) {
            watch(target.plain, &QPlainTextEdit::textChanged);
            watch(target.plain, &QPlainTextEdit::selectionChanged);
            watch(target.plain, &QPlainTextEdit::undoAvailable);
        } else if (target.rich) {
            watch(target.rich, &QTextEdit::textChanged);
            watch(target.rich, &QTextEdit::selectionChanged);
            watch(target.rich, &QTextEdit::undoAvailable);
        }
        update();
    }

    void update()
    {
        const EditTarget target(QApplication::focusWidget());
        for (const auto& [action, command] : m_items)
            action->setEnabled(canEdit(target, command, clipboardText()));
    }

private:
    bool clipboardText() const { return m_clipboardText.value_or(true); }

    std::vector<std::pair<QAction*, EditCommand>> m_items;
    std::optional<bool> m_clipboardText;
    QList<QMetaObject::Connection> m_watching;
};

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption,
               std::initializer_list<Item> items)
{
    QMenu* menu = bar->addMenu(tr(caption));
    EditItems* editItems = nullptr;
    menu->setObjectName(QString::fromLatin1(name));
    for (const Item& item : items) {
        QAction* action = nullptr;
        if (QByteArrayView(item.caption) == "-") {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(tr(item.caption));
            if (item.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            if (item.editCommand) {
                if (!editItems)
                    editItems = new EditItems(bar);
                editItems->add(action, *item.editCommand);
            }
        }
        action->setObjectName(QString::fromLatin1(item.name));
        action->setMenuRole(QAction::NoRole);
        if (item.action)
            *item.action = action;
    }
    if (editItems)
        QObject::connect(menu, &QMenu::aboutToShow, editItems, &EditItems::askClipboard);
    return menu;
}

void addFileAndEdit(FileEditItems& items, const char* separator1, const char* separator2,
                    Qt::ShortcutContext quitContext)
{
    QMenuBar* bar = items.bar;
    addMenu(bar, "FileMenu", QT_TRANSLATE_NOOP("menubars", "&File"),
            {{"FilePrintHelp",
              QT_TRANSLATE_NOOP("menubars", "&Print Help"),
              "Ctrl+P",
              {},
              &items.filePrintHelp},
             {"FileQuit", QT_TRANSLATE_NOOP("menubars", "&Quit"), "Ctrl+Q", {}, &items.fileQuit}});
    addMenu(bar, "EditMenu", QT_TRANSLATE_NOOP("menubars", "&Edit"),
            {{"EditUndo", QT_TRANSLATE_NOOP("menubars", "&Undo"), "Ctrl+Z", EditCommand::Undo,
              &items.editUndo},
             {"EditRedo", QT_TRANSLATE_NOOP("menubars", "&Redo"), "Ctrl+Shift+Z", EditCommand::Redo,
              &items.editRedo},
             {separator1, "-"},
             {"EditCut", QT_TRANSLATE_NOOP("menubars", "Cu&t"), "Ctrl+X", EditCommand::Cut,
              &items.editCut},
             {"EditCopy", QT_TRANSLATE_NOOP("menubars", "&Copy"), "Ctrl+C", EditCommand::Copy,
              &items.editCopy},
             {"EditPaste", QT_TRANSLATE_NOOP("menubars", "&Paste"), "Ctrl+V", EditCommand::Paste,
              &items.editPaste},
             {"EditClear", QT_TRANSLATE_NOOP("menubars", "C&lear"), nullptr, EditCommand::Clear,
              &items.editClear},
             {separator2, "-"},
             {"EditSelectAll", QT_TRANSLATE_NOOP("menubars", "Select &All"), "Ctrl+A",
              EditCommand::SelectAll, &items.editSelectAll}});
    QAction* quit = items.fileQuit;
    quit->setMenuRole(QAction::QuitRole);
    // The main window's Ctrl+Q works from every window. A second bar's copy
    // only shows the key: two live application shortcuts would be ambiguous.
    quit->setShortcutContext(quitContext);
}

// The application's style, except that Alt alone always takes the keyboard
// to the menu bar: some styles (Adwaita) leave that out, and without it a
// keyboard user has no way into the menus but the access keys.
class AltKeyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QMenuBar* newBar(QWidget* window, const char* name)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    if (!bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar)) {
        auto* style = new AltKeyStyle();
        style->setParent(bar);
        bar->setStyle(style);
    }
    // In the desktop's font at 11 pt and up the captions no longer fit the
    // main window's width and the last menus would hide behind "»".
    bar->setFont(controls::systemFont());
    return bar;
}

} // namespace

MenuBar1Items buildMenuBar1(QWidget* window)
{
    MenuBar1Items items;
    items.bar = newBar(window, "MenuBar1");
    QMenuBar* bar = items.bar;
    addFileAndEdit(items, "UntitledMenu1", "UntitledMenu0", Qt::ApplicationShortcut);
    addMenu(bar, "ScoresMenu", QT_TRANSLATE_NOOP("menubars", "&Scores"),
            {{"ScoresShowStateScores",
              QT_TRANSLATE_NOOP("menubars", "Show &State Scores"),
              nullptr,
              {},
              &items.scoresShowStateScores},
             {"ScoresShowCountryScores",
              QT_TRANSLATE_NOOP("menubars", "Show &Country Scores"),
              nullptr,
              {},
              &items.scoresShowCountryScores},
             {"ScoresShowProgress",
              QT_TRANSLATE_NOOP("menubars", "Show &Progress"),
              "Ctrl+G",
              {},
              &items.scoresShowProgress},
             {"ScoresReviewLastTest",
              QT_TRANSLATE_NOOP("menubars", "&Review Last Test"),
              "Ctrl+R",
              {},
              &items.scoresReviewLastTest},
             {"ScoresShowAtlas",
              QT_TRANSLATE_NOOP("menubars", "Show &Atlas"),
              "Ctrl+M",
              {},
              &items.scoresShowAtlas}});
    addMenu(bar, "MaintenanceMenu", QT_TRANSLATE_NOOP("menubars", "&Maintenance"),
            {{"MaintenanceShowStates",
              QT_TRANSLATE_NOOP("menubars", "Show &States"),
              nullptr,
              {},
              &items.maintenanceShowStates},
             {"MaintenanceShowCountries",
              QT_TRANSLATE_NOOP("menubars", "Show &Countries"),
              nullptr,
              {},
              &items.maintenanceShowCountries}});
    addMenu(
        bar, "SoundMenu", QT_TRANSLATE_NOOP("menubars", "S&ound"),
        {{"SoundSoundOn", QT_TRANSLATE_NOOP("menubars", "O&n"), nullptr, {}, &items.soundSoundOn},
         {"SoundSoundOff",
          QT_TRANSLATE_NOOP("menubars", "O&ff"),
          nullptr,
          {},
          &items.soundSoundOff}});
    addMenu(bar, "CheckForUpdateMenu", QT_TRANSLATE_NOOP("menubars", "&Check For Update"),
            {{"CheckForUpdateCheckNow",
              QT_TRANSLATE_NOOP("menubars", "Check &Now"),
              nullptr,
              {},
              &items.checkForUpdateCheckNow}});
    addMenu(
        bar, "HelpMenu", QT_TRANSLATE_NOOP("menubars", "&Veltrano Help"),
        {{"HelpShow", QT_TRANSLATE_NOOP("menubars", "Show &Help"), nullptr, {}, &items.helpShow},
         {"VeltranoHelpAbout",
          QT_TRANSLATE_NOOP("menubars", "&About..."),
          nullptr,
          {},
          &items.veltranoHelpAbout}});
    // F1 opens the help from whichever window is in front, as on every desktop.
    items.helpShow->setShortcut(QKeySequence::HelpContents);
    items.helpShow->setShortcutContext(Qt::ApplicationShortcut);
    // Like Quit, Progress, the review and the atlas open from whichever window
    // is in front.
    items.scoresShowProgress->setShortcutContext(Qt::ApplicationShortcut);
    items.scoresReviewLastTest->setShortcutContext(Qt::ApplicationShortcut);
    items.scoresShowAtlas->setShortcutContext(Qt::ApplicationShortcut);
    // Until a test has ended there is nothing to review.
    items.scoresReviewLastTest->setEnabled(false);
    items.soundSoundOn->setCheckable(true);
    items.soundSoundOff->setCheckable(true);
    items.veltranoHelpAbout->setMenuRole(QAction::AboutRole);
    return items;
}

FileEditItems buildMenuBar2(QWidget* window)
{
    FileEditItems items;
    items.bar = newBar(window, "MenuBar2");
    addFileAndEdit(items, "EditSeparator1", "EditSeparator2", Qt::WidgetShortcut);
    return items;
}

} // namespace menubars
