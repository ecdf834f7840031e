#include "lists/CapitalListWindow.h"

#include "core/FileIO.h"
#include "core/RowsModel.h"
#include "core/TextUtil.h"
#include "lists/CapitalList.h"
#include "lists/ListEdit.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/ListBox.h"
#include "platform/Preferences.h"
#include "platform/WindowHelpers.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What the capital field takes when typing. It limits typing only: the
// built-in table and in-place edits hold longer capitals ("Sri
// Jayawardenepura Kotte").
constexpr int kCapitalLength = 19;

// Undo steps kept; a whole-list step keeps a copy of the list.
constexpr int kUndoLimit = 100;

// The keys of Undo and Redo, whatever the desktop's own Redo key.
const QKeySequence kUndoKeys(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

bool isKey(const QKeyEvent* key, const QKeySequence& keys, QKeySequence::StandardKey standard)
{
    return QKeySequence(key->keyCombination()) == keys || key->matches(standard);
}

} // namespace

CapitalListWindow::CapitalListWindow(Desktop& desktop, CapitalList* list)
    : m_desktop(desktop), m_list(list), m_kind(list->kind()), m_wordwell(list->wordwell()),
      m_wordwell1(list->wordwell1())
{
    controls::setUpWindow(this, m_kind.windowName, tr(m_kind.title), 596, 367,
                          controls::TitleButtons::None);

    buildControls();
    setUpUndo();
    connectControls();
    addListMenu();

    Wordwell_Open();
    Event_Open();
    windowhelpers::setUpSecondaryWindow(this);
}

void CapitalListWindow::buildControls()
{
    const CapitalListKind& kind = m_kind;
    const QFont plain = controls::arial(12);
    const QFont bold = controls::arial(12, true);
    const QString word = tr(kind.word);
    const QString capital = tr("Capital");

    // Created in tab order.
    m_wordwellView = new ListBox(m_wordwell, this);
    m_wordwellView->setObjectName(QStringLiteral("Wordwell"));
    controls::place(m_wordwellView, {18, 36, 562, 169});
    m_wordwellView->setFont(plain);
    m_wordwellView->horizontalHeader()->hide();
    m_wordwellView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordwellView->setAccessibleName(tr(kind.title));
    m_wordwell->setHeadings(word, capital);

    QLabel* rowsCaption = controls::label(this, "StaticText1", tr("Number of rows:"),
                                          {18, 226, 122, 20}, bold, Qt::AlignRight);
    m_numRows = controls::label(this, "NumRows", QString(), {149, 226, 65, 20}, bold);
    rowsCaption->setBuddy(m_numRows);
    // The editor has no menu bar of its own here: its commands, import and
    // export among them, are in a menu where a user looks for them.
    m_listMenuButton =
        controls::button(this, "ListMenuButton", tr("&List"), {216, 226, 62, 20}, bold);
    m_deleteRow =
        controls::button(this, "DeleteRow", tr("Delete Selected Row"), {224, 327, 157, 20}, bold);
    m_addRow = controls::button(this, "AddRow", tr("Add Row"), {27, 327, 85, 20}, bold);
    m_newName = controls::lineEdit(this, kind.nameFieldName, {18, 288, 272, 22}, plain);
    m_newName->setAccessibleName(word);
    m_newCapital = controls::lineEdit(this, "NewCapital", {291, 288, 289, 22}, plain);
    m_newCapital->setAccessibleName(capital);
    m_newCapital->setMaxLength(kCapitalLength);
    // Its own context menu, whose Paste says when the limit cut the text.
    m_newCapital->setContextMenuPolicy(Qt::CustomContextMenu);

    // Sort Table, Load File and Save File lie below the visible area; the
    // program presses the first, shortcuts press the other two.
    m_sortTable = controls::button(this, "SortTable", tr("Sort Table"),
                                   {kind.sortTable, QSize(96, 20)}, bold);
    m_sortTable->setFocusPolicy(Qt::NoFocus);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator2"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    controls::place(separator, {18, 256, 560, 10});

    controls::label(this, "StaticText2", word, {21, 266, 269, 20}, bold, Qt::AlignHCenter)
        ->setBuddy(m_newName);
    controls::label(this, "StaticText3", capital, {291, 266, 289, 20}, bold, Qt::AlignHCenter)
        ->setBuddy(m_newCapital);
    m_loadFile =
        controls::button(this, "LoadFile", tr("Load File"), {kind.loadFile, QSize(80, 20)}, bold);
    m_loadFile->setFocusPolicy(Qt::NoFocus);
    m_saveFile =
        controls::button(this, "SaveFile", tr("Save File"), {kind.saveFile, QSize(80, 20)}, bold);
    m_saveFile->setFocusPolicy(Qt::NoFocus);
    m_clearTable =
        controls::button(this, "ClearTable", tr("Clear Table"), {482, 226, 96, 20}, bold);

    // The built-in table sits right of the window's edge, out of sight.
    auto* builtIn = new ListBox(m_wordwell1, this);
    builtIn->setObjectName(QStringLiteral("Wordwell1"));
    controls::place(builtIn, {626, kind.builtInTop, 562, kind.builtInHeight});
    builtIn->setFont(plain);
    builtIn->horizontalHeader()->hide();
    builtIn->setFocusPolicy(Qt::NoFocus);
    builtIn->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_useDefault =
        controls::button(this, "UseDefaultList", tr("Use Default List"), {291, 226, 120, 20}, bold);
    controls::label(this, "StaticText4", word, {15, 16, 275, 20}, bold, Qt::AlignHCenter);
    controls::label(this, "StaticText5", capital, {291, 16, 275, 20}, bold, Qt::AlignHCenter);
    m_closeWindow = controls::button(this, "CloseWindow", tr("Close Window"),
                                     {kind.closeWindow, QSize(104, 20)}, bold);
}

