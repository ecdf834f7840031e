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
class updateWindow : public QWidget {
    Q_OBJECT
public:
    explicit updateWindow(Desktop& desktop);

    static QString startTag(QStringView name);
    static QString endTag(QStringView name);
    static QString returnValue(QStringView source, QStringView name);

    // The longest version text and the most lines and characters per line of
    // a description that the dialog shows; a broken or hostile version file
    // must not make a dialog larger than the screen.
    static constexpr int kMaxVersionChars = 40;
    static constexpr int kMaxLineChars = 80;
    static constexpr int kMaxDescriptionLines = 15;
    // The text as shown: literal, long lines broken, at most that many lines.
    static QString boundedText(const QString& text, int lineChars, int lines);

    void askUpgrade(const QString& newVersion, const QString& description,
                    const QString& downloadAddress, bool freeUpgrade);

    void Event_Open();
    void hp_PageReceived(const UpdateReply& reply);
    void hp_Error(int code);
    void PushButton1_Action();

    // Set by a caller that checks without being asked: a current version then
    // closes the window without a message.
    void setAutomaticCheck(bool automatic) { m_automaticCheck = automatic; }

Q_SIGNALS:
    // The window has opened and its request is on its way.
    void opened();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_automaticCheck = false;
    // StaticText1, ProgressBar1, hp and PushButton1 ("Cancel").
    QLabel* m_message;
    QProgressBar* m_progressBar;
    UpdateChecker* m_checker;
    QPushButton* m_cancelButton;
    Desktop& m_desktop;
    DefaultButtons* m_defaults;
    bool m_opened = false;
};
