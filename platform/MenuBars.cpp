#include "platform/MenuBars.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace menubars {

namespace {

std::function<void()>& quitHandler()
{
    static std::function<void()> handler = [] { QApplication::closeAllWindows(); };
    return handler;
}

struct Item {
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut;
    const char* editCommand; // what an Edit item does to the focused control
};

QString tr(const char* text)
{
    return QCoreApplication::translate("menubars", text);
}

// Standard editing on whatever text control has the focus; other controls
// ignore the command. "Clear" deletes the selection, not the whole text.
void editFocused(const char* command)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (!focus)
        return;
    const QByteArrayView name(command);
    if (name == "clear") {
        if (auto* line = qobject_cast<QLineEdit*>(focus)) {
            if (line->hasSelectedText() && !line->isReadOnly())
                line->del();
        } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
            if (!text->isReadOnly())
                text->textCursor().removeSelectedText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
            if (!plain->isReadOnly())
                plain->textCursor().removeSelectedText();
        }
        return;
    }
    if (focus->metaObject()->indexOfSlot((QByteArray(command) + "()").constData()) >= 0)
        QMetaObject::invokeMethod(focus, command);
}

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption,
               std::initializer_list<Item> items)
{
    QMenu* menu = bar->addMenu(tr(caption));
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
                const char* slot = item.editCommand;
                QObject::connect(action, &QAction::triggered, menu, [slot] { editFocused(slot); });
            }
        }
        action->setObjectName(QString::fromLatin1(item.name));
        action->setMenuRole(QAction::NoRole);
    }
    return menu;
}

void addFileAndEdit(QMenuBar* bar, const char* separator1, const char* separator2,
                    Qt::ShortcutContext quitContext)
{
    addMenu(bar, "FileMenu", "&File",
            {{"FilePrintHelp", "Print Help", "Ctrl+P", nullptr},
             {"FileQuit", "Quit", "Ctrl+Q", nullptr}});
    addMenu(bar, "EditMenu", "&Edit",
            {{"EditUndo", "&Undo", "Ctrl+Z", "undo"},
             {separator1, "-", nullptr, nullptr},
             {"EditCut", "Cu&t", "Ctrl+X", "cut"},
             {"EditCopy", "&Copy", "Ctrl+C", "copy"},
             {"EditPaste", "&Paste", "Ctrl+V", "paste"},
             {"EditClear", "Clear", nullptr, "clear"},
             {separator2, "-", nullptr, nullptr},
             {"EditSelectAll", "Select &All", "Ctrl+A", "selectAll"}});
    QAction* quit = bar->findChild<QAction*>(QStringLiteral("FileQuit"));
    quit->setMenuRole(QAction::QuitRole);
    // The main window's Ctrl+Q works from every window. A second bar's copy
    // only shows the key: two live application shortcuts would be ambiguous.
    quit->setShortcutContext(quitContext);
    QObject::connect(quit, &QAction::triggered, bar, [] { quitHandler()(); });
}

QMenuBar* newBar(QWidget* window, const char* name)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    return bar;
}

} // namespace

QMenuBar* buildMenuBar1(QWidget* window)
{
    QMenuBar* bar = newBar(window, "MenuBar1");
    addFileAndEdit(bar, "UntitledMenu1", "UntitledMenu0", Qt::ApplicationShortcut);
    addMenu(bar, "ScoresMenu", "Scores",
            {{"ScoresShowStateScores", "Show State Scores", nullptr, nullptr},
             {"ScoresShowCountryScores", "Show Country Scores", nullptr, nullptr},
             {"ScoresShowProgress", "Show Progress", "Ctrl+G", nullptr}});
    addMenu(bar, "MaintenanceMenu", "Maintenance",
            {{"MaintenanceShowStates", "Show States", nullptr, nullptr},
             {"MaintenanceShowCountries", "Show Countries", nullptr, nullptr}});
    addMenu(bar, "SoundMenu", "Sound",
            {{"SoundSoundOn", "On", nullptr, nullptr}, {"SoundSoundOff", "Off", nullptr, nullptr}});
    addMenu(bar, "CheckForUpdateMenu", "Check For Update",
            {{"CheckForUpdateCheckNow", "Check Now", nullptr, nullptr}});
    addMenu(bar, "HelpMenu", "Veltrano Help",
            {{"HelpShow", "Show Help", nullptr, nullptr},
             {"VeltranoHelpAbout", "About...", nullptr, nullptr}});
    // Like Quit, Progress opens from whichever window is in front.
    bar->findChild<QAction*>(QStringLiteral("ScoresShowProgress"))
        ->setShortcutContext(Qt::ApplicationShortcut);
    for (const char* name : {"SoundSoundOn", "SoundSoundOff"})
        bar->findChild<QAction*>(QString::fromLatin1(name))->setCheckable(true);
    bar->findChild<QAction*>(QStringLiteral("VeltranoHelpAbout"))->setMenuRole(QAction::AboutRole);
    return bar;
}

QMenuBar* buildMenuBar2(QWidget* window)
{
    QMenuBar* bar = newBar(window, "MenuBar2");
    addFileAndEdit(bar, "EditSeparator1", "EditSeparator2", Qt::WidgetShortcut);
    return bar;
}

void setQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

QAction* item(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace menubars
