#include "lists/CapitalListWindow.h"

#include "core/FileIO.h"
#include "core/TextUtil.h"
#include "lists/CapitalList.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/ListBox.h"
#include "platform/Preferences.h"
#include "platform/RowsModel.h"
#include "platform/WindowHelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// What the capital field takes when typing. It limits typing only: the
// built-in table and in-place edits hold longer capitals ("Sri
// Jayawardenepura Kotte").
constexpr int kCapitalLength = 19;

} // namespace

CapitalListWindow::CapitalListWindow(Desktop& desktop, CapitalList* list)
    : m_desktop(desktop), m_list(list), m_kind(list->kind()), m_wordwell(list->wordwell()),
      m_wordwell1(list->wordwell1())
{
    const CapitalListKind& kind = m_kind;
    controls::setUpWindow(this, kind.windowName, tr(kind.title), 596, 367,
                          controls::TitleButtons::None);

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

    controls::label(this, "StaticText1", tr("Number of rows:"), {18, 226, 122, 20}, bold,
                    Qt::AlignRight);
    m_numRows = controls::label(this, "NumRows", QString(), {149, 226, 65, 20}, bold);
    m_deleteRow =
        controls::button(this, "DeleteRow", tr("Delete Selected Row"), {224, 327, 157, 20}, bold);
    m_addRow = controls::button(this, "AddRow", tr("Add Row"), {27, 327, 85, 20}, bold);
    m_newName = controls::lineEdit(this, kind.nameFieldName, {18, 288, 272, 22}, plain);
    m_newName->setAccessibleName(word);
    m_newCapital = controls::lineEdit(this, "NewCapital", {291, 288, 289, 22}, plain);
    m_newCapital->setAccessibleName(capital);
    m_newCapital->setMaxLength(kCapitalLength);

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

    controls::label(this, "StaticText2", word, {21, 266, 269, 20}, bold, Qt::AlignHCenter);
    controls::label(this, "StaticText3", capital, {291, 266, 289, 20}, bold, Qt::AlignHCenter);
    m_loadFile =
        controls::button(this, "LoadFile", tr("Load File"), {kind.loadFile, QSize(80, 20)}, bold);
    m_loadFile->setFocusPolicy(Qt::NoFocus);
    m_saveFile =
        controls::button(this, "SaveFile", tr("Save File"), {kind.saveFile, QSize(80, 20)}, bold);
    m_saveFile->setFocusPolicy(Qt::NoFocus);
    auto* clearTable =
        controls::button(this, "ClearTable", tr("Clear Table"), {482, 226, 96, 20}, bold);

    // The built-in table sits right of the window's edge, out of sight.
    auto* builtIn = new ListBox(m_wordwell1, this);
    builtIn->setObjectName(QStringLiteral("Wordwell1"));
    controls::place(builtIn, {626, kind.builtInTop, 562, kind.builtInHeight});
    builtIn->setFont(plain);
    builtIn->horizontalHeader()->hide();
    builtIn->setFocusPolicy(Qt::NoFocus);
    builtIn->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* useDefault =
        controls::button(this, "UseDefaultList", tr("Use Default List"), {291, 226, 120, 20}, bold);
    controls::label(this, "StaticText4", word, {15, 16, 275, 20}, bold, Qt::AlignHCenter);
    controls::label(this, "StaticText5", capital, {291, 16, 275, 20}, bold, Qt::AlignHCenter);
    auto* closeWindow = controls::button(this, "CloseWindow", tr("Close Window"),
                                         {kind.closeWindow, QSize(104, 20)}, bold);

    m_defaults = new DefaultButtons(this);

    connect(m_wordwellView, &QAbstractItemView::pressed, this,
            &CapitalListWindow::Wordwell_CellClick);
    connect(m_newName, &QLineEdit::textChanged, this, &CapitalListWindow::NewName_TextChange);
    connect(m_addRow, &QPushButton::clicked, this, &CapitalListWindow::AddRow_Action);
    connect(m_deleteRow, &QPushButton::clicked, this, &CapitalListWindow::DeleteRow_Action);
    connect(m_sortTable, &QPushButton::clicked, this, &CapitalListWindow::SortTable_Action);
    connect(clearTable, &QPushButton::clicked, this, &CapitalListWindow::ClearTable_Action);
    connect(useDefault, &QPushButton::clicked, this, &CapitalListWindow::UseDefaultList_Action);
    connect(closeWindow, &QPushButton::clicked, this, &CapitalListWindow::CloseWindow_Action);
    connect(m_loadFile, &QPushButton::clicked, this, &CapitalListWindow::LoadFile_Action);
    connect(m_saveFile, &QPushButton::clicked, this, &CapitalListWindow::SaveFile_Action);
    connect(m_list, &CapitalList::aboutToSave, m_wordwellView, &ListBox::commitEdit);

    addListMenu();

    Wordwell_Open();
    Event_Open();
    windowhelpers::setUpSecondaryWindow(this);
}

