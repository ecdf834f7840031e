#include "platform/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <limits>
#include <optional>

namespace controls {

namespace {

// The general font size the layouts were drawn for.
constexpr qreal kDrawnPointSize = 10.0;
constexpr qreal kSmallest = 0.8;
// The largest fixed window (the list editors), and room for its frame.
constexpr QSize kLargestWindow(596, 367);
constexpr QSize kFrame(16, 48);

qreal fontFactor(const QFont& font)
{
    // Qt's generic theme answers "Sans Serif" at 9 pt when no desktop (KDE,
    // GNOME, qt6ct …) names a font: the user chose nothing, keep the drawing.
    if (font.family() == QLatin1String("Sans Serif") && font.pointSizeF() == 9.0)
        return 1.0;
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return points > 0 ? std::max(kSmallest, points / kDrawnPointSize) : 1.0;
}

qreal screenLimit(const QRect& area)
{
    if (area.isEmpty())
        return std::numeric_limits<qreal>::max();
    return std::min(qreal(area.width() - kFrame.width()) / kLargestWindow.width(),
                    qreal(area.height() - kFrame.height()) / kLargestWindow.height());
}

// Sample text whose width in Arial is known, per pixel of font size.
const QString& widthSample()
{
    static const QString sample = QStringLiteral("Choose capital from drop-down menu");
    return sample;
}
constexpr qreal kArialSampleWidth = 16.6734;
constexpr qreal kArialBoldSampleWidth = 17.9986;

// Where Arial resolves to a wider font, narrows it (or, where the font has
// no narrower face, makes it smaller) until it is no wider than Arial.
QFont fittedToArial(QFont font)
{
    const qreal arial =
        font.pixelSize() * (font.bold() ? kArialBoldSampleWidth : kArialSampleWidth) + 0.5;
    qreal actual = QFontMetricsF(font).horizontalAdvance(widthSample());
    if (actual <= arial)
        return font;
    font.setStretch(std::max(1, int(std::floor(100 * arial / actual))));
    actual = QFontMetricsF(font).horizontalAdvance(widthSample());
    if (actual > arial)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * arial / actual))));
    return font;
}

// Sets a control's drawn place, measured from the left; in a right-to-left
// layout (Arabic, Hebrew, -reverse) from the right of its parent, whose size
// is set before its controls are placed, so the window reads as a mirror.
void setPlace(QWidget* widget, QRect rect)
{
    if (QWidget* parent = widget->parentWidget(); parent && widget->isRightToLeft())
        rect.moveLeft(parent->width() - rect.x() - rect.width());
    widget->setGeometry(rect);
}

// Widens a label drawn for the English text until `needed` fits, about its
// centre when centred, leftwards when right-aligned; a window or fixed area
// too narrow for it grows.
void widenFor(QWidget* widget, int needed, Qt::Alignment alignment)
{
    QRect rect = widget->geometry();
    const int more = needed - widget->contentsRect().width();
    if (more <= 0)
        return;
    if (alignment & Qt::AlignHCenter)
        rect.adjust(-(more + 1) / 2, 0, more / 2, 0);
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        rect.adjust(-more, 0, 0, 0);
    else
        rect.adjust(0, 0, more, 0);
    if (rect.left() < 0)
        rect.moveLeft(0);
    widget->setGeometry(rect);
    QWidget* parent = widget->parentWidget();
    if (!parent || rect.right() < parent->width())
        return;
    const int width = rect.right() + 1;
    if (parent->minimumWidth() == parent->maximumWidth())
        parent->setFixedWidth(width);
    else
        parent->resize(width, parent->height());
}

} // namespace

qreal scale()
{
    // Asked for every control: remember the answer for the font and screen.
    static QFont lastFont;
    static QRect lastArea;
    static qreal last = 0;
    const QFont font = QGuiApplication::font();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (last > 0 && font == lastFont && font.family() == lastFont.family() && area == lastArea)
        return last;
    const qreal wanted = fontFactor(font);
    // Never shrink below what the font asks for just to fit a small screen;
    // only the growth stops there.
    last = std::max(std::min(wanted, 1.0), std::min(wanted, screenLimit(area)));
    lastFont = font;
    lastArea = area;
    return last;
}

