/*
 * Builds a fixed-layout window that shows the build's long version and emits checkRequested when
 * its one button is pressed. The constructor places the controls at fixed positions, makes the
 * button the default and gives it focus. It then calls StaticText2_Open, which replaces the
 * placeholder version text. Closing the window deletes it.
 */
#include "update/SelfTestWindow.h"

#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/WindowHelpers.h"

#include "BuildSettings.h"

#include <QLabel>
#include <QPushButton>

SelfTestWindow::SelfTestWindow()
{
    controls::setUpWindow(this, "selfTest", tr("Self Test"), 231, 92);
    setAttribute(Qt::WA_DeleteOnClose);

    m_versionCaption = controls::label(this, "StaticText1", tr("Version:"), QRect(53, 20, 53, 20),
                                       controls::arial(12, true));
    // The placeholder text is shown only until StaticText2_Open, called at the end of the
    // constructor, overwrites it.
    m_version = controls::label(this, "StaticText2", QStringLiteral("1.3.0 Intel"),
                                QRect(104, 19, 73, 20), controls::systemFont(true), Qt::AlignRight);
    m_versionCaption->setBuddy(m_version);
    m_checkButton = controls::button(this, "PushButton1", tr("Check for Updates"),
                                     QRect(45, 51, 140, 21), controls::arial(12, true));

    m_defaults = new DefaultButtons(this);
    m_defaults->setDefault(m_checkButton, true);
    m_checkButton->setFocus();

    connect(m_checkButton, &QPushButton::clicked, this, &SelfTestWindow::PushButton1_Action);
    StaticText2_Open();
    windowhelpers::setUpSecondaryWindow(this);
}

void SelfTestWindow::StaticText2_Open()
{
    m_version->setText(QString::fromUtf8(buildsettings::kLongVersion));
}

void SelfTestWindow::PushButton1_Action()
{
    Q_EMIT checkRequested();
}
