/*
 * Runs the shared window-test fixture: init empties the preferences and makes a fresh fake
 * desktop, startApp builds an App over that desktop and shows its main window, and cleanup frees
 * the App before the desktop, then fails the case if any parentless top-level window remains.
 * Lookups that find nothing end in missing(), whose qFatal stops the whole run.
 */
#include "support/GuiTest.h"

#include "app/App.h"
#include "core/Game.h"
#include "quiz/Window1.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

GuiTest::GuiTest() = default;

GuiTest::~GuiTest() = default;

Window1* GuiTest::startApp(QRandomGenerator* random, Wait wait)
{
    // Needs init() to have run first, since desktop() dereferences m_desktop.
    m_app = std::make_unique<App>(desktop());
    m_window = m_app->start();
    if (random)
        m_window->setRandomSource(random);
    m_window->show();
    // A failed wait fails the case, as QVERIFY would.
    if (wait == Wait::Active) {
        m_window->activateWindow();
        QTest::qVerify(QTest::qWaitForWindowActive(m_window.data()), "main window active", "",
                       __FILE__, __LINE__);
    } else if (wait == Wait::Exposed) {
        QTest::qVerify(QTest::qWaitForWindowExposed(m_window.data()), "main window exposed", "",
                       __FILE__, __LINE__);
    }
    return m_window;
}

void GuiTest::stopApp()
{
    m_app.reset();
    // Windows closed with deferred deletion stay in topLevelWidgets() until their DeferredDelete
    // events are delivered; without this flush, cleanup's check would still list them.
    flushDeferredDeletes();
}

void GuiTest::fireTimer(QuizSession::Timer timer)
{
    // Calls the game's expiry handling directly, so no QTimer has to time out.
    m_app->game().timerExpired(timer);
}

QTimer* GuiTest::sessionTimer(QAnyStringView name, std::source_location where) const
{
    return control<QTimer>(&m_app->game().session(), name, where);
}

void GuiTest::flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiTest::initTestCase()
{
    testenv::enableTestMode();
}

void GuiTest::init()
{
    testenv::clearPreferences();
    m_desktop = std::make_unique<FakeDesktop>();
}

void GuiTest::cleanup()
{
    stopApp();
    m_desktop.reset();
    // Nothing may outlive the case: the next one starts from no windows.
    QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
}

QStringList GuiTest::windowsLeft()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->parentWidget())
            names.append(widget->objectName());
    return names;
}

void GuiTest::missing(const char* type, QAnyStringView name, const QObject* parent,
                      const std::source_location& where)
{
    const QString in = parent ? QStringLiteral(" in %1").arg(parent->objectName())
                              : QStringLiteral(" among the top-level windows");
    qFatal("%s:%u: no %s named \"%s\"%s", where.file_name(), unsigned(where.line()), type,
           qPrintable(name.toString()), qPrintable(in));
}
