#pragma once

#include "lists/CapitalListKind.h"

#include <QClipboard>
#include <QWidget>

class CapitalList;
class DefaultButtons;
class Desktop;
class ListBox;
class QLabel;
class QLineEdit;
class ListEdit;
class QPushButton;
class QUndoStack;
class RowsModel;

// The editor of one capital list (states or countries): a view of its
// CapitalList, whose Wordwell is the program's only copy of the list. Made
// when first shown, invisible until then, and kept for the run; hiding it
// keeps the selection and the fields.
class CapitalListWindow : public QWidget {
    Q_OBJECT
public:
    // A view of `list`; its kind names the window and its controls.
    CapitalListWindow(Desktop& desktop, CapitalList* list);
    ~CapitalListWindow() override;

    const CapitalListKind& kind() const { return m_kind; }
    CapitalList* list() const { return m_list; }

    // The live list.
    RowsModel* wordwell() const { return m_wordwell; }
    // The built-in table, never changed.
    RowsModel* wordwell1() const { return m_wordwell1; }
    // Every change the user made to the list, for Undo and Redo.
    QUndoStack* undoStack() const { return m_undo; }

    // Reads the list file into Wordwell, or copies the built-in table when
    // there is no file.
    void loadPersistedList();
    // Writes Wordwell to the list file; a failure is reported once per run.
    void savePersistedList();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void Wordwell_Open();
    void Wordwell_CellClick();
    void NewName_TextChange();
    void AddRow_Action();
    void DeleteRow_Action();
    void SortTable_Action();
    void ClearTable_Action();
    void UseDefaultList_Action();
    void CloseWindow_Action();
    void LoadFile_Action();
    void SaveFile_Action();

    // The constructor's parts: the controls, made in tab order; the undo
    // stack and the fields' Ctrl+Z; the controls' connections.
    void buildControls();
    void setUpUndo();
    void connectControls();
    void addListMenu();
    // Pastes into the capital field, and says so when its limit cut the text.
    void pasteCapital(QClipboard::Mode mode);
    void showCapitalCut();
    void capitalContextMenu(const QPoint& at);
    // Puts a change already made to the list on the undo stack.
    void record(ListEdit* edit);
    // A change of the whole list (clear, built-in table, import), undoable
    // when it changed anything.
    template <typename Change> void replaceList(const QString& text, Change change);
    void undo();
    void redo();
    void Wordwell_CellEdited(int row, int column, const QString& previous);
    void getNewFileData();
    void saveFileData();
    // Where the file dialogs start: the folder of the last import or export
    // while it is there, else the Documents folder.
    QString dialogFolder() const;
    // NumRows after an edit: the count grouped by thousands.
    void showRowCount();
    void makeDefault(QPushButton* button);
    // At the first show of the run: where the list is still the built-in
    // table's earlier edition, offers today's ("Update" / "Keep Mine").
    void offerCorrections();

    Desktop& m_desktop;
    CapitalList* m_list;
    const CapitalListKind& m_kind;
    RowsModel* m_wordwell;
    RowsModel* m_wordwell1;
    ListBox* m_wordwellView = nullptr;
    QLabel* m_numRows = nullptr;
    QPushButton* m_listMenuButton = nullptr;
    QPushButton* m_deleteRow = nullptr;
    QPushButton* m_addRow = nullptr;
    QLineEdit* m_newName = nullptr;
    QLineEdit* m_newCapital = nullptr;
    QPushButton* m_sortTable = nullptr;
    QPushButton* m_loadFile = nullptr;
    QPushButton* m_saveFile = nullptr;
    QPushButton* m_clearTable = nullptr;
    QPushButton* m_useDefault = nullptr;
    QPushButton* m_closeWindow = nullptr;
    DefaultButtons* m_defaults = nullptr;
    QUndoStack* m_undo = nullptr;
    bool m_recording = false; // pushing a change already shown
    bool m_shownBefore = false;
    QString m_lastFolder;
};
