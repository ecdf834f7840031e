#include "platform/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace controls {

QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont systemFont(bool bold)
{
    // The desktop's own font follows the user's point size and would not fit
    // the fixed layouts at 10 pt and up; the layouts were drawn for a 12-pixel
    // system font.
    return arial(12, bold);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, Qt::Alignment alignment)
{
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setTextFormat(Qt::PlainText);
    widget->setGeometry(geometry);
    widget->setFont(font);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QFont& font)
{
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setFont(font);
    widget->setAutoDefault(false);
    return widget;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* widget = new QLineEdit(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setFont(font);
    return widget;
}

void makeRed(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xff, 0x02, 0x14));
    label->setPalette(palette);
}

void setUpWindow(QWidget* window, const char* name, const QString& title, int width, int height,
                 TitleButtons buttons)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons != TitleButtons::None)
        flags |= Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::CloseAndMinimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(width, height);
}

} // namespace controls