void CapitalListWindow::setUpUndo()
{
    m_defaults = new DefaultButtons(this);
    // A direct child: the Edit menu finds a window's undo stack there.
    m_undo = new QUndoStack(this);
    m_undo->setObjectName(QStringLiteral("UndoStack"));
    m_undo->setUndoLimit(kUndoLimit);
    // Ctrl+Z in a field with nothing of its own to undo undoes in the list.
    m_newName->installEventFilter(this);
    m_newCapital->installEventFilter(this);
}

void CapitalListWindow::connectControls()
{
    connect(m_wordwellView, &QAbstractItemView::pressed, this,
            &CapitalListWindow::Wordwell_CellClick);
    connect(m_newName, &QLineEdit::textChanged, this, &CapitalListWindow::NewName_TextChange);
    connect(m_newCapital, &QWidget::customContextMenuRequested, this,
            &CapitalListWindow::capitalContextMenu);
    // A new capital, typed or pasted, drops the note about the last cut.
    connect(m_newCapital, &QLineEdit::textEdited, this,
            [this] { m_newCapital->setAccessibleDescription(QString()); });
    connect(m_addRow, &QPushButton::clicked, this, &CapitalListWindow::AddRow_Action);
    connect(m_deleteRow, &QPushButton::clicked, this, &CapitalListWindow::DeleteRow_Action);
    connect(m_sortTable, &QPushButton::clicked, this, &CapitalListWindow::SortTable_Action);
    connect(m_clearTable, &QPushButton::clicked, this, &CapitalListWindow::ClearTable_Action);
    connect(m_useDefault, &QPushButton::clicked, this, &CapitalListWindow::UseDefaultList_Action);
    connect(m_closeWindow, &QPushButton::clicked, this, &CapitalListWindow::CloseWindow_Action);
    connect(m_loadFile, &QPushButton::clicked, this, &CapitalListWindow::LoadFile_Action);
    connect(m_saveFile, &QPushButton::clicked, this, &CapitalListWindow::SaveFile_Action);
    connect(m_list, &CapitalList::aboutToSave, m_wordwellView, &ListBox::commitEdit);
    connect(m_wordwell, &RowsModel::cellEdited, this, &CapitalListWindow::Wordwell_CellEdited);
    // Undo and Redo from the Edit menu reach the stack directly.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] {
        if (m_recording)
            return;
        showRowCount();
        // The rows moved under the choice: nothing stays chosen for a
        // Delete the user did not aim.
        m_wordwellView->clearChoice();
    });
}

