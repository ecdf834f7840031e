// What a screen reader gets: the events it speaks, heard on a private
// accessibility bus by a listener that registers as a reader does
// (tests/a11y/listener.py, run on the buses of tests/a11y/with-buses.sh under
// Xvfb), and the accessibility tree the program offers.
#include "app/App.h"
#include "help/AboutBox.h"
#include "lists/CapitalListWindow.h"
#include "platform/Accessibility.h"
#include "quiz/Window1.h"
#include "scores/CongratulationsWindow.h"
#include "support/GuiTest.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using Kind = App::Kind;

// One event as the listener printed it.
struct Heard {
    QString type;
    int detail1 = 0;
    QString name;
    QString role;
    QString description;
};

bool relatedAs(QAccessibleInterface* from, QAccessibleInterface* to, QAccessible::Relation relation)
{
    const auto relations = from->relations(relation);
    for (const auto& [other, kind] : relations) {
        if (other->object() == to->object())
            return true;
    }
    return false;
}

// Every object of the tree under `root`, read as a reader walks it: by
// child index, each child knowing its index.
void walkTree(QAccessibleInterface* root, QList<QObject*>& seen)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        QVERIFY(child);
        QCOMPARE(root->indexOfChild(child), i);
        seen.append(child->object());
        walkTree(child, seen);
    }
}

} // namespace

class AccessibilityTest : public GuiTest {
    Q_OBJECT

private:
    QRandomGenerator m_random{20261213};
    QProcess m_listener;
    QList<Heard> m_heard;
    QByteArray m_pending;

    // The main window, activated: keys reach it only then.
    void openWindow() { startApp(&m_random, Wait::Active); }

    QComboBox* combo() { return control<QComboBox>(m_window, "ComboBox1"); }
    QPushButton* button(const char* name) { return control<QPushButton>(m_window, name); }
    const QuizState& state() const { return m_window->session().state(); }

    // The capital typed in, or a text that is none.
    void answer(bool right)
    {
        combo()->setEditText(right ? state().CorrectAnswer : QStringLiteral("Atlantis"));
        button("Enter")->click();
    }

