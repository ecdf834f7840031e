#pragma once

#include <QMainWindow>

class Desktop;
class QAction;
class QPlainTextEdit;

// The help window: the help text in an editable text area, with the reduced
// File and Edit menu bar. Edits live only as long as the window.
class Help : public QMainWindow {
    Q_OBJECT

public:
    explicit Help(Desktop& desktop);

    QPlainTextEdit* textArea() const { return m_textArea; }
    // "Quit" in this window's File menu; the application handles it.
    QAction* quitItem() const { return m_quit; }

    // "Print Help" from this window's File menu.
    bool FilePrintHelp_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Desktop& m_desktop;
    QPlainTextEdit* m_textArea = nullptr;
    QAction* m_quit = nullptr;
};
