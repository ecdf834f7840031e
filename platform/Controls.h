#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QPalette;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the fixed-geometry controls of every window. The layouts are
// drawn in pixels for a desktop whose general font is 10 pt, with a font's
// "n point" being n pixels; every builder here scales them by scale(), so a
// window grows or shrinks whole with the user's font.
namespace controls {

// The user's general font size / 10 pt, never below 0.8; 1 where no desktop
// names a font (Qt's own fallback), so that every drawn pixel holds there.
// Growth stops where the largest fixed window would leave the screen.
qreal scale();
int scaled(int pixels);
QPoint scaled(const QPoint& point);
QSize scaled(const QSize& size);
// Scales the edges, so controls that abut as drawn still abut.
QRect scaled(const QRect& rect);

// Arial at a drawn pixel size, scaled. Where Arial resolves to a font that
// does not share its widths (no metric twin installed), the font is narrowed
// to Arial's widths so the drawn boxes still hold the texts.
QFont arial(int pixelSize, bool bold = false);
// The "system font" of the layouts: 12 drawn pixels.
QFont systemFont(bool bold = false);

// Gives a control its drawn geometry, scaled.
void place(QWidget* widget, const QRect& geometry);
// Fixes a widget's size at its drawn size, scaled.
void fixSize(QWidget* widget, const QSize& size);

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QFont& font);
QLineEdit* lineEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);
// A radio button at its drawn geometry, widened where its caption needs it.
QRadioButton* radioButton(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, const QFont& font);
// Widens a frame (a group box) drawn around controls that grew with their
// captions, so that `margin` stays between them and its edge.
void holdChildren(QWidget* box, int margin);
// A drop-down at its drawn geometry, but never lower than the style needs
// to draw its frame and arrow.
QComboBox* comboBox(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);

// A place name, capital or other data as it stands: in a right-to-left
// layout, set apart (first-strong isolate) so that English data still reads
// left to right ("Washington D.C.", not ".Washington D.C"); unchanged otherwise.
QString isolated(const QString& data);

// Red feedback text of the main window: #ff0214 where it stands out enough
// from the window behind it (a contrast of 4.5:1); otherwise the same red
// darkened on a light window, lightened on a dark one, just enough. It is
// chosen again when the colour scheme changes.
void makeRed(QLabel* label);
QColor readableRed(const QColor& background);
// The contrast text needs, and what lines and bars need, against what is
// behind them.
constexpr qreal kReadableText = 4.5;
constexpr qreal kVisibleGraphic = 3.0;
// `drawn` as seen over `background`, moved toward black or white just
// enough to reach `minimum`.
QColor readable(const QColor& drawn, const QColor& background, qreal minimum);
// Keeps the scheme's colour `role` of a widget (a placeholder, a credit line)
// readable against the scheme's `behind`, also when the scheme changes.
void makeReadable(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole behind,
                  qreal minimum = kReadableText);
// WCAG contrast ratio of two colours, 1 to 21.
qreal contrast(const QColor& a, const QColor& b);
// A dark colour scheme: light text on a dark window.
bool isDark(const QPalette& palette);

// The buttons in a window's title bar; never a zoom button.
enum class TitleButtons { Close, CloseAndMinimise, None };

// A fixed-size top-level window with a title and the given title-bar buttons;
// the size is the drawn one, scaled.
void setUpWindow(QWidget* window, const char* name, const QString& title, int width, int height,
                 TitleButtons buttons = TitleButtons::Close);

} // namespace controls
