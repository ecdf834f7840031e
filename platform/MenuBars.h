#pragma once

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

// The two menu bars, item by item, with the names their handlers are found
// by. The Edit items act on the focused text control; every other item is
// connected by whoever handles it (the application or the window).
namespace menubars {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The full bar of the application and the main window.
QMenuBar* buildMenuBar1(QWidget* window);
// The reduced bar of the help window: File and Edit only.
QMenuBar* buildMenuBar2(QWidget* window);

// An item of a window's bar by its name, or nullptr.
QAction* item(QWidget* window, const char* name);

// What "Quit" (FileQuit, Ctrl+Q) does in every bar. The application sets it
// at start-up; until then it closes all windows.
void setQuitHandler(std::function<void()> handler);

} // namespace menubars
