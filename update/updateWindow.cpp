#include "update/updateWindow.h"

#include "core/VersionFile.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "update/selfTest.h"

#include "BuildSettings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>

namespace {

QUrl& addressOverride()
{
    static QUrl address;
    return address;
}

// QNetworkReply also reports HTTP error statuses as errors. A page that came
// back with a status (a 404 page, say) is still a reply; only a request that
// never got a whole answer from the server is a failure.
bool isTransportFailure(QNetworkReply::NetworkError error, bool hasStatus)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (!hasStatus)
        return true;
    // Network and proxy errors (the connection lost mid-reply, say) and a
    // broken reply, as opposed to the errors that stand for a status.
    return error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure;
}

} // namespace

updateWindow::updateWindow()
{
    controls::setUpWindow(this, "updateWindow", tr("Update"), 300, 120, true, true);
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    StaticText1 = controls::label(this, "StaticText1", tr("Checking for updates..."),
                                  QRect(20, 19, 266, 20), controls::arial(12));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(tr("Checking for updates"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    hp = new QNetworkAccessManager(this);
    hp->setObjectName(QStringLiteral("hp"));

    PushButton1 = controls::button(this, "PushButton1", tr("Cancel"), QRect(208, 80, 72, 20),
                                   controls::systemFont());
    m_defaults = new DefaultButtons(this);
    m_defaults->setDefault(PushButton1, true);
    PushButton1->setFocus();

    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

updateWindow::~updateWindow()
{
    dropRequest();
}

QUrl updateWindow::updateAddress()
{
    const QUrl& address = addressOverride();
    return address.isEmpty() ? QUrl(QString::fromUtf8(buildsettings::kUpdateUrl)) : address;
}

void updateWindow::setUpdateAddress(const QUrl& address)
{
    addressOverride() = address;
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

void updateWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::Event_Open()
{
    ProgressBar1->setMaximum(0);

    m_body.clear();
    m_reply = hp->get(QNetworkRequest(updateAddress()));
    connect(m_reply, &QNetworkReply::readyRead, this, &updateWindow::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &updateWindow::replyFinished);

    if (selfTest::exists())
        selfTest::instance()->close();
}

void updateWindow::readBody()
{
    if (!m_reply)
        return;
    m_body += m_reply->read(kMaxBodyBytes - m_body.size());
    if (m_body.size() < kMaxBodyBytes)
        return;

    // A version file is a few hundred bytes: stop fetching and use what came.
    const QUrl address = m_reply->url();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Headers headers = m_reply->rawHeaderPairs();
    dropRequest();
    hp_PageReceived(address, status, headers, QString::fromUtf8(m_body));
}

void updateWindow::replyFinished()
{
    readBody();
    if (!m_reply)
        return;

    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = m_reply->error();
    const QUrl address = m_reply->url();
    const Headers headers = m_reply->rawHeaderPairs();
    dropRequest();

    if (isTransportFailure(error, status.isValid()))
        hp_Error(int(error));
    else
        hp_PageReceived(address, status.toInt(), headers, QString::fromUtf8(m_body));
}

void updateWindow::dropRequest()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void updateWindow::hp_PageReceived(const QUrl&, int, const Headers&, const QString& content)
{
    if (content.isEmpty()) {
        close();
        return;
    }

    const versionfile::Announcement published = versionfile::read(content);
    ProgressBar1->hide();

    if (!versionfile::isCurrentVersion(published.version, buildsettings::kMajor,
                                       buildsettings::kMinor, buildsettings::kBugFix)) {
        askUpgrade(published.version, published.description,
                   QString::fromUtf8(buildsettings::kDownloadUrl), published.free);
        return;
    }

    StaticText1->setText(tr("This version is current."));
    StaticText1->repaint();
    if (!automaticCheck) {
        const QPointer<updateWindow> alive(this);
        desktop().message(this, tr("You are using the current version. No update is available."));
        if (!alive)
            return;
    }
    close();
}

void updateWindow::hp_Error(int code)
{
    desktop().beep();
    const QPointer<updateWindow> alive(this);
    desktop().message(this, tr("There was a communication error with the website. Please try "
                               "again later. (Code: %1)")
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
    dialog.message = tr("Version %1 is now available. (You are using version %2.) ")
                         .arg(newVersion, QString::fromUtf8(buildsettings::kShortVersion));
    dialog.message += freeUpgrade ? tr("This is a free upgrade. Would you like to automatically "
                                       "download this update (using your web browser)?")
                                  : tr("This is a paid upgrade. Would you like to automatically "
                                       "download the trial version (using your web browser)?");
    dialog.explanation = description;
    dialog.alternateCaption = tr("Go to Website");

    const QPointer<updateWindow> alive(this);
    const QuestionAnswer answer = desktop().ask(this, dialog);
    if (!alive)
        return;

    switch (answer) {
    case QuestionAnswer::Default:
        if (!downloadAddress.isEmpty())
            desktop().openUrl(QUrl(downloadAddress));
        close();
        break;
    case QuestionAnswer::Alternate:
        // Stays open, bar hidden, until the user presses Cancel.
        desktop().openUrl(QUrl(QString::fromUtf8(buildsettings::kWebSite)));
        break;
    case QuestionAnswer::Cancel:
        close();
        break;
    }
}

void updateWindow::PushButton1_Action()
{
    close();
}

void updateWindow::closeEvent(QCloseEvent* event)
{
    dropRequest();
    QWidget::closeEvent(event);
}

void updateWindow::keyPressEvent(QKeyEvent* event)
{
    // Cancel is also the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        PushButton1->isEnabled()) {
        PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
