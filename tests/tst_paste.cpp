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