int scaled(int pixels)
{
    return qRound(pixels * scale());
}

QPoint scaled(const QPoint& point)
{
    return {scaled(point.x()), scaled(point.y())};
}

QSize scaled(const QSize& size)
{
    return {scaled(size.width()), scaled(size.height())};
}

QRect scaled(const QRect& rect)
{
    const QPoint topLeft = scaled(rect.topLeft());
    const QPoint end = scaled(rect.topLeft() + QPoint(rect.width(), rect.height()));
    return {topLeft, end - QPoint(1, 1)};
}

QFont arial(int pixelSize, bool bold)
{
    const int size = std::max(1, scaled(pixelSize));
    // Measuring is not free and every control asks; the fonts do not change.
    static QHash<int, QFont> made;
    const int key = size * 2 + (bold ? 1 : 0);
    if (auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    font = fittedToArial(font);
    made.insert(key, font);
    return font;
}

QFont systemFont(bool bold)
{
    // The desktop's own font would not fit the fixed layouts at its size; the
    // layouts were drawn for a 12-pixel system font, which scales with it.
    return arial(12, bold);
}

void place(QWidget* widget, const QRect& geometry)
{
    setPlace(widget, scaled(geometry));
}

void fixSize(QWidget* widget, const QSize& size)
{
    widget->setFixedSize(scaled(size));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, Qt::Alignment alignment)
{
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setTextFormat(Qt::PlainText);
    place(widget, geometry);
    widget->setFont(font);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    // A translation may be longer than the text the place was drawn for.
    int needed = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        needed = std::max(needed, widget->fontMetrics().horizontalAdvance(line));
    widenFor(widget, needed, alignment);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QFont& font)
{
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(font);
    widget->setAutoDefault(false);
    // A style's padding (Adwaita's is wide) does not shrink with the font: a
    // button drawn small grows just enough to keep its caption whole.
    QRect rect = scaled(geometry);
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = QRect(QPoint(), rect.size());
    // The default button, which moves with the flow, has the widest frame.
    option.features |= QStyleOptionButton::DefaultButton;
    const QSize padding =
        rect.size() -
        widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).size();
    QString caption = text;
    caption.remove(QLatin1Char('&'));
    rect.setHeight(std::max(rect.height(), widget->fontMetrics().height() + padding.height()));
    // A caption that needs more room than drawn (a translation) keeps some air
    // on either side, not just the style's frame.
    const int captionWidth = widget->fontMetrics().horizontalAdvance(caption);
    if (captionWidth + padding.width() > rect.width())
        rect.setWidth(captionWidth +
                      std::max(padding.width(), 2 * widget->fontMetrics().averageCharWidth()));
    setPlace(widget, rect);
    return widget;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* widget = new QLineEdit(parent);
    widget->setObjectName(QString::fromLatin1(name));
    place(widget, geometry);
    widget->setFont(font);
    return widget;
}

QRadioButton* radioButton(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, const QFont& font)
{
    auto* widget = new QRadioButton(text, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(font);
    // The mark and its spacing keep the style's size at every font size, so
    // a box drawn just wide enough grows to the right to keep its caption.
    QRect rect = scaled(geometry);
    rect.setWidth(std::max(rect.width(), widget->sizeHint().width()));
    setPlace(widget, rect);
    return widget;
}

void holdChildren(QWidget* box, int margin)
{
    const bool mirrored = box->isRightToLeft();
    int needed = 0;
    const QList<QWidget*> children = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children)
        needed =
            std::max(needed, mirrored ? box->width() - child->x() : child->geometry().right() + 1);
    const int more = needed + margin - box->width();
    if (more <= 0)
        return;
    QRect rect = box->geometry();
    if (mirrored) {
        // Grown leftwards, as the mirrored window reads; the children keep their place on screen.
        rect.adjust(-more, 0, 0, 0);
        for (QWidget* child : children)
            child->move(child->x() + more, child->y());
    } else {
        rect.adjust(0, 0, more, 0);
    }
    box->setGeometry(rect);
}

