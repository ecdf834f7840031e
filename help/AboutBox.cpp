#include "help/AboutBox.h"

#include "BuildSettings.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(Desktop& desktop) : m_desktop(desktop)
{
    setAttribute(Qt::WA_DeleteOnClose);
    controls::setUpWindow(this, "AboutBox", tr("About..."), 264, 258);

    // Created in tab order: the two buttons are the only focusable controls.
    auto* email = controls::button(this, "PushButton1", tr("Email Author"), QRect(72, 180, 120, 21),
                                   controls::systemFont(true));
    auto* web = controls::button(this, "PushButton2", tr("Visit Web Site"), QRect(72, 217, 120, 21),
                                 controls::systemFont(true));
    const QString credits =
        QStringList{tr("Developed by"), QString::fromUtf8(buildsettings::kDeveloperName), QString(),
                    tr("Sr. Beta Tester"), QString::fromUtf8(buildsettings::kBetaTesterName)}
            .join(QLatin1Char('\n'));
    QLabel* creditsLabel = controls::label(this, "StaticText2", credits, QRect(80, 86, 104, 87),
                                           controls::systemFont(), Qt::AlignHCenter);
    // The names are build settings: a longer one widens the label about the
    // window's centre rather than being cut off.
    const int creditsWidth = qMin(width() - controls::scaled(16), creditsLabel->sizeHint().width());
    if (creditsWidth > creditsLabel->width())
        creditsLabel->setGeometry((width() - creditsWidth) / 2, creditsLabel->y(), creditsWidth,
                                  creditsLabel->height());
    controls::label(this, "StaticText1", tr("Veltrano!"), QRect(20, 20, 224, 45),
                    controls::arial(30, true), Qt::AlignHCenter);
    QLabel* versionCaption = controls::label(this, "StaticText3", tr("Version:"),
                                             QRect(75, 60, 56, 20), controls::arial(12, true));
    m_version = controls::label(this, "StaticText4", QStringLiteral("1.3.0 Intel"),
                                QRect(132, 60, 57, 20), controls::arial(12, true), Qt::AlignRight);
    versionCaption->setBuddy(m_version);
    // Black labels on a light window, as drawn; a dark colour scheme is
    // followed whole instead.
    if (!controls::isDark(palette())) {
        QPalette light = palette();
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            light.setColor(group, QPalette::Window, QColor(0xec, 0xec, 0xec));
            light.setColor(group, QPalette::WindowText, Qt::black);
        }
        setPalette(light);
        setAutoFillBackground(true);
    }

    connect(email, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(web, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
    StaticText4_Open();
    windowhelpers::setUpSecondaryWindow(this);
}

void AboutBox::StaticText4_Open()
{
    m_version->setText(QString::fromUtf8(buildsettings::kLongVersion));
    // A longer version text than the label was drawn for grows it to the
    // right, so its start is never cut off.
    const int needed = m_version->fontMetrics().horizontalAdvance(m_version->text()) + 2;
    if (needed > m_version->width())
        m_version->resize(needed, m_version->height());
}

void AboutBox::PushButton1_Action()
{
    m_desktop.openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(buildsettings::kAuthorEmail)));
}

void AboutBox::PushButton2_Action()
{
    m_desktop.openUrl(QUrl(QString::fromUtf8(buildsettings::kWebSite)));
}
