/*
 * Runs one update check in a modal window: on its first show it starts the UpdateChecker and emits
 * opened, then waits for exactly one of the checker's pageReceived or failed signals. A page with
 * a version either offers the download or reports the version as current; an empty page closes
 * quietly; a page without a version or a failure is reported with a beep and a message. Every path
 * that shows a nested message or question keeps a QPointer, because the window deletes itself on
 * close and may be gone when that call returns. Closing, by any route, cancels the checker.
 */
#include "update/updateWindow.h"

#include "core/VersionFile.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/WindowHelpers.h"

#include "BuildSettings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

updateWindow::updateWindow(Desktop& desktop) : m_desktop(desktop)
{
    controls::setUpWindow(this, "updateWindow", tr("Update"), 300, 120,
                          controls::TitleButtons::CloseAndMinimise);
    // Clears only the window-type bits and keeps the title-button hints set just above.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // Each close deletes the window, which is why later code guards with QPointer after any
    // message.
    setAttribute(Qt::WA_DeleteOnClose);

    m_message = controls::label(this, "StaticText1", tr("Checking for updates..."),
                                QRect(20, 19, 266, 20), controls::arial(12));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setAccessibleName(tr("Checking for updates"));
    controls::place(m_progressBar, {20, 46, 260, 12});
    // A fixed 0 to 100 range until Event_Open sets the maximum to 0, which turns the bar into a
    // busy indicator for the fetch.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    m_checker = new UpdateChecker(this);
    m_checker->setObjectName(QStringLiteral("hp"));
    connect(m_checker, &UpdateChecker::pageReceived, this, &updateWindow::hp_PageReceived);
    connect(m_checker, &UpdateChecker::failed, this, &updateWindow::hp_Error);

    m_cancelButton = controls::button(this, "PushButton1", tr("Cancel"), QRect(208, 80, 72, 20),
                                      controls::systemFont());
    m_defaults = new DefaultButtons(this);
    // Cancel is the default button, so Enter also closes the window.
    m_defaults->setDefault(m_cancelButton, true);
    m_cancelButton->setFocus();

    connect(m_cancelButton, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
    // Escape presses Cancel (below).
    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::No);
}

QString updateWindow::startTag(QStringView name)
{
    return versionfile::startTag(name);
}

QString updateWindow::endTag(QStringView name)
{
    return versionfile::endTag(name);
}

QString updateWindow::returnValue(QStringView source, QStringView name)
{
    return versionfile::returnValue(source, name);
}

QString updateWindow::boundedText(const QString& text, int lineChars, int lines)
{
    const QChar ellipsis(0x2026);
    QStringList shown;
    bool cut = false;
    qsizetype pos = 0;
    // Only as much of the text is looked at as can be shown.
    while (pos <= text.size()) {
        // Once the line budget is spent, anything left unread marks the text as cut, and the
        // ellipsis goes on the last shown line.
        if (shown.size() == lines) {
            cut = pos < text.size();
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
        // The last line has no newline and runs to the end; a text ending in a newline yields one
        // more empty line, because the loop runs while pos equals the size.
        if (end < 0)
            end = text.size();
        qsizetype length = end - pos;
        if (length > lineChars) {
            // A line too long for the dialog: break at the last blank that
            // fits, else anywhere, and go on with the rest on the next line.
            const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), pos + lineChars);
            length = blank > pos ? blank - pos : lineChars;
            shown.append(text.mid(pos, length));
            pos += length + (blank > pos ? 1 : 0);
            continue;
        }
        shown.append(text.mid(pos, length));
        pos = end + 1;
    }
    // A one-line field always ends in an ellipsis when too long, even without a newline. For
    // example, a 50-character version with a 40-character limit shows 39 characters plus the
    // ellipsis.
    if (lines == 1 && text.size() > lineChars)
        return text.left(lineChars - 1) + ellipsis;
    if (cut)
        shown.last().append(ellipsis);
    return shown.join(QLatin1Char('\n'));
}

void updateWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again after being minimised, the window must not start a second request.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::Event_Open()
{
    m_progressBar->setMaximum(0);
    m_checker->start();
    // The Self Test window that asked for the check closes now.
    Q_EMIT opened();
}

