#pragma once

#include "platform/SingleInstance.h"

#include <QMainWindow>

class QPlainTextEdit;

// The help window: the help text in an editable text area, with the reduced
// File and Edit menu bar. Edits live only as long as the window.
class Help : public QMainWindow, public SingleInstance<Help> {
    Q_OBJECT

public:
    // "Show Help": the window at its place on screen, in front.
    static void showHelp();

    QPlainTextEdit* textArea() const { return m_textArea; }

    // "Print Help" from this window's File menu.
    bool FilePrintHelp_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleInstance<Help>;
    Help();

    QPlainTextEdit* m_textArea = nullptr;
};