CapitalListWindow::~CapitalListWindow()
{
    // The list outlives the window. Finish an open edit while this is still
    // a whole window, then stop listening: the base destructor moves the
    // focus and frees the undo stack, which announces that it is empty, after
    // the labels it would update are gone.
    m_wordwellView->commitEdit();
    disconnect(m_wordwell, nullptr, this, nullptr);
    disconnect(m_list, nullptr, this, nullptr);
    m_undo->disconnect();
}

void CapitalListWindow::addListMenu()
{
    // Import and export live on buttons out of sight; the List menu and the
    // list's context menu make them, and their shortcuts, easy to find.
    auto* menu = new QMenu(m_listMenuButton);
    menu->setObjectName(QStringLiteral("ListMenu"));
    m_listMenuButton->setMenu(menu);
    const auto add = [this, menu](const char* name, const QString& text, const QKeySequence& keys,
                                  QWidget* owner, Qt::ShortcutContext context, auto slot) {
        auto* action = new QAction(text, owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(context);
        action->setShortcutVisibleInContextMenu(true);
        owner->addAction(action);
        if (owner != m_wordwellView)
            m_wordwellView->addAction(action);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto press = [](QPushButton* button) { return [button] { button->click(); }; };
    QAction* undo =
        add("UndoItem", tr("&Undo"), kUndoKeys, this, Qt::WindowShortcut, [this] { this->undo(); });
    QAction* redo =
        add("RedoItem", tr("&Redo"), kRedoKeys, this, Qt::WindowShortcut, [this] { this->redo(); });
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // "Undo Add Row": what the item would take back.
    connect(m_undo, &QUndoStack::undoTextChanged, undo, [undo](const QString& what) {
        undo->setText(what.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(what));
    });
    connect(m_undo, &QUndoStack::redoTextChanged, redo, [redo](const QString& what) {
        redo->setText(what.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(what));
    });
    auto* separator = new QAction(m_wordwellView);
    separator->setSeparator(true);
    m_wordwellView->addAction(separator);
    menu->addAction(separator);
    add("ImportList", tr("&Import List…"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
        Qt::WindowShortcut, press(m_loadFile));
    add("ExportList", tr("&Export List…"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
        Qt::WindowShortcut, press(m_saveFile));
    menu->addSeparator();
    // Delete only while the list has the focus: in a text field it edits text.
    add("DeleteRowItem", tr("&Delete Row"), QKeySequence(QKeySequence::Delete), m_wordwellView,
        Qt::WidgetShortcut, press(m_deleteRow));
    add("SortItem", tr("&Sort"), QKeySequence(), m_wordwellView, Qt::WidgetShortcut,
        press(m_sortTable));
    m_wordwellView->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CapitalListWindow::Event_Open()
{
    // The list itself was loaded at start-up.
    showRowCount();
}

void CapitalListWindow::closeEvent(QCloseEvent* event)
{
    // Event_Close: the program closes the editors as it ends.
    savePersistedList();
    QWidget::closeEvent(event);
}

void CapitalListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the window is on screen, so the question has the list behind it.
    if (!std::exchange(m_shownBefore, true))
        QTimer::singleShot(0, this, &CapitalListWindow::offerCorrections);
}

void CapitalListWindow::offerCorrections()
{
    if (!m_list->holdsEarlierTable())
        return;
    QuestionDialog question;
    question.message = tr(m_kind.correctionsOffer);
    question.explanation = m_list->correctionTexts().join(u'\n') + QStringLiteral("\n\n") +
                           tr("Update puts today's list in its place. "
                              "Keep Mine leaves it as it is and does not ask again.");
    question.defaultCaption = tr("Update");
    question.cancelCaption = tr("Keep Mine");
    switch (m_desktop.ask(this, question)) {
    case QuestionAnswer::Default:
        UseDefaultList_Action();
        break;
    case QuestionAnswer::Cancel:
    case QuestionAnswer::Alternate:
        m_list->keepEarlierTable(this);
        break;
    case QuestionAnswer::None:
        // Ended by a quit, after the last save: asked again next run.
        break;
    }
}

void CapitalListWindow::Wordwell_Open()
{
    for (int column = 0; column < 2; ++column) {
        m_wordwell->setEditable(column, true);
        m_wordwell->setAlignment(column, Qt::AlignCenter);
    }
}

void CapitalListWindow::Wordwell_CellClick()
{
    makeDefault(m_deleteRow);
}

void CapitalListWindow::NewName_TextChange()
{
    makeDefault(m_addRow);
}

void CapitalListWindow::AddRow_Action()
{
    const QString name = m_newName->text();
    if (name.isEmpty())
        return;
    // The row and the sort that follows are one step to undo.
    m_undo->beginMacro(tr("Add Row"));
    m_wordwell->appendRow(name, m_newCapital->text());
    const int last = m_wordwell->count() - 1;
    record(ListEdit::inserted(m_wordwell, last, tr("Add Row")));
    const QPersistentModelIndex added(m_wordwell->index(last, 0));
    showRowCount();
    // setText, unlike clear(), leaves the fields nothing to undo: the next
    // Ctrl+Z takes the row back out of the list.
    m_newName->setText(QString());
    m_newCapital->setText(QString());
    m_newName->setFocus();
    m_sortTable->click();
    m_undo->endMacro();
    // The new row where the sort put it, in sight.
    if (added.isValid()) {
        m_wordwellView->selectRow(added.row());
        m_wordwellView->scrollTo(added);
    }
}

void CapitalListWindow::DeleteRow_Action()
{
    const int row = m_wordwellView->selectedRow();
    if (row < 0)
        return;
    const Row cells = m_wordwell->rows()[std::size_t(row)];
    m_wordwell->removeRow(row);
    record(ListEdit::removed(m_wordwell, row, cells, tr("Delete Row")));
    // Nothing stays selected, so another Return deletes nothing more.
    m_wordwellView->clearChoice();
    showRowCount();
}

void CapitalListWindow::SortTable_Action()
{
    // The key's state now: Add Row presses this button after its own event.
    const int column = m_desktop.shiftHeld() ? 1 : 0;
    std::vector<int> positions = m_wordwell->sortOrder(column, Qt::AscendingOrder);
    if (std::is_sorted(positions.begin(), positions.end()))
        return; // in order already: nothing to undo
    m_wordwell->reorder(positions);
    record(ListEdit::reordered(m_wordwell, std::move(positions), tr("Sort")));
}

void CapitalListWindow::ClearTable_Action()
{
    m_wordwellView->commitEdit();
    if (!m_desktop.confirm(this, tr("Last chance - I'm going to clear the table!")))
        return;
    replaceList(tr("Clear Table"), [this] { m_wordwell->clear(); });
    m_numRows->setText(QStringLiteral("0"));
}

void CapitalListWindow::UseDefaultList_Action()
{
    m_wordwellView->commitEdit();
    replaceList(tr("Use Default List"), [this] { m_list->useDefaultList(); });
    m_numRows->setText(QString::number(m_wordwell->count()));
}

void CapitalListWindow::Wordwell_CellEdited(int row, int column, const QString& previous)
{
    if (m_wordwell->cell(row, column) != previous)
        record(ListEdit::cellChanged(m_wordwell, row, column, previous, tr("Edit")));
}

void CapitalListWindow::record(ListEdit* edit)
{
    const QScopedValueRollback recording(m_recording, true);
    m_undo->push(edit);
}

template <typename Change> void CapitalListWindow::replaceList(const QString& text, Change change)
{
    Rows previous = m_wordwell->rows();
    change();
    if (m_wordwell->rows() != previous)
        record(ListEdit::replaced(m_wordwell, std::move(previous), text));
}

void CapitalListWindow::undo()
{
    // An edit still open goes into the list first, as its own step.
    m_wordwellView->commitEdit();
    m_undo->undo();
}

void CapitalListWindow::redo()
{
    m_wordwellView->commitEdit();
    m_undo->redo();
}

void CapitalListWindow::capitalContextMenu(const QPoint& at)
{
    QMenu* menu = m_newCapital->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Its Paste item, known by the field's own caption for it (translated by
    // Qt's catalogue, so kept out of ours).
    static const char* const kPasteCaption = "&Paste";
    for (QAction* paste : menu->actions()) {
        if (paste->text().section(u'\t', 0, 0) != QLineEdit::tr(kPasteCaption))
            continue;
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { pasteCapital(QClipboard::Clipboard); });
    }
    menu->popup(m_newCapital->mapToGlobal(at));
}

void CapitalListWindow::pasteCapital(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const qsizetype kept = m_newCapital->text().size() - m_newCapital->selectedText().size();
    m_newCapital->paste();
    // The field keeps what fits and drops the rest without a word of its own.
    if (!pasted.isEmpty() && m_newCapital->text().size() - kept < pasted.size())
        showCapitalCut();
}

void CapitalListWindow::showCapitalCut()
{
    const QString text = tr("Only the first %1 characters of a capital fit here; "
                            "the rest of what you pasted was left out. "
                            "Edit the row in the list for a longer capital.")
                             .arg(kCapitalLength);
    QToolTip::showText(m_newCapital->mapToGlobal(QPoint(0, m_newCapital->height())), text,
                       m_newCapital);
    QAccessibleEvent announce(m_newCapital, QAccessible::Alert);
    m_newCapital->setAccessibleDescription(text);
    QAccessible::updateAccessibility(&announce);
}

bool CapitalListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A paste into the capital field says when the field's limit cut it.
    if (watched == m_newCapital && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        !m_newCapital->isReadOnly()) {
        pasteCapital(QClipboard::Clipboard);
        return true;
    }
    // The same for the selection a middle click pastes and text dropped in.
    if (watched == m_newCapital && !m_newCapital->isReadOnly()) {
        std::optional<QString> pasted;
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection())
            pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        else if (event->type() == QEvent::Drop && static_cast<QDropEvent*>(event)->mimeData())
            pasted = static_cast<QDropEvent*>(event)->mimeData()->text();
        if (pasted && !pasted->isEmpty()) {
            const qsizetype before = m_newCapital->text().size();
            // The field handles the event here, so its result can be seen.
            static_cast<QObject*>(m_newCapital)->event(event);
            const qsizetype after = m_newCapital->text().size();
            if (after - before < pasted->size() && after == m_newCapital->maxLength())
                showCapitalCut();
            return true;
        }
    }
    // A field takes Ctrl+Z for itself even with nothing to undo; then the
    // key undoes in the list instead, as right after Add Row.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && ((isKey(key, kUndoKeys, QKeySequence::Undo) && !field->isUndoAvailable()) ||
                      (isKey(key, kRedoKeys, QKeySequence::Redo) && !field->isRedoAvailable()))) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CapitalListWindow::CloseWindow_Action()
{
    hide();
}

