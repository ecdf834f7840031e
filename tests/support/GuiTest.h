#pragma once

#include "core/QuizSession.h"
#include "support/FakeDesktop.h"

#include <QAnyStringView>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <source_location>

class App;
class QRandomGenerator;
class QTimer;
class Window1;

// The fixture the window suites share: each case starts from an empty
// test-mode preferences folder, no remembered file failures and a fresh fake
// desktop, and ends with the program it started freed, the discarded windows
// deleted and none left over.
// A suite with more to set up declares its own init()/cleanup() and calls
// these; QtTest calls the most derived one.
class GuiTest : public QObject {
    Q_OBJECT

public:
    GuiTest();
    ~GuiTest() override;

    // The child of `parent` named `name`. A missing one fails the case,
    // naming it, and stops the suite, which could only dereference null.
    template <typename T>
    static T* control(const QObject* parent, QAnyStringView name,
                      std::source_location where = std::source_location::current())
    {
        T* found = find<T>(parent, name);
        if (!found)
            missing(T::staticMetaObject.className(), name, parent, where);
        return found;
    }

    // The top-level window named `name`, failing as control() does.
    template <typename T = QWidget>
    static T* window(QAnyStringView name,
                     std::source_location where = std::source_location::current())
    {
        T* found = find<T>(name);
        if (!found)
            missing(T::staticMetaObject.className(), name, nullptr, where);
        return found;
    }

    // Null when missing, for checking that something is not there. A window
    // its close box has discarded counts until its deferred deletion has run.
    template <typename T> static T* find(const QObject* parent, QAnyStringView name)
    {
        return parent ? parent->findChild<T*>(name.toString()) : nullptr;
    }
    template <typename T = QWidget> static T* find(QAnyStringView name)
    {
        const QString wanted = name.toString();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == wanted)
                return qobject_cast<T*>(widget);
        return nullptr;
    }

    // Deletes the windows whose close box has discarded them.
    static void flushDeferredDeletes();
    // The names of the windows that are still open on their own.
    static QStringList windowsLeft();

protected:
    FakeDesktop& desktop() const { return *m_desktop; }

    enum class Wait { None, Exposed, Active };
    // The program as it starts: App made over the fake desktop and started,
    // the draws from `random` (the system's when null), the main window
    // shown and, as asked, waited for until exposed or active (keys reach
    // it only then).
    Window1* startApp(QRandomGenerator* random = nullptr, Wait wait = Wait::Exposed);
    // App frees every window it holds, as the program ends.
    void stopApp();
    // The main window's timer runs out now (its handler, Timer1_Action …):
    // tests do not wait out the seconds.
    void fireTimer(QuizSession::Timer timer);
    // A timer of the running program's session, by name (Timer1 ...).
    QTimer* sessionTimer(QAnyStringView name,
                         std::source_location where = std::source_location::current()) const;

    std::unique_ptr<App> m_app;
    // The main window, null once its close has deleted it.
    QPointer<Window1> m_window;

protected Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

private:
    [[noreturn]] static void missing(const char* type, QAnyStringView name, const QObject* parent,
                                     const std::source_location& where);

    std::unique_ptr<FakeDesktop> m_desktop;
};
