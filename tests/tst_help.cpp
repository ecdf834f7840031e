/*
 * Tests the help window, the help text, printing the help to PDF and the about box, each through
 * an App built on GuiTest's desktop(). Every case gets a new App and an empty temporary folder in
 * init, and both are dropped in cleanup, so no window or file carries over between cases. Printing
 * cases set desktop().printToPdf to a file in that folder and run helpprint::printHelp or the
 * Print Help action. They then read the PDF back with the external pdftotext and pdffonts tools:
 * pageTexts gives each page's laid-out text, pageWords gives each word with its box in points, and
 * printableOrigin gives the offset those boxes are measured against.
 */
#include "BuildSettings.h"
#include "app/App.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/HelpPrint.h"
#include "help/HelpText.h"
#include "platform/MenuBars.h"
#include "quiz/Window1.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// One word reported by pdftotext -bbox, with the word's text and its bounding box.
struct Word {
    QString text;
    QRectF box; // points, from the paper's top left
};

// Runs pdftotext with the given options and "-" as the output, so the result comes back on stdout,
// decoded as UTF-8. A run that outlasts 30000 ms or exits nonzero yields an empty string, which
// the callers turn into no pages.
QString pdftotext(const QStringList& options, const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page by page, the text of a PDF as laid out on the page.
QStringList pageTexts(const QString& pdf)
{
    // pdftotext ends every page with a form feed, so splitting leaves an empty piece after the
    // last page, and the next line drops it. For example "A\fB\f" splits to A, B and "" and ends
    // as two pages; an empty output ends as no pages.
    QStringList pages = pdftotext({QStringLiteral("-layout")}, pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Page by page, every word of a PDF with its box.
QList<QList<Word>> pageWords(const QString& pdf)
{
    // With -bbox the output is HTML holding a page element for each page and a word element for
    // each word, with xMin, yMin, xMax and yMax attributes.
    const QString html = pdftotext({QStringLiteral("-bbox")}, pdf);
    // Matches either the opening of a page tag or a whole word element. Captures 1 to 4 are the
    // word's corners and capture 5 is its text.
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QList<Word>> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A page tag opens a new list, so each word lands in the list of the page tag before it.
        if (match.captured(0) == QLatin1String("<page ")) {
            pages.append(QList<Word>());
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // The box runs from the top-left corner to the bottom-right corner, in points, with y
        // growing downward.
        pages.last().append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// Where the printable page starts on the paper, for a printer set up as the
// print routine and the fake print dialog set it up.
QPointF printableOrigin()
{
    // Built with the same resolution, orientation and output format the print path uses.
    // paintRectPoints is the printable rectangle in points on the paper, so its top-left is the
    // margin that word boxes are offset by.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().paintRectPoints().topLeft();
}

// For example, numberedLines(3) gives line1, line2 and line3. These are distinct words, so their
// order can be checked in the printout.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line%1").arg(i));
    return lines;
}

} // namespace

class HelpTest : public GuiTest {
    Q_OBJECT

private:
    // Holds the windows, each created on first use, as in the program.
    std::unique_ptr<App> m_app;
    // Holds help.pdf; resetting it deletes the folder together with the file.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_pdf;

private Q_SLOTS:
    // Builds a fresh App on desktop() and a fresh folder, so the help window, about box and PDF of
    // one case never reach the next.
    void init()
    {
        GuiTest::init();
        m_app = std::make_unique<App>(desktop());
        m_folder = std::make_unique<QTemporaryDir>();
        m_pdf = m_folder->filePath(QStringLiteral("help.pdf"));
    }
    // The App, which was built on desktop(), is destroyed before GuiTest::cleanup runs.
    void cleanup()
    {
        m_app.reset();
        m_folder.reset();
        GuiTest::cleanup();
    }

    // Checks the help window's shape: a fixed 400x299 client area, no minimize or maximize
    // buttons, a File and an Edit menu, and a text area showing the built-in text.
    void helpWindow()
    {
        Help* help = m_app->help();
        QCOMPARE(help->objectName(), QStringLiteral("Help"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Veltrano!"));
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->centralWidget()->size(), QSize(400, 299));
        // Equal minimum and maximum sizes make the window fixed in size.
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(!(help->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));

        QMenuBar* bar = help->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MenuBar2"));
        QStringList menus;
        // Reads each bar action's menu, so the list keeps the order of the menus on the bar.
        for (QAction* action : bar->actions())
            menus.append(action->menu()->objectName());
        QCOMPARE(menus, (QStringList{QStringLiteral("FileMenu"), QStringLiteral("EditMenu")}));

        auto* area = control<QPlainTextEdit>(help, "TextArea1");
        QVERIFY(area);
        QCOMPARE(area->geometry(), QRect(20, 20, 360, 259));
        QVERIFY(!area->isReadOnly());
        QVERIFY(area->tabChangesFocus());
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        QCOMPARE(area->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(area->toPlainText(), helptext::text());
    }

    // Each sentence is searched for only after the end of the one before it, so this checks the
    // order of the topics as well as their presence.
    void helpTextTopicsInOrder()
    {
        const QString text = helptext::text();
        const QStringList sentences = {
            QStringLiteral("Veltrano! was developed to help you learn (U.S.A.) State and "
                           "Country capitals."),
            QStringLiteral("Double-click on a cell to change the information."),
            QStringLiteral("There are buttons to add and delete rows."),
            QStringLiteral("Updated information is saved between sessions."),
            QStringLiteral("The test is twenty capitals."),
            QStringLiteral("If your score is above zero and in the top ten scores, your name "
                           "and score are added to the High Scores table."),
            QStringLiteral("High Scores information is saved between sessions."),
            QStringLiteral("Sound is supported."),
            QStringLiteral("Sound and State/Country choices are saved between sessions."),
            // The learner's part follows the game's.
            QStringLiteral("Review and practice: \"Review Last Test\""),
            QStringLiteral("a right answer moves it up a box, a miss sends it back to box 1"),
            QStringLiteral("The atlas (Ctrl+M) shows"),
            QStringLiteral("Import and export:"),
            QStringLiteral("right-click the list in a Maintenance window"),
            QStringLiteral("Undo (Ctrl+Z) takes back the last change to the list"),
            QStringLiteral("Playing with the keyboard:"),
            QStringLiteral("Application icon by ") +
                QString::fromUtf8(buildsettings::kDeveloperName),
        };
        qsizetype from = 0;
        for (const QString& sentence : sentences) {
            const qsizetype at = text.indexOf(sentence, from);
            QVERIFY2(at >= 0, qPrintable(sentence));
            // For example, a match at 0 with 60 characters makes the next search start at 60.
            from = at + sentence.size();
        }
        // Paragraphs are separated by a blank line; there must be 10, from the opening sentence to
        // the icon credit.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 10);
        QVERIFY(paragraphs.constFirst().startsWith(QStringLiteral("Veltrano! was")));
        QVERIFY(paragraphs.constLast().startsWith(QStringLiteral("Application icon by")));
    }

    // Calling HelpShow twice keeps one window at (50, 70). After it closes, help() gives a window
    // showing the original text again.
    void showHelpPlacesOneWindow()
    {
        m_app->HelpShow();
        Help* help = m_app->help();
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), QPoint(50, 70));
        m_app->HelpShow();
        QCOMPARE(m_app->help(), help);

        // Edits last only as long as the window.
        help->textArea()->setPlainText(QStringLiteral("scribbled"));
        help->close();
        // Waits, because the closed window goes away only after events are processed.
        QTRY_VERIFY(!find("Help"));
        QCOMPARE(m_app->help()->textArea()->toPlainText(), helptext::text());
    }

    // F1 opens the help from any window, the help window itself included.
    void f1OpensTheHelp()
    {
        // F1 goes to the focused widget, or to the main window if no widget has focus.
        QWidget* main = m_app->start();
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main,
                        Qt::Key_F1);
        QTRY_VERIFY(m_app->help() && m_app->help()->isVisible());
    }

    // Tab moves on rather than typing a tab, in both directions.
    void tabLeavesTheHelpText()
    {
        m_app->HelpShow();
        Help* help = m_app->help();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QPlainTextEdit* area = help->textArea();
        area->setFocus();
        QTRY_VERIFY(area->hasFocus());
        area->moveCursor(QTextCursor::Start);
        // With tabChangesFocus set, Tab leaves the area and Backtab from the newly focused widget
        // comes back, and neither key inserts a tab character.
        QTest::keyClick(area, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(area->toPlainText(), helptext::text());
        QVERIFY(!area->toPlainText().contains(QLatin1Char('\t')));
    }

    // The body face is named, not left to whatever "Courier" resolves to
    // among the fonts installed, so pagination does not depend on them.
    void printBodyFaceIsLiberationMono()
    {
        // QFontInfo reports the face actually matched, not the family that was asked for.
        const QFontInfo resolved(helpprint::bodyFont());
        QCOMPARE(resolved.family(), QStringLiteral("Liberation Mono"));
        QVERIFY(resolved.bold());

        desktop().printToPdf = m_pdf;
        QVERIFY(helpprint::printHelp(desktop(), nullptr, helptext::text()));
        QProcess fonts;
        // pdffonts lists the fonts the PDF uses, so a Nimbus entry would mean a substitute face
        // got in.
        fonts.start(QStringLiteral("pdffonts"), {m_pdf});
        QVERIFY(fonts.waitForFinished());
        const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
        QVERIFY2(listed.contains(QStringLiteral("LiberationMono-Bold")), qPrintable(listed));
        QVERIFY2(!listed.contains(QStringLiteral("Nimbus")), qPrintable(listed));
    }

    // Rows: a null text means the built-in text; an empty text prints only the footer; 150
    // numbered lines fill three pages; and 400 words in one paragraph must wrap within one page.
    void printPages_data()
    {
        QTest::addColumn<QString>("text"); // null: the built-in text
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("bodyInOrder");

        QTest::addRow("built-in text, one page")
            << QString() << 1
            << QStringList{QStringLiteral("Veltrano!"), QStringLiteral("capitals."),
                           QStringLiteral("Application")};
        QTest::addRow("empty text, footer only") << QStringLiteral("") << 1 << QStringList();
        const QStringList lines = numberedLines(150);
        // The body must contain every numbered line, in order.
        QTest::addRow("three pages") << lines.join(QLatin1Char('\n')) << 3 << lines;
        // One paragraph far wider than the block wraps inside it.
        QTest::addRow("long paragraph")
            << QStringList(400, QStringLiteral("word")).join(QLatin1Char(' ')) << 1
            << QStringList();
    }
    void printPages()
    {
        QFETCH(QString, text);
        QFETCH(int, pages);
        QFETCH(QStringList, bodyInOrder);

        desktop().printToPdf = m_pdf;
        // A null string and an empty string are told apart here: only null selects the built-in
        // text.
        QVERIFY(helpprint::printHelp(desktop(), nullptr, text.isNull() ? helptext::text() : text));
        // Exactly one print dialog is counted for each print.
        QCOMPARE(desktop().printDialogs, 1);

        // The stamp comes from the same desktop clock the footer uses, so each page must contain
        // it exactly once.
        const QString stamp = helpprint::timeStamp(desktop().clock);
        const QStringList texts = pageTexts(m_pdf);
        QCOMPARE(texts.size(), pages);
        for (int i = 0; i < pages; ++i) {
            QVERIFY2(texts[i].contains(QStringLiteral("page %1").arg(i + 1)), qPrintable(texts[i]));
            QCOMPARE(texts[i].count(stamp), 1);
        }

        // Body inside its block, footers on their baseline, in points.
        const QPointF origin = printableOrigin();
        const QList<QList<Word>> words = pageWords(m_pdf);
        QCOMPARE(words.size(), pages);
        QStringList body;
        for (const QList<Word>& page : words) {
            QList<Word> footer;
            for (const Word& word : page) {
                // With a printable origin of (x, y), a word whose top lies below y+709 is footer.
                // Body words must lie between x+36 and x+528 across, and between y+36 and y+708
                // down.
                if (word.box.top() > origin.y() + 709) {
                    footer.append(word);
                    continue;
                }
                body.append(word.text);
                QVERIFY2(word.box.bottom() <= origin.y() + 708, qPrintable(word.text));
                QVERIFY(word.box.top() >= origin.y() + 36);
                QVERIFY(word.box.left() >= origin.x() + 36 - 0.5);
                // A full line of the monospaced face is exactly 492 wide; the
                // PDF places text to a fraction of a point.
                QVERIFY2(word.box.right() <= origin.x() + 36 + 492 + 0.1, qPrintable(word.text));
            }
            // "page", the number, then the words of the time stamp.
            QCOMPARE(footer.size(), 3 + stamp.count(QLatin1Char(' ')));
            // The footer has "page", the number, and then the stamp's words. For example, a stamp
            // with two spaces splits into three words, giving five footer words.
            QCOMPARE(footer[0].text, QStringLiteral("page"));
            // "page" starts 40 points in, and the stamp's first word starts 100 points in.
            QVERIFY(qAbs(footer[0].box.left() - (origin.x() + 40)) < 0.1);
            QVERIFY(qAbs(footer[2].box.left() - (origin.x() + 100)) < 0.1);
            // The line at y+720 passes through the footer's box, so the footer sits on that
            // baseline.
            QVERIFY(footer[0].box.top() < origin.y() + 720);
            QVERIFY(footer[0].box.bottom() > origin.y() + 720);
        }
        // The expected words are found in sequence; from = at + 1 means a repeated word must occur
        // again later in the body.
        qsizetype from = 0;
        for (const QString& expected : std::as_const(bodyInOrder)) {
            const qsizetype at = body.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(expected));
            from = at + 1;
        }
        // Only the empty-text row, not the null row, requires an empty body.
        if (text.isEmpty() && !text.isNull())
            QVERIFY(body.isEmpty());
    }

    // The words typed at the start of the text must show up in the printout, so printing uses the
    // edited text. The help window closes afterwards.
    void printsEditedTextFromHelpMenu()
    {
        m_app->HelpShow();
        Help* help = m_app->help();
        help->textArea()->setFocus();
        help->textArea()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(help->textArea(), QStringLiteral("Zanzibar "));
        desktop().printToPdf = m_pdf;
        control<QAction>(help, "FilePrintHelp")->trigger();
        QCOMPARE(desktop().printDialogs, 1);
        QTRY_VERIFY(!find("Help"));
        const QStringList texts = pageTexts(m_pdf);
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts[0].contains(QStringLiteral("Zanzibar Veltrano! was developed")));
    }

    // printToPdf is left unset here. The action still reports true, one dialog is counted, the
    // window closes and no PDF appears.
    void cancelledPrintClosesHelp()
    {
        m_app->HelpShow();
        Help* help = m_app->help();
        QVERIFY(help->FilePrintHelp_Action());
        QCOMPARE(desktop().printDialogs, 1);
        QTRY_VERIFY(!find("Help"));
        QVERIFY(!QFile::exists(m_pdf));
    }

    // Without its module "Print Help" says so, rather than doing nothing.
    void printWithoutModuleTellsTheUser()
    {
        // The only module folder given is empty, so the print module cannot be found.
        QTemporaryDir empty;
        desktop().printToPdf = m_pdf;
        QVERIFY(helpprint::printHelp(desktop(), nullptr, helptext::text(), {empty.path()}));
        // No dialog is counted, and one message names the missing library, while printHelp still
        // returns true.
        QCOMPARE(desktop().printDialogs, 0);
        QCOMPARE(desktop().messages.size(), 1);
        QVERIFY2(desktop().messages[0].contains(QStringLiteral("libveltrano-print.so")),
                 qPrintable(desktop().messages[0]));
        QVERIFY(!QFile::exists(m_pdf));
    }

    // The Qt desktop's print dialog is the print module's: the program
    // itself links no Qt PrintSupport.
    void qtDesktopShowsTheModulesPrintDialog()
    {
        QPrinter printer(QPrinter::HighResolution);
        bool shown = false;
        QObject answer; // ends the timer with this test if no dialog came
        // A zero-delay single shot runs once the event loop turns, which happens inside the modal
        // dialog, and closes that dialog. Tying the timer to answer discards it when the test
        // ends.
        QTimer::singleShot(0, &answer, [&shown] {
            QWidget* dialog = QApplication::activeModalWidget();
            shown = qobject_cast<QPrintDialog*>(dialog);
            if (dialog)
                dialog->close();
        });
        QtDesktop qt;
        // Closing the dialog without accepting it makes choosePrinter return false.
        QVERIFY(!qt.choosePrinter(printer, nullptr, helpprint::printDialog()));
        QVERIFY(shown);
    }

    void timeStampIsShortTimeThenShortDate()
    {
        // A fixed moment, compared against the current locale's short time and short date joined
        // by ", ".
        const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
        const QLocale locale;
        QCOMPARE(helpprint::timeStamp(when),
                 locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
                     locale.toString(when.date(), QLocale::ShortFormat));
    }

    // The about box opens once and is reused on a second call. It has a fixed 264x258 size and no
    // menu bar, and its version and credits labels are checked.
    void aboutBox()
    {
        m_app->VeltranoHelpAbout();
        AboutBox* about = m_app->aboutBox();
        QVERIFY(about->isVisible());
        QCOMPARE(about->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(about->size(), QSize(264, 258));
        QVERIFY(!about->findChild<QMenuBar*>());

        auto* version = control<QLabel>(about, "StaticText4");
        QCOMPARE(version->text(), QString::fromUtf8(buildsettings::kLongVersion));
        // The version text must fit its label's width, so it is never clipped.
        QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) <= version->width());
        QCOMPARE(version->x(), 132);
        auto* credits = control<QLabel>(about, "StaticText2");
        QVERIFY(credits->sizeHint().width() <= credits->width());
        // Each newline starts a line, and the empty string stands for the blank line between the
        // two credits.
        QCOMPARE(credits->text().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Developed by"),
                              QString::fromUtf8(buildsettings::kDeveloperName), QString(),
                              QStringLiteral("Sr. Beta Tester"),
                              QString::fromUtf8(buildsettings::kBetaTesterName)}));

        m_app->VeltranoHelpAbout();
        QCOMPARE(m_app->aboutBox(), about);
        about->close();
        QTRY_VERIFY(!find("AboutBox"));
    }

    void aboutButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("url");
        QTest::addRow("Email Author")
            << "PushButton1"
            << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(buildsettings::kAuthorEmail));
        QTest::addRow("Visit Web Site")
            << "PushButton2" << QUrl(QString::fromUtf8(buildsettings::kWebSite));
    }
    void aboutButtons()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, url);
        m_app->VeltranoHelpAbout();
        AboutBox* about = m_app->aboutBox();
        auto* push = about->findChild<QPushButton*>(button);
        QCOMPARE(push->text(), QString::fromLatin1(QTest::currentDataTag()));
        QTest::mouseClick(push, Qt::LeftButton);
        // A click adds exactly one URL to openedUrls and leaves the same about box open.
        QCOMPARE(desktop().openedUrls, QList<QUrl>{url});
        QVERIFY(about->isVisible());
        QCOMPARE(m_app->aboutBox(), about);
    }
};

// QTEST_MAIN runs every private slot as a test case. The moc include supplies the Q_OBJECT code
// for this class, which is declared in a .cpp file.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
