#include "update/UpdateWindow.h"

#include "core/VersionFile.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/WindowHelpers.h"

#include "BuildSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

UpdateWindow::UpdateWindow(Desktop& desktop) : m_desktop(desktop)
{
    controls::setUpWindow(this, "updateWindow", tr("Update"), 300, 120,
                          controls::TitleButtons::CloseAndMinimise);
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    m_message = controls::label(this, "StaticText1", tr("Checking for updates..."),
                                QRect(20, 19, 266, 20), controls::arial(12));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setAccessibleName(tr("Checking for updates"));
    controls::place(m_progressBar, {20, 46, 260, 12});
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    m_checker = new UpdateChecker(this);
    m_checker->setObjectName(QStringLiteral("hp"));
    connect(m_checker, &UpdateChecker::pageReceived, this, &UpdateWindow::hp_PageReceived);
    connect(m_checker, &UpdateChecker::failed, this, &UpdateWindow::hp_Error);

    m_cancelButton = controls::button(this, "PushButton1", tr("Cancel"), QRect(208, 80, 72, 20),
                                      controls::systemFont());
    m_defaults = new DefaultButtons(this);
    m_defaults->setDefault(m_cancelButton, true);
    m_cancelButton->setFocus();

    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateWindow::PushButton1_Action);
    // The window is modal, so the main window's Ctrl+Q cannot reach the
    // program while it is open; it passes the key on, having ended its check.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(quit);
    connect(quit, &QAction::triggered, this, [this] {
        close();
        Q_EMIT quitRequested();
    });
    // Escape presses Cancel (below).
    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::No);
}

QString UpdateWindow::boundedText(const QString& text, int lineChars, int lines)
{
    const QChar ellipsis(0x2026);
    QStringList shown;
    bool cut = false;
    qsizetype pos = 0;
    // Only as much of the text is looked at as can be shown.
    while (pos <= text.size()) {
        if (shown.size() == lines) {
            cut = pos < text.size();
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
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
    if (lines == 1 && text.size() > lineChars)
        return text.left(lineChars - 1) + ellipsis;
    if (cut)
        shown.last().append(ellipsis);
    return shown.join(QLatin1Char('\n'));
}

void UpdateWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void UpdateWindow::Event_Open()
{
    m_progressBar->setMaximum(0);
    m_checker->start();
    // The Self Test window that asked for the check closes now.
    Q_EMIT opened();
}

void UpdateWindow::hp_PageReceived(const UpdateReply& reply)
{
    m_progressBar->hide();
    const QString status = errorStatus(reply);
    const QString statusInBrackets =
        status.isEmpty() ? QString() : QLatin1Char(' ') + tr("(HTTP status: %1)").arg(status);
    if (reply.body.isEmpty()) {
        // An empty page (a 204, say) would otherwise end the check without a word.
        failWith(tr("The website sent an empty reply, so the check could not be completed. "
                    "Please try again later.") +
                 statusInBrackets);
        return;
    }
    if (!reply.hasVersion) {
        // An error page or a cut reply: never "Version  is now available".
        failWith(tr("The website's reply holds no version number, so the check could not be "
                    "completed. Please try again later.") +
                 statusInBrackets);
        return;
    }

    // A version on an error page is still read, but the user is told what
    // the website answered.
    const QString statusNote =
        status.isEmpty() ? QString()
                         : tr("The website answered with an error (HTTP status: %1), so this may "
                              "not be the version it publishes.")
                               .arg(status);
    if (!reply.current) {
        askUpgrade(reply.announcement.version, reply.announcement.description,
                   QString::fromUtf8(buildsettings::kDownloadUrl), reply.announcement.free,
                   statusNote);
        return;
    }

    m_message->setText(tr("This version is current."));
    m_message->repaint();
    QString text = tr("You are using the current version. No update is available.");
    if (!statusNote.isEmpty())
        text += QLatin1Char(' ') + statusNote;
    const QPointer<UpdateWindow> alive(this);
    m_desktop.message(this, text);
    if (alive)
        close();
}

QString UpdateWindow::errorStatus(const UpdateReply& reply)
{
    if (reply.httpStatus < 400)
        return {};
    const QString reason = withoutBidiControls(reply.httpReason);
    if (reason.isEmpty())
        return QString::number(reply.httpStatus);
    return QStringLiteral("%1 %2").arg(reply.httpStatus).arg(isolated(reason.left(80)));
}

void UpdateWindow::failWith(const QString& text)
{
    m_desktop.beep();
    const QPointer<UpdateWindow> alive(this);
    m_desktop.message(this, text);
    if (alive)
        close();
}

void UpdateWindow::hp_Error(int code)
{
    // A reply whose headers are too large has no network code to show.
    failWith(code == UpdateChecker::kHeadersTooLargeError
                 ? tr("There was a communication error with the website: its reply began with "
                      "more than 64 KB of headers. Please try again later.")
                 : tr("There was a communication error with the website. Please try again "
                      "later. (Code: %1)")
                       .arg(code));
}

namespace {

bool isBidiControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString UpdateWindow::withoutBidiControls(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isBidiControl(c))
            kept += c;
    }
    return kept;
}

QString UpdateWindow::isolated(QStringView text)
{
    const QString kept = withoutBidiControls(text);
    // Text of left-to-right letters and digits alone cannot reorder its
    // neighbours, and is shown as it came.
    const bool rightToLeft = std::any_of(kept.cbegin(), kept.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
    return rightToLeft ? QChar(0x2068) + kept + QChar(0x2069) : kept;
}

void UpdateWindow::askUpgrade(const QString& newVersion, const QString& description,
                              const QString& downloadAddress, bool freeUpgrade,
                              const QString& statusNote)
{
    QuestionDialog dialog;
    dialog.title = tr("New version available!");
    // One arg() call for both, so a "%1" inside the published version stays literal.
    const QString version = isolated(boundedText(newVersion, kMaxVersionChars, 1));
    dialog.message = tr("Version %1 is now available. (You are using version %2.) ")
                         .arg(version, QString::fromUtf8(buildsettings::kShortVersion));
    dialog.message += freeUpgrade ? tr("This is a free upgrade. Would you like to automatically "
                                       "download this update (using your web browser)?")
                                  : tr("This is a paid upgrade. Would you like to automatically "
                                       "download the trial version (using your web browser)?");
    dialog.explanation =
        boundedText(withoutBidiControls(description), kMaxLineChars, kMaxDescriptionLines);
    if (!statusNote.isEmpty())
        dialog.explanation += QStringLiteral("\n\n") + statusNote;
    dialog.alternateCaption = tr("Go to Website");

    const QPointer<UpdateWindow> alive(this);
    const QuestionAnswer answer = m_desktop.ask(this, dialog);
    if (!alive)
        return;

    switch (answer) {
    case QuestionAnswer::Default:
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

void UpdateWindow::PushButton1_Action()
{
    close();
}

void UpdateWindow::closeEvent(QCloseEvent* event)
{
    m_checker->cancel();
    QWidget::closeEvent(event);
}

void UpdateWindow::keyPressEvent(QKeyEvent* event)
{
    // Cancel is also the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
