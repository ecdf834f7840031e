#include "support/GuiTest.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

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
    flushDeferredDeletes();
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
