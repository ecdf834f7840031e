#include "help/Help.h"

#include "help/HelpPrint.h"
#include "help/HelpText.h"
#include "platform/Controls.h"
#include "platform/MenuBars.h"
#include "platform/WindowHelpers.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

// Qt's text area crashes inserting mime data that offers no format at all,
// which is what the X clipboard gives once its owner has gone. The paste
// keys and the middle click are stopped earlier (PasteGuard); this also
// covers the context menu's Paste and drops.
class HelpTextArea : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && !source->formats().isEmpty())
            QPlainTextEdit::insertFromMimeData(source);
    }
};

} // namespace

Help::Help(Desktop& desktop) : m_desktop(desktop)
{
    setAttribute(Qt::WA_DeleteOnClose);
    controls::setUpWindow(this, "Help", tr("Veltrano!"), 400, 299);
    // The fixed size belongs to the content area below the menu bar.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const menubars::FileEditItems menu = menubars::buildMenuBar2(this);
    setMenuBar(menu.bar);
    m_quit = menu.fileQuit;

    auto* content = new QWidget(this);
    controls::fixSize(content, {400, 299});
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_textArea = new HelpTextArea(content);
    m_textArea->setObjectName(QStringLiteral("TextArea1"));
    m_textArea->setAccessibleName(tr("Help text"));
    controls::place(m_textArea, {20, 20, 360, 259});
    m_textArea->setFont(controls::systemFont());
    m_textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textArea->setTabChangesFocus(true);
    // With no other control to move to, Qt would type the tab after all.
    m_textArea->installEventFilter(this);
    // Black on white, as drawn, unless the colour scheme is dark: then the
    // scheme's own colours.
    QPalette palette = m_textArea->palette();
    if (!controls::isDark(palette)) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, Qt::black);
            palette.setColor(group, QPalette::Base, Qt::white);
        }
    }
    // The selection shows only while the text area has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
    m_textArea->setPalette(palette);
    m_textArea->setPlainText(helptext::text());

    connect(menu.filePrintHelp, &QAction::triggered, this, [this] { FilePrintHelp_Action(); });
    windowhelpers::setUpSecondaryWindow(this);
}

bool Help::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textArea && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !ctrl) {
            focusNextPrevChild(key->key() == Qt::Key_Tab);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Help::FilePrintHelp_Action()
{
    // The text as it stands, edits included; the window closes printed or not.
    helpprint::printHelp(m_desktop, this, m_textArea->toPlainText());
    close();
    return true;
}