    // Reads what the listener has printed so far.
    void collect()
    {
        m_pending += m_listener.readAllStandardOutput();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.isEmpty())
                continue;
            m_heard.append({event.value(QLatin1String("type")).toString(),
                            event.value(QLatin1String("detail1")).toInt(),
                            event.value(QLatin1String("name")).toString(),
                            event.value(QLatin1String("role")).toString(),
                            event.value(QLatin1String("description")).toString()});
        }
    }

    // True once a reader has been told that a notification saying `name`
    // (or ending with it, after what came with it) appeared.
    bool announced(const QString& name)
    {
        collect();
        return std::any_of(m_heard.cbegin(), m_heard.cend(), [&](const Heard& heard) {
            return heard.type == QLatin1String("object:state-changed:showing") &&
                   heard.detail1 == 1 && heard.role == QLatin1String("notification") &&
                   (heard.name == name || heard.name.endsWith(QLatin1Char(' ') + name));
        });
    }

    // True once the description of the focused answer box became `text`.
    bool described(const QString& text)
    {
        collect();
        return std::any_of(m_heard.cbegin(), m_heard.cend(), [&](const Heard& heard) {
            return heard.type.startsWith(
                       QLatin1String("object:property-change:accessible-description")) &&
                   heard.name == QLatin1String("Answer") && heard.description == text;
        });
    }

    QString heardSoFar()
    {
        collect();
        QStringList lines;
        for (const Heard& heard : std::as_const(m_heard))
            lines.append(QStringLiteral("%1 %2 [%3] \"%4\" \"%5\"")
                             .arg(heard.type)
                             .arg(heard.detail1)
                             .arg(heard.role, heard.name, heard.description));
        return lines.join(u'\n');
    }

    void needBuses()
    {
        const QByteArray missing = qgetenv("VELTRANO_A11Y_MISSING");
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed:") + QString::fromLocal8Bit(missing)));
        if (qEnvironmentVariableIsEmpty("VELTRANO_A11Y_BUSES"))
            QSKIP("no private buses: run through tests/a11y/with-buses.sh");
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTest::initTestCase();
        if (!qEnvironmentVariableIsEmpty("VELTRANO_A11Y_MISSING") ||
            qEnvironmentVariableIsEmpty("VELTRANO_A11Y_BUSES"))
            return;
        m_listener.setProgram(QStringLiteral("/usr/bin/python3"));
        m_listener.setArguments({QStringLiteral(VELTRANO_A11Y_LISTENER),
                                 QString::number(QCoreApplication::applicationPid())});
        m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_listener.start();
        QVERIFY(m_listener.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            (m_pending += m_listener.readAllStandardOutput()).contains("ready\n"), 20000);
        m_pending.clear();
        // The listener's start brought up the accessibility bus; Qt, which
        // watches for it, registers there.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt did not register on the accessibility bus", 20000);

        // Qt learns of the new listener from the registry a moment later:
        // a notification shown until the listener hears it.
        QWidget probeWindow;
        probeWindow.setObjectName(QStringLiteral("probe"));
        auto* probe = new QLabel(QStringLiteral("Probe"), &probeWindow);
        accessibility::makeNotification(probe);
        probeWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probeWindow));
        QTRY_VERIFY_WITH_TIMEOUT(
            (accessibility::announce(probe), announced(QStringLiteral("Probe"))), 20000);
    }

    void cleanupTestCase()
    {
        if (m_listener.state() == QProcess::NotRunning)
            return;
        m_listener.closeWriteChannel();
        if (!m_listener.waitForFinished(5000)) {
            m_listener.kill();
            m_listener.waitForFinished();
        }
    }

    void cleanup()
    {
        m_app.reset();
        m_heard.clear();
        GuiTest::cleanup();
    }

    // A right answer, a wrong one, the next question and the end of the
    // test, as a reader hears them.
    void answersAndQuestionsAreAnnounced()
    {
        needBuses();
        openWindow();
        button("StartTest")->click();
        const auto question = [this] {
            return QStringLiteral("Question %1. Select the capital of: %2")
                .arg(state().Question)
                .arg(control<QLineEdit>(m_window, "ChosenState")->text());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(described(question()), qPrintable(heardSoFar()), 10000);

        answer(true);
        QTRY_VERIFY2_WITH_TIMEOUT(announced(QStringLiteral("Excellent!")), qPrintable(heardSoFar()),
                                  10000);

        // The answer box keeps the focus: the question is announced.
        button("NextQuestion")->click();
        QTRY_VERIFY2_WITH_TIMEOUT(announced(question()), qPrintable(heardSoFar()), 10000);
        const QString capital = state().CorrectAnswer;
        answer(false);
        QTRY_VERIFY2_WITH_TIMEOUT(
            announced(QStringLiteral("Nope! Correct answer was %1").arg(capital)),
            qPrintable(heardSoFar()), 10000);

        // The same verdict twice in a row is spoken twice.
        m_heard.clear();
        for (int number = 3; number <= 20; ++number) {
            button("NextQuestion")->click();
            answer(false);
        }
        // The last verdict and the score in one message.
        QTRY_VERIFY2_WITH_TIMEOUT(
            announced(QStringLiteral("Test over. %1 points, 1 of 20 right.").arg(state().Points)),
            qPrintable(heardSoFar()), 10000);
        const auto nopes = std::count_if(m_heard.cbegin(), m_heard.cend(), [](const Heard& h) {
            return h.role == QLatin1String("notification") && h.detail1 == 1 &&
                   h.name.startsWith(QLatin1String("Nope!"));
        });
        // Eighteen verdicts, the last once more before the score.
        QCOMPARE(nopes, 19);
    }

    // A test that reaches the top ten ends with its name entry in front:
    // the entry's field carries its message, and once the name is entered
    // the main window is back at "Start Test".
    void topTenEndReturnsToStartTest()
    {
        openWindow();
        button("StartTest")->click();
        for (int number = 1; number <= 20; ++number) {
            if (number > 1)
                button("NextQuestion")->click();
            answer(true);
        }
        QCOMPARE(m_window->focusWidget(), button("StartTest"));
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        QTRY_VERIFY(entry->isVisible());
        auto* field = control<QLineEdit>(entry, "NameField");
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 control<QLabel>(entry, "StaticText1")->text());
        field->setText(QStringLiteral("Ann"));
        control<QPushButton>(entry, "Enter")->click();
        QTRY_VERIFY(!entry->isVisible());
        QCOMPARE(m_window->focusWidget(), button("StartTest"));
        if (QWidget* scores = find<QWidget>("StatesGameScores"))
            scores->close();
    }

    // The document windows are frames, the update window a dialog.
    void windowsReportTheirRole()
    {
        openWindow();
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_app->nameEntry(Kind::States))->role(),
                 QAccessible::Window);
        QWidget* update = m_app->showUpdateWindow();
        QCOMPARE(QAccessible::queryAccessibleInterface(update)->role(), QAccessible::Dialog);
        update->close();
    }

    // Typing into the answer box changes its value, never its name.
    void answerBoxKeepsItsName()
    {
        openWindow();
        button("StartTest")->click();
        QTest::keyClicks(combo(), QStringLiteral("Par"));
        // Qt hands keys to the reader's key listeners first, and types them
        // when the registry has answered.
        QTRY_COMPARE(combo()->currentText(), QStringLiteral("Par"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo());
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Answer"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Par"));
        QCOMPARE(box->childCount(), 2);
        QAccessibleInterface* edit = box->child(1);
        QCOMPARE(edit->object(), combo()->lineEdit());
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Answer"));
        QCOMPARE(box->indexOfChild(edit), 1);
        QVERIFY(box->state().editable);
        // The drop-down opens from assistive technology too.
        box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(combo()->view()->isVisible());
        QVERIFY(box->state().expanded);
        combo()->hidePopup();
    }

    void captionsNameTheirValues_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addRow("points") << "Window1"
                                << "StaticText5"
                                << "NPoints";
        QTest::addRow("question number") << "Window1"
                                         << "StaticText9"
                                         << "QuestionNo";
        QTest::addRow("question") << "Window1"
                                  << "StaticText1"
                                  << "ChosenState";
        QTest::addRow("correct answer") << "Window1"
                                        << "Label"
                                        << "Answer";
        QTest::addRow("rows") << "StateMaintenance"
                              << "StaticText1"
                              << "NumRows";
        QTest::addRow("new name") << "StateMaintenance"
                                  << "StaticText2"
                                  << "NewState";
        QTest::addRow("new capital") << "CountryMaintenance"
                                     << "StaticText3"
                                     << "NewCapital";
        QTest::addRow("name entry") << "StatesCongratulations"
                                    << "StaticText2"
                                    << "NameField";
        QTest::addRow("self test version") << "selfTest"
                                           << "StaticText1"
                                           << "StaticText2";
        QTest::addRow("about version") << "AboutBox"
                                       << "StaticText3"
                                       << "StaticText4";
    }
    void captionsNameTheirValues()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        openWindow();
        QWidget* opened = m_window;
        if (window == QLatin1String("StateMaintenance"))
            opened = m_app->listWindow(Kind::States);
        else if (window == QLatin1String("CountryMaintenance"))
            opened = m_app->listWindow(Kind::Countries);
        else if (window == QLatin1String("StatesCongratulations"))
            opened = m_app->nameEntry(Kind::States);
        else if (window == QLatin1String("selfTest"))
            opened = m_app->selfTestWindow();
        else if (window == QLatin1String("AboutBox")) {
            m_app->VeltranoHelpAbout();
            opened = m_app->aboutBox();
        }
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(control<QLabel>(opened, caption));
        QAccessibleInterface* named =
            QAccessible::queryAccessibleInterface(control<QWidget>(opened, value));
        QVERIFY(relatedAs(label, named, QAccessible::Labelled));
        QVERIFY(relatedAs(named, label, QAccessible::Label));
        if (window == QLatin1String("selfTest"))
            m_app->selfTestWindow()->close();
        if (window == QLatin1String("AboutBox"))
            m_app->aboutBox()->close();
    }

    // The buttons and built-in table the list window keeps out of sight
    // are there for the program, not in the tree a reader walks.
    void hiddenListControlsAreNotInTheTree()
    {
        openWindow();
        for (const Kind kind : {Kind::States, Kind::Countries}) {
            CapitalListWindow* list = m_app->listWindow(kind);
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(list);
            QCOMPARE(root->role(), QAccessible::Window);
            QList<QObject*> seen;
            walkTree(root, seen);
            for (const char* name : {"SortTable", "LoadFile", "SaveFile", "Wordwell1"}) {
                QObject* control = GuiTest::control<QWidget>(list, name);
                QVERIFY2(!seen.contains(control), name);
            }
            for (const char* name : {"Wordwell", "AddRow", "DeleteRow", "CloseWindow"})
                QVERIFY2(seen.contains(GuiTest::control<QWidget>(list, name)), name);
        }
    }

    // Letters and digits only, whether typed or set by assistive technology.
    void nameFieldRuleHoldsForAssistiveTechnology_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("insert letters") << "insert"
                                        << "Zoë7"
                                        << "AnnZoë7";
        QTest::addRow("insert a space") << "insert"
                                        << "Z e"
                                        << "Ann";
        QTest::addRow("insert a tab") << "insert"
                                      << "Z\tx"
                                      << "Ann";
        QTest::addRow("insert past ten") << "insert"
                                         << "Abcdefghij"
                                         << "AnnAbcdefg";
        QTest::addRow("replace with a sign") << "replace"
                                             << "!"
                                             << "Ann";
        QTest::addRow("replace with letters") << "replace"
                                              << "Bob"
                                              << "Bob";
        QTest::addRow("set a newline") << "set"
                                       << "Bo\nb"
                                       << "Ann";
        QTest::addRow("set letters") << "set"
                                     << "Eve"
                                     << "Eve";
    }
    void nameFieldRuleHoldsForAssistiveTechnology()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        openWindow();
        CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
        entry->showForScore(40);
        auto* field = control<QLineEdit>(entry, "NameField");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QTRY_COMPARE(field->text(), QStringLiteral("Ann"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
        QVERIFY(editable);
        if (edit == QLatin1String("insert"))
            editable->insertText(3, text);
        else if (edit == QLatin1String("replace"))
            editable->replaceText(0, 3, text);
        else
            iface->setText(QAccessible::Value, text);
        QCOMPARE(field->text(), expected);
        // Return still enters the name that stands in the field.
        QVERIFY(control<QPushButton>(entry, "Enter")->isDefault());
        entry->close();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_a11y.moc"