QComboBox* comboBox(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* widget = new QComboBox(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(font);
    // Styles with a taller minimum (Fusion, Adwaita, Breeze) would otherwise
    // drop the frame and arrow of a box drawn lower than that.
    QRect rect = scaled(geometry);
    rect.setHeight(std::max(rect.height(), widget->sizeHint().height()));
    setPlace(widget, rect);
    return widget;
}

qreal contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& color) {
        const auto channel = [](qreal value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const qreal first = luminance(a) + 0.05;
    const qreal second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor readable(const QColor& drawn, const QColor& background, qreal minimum)
{
    // A translucent colour (Qt's own placeholder) is seen over the background.
    const qreal alpha = drawn.alphaF();
    const QColor seen =
        QColor::fromRgbF(float(drawn.redF() * alpha + background.redF() * (1 - alpha)),
                         float(drawn.greenF() * alpha + background.greenF() * (1 - alpha)),
                         float(drawn.blueF() * alpha + background.blueF() * (1 - alpha)));
    if (contrast(seen, background) >= minimum)
        return seen;
    // Toward black on a light window, toward white on a dark one; whichever
    // side can reach the contrast at all.
    const QColor target =
        contrast(Qt::black, background) >= contrast(Qt::white, background) ? Qt::black : Qt::white;
    QColor mixed = seen;
    for (int step = 1; step <= 100; ++step) {
        const qreal t = step / 100.0;
        mixed = QColor::fromRgbF(float(seen.redF() + (target.redF() - seen.redF()) * t),
                                 float(seen.greenF() + (target.greenF() - seen.greenF()) * t),
                                 float(seen.blueF() + (target.blueF() - seen.blueF()) * t));
        if (contrast(mixed, background) >= minimum)
            break;
    }
    return mixed;
}

QColor readableRed(const QColor& background)
{
    return readable(QColor(0xff, 0x02, 0x14), background, kReadableText);
}

namespace {

// Keeps one colour of a widget readable against the colour behind it, now
// and whenever the colour scheme changes: the drawn colour where it stands
// out enough, otherwise moved toward black or white just enough.
class ReadableColour : public QObject {
public:
    ReadableColour(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole behind,
                   std::optional<QColor> drawn, qreal minimum)
        : QObject(widget), m_widget(widget), m_role(role), m_behind(behind), m_drawn(drawn),
          m_minimum(minimum)
    {
        widget->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && (event->type() == QEvent::ApplicationPaletteChange ||
                                    event->type() == QEvent::ParentChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        // The scheme's colours, not the ones set here before.
        const QWidget* parent = m_widget->parentWidget();
        const QPalette scheme = parent ? parent->palette() : QGuiApplication::palette();
        const QColor background = scheme.color(m_behind);
        QPalette palette = m_widget->palette();
        palette.setColor(m_role,
                         readable(m_drawn.value_or(scheme.color(m_role)), background, m_minimum));
        m_widget->setPalette(palette);
    }

    QWidget* m_widget;
    QPalette::ColorRole m_role;
    QPalette::ColorRole m_behind;
    std::optional<QColor> m_drawn;
    qreal m_minimum;
};

} // namespace

QString isolated(const QString& data)
{
    if (data.isEmpty() || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return data;
    return QChar(0x2068) + data + QChar(0x2069);
}

void makeRed(QLabel* label)
{
    new ReadableColour(label, QPalette::WindowText, QPalette::Window, QColor(0xff, 0x02, 0x14),
                       kReadableText);
}

void makeReadable(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole behind,
                  qreal minimum)
{
    new ReadableColour(widget, role, behind, std::nullopt, minimum);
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
    fixSize(window, QSize(width, height));
}

} // namespace controls
