// Paste into every text control on a real X display (run under Xvfb), where
// the clipboard and the primary selection start with no owner and an owner
// can go away: Qt's paste path crashed on both.
#include "app/App.h"
#include "core/RowsModel.h"
#include "help/Help.h"
#include "lists/CapitalListWindow.h"
#include "platform/ListBox.h"
#include "platform/PasteGuard.h"
#include "quiz/Window1.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "support/GuiTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Kind = App::Kind;

// A text control as the user reaches it: keys go to one widget, the middle
// click to another (a text area's viewport), and its text is read back.
struct Target {
    QWidget* keys = nullptr;
    QWidget* mouse = nullptr;
    std::function<QString()> text;
};

Target lineTarget(QLineEdit* edit)
{
    return {edit, edit, [edit] { return edit->text(); }};
}

// Opens the cell editor of row 0, column `column`, with `text` typed in.
Target cellTarget(ListBox* view, int column, const QString& text)
{
    const QModelIndex index = view->model()->index(0, column);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    if (!editor)
        return {};
    editor->setText(text);
    return lineTarget(editor);
}

// Ctrl+V, Shift+Insert and a middle click, as the user gives them, and the
// paste of the control's context menu.
void pasteAllWays(const Target& target)
{
    target.keys->setFocus();
    QTest::keyClick(target.keys, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(target.keys, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(target.mouse, Qt::MiddleButton, {}, QPoint(5, 5));
    if (auto* line = qobject_cast<QLineEdit*>(target.mouse))
        line->paste();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(target.keys))
        area->paste();
}

// Owns the clipboard or the primary selection from another X client, as
// long as it runs.
class Owner {
public:
    Owner(const char* selection, const QByteArray& text)
    {
        const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        if (xclip.isEmpty())
            return;
        // -quiet keeps it in the foreground, so it can be ended.
        m_process.start(xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                QString::fromLatin1(selection), QStringLiteral("-i")});
        m_process.write(text);
        m_process.closeWriteChannel();
    }
    ~Owner() { end(); }
    bool started() { return m_process.waitForStarted(); }
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Another X client that takes the clipboard and never answers, as a program
// that hangs or was stopped does, and counts what it is asked.
class SilentOwner {
public:
    SilentOwner()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, 9, "CLIPBOARD"), nullptr);
        if (!atom)
            return;
        xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        xcb_flush(m_connection);
        m_owns = true;
    }
    ~SilentOwner() { xcb_disconnect(m_connection); }

    bool owns() const { return m_owns; }
    // The requests for the clipboard's contents it has had (and left
    // unanswered).
    int requests()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST)
                ++m_requests;
            std::free(event);
        }
        return m_requests;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    bool m_owns = false;
    int m_requests = 0;
};

} // namespace

class PasteTest : public GuiTest {
    Q_OBJECT

private:
    // The control named by the test row, in its window, shown.
    Target open(const QByteArray& which)
    {
        Window1* main = startApp(nullptr, Wait::None);
        if (which == "help text") {
            m_app->HelpShow();
            auto* text = control<QPlainTextEdit>(window<Help>("Help"), "TextArea1");
            return {text, text->viewport(), [text] { return text->toPlainText(); }};
        }
        if (which == "name field" || which == "capital field" || which == "list cell") {
            m_app->MaintenanceShowStates();
            CapitalListWindow* list = m_app->listWindow(Kind::States);
            if (which == "list cell")
                return cellTarget(control<ListBox>(list, "Wordwell"), 1, QStringLiteral("Juneau"));
            auto* edit =
                control<QLineEdit>(list, which == "name field" ? "NewState" : "NewCapital");
            edit->setText(QStringLiteral("Idaho"));
            return lineTarget(edit);
        }
        if (which == "score cell") {
            m_app->ScoresShowStateScores();
            GameScoresWindow* scores = m_app->scoresWindow(Kind::States);
            return cellTarget(scores->listBox(), 0, QStringLiteral("Ann"));
        }
        if (which == "name entry") {
            CongratulationsWindow* entry = m_app->nameEntry(Kind::States);
            entry->showForScore(90, QString());
            return lineTarget(control<QLineEdit>(entry, "NameField"));
        }
        // The answer box, in a running test.
        control<QPushButton>(main, "StartTest")->click();
        auto* box = control<QComboBox>(main, "ComboBox1");
        box->setEditText(QStringLiteral("Boston"));
        return {box, box->lineEdit(), [box] { return box->currentText(); }};
    }