void CapitalListWindow::addListMenu()
{
    // Import and export live on buttons out of sight; the list's context
    // menu makes them, and their shortcuts, easy to find.
    const auto add = [this](const char* name, const QString& text, const QKeySequence& keys,
                            QWidget* owner, Qt::ShortcutContext context, QPushButton* button) {
        auto* action = new QAction(text, owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(context);
        action->setShortcutVisibleInContextMenu(true);
        owner->addAction(action);
        if (owner != m_wordwellView)
            m_wordwellView->addAction(action);
        connect(action, &QAction::triggered, button, &QPushButton::click);
        return action;
    };
    add("ImportList", tr("Import List…"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
        Qt::WindowShortcut, m_loadFile);
    add("ExportList", tr("Export List…"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
        Qt::WindowShortcut, m_saveFile);
    // Delete only while the list has the focus: in a text field it edits text.
    add("DeleteRowItem", tr("Delete Row"), QKeySequence(QKeySequence::Delete), m_wordwellView,
        Qt::WidgetShortcut, m_deleteRow);
    add("SortItem", tr("Sort"), QKeySequence(), m_wordwellView, Qt::WidgetShortcut, m_sortTable);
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
    question.message = tr("Your %1 list is the built-in list of an earlier version. "
                          "These rows have changed since:")
                           .arg(tr(m_kind.word).toLower());
    question.explanation = m_list->correctionTexts().join(u'\n') + QStringLiteral("\n\n") +
                           tr("Update puts today's list in its place. "
                              "Keep Mine leaves it as it is and does not ask again.");
    question.defaultCaption = tr("Update");
    question.cancelCaption = tr("Keep Mine");
    if (m_desktop.ask(this, question) == QuestionAnswer::Default)
        UseDefaultList_Action();
    else
        m_list->keepEarlierTable(this);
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
    m_wordwell->appendRow(name, m_newCapital->text());
    showRowCount();
    m_newName->clear();
    m_newCapital->clear();
    m_newName->setFocus();
    m_sortTable->click();
}

void CapitalListWindow::DeleteRow_Action()
{
    const int row = m_wordwellView->selectedRow();
    if (row < 0)
        return;
    m_wordwell->removeRow(row);
    // Nothing stays selected, so another Return deletes nothing more.
    m_wordwellView->clearChoice();
    showRowCount();
}

void CapitalListWindow::SortTable_Action()
{
    // The key's state now: Add Row presses this button after its own event.
    const int column = m_desktop.shiftHeld() ? 1 : 0;
    m_wordwell->sort(column, Qt::AscendingOrder);
}

void CapitalListWindow::ClearTable_Action()
{
    m_wordwellView->commitEdit();
    if (!m_desktop.confirm(this, tr("Last chance - I'm going to clear the table!")))
        return;
    m_wordwell->clear();
    m_numRows->setText(QStringLiteral("0"));
}

void CapitalListWindow::UseDefaultList_Action()
{
    m_wordwellView->commitEdit();
    m_list->useDefaultList();
    m_numRows->setText(QString::number(m_wordwell->count()));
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
        m_desktop.openFileName(this, tr("Select a Text file"), preferences::documentsFolder());
    if (path.isEmpty())
        return;
    m_wordwellView->commitEdit();
    m_list->importFile(path, this);
}

void CapitalListWindow::saveFileData()
{
    QString folder = preferences::documentsFolder();
    QString path;
    for (;;) {
        path = m_desktop.saveFileName(this, folder);
        if (path.isEmpty())
            return;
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

void CapitalListWindow::showRowCount()
{
    NoRows = m_wordwell->count();
    m_numRows->setText(textutil::groupedCount(NoRows));
}

void CapitalListWindow::makeDefault(QPushButton* button)
{
    m_defaults->setDefault(m_addRow, button == m_addRow);
    m_defaults->setDefault(m_deleteRow, button == m_deleteRow);
}
