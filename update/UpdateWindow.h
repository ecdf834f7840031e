#pragma once

#include "update/UpdateChecker.h"

#include <QWidget>

class DefaultButtons;
class Desktop;
class QLabel;
class QProgressBar;
class QPushButton;

// Shows an update check: waits modally (without blocking the event loop)
// while its checker fetches the version file, then reports the result and
// offers the download when the versions differ. Closing it ends the request.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpdateWindow(Desktop& desktop);

    // The longest version text and the most lines and characters per line of
    // a description that the dialog shows; a broken or hostile version file
    // must not make a dialog larger than the screen.
    static constexpr int kMaxVersionChars = 40;
    static constexpr int kMaxLineChars = 80;
    static constexpr int kMaxDescriptionLines = 15;
    // The text as shown: literal, long lines broken, at most that many lines.
    static QString boundedText(const QString& text, int lineChars, int lines);

    // The server's text as it stands inside a sentence of ours: without the
    // controls that reorder bidirectional text, and isolated (FSI ... PDI) when it holds
    // right-to-left letters, so that it cannot reorder the words around it.
    static QString isolated(QStringView text);

    // `statusNote`, when there is one, follows the description: what the
    // website answered when that was an error.
    void askUpgrade(const QString& newVersion, const QString& description,
                    const QString& downloadAddress, bool freeUpgrade,
                    const QString& statusNote = {});

    void Event_Open();
    void hp_PageReceived(const UpdateReply& reply);
    void hp_Error(int code);
    void PushButton1_Action();

Q_SIGNALS:
    // The window has opened and its request is on its way.
    void opened();
    // Ctrl+Q, which the window takes while it keeps the others from the
    // keyboard: it has closed, ending its request, and the program should
    // quit.
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The server's text without the controls that reorder bidirectional
    // text (embeddings, overrides, isolates, marks), so that it is shown in
    // the order it is stored.
    static QString withoutBidiControls(QStringView text);
    // "404 Not Found" when the status was an error, else empty.
    static QString errorStatus(const UpdateReply& reply);
    // Shows `text` after a beep, then closes.
    void failWith(const QString& text);

    // StaticText1, ProgressBar1, hp and PushButton1 ("Cancel").
    QLabel* m_message;
    QProgressBar* m_progressBar;
    UpdateChecker* m_checker;
    QPushButton* m_cancelButton;
    Desktop& m_desktop;
    DefaultButtons* m_defaults;
    bool m_opened = false;
};
