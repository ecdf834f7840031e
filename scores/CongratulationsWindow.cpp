/*
 * Asks for a name for a top-ten score. showForScore stores the pending points and brings the
 * window forward. Enter_Action hides the window and emits nameEntered once, clearing the points as
 * it does. A close goes through mayDiscard, which asks through Desktop and either drops the points
 * and emits entryAbandoned or keeps the window in front. Because of WA_DeleteOnClose, an accepted
 * close destroys the window.
 */
#include "scores/CongratulationsWindow.h"

#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/WindowHelpers.h"
#include "scores/ScoresKind.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <utility>

namespace {
constexpr int nameLength = 10;
}

CongratulationsWindow::CongratulationsWindow(Desktop& desktop, const ScoresKind& kind)
    : m_desktop(desktop)
{
    setAttribute(Qt::WA_DeleteOnClose);
    controls::setUpWindow(this, kind.entryName, tr("Congratulations!"), 358, 95);

    m_congratulations =
        controls::label(this, "StaticText1", tr("Congratulations!  Your score is in the top ten."),
                        QRect(20, 20, 318, 20), controls::arial(12, true), Qt::AlignHCenter);
    m_nameLabel = controls::label(this, "StaticText2", tr("Name:"), QRect(40, 55, 47, 20),
                                  controls::arial(12, true));

    m_nameField =
        controls::lineEdit(this, "NameField", QRect(86, 55, 100, 22), controls::arial(12));
    m_nameField->setAccessibleName(m_nameLabel->text());
    // The field takes the focus as the window opens: a reader speaks the
    // message with it.
    m_nameField->setAccessibleDescription(m_congratulations->text());
    m_nameField->setMaxLength(nameLength);
    // Letters and digits only, at most ten of them.
    m_nameField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\p{L}\\p{Nd}]{0,%1}").arg(nameLength)), m_nameField));
    // Also for text that assistive technology inserts.
    accessibility::holdToValidator(m_nameField);
    m_nameLabel->setBuddy(m_nameField);

    m_enter =
        controls::button(this, "Enter", tr("Enter"), QRect(234, 55, 80, 20), controls::arial(12));
    m_enter->setAccessibleName(m_enter->text());
    m_defaults = new DefaultButtons(this);
    setTabOrder(m_nameField, m_enter);

    connect(m_nameField, &QLineEdit::textChanged, this,
            &CongratulationsWindow::NameField_TextChange);
    connect(m_enter, &QPushButton::clicked, this, &CongratulationsWindow::Enter_Action);

    windowhelpers::setUpSecondaryWindow(this, windowhelpers::KeyboardClose::No);
}

void CongratulationsWindow::showForScore(qint32 points, const QString& lastName)
{
    // Only the first showing fills the field; later showings keep what the player left in it.
    if (!m_opened) {
        m_opened = true;
        m_nameField->setText(lastName);
    }
    m_points = points;
    windowhelpers::placeAt(this, m_place);
    show();
    raise();
    activateWindow();
    m_nameField->setFocus();
    // Typing replaces a name already there; Return keeps it.
    m_nameField->selectAll();
}

bool CongratulationsWindow::mayDiscard()
{
    // With no score waiting, the window closes without asking.
    if (!m_points)
        return true;
    QuestionDialog question;
    question.message = tr("Discard your top-ten score of %1?").arg(*m_points);
    question.defaultCaption = tr("Enter Name");
    question.alternateCaption = tr("Discard");
    question.cancelButton = false;
    // There is no cancel button, so any answer other than Alternate keeps the score and the
    // window.
    if (m_desktop.ask(this, question) == QuestionAnswer::Alternate) {
        m_points.reset();
        Q_EMIT entryAbandoned();
        return true;
    }
    show();
    raise();
    activateWindow();
    m_nameField->setFocus();
    return false;
}

void CongratulationsWindow::NameField_TextChange(const QString& text)
{
    // A rejected text, already put back by the time this call comes.
    if (text != m_nameField->text())
        return;
    // Return enters the name only while the field holds text.
    m_defaults->setDefault(m_enter, !text.isEmpty());
}

void CongratulationsWindow::Enter_Action()
{
    const QString name = m_nameField->text();
    hide();
    // One showing records one entry.
    const std::optional<qint32> points = std::exchange(m_points, std::nullopt);
    if (!points)
        return;

    Q_EMIT nameEntered(name, *points);
}

void CongratulationsWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open and, despite WA_DeleteOnClose, alive.
    if (!mayDiscard()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
