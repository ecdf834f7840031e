#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Builders for the fixed-geometry controls of every window. Sizes are pixels;
// a font's "n point" is n pixels, as on the 72-dpi screen the layouts come from.
namespace controls {

QFont arial(int pixelSize, bool bold = false);
// The "system font" of the layouts: a fixed 12 pixels, whatever the desktop's.
QFont systemFont(bool bold = false);

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QFont& font);
QLineEdit* lineEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);

// Red feedback text of the main window.
void makeRed(QLabel* label);

// The buttons in a window's title bar; never a zoom button.
enum class TitleButtons { Close, CloseAndMinimise, None };

// A fixed-size top-level window with a title and the given title-bar buttons.
void setUpWindow(QWidget* window, const char* name, const QString& title, int width, int height,
                 TitleButtons buttons = TitleButtons::Close);

} // namespace controls