    static void addControls()
    {
        QTest::addColumn<QByteArray>("which");
        for (const char* which : {"help text", "name field", "capital field", "list cell",
                                  "score cell", "name entry", "answer box"})
            QTest::newRow(which) << QByteArray(which);
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTest::initTestCase();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (the test runs under Xvfb)");
    }

    void cleanup()
    {
        m_app.reset();
        GuiTest::cleanup();
    }

    void pasteWithNothingToPaste_data() { addControls(); }
    void pasteWithNothingToPaste()
    {
        QFETCH(QByteArray, which);
        // A fresh X display: nobody owns either selection.
        QVERIFY(!PasteGuard::hasData(QClipboard::Clipboard));
        QVERIFY(!PasteGuard::hasData(QClipboard::Selection));
        const Target target = open(which);
        QVERIFY(target.keys);
        const QString before = target.text();
        pasteAllWays(target);
        QCOMPARE(target.text(), before);
        // The control goes on taking keys.
        target.keys->setFocus();
        QTest::keyClick(target.keys, Qt::Key_Z);
        QVERIFY(target.text() != before);
    }

    // Neither a new owner nor typing asks the clipboard anything: an owner
    // that does not answer once held every key for seconds, as the Edit
    // menu's Paste read the clipboard's text on every change of the field.
    void typingAsksNoClipboard_data() { addControls(); }
    void typingAsksNoClipboard()
    {
        QFETCH(QByteArray, which);
        const Target target = open(which);
        QVERIFY(target.keys);
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        SilentOwner owner;
        QVERIFY(owner.owns());
        QTRY_VERIFY(!changed.isEmpty());
        // Focused in the active window, so the Edit items follow it.
        QWidget* window = target.keys->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        target.keys->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target.keys);
        const QString before = target.text();
        QTest::keyClicks(target.keys, QStringLiteral("Bo"));
        QTest::keyClick(target.keys, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(target.text() != before);
        QCoreApplication::processEvents();
        QCOMPARE(owner.requests(), 0);
    }

    void pasteAfterTheOwnerIsGone_data() { addControls(); }
    void pasteAfterTheOwnerIsGone()
    {
        QFETCH(QByteArray, which);
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is not installed");
        const Target target = open(which);
        QVERIFY(target.keys);
        Owner clipboard("clipboard", "Boise");
        Owner selection("primary", "Salem");
        QVERIFY(clipboard.started() && selection.started());
        QTRY_VERIFY(PasteGuard::hasData(QClipboard::Clipboard) &&
                    PasteGuard::hasData(QClipboard::Selection));

        // While another program holds them, both paste.
        target.keys->setFocus();
        QTest::keyClick(target.keys, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(target.text().contains(QLatin1String("Boise")));
        QTest::mouseClick(target.mouse, Qt::MiddleButton, {}, QPoint(5, 5));
        QTRY_VERIFY(target.text().contains(QLatin1String("Salem")));

        // It ends: nothing is pasted any more, and nothing breaks.
        clipboard.end();
        selection.end();
        QTRY_VERIFY(!PasteGuard::hasData(QClipboard::Clipboard) &&
                    !PasteGuard::hasData(QClipboard::Selection));
        const QString before = target.text();
        pasteAllWays(target);
        QCOMPARE(target.text(), before);
    }
};

QTEST_MAIN(PasteTest)
#include "tst_paste.moc"
