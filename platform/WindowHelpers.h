#pragma once

#include <QPoint>
#include <QRect>

class QTableView;
class QWidget;

// What every secondary window shares: its place on the screen, closing from
// the keyboard, and how it is reported to assistive technology.
namespace windowhelpers {

enum class KeyboardClose { No, Yes };
// Whether Tab keeps the order the window gave its controls, or follows
// them as they stand on the screen.
enum class TabOrder { Given, Screen };

// Call at the end of a window's constructor, once its controls exist:
// - the window keeps the place it is moved to while it fits on its screen,
//   and is otherwise moved just enough to fit (a small or scaled screen);
// - it is reported as a window (a dialog for Qt::Dialog) rather than a
//   plain pane, and controls it keeps outside its area are hidden and left
//   out of the accessibility tree (the program can still press them);
// - with TabOrder::Screen, each time it is shown, Tab follows its controls
//   as they stand;
// - with KeyboardClose::Yes, Escape (when no control takes it) and Ctrl+W
//   close it as its close box would.
void setUpSecondaryWindow(QWidget* window, KeyboardClose keyboardClose = KeyboardClose::Yes,
                          TabOrder tabOrder = TabOrder::Given);

// Sets the tab order of a window's controls to their places on the screen:
// by lines from the top, each line from the left (the right when mirrored).
void orderTabsByPosition(QWidget* window);

// Where a window whose frame is `frame` goes so that it lies inside
// `available`: unchanged when it fits, otherwise moved just enough. A frame
// larger than the area keeps its top-left corner (title bar) on screen.
QPoint fittedPosition(const QRect& frame, const QRect& available);

// Moves a window to a drawn screen position, scaled as its content is, so
// windows drawn side by side stay so at any font size.
void placeAt(QWidget* window, const QPoint& drawn);

// Shows a window, or brings it to the front where it stands, and gives it
// the keyboard.
void present(QWidget* window);

// The width a table needs to show every heading and cell whole.
int tableWidth(QTableView* table);

// Widens a window whose width the table decides until every column shows
// its whole contents (long names and capitals), as far as the screen has
// room. A window wide enough already is left as it is.
void widenForTable(QWidget* window, QTableView* table);

} // namespace windowhelpers
