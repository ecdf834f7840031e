#pragma once

class QAction;
class QMenuBar;
class QWidget;

// The two menu bars, item by item; each item carries its name as its object
// name. The Edit items act on the focused text control, and Undo and Redo,
// where that control has nothing to undo or redo, on the undo stack (a
// QUndoStack child) of the window in front; every other item is
// connected by whoever handles it (the application or the window), through
// the items a bar's builder returns.
namespace menubars {

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };

// The File and Edit items, which both bars have.
struct FileEditItems {
    QMenuBar* bar = nullptr;
    QAction* filePrintHelp = nullptr;
    QAction* fileQuit = nullptr;
    QAction* editUndo = nullptr;
    QAction* editRedo = nullptr;
    QAction* editCut = nullptr;
    QAction* editCopy = nullptr;
    QAction* editPaste = nullptr;
    QAction* editClear = nullptr;
    QAction* editSelectAll = nullptr;
};

// The items of the full bar.
struct MenuBar1Items : FileEditItems {
    QAction* scoresShowStateScores = nullptr;
    QAction* scoresShowCountryScores = nullptr;
    QAction* scoresShowProgress = nullptr;
    QAction* scoresReviewLastTest = nullptr;
    QAction* scoresShowAtlas = nullptr;
    QAction* maintenanceShowStates = nullptr;
    QAction* maintenanceShowCountries = nullptr;
    QAction* soundSoundOn = nullptr;
    QAction* soundSoundOff = nullptr;
    QAction* checkForUpdateCheckNow = nullptr;
    QAction* helpShow = nullptr;
    QAction* veltranoHelpAbout = nullptr;
};

// The full bar of the application and the main window, as `window`'s child.
MenuBar1Items buildMenuBar1(QWidget* window);
// The reduced bar of the help window: File and Edit only.
FileEditItems buildMenuBar2(QWidget* window);

} // namespace menubars
