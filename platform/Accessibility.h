#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// What the program tells assistive technology beyond what Qt's own widget
// interfaces say. Qt 6.4 has no announcement event, and its AT-SPI bridge
// drops QAccessible::Alert; what reaches a screen reader is an object with
// the notification role becoming showing, and a description change on the
// focused control.
namespace accessibility {

// Reports `label` as a notification, which screen readers speak as soon as
// it becomes showing. Its accessible name, when set, is what they speak;
// otherwise its text.
void makeNotification(QLabel* label);

// Shows a notification label so that it is spoken now, also when it was
// already showing with another text.
void announce(QLabel* label);

// An editable combo box that keeps its accessible name while text is typed
// into it: on Linux Qt reports the typed text as the box's name.
void keepName(QComboBox* box);

// Reports `window` as a window (a dialog for Qt::Dialog) rather than the
// pane a plain QWidget is.
void reportAsWindow(QWidget* window);

// Leaves a control of a reported window out of the accessibility tree: one
// the program keeps out of sight and presses itself.
void leaveOutOfTree(QWidget* control);

// Holds a text field to its validator whatever sets the text: Qt checks it
// for typing, but not when assistive technology inserts or replaces text.
// Rejected text is put back to the last accepted one, at once.
void holdToValidator(QLineEdit* field);

} // namespace accessibility