void CapitalListWindow::LoadFile_Action()
{
    getNewFileData();
    showRowCount();
}

void CapitalListWindow::SaveFile_Action()
{
    saveFileData();
}

void CapitalListWindow::loadPersistedList()
{
    m_list->loadPersistedList(this);
    m_numRows->setText(QString::number(m_wordwell->count()));
}

void CapitalListWindow::savePersistedList()
{
    m_list->savePersistedList(this);
}

void CapitalListWindow::getNewFileData()
{
    const QString path =
        m_desktop.openFileName(this, tr("Select a Text file"), dialogFolder(),
                               tr("Text files (*.txt)") + u";;"_s + tr("All files (*)"));
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    m_wordwellView->commitEdit();
    replaceList(tr("Import List"), [&] { m_list->importFile(path, this); });
}

void CapitalListWindow::saveFileData()
{
    QString folder = dialogFolder();
    QString path;
    for (;;) {
        path = m_desktop.saveFileName(this, QDir(folder).filePath(tr(m_kind.exportName)));
        if (path.isEmpty())
            return;
        m_lastFolder = QFileInfo(path).absolutePath();
        // A link someone else planted in a shared folder such as /tmp could
        // lead the export onto any of the user's files: never follow it.
        const QString link = fileio::foreignLink(path);
        if (link.isEmpty())
            break;
        m_desktop.message(this, tr("%1 is a link that another user made in a shared folder. "
                                   "Veltrano does not write through it: choose another name.")
                                    .arg(QDir::toNativeSeparators(link)));
        folder = QFileInfo(path).absolutePath();
    }
    m_wordwellView->commitEdit();
    m_list->exportFile(path, this);
}

QString CapitalListWindow::dialogFolder() const
{
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return preferences::documentsFolder();
}

void CapitalListWindow::showRowCount()
{
    m_numRows->setText(textutil::groupedCount(m_wordwell->count()));
}

void CapitalListWindow::makeDefault(QPushButton* button)
{
    m_defaults->setDefault(m_addRow, button == m_addRow);
    m_defaults->setDefault(m_deleteRow, button == m_deleteRow);
}