void updateWindow::hp_PageReceived(const UpdateReply& reply)
{
    // An empty body closes without a word; the checker reports this case.
    if (reply.body.isEmpty()) {
        close();
        return;
    }

    m_progressBar->hide();
    if (!reply.hasVersion) {
        // An error page or a cut reply: never "Version  is now available".
        m_desktop.beep();
        QString text = tr("The website's reply holds no version number, so the check could not "
                          "be completed. Please try again later.");
        // The status is added only for error statuses; the reason phrase is cut at 80 characters,
        // so a server cannot make the message box huge.
        if (reply.httpStatus >= 400) {
            // The server's own words, bounded.
            const QString status =
                reply.httpReason.isEmpty()
                    ? QString::number(reply.httpStatus)
                    : QStringLiteral("%1 %2").arg(reply.httpStatus).arg(reply.httpReason.left(80));
            text += QLatin1Char(' ') + tr("(HTTP status: %1)").arg(status);
        }
        const QPointer<updateWindow> alive(this);
        m_desktop.message(this, text);
        // The message may outlast the window, which deletes itself on close; close only if it
        // still exists.
        if (alive)
            close();
        return;
    }
    if (!reply.current) {
        askUpgrade(reply.announcement.version, reply.announcement.description,
                   QString::fromUtf8(buildsettings::kDownloadUrl), reply.announcement.free);
        return;
    }

    m_message->setText(tr("This version is current."));
    m_message->repaint();
    // An automatic check that finds the current version closes without a message.
    if (!m_automaticCheck) {
        const QPointer<updateWindow> alive(this);
        m_desktop.message(this, tr("You are using the current version. No update is available."));
        if (!alive)
            return;
    }
    close();
}

void updateWindow::hp_Error(int code)
{
    m_desktop.beep();
    const QPointer<updateWindow> alive(this);
    // A reply that never ends its headers has no network code to show.
    m_desktop.message(this, code == UpdateChecker::kHeadersTooLargeError
                                ? tr("There was a communication error with the website: its "
                                     "reply began with more than 64 KB of headers. Please try "
                                     "again later.")
                                : tr("There was a communication error with the website. Please "
                                     "try again later. (Code: %1)")
                                      .arg(code));
    if (alive)
        close();
}

void updateWindow::askUpgrade(const QString& newVersion, const QString& description,
                              const QString& downloadAddress, bool freeUpgrade)
{
    QuestionDialog dialog;
    dialog.title = tr("New version available!");
    // One arg() call for both, so a "%1" inside the published version stays literal.
    const QString version = boundedText(newVersion, kMaxVersionChars, 1);
    dialog.message = tr("Version %1 is now available. (You are using version %2.) ")
                         .arg(version, QString::fromUtf8(buildsettings::kShortVersion));
    dialog.message += freeUpgrade ? tr("This is a free upgrade. Would you like to automatically "
                                       "download this update (using your web browser)?")
                                  : tr("This is a paid upgrade. Would you like to automatically "
                                       "download the trial version (using your web browser)?");
    dialog.explanation = boundedText(description, kMaxLineChars, kMaxDescriptionLines);
    dialog.alternateCaption = tr("Go to Website");

    const QPointer<updateWindow> alive(this);
    // The window can be closed and deleted while the question is open, so nothing is touched after
    // it unless alive holds.
    const QuestionAnswer answer = m_desktop.ask(this, dialog);
    if (!alive)
        return;

    switch (answer) {
    case QuestionAnswer::Default:
        // An empty download address only closes the window.
        if (!downloadAddress.isEmpty())
            m_desktop.openUrl(QUrl(downloadAddress));
        close();
        break;
    case QuestionAnswer::Alternate:
        // Stays open, bar hidden, until the user presses Cancel.
        m_desktop.openUrl(QUrl(QString::fromUtf8(buildsettings::kWebSite)));
        break;
    case QuestionAnswer::Cancel:
        close();
        break;
    case QuestionAnswer::None:
        break; // the program is ending
    }
}

void updateWindow::PushButton1_Action()
{
    close();
}

void updateWindow::closeEvent(QCloseEvent* event)
{
    // Cancelling here means no pageReceived or failed signal reaches a closed or deleted window.
    m_checker->cancel();
    QWidget::closeEvent(event);
}

void updateWindow::keyPressEvent(QKeyEvent* event)
{
    // Cancel is also the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
