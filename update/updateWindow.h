#pragma once

#include "platform/SingleInstance.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class DefaultButtons;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

// Fetches the published version file, compares it with the running version
// and offers the download when they differ. Modal while it waits, without
// blocking the event loop; closing it ends the request.
class updateWindow : public QWidget, public SingleInstance<updateWindow> {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // Replies are read up to this many bytes; the rest is not fetched.
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;

    updateWindow();
    ~updateWindow() override;

    // The version file's address: the build's unless a test has set another.
    // An empty address restores the build's.
    static QUrl updateAddress();
    static void setUpdateAddress(const QUrl& address);

    static QString startTag(QStringView name);
    static QString endTag(QStringView name);
    static QString returnValue(QStringView source, QStringView name);

    void askUpgrade(const QString& newVersion, const QString& description,
                    const QString& downloadAddress, bool freeUpgrade);

    void Event_Open();
    void hp_PageReceived(const QUrl& address, int httpStatus, const Headers& headers,
                         const QString& content);
    void hp_Error(int code);
    void PushButton1_Action();

    // Set by a caller that checks without being asked: a current version then
    // closes the window without a message.
    bool automaticCheck = false;

    QLabel* StaticText1;
    QProgressBar* ProgressBar1;
    QNetworkAccessManager* hp;
    QPushButton* PushButton1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readBody();
    void replyFinished();
    // Forgets the request in flight, so nothing it still delivers reaches us.
    void dropRequest();

    DefaultButtons* m_defaults;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_opened = false;
};
