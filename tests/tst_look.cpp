// Every window at the desktop font sizes and colour schemes people use: each
// text shows whole, menus keep their items on the bar, windows stay on the
// screen, and assistive technology sees windows, not panes. Run once at
// scale 1 and once with QT_SCALE_FACTOR=2 (see CMakeLists.txt).

#include "app/App.h"
#include "atlas/Atlas.h"
#include "atlas/map/AtlasMap.h"
#include "core/RowsModel.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListWindow.h"
#include "platform/Controls.h"
#include "platform/Translations.h"
#include "platform/WindowHelpers.h"
#include "progress/BoxesBar.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "store/HistoryStore.h"
#include "support/FakeDesktop.h"
#include "support/GuiTest.h"
#include "support/LanguageScope.h"
#include "support/TestEnvironment.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateChecker.h"
#include "update/UpdateWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTcpServer>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The windows, by object name: how to open one and how to tear it down.
struct WindowCase {
    const char* name;
    std::function<QWidget*()> open;
    std::function<void()> destroy;
};

QWidget* shown(QWidget* window)
{
    window->show();
    return window;
}

using Kind = App::Kind;

// Answers the windows' questions for the whole run.
std::unique_ptr<FakeDesktop> g_desktop;

// Holds the windows as the program does; freed with the main window's case
// and at the end of the run.
std::unique_ptr<App> g_app;

App& app()
{
    if (!g_app)
        g_app = std::make_unique<App>(*g_desktop);
    return *g_app;
}

// Tears down the one window, which the application then no longer holds.
std::function<void()> destroyer(std::function<QWidget*()> window)
{
    return [window] { delete window(); };
}

QPointer<LastTest> g_review;
QPointer<Progress> g_progress;

// Progress over a history of a dozen tests, with its chart, and long names
// to practise the next day.
QWidget* openProgress()
{
    auto history = std::make_shared<HistoryStore>(*g_desktop);
    if (history->load().entries.isEmpty()) {
        const QList<CapitalPair> entries = {
            {QStringLiteral("Saint Vincent and the Grenadines"), QStringLiteral("Kingstown")},
            {QStringLiteral("Sri Lanka"), QStringLiteral("Sri Jayawardenepura Kotte")},
            {QStringLiteral("Bosnia and Herzegovina"), QStringLiteral("Sarajevo")},
            {QStringLiteral("Central African Republic"), QStringLiteral("Bangui")}};
        for (int i = 0; i < 12; ++i) {
            TestRecord record;
            record.kind = TestRecord::Kind::Countries;
            record.points = 10 + 7 * i;
            record.finished = true;
            // Each entry's last answer is a miss.
            for (int q = 0; q < 20; ++q) {
                const CapitalPair& entry = entries[q % entries.size()];
                record.questions.append(
                    {entry.name, QStringLiteral("Lima"), entry.capital, q < 16 && q % 3 != 0});
            }
            history->recordTest(record);
        }
    }
    ProgressLinks links;
    links.today = [] { return QDate::currentDate().addDays(1); };
    links.history = [history] { return history->summary(); };
    g_progress = new Progress({QStringLiteral(VELTRANO_CHART_MODULE_DIR)}, links);
    windowhelpers::placeAt(g_progress, {120, 70});
    g_progress->show();
    return g_progress;
}

// A review of a test with right answers, misses and long names.
QWidget* openReview()
{
    TestRecord record;
    record.kind = TestRecord::Kind::Countries;
    record.points = 7;
    record.finished = true;
    for (int i = 0; i < 20; ++i)
        record.questions.append(
            {i % 3 ? QStringLiteral("Saint Vincent and the Grenadines") : QStringLiteral("Peru"),
             i % 4 ? QStringLiteral("Kingstown") : QStringLiteral("Lima"),
             QStringLiteral("Kingstown"), i % 4 != 0});
    record.questions[5] = {QStringLiteral("Sri Lanka"), QStringLiteral("Sri Jayawardenepura Kotte"),
                           QStringLiteral("Sri Jayawardenepura Kotte"), true};
    record.questions[6] = {QStringLiteral("Sri Lanka"), QStringLiteral("Colombo"),
                           QStringLiteral("Sri Jayawardenepura Kotte"), false};
    g_review = new LastTest({QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)});
    g_review->showRecord(record);
    return shown(g_review);
}

// The main window after a wrong answer whose capital is the longest of the
// built-in table.
QWidget* openLongAnswer()
{
    std::vector<Row> rows;
    for (int i = 0; i < 29; ++i)
        rows.push_back(
            {QStringLiteral("Sri Lanka %1").arg(i), QStringLiteral("Sri Jayawardenepura Kotte")});
    rows.back()[1] = QStringLiteral("Colombo");
    Window1* main = app().start();
    app().capitalList(Kind::States)->wordwell()->setRows(rows);
    shown(main);
    main->findChild<QPushButton*>(QStringLiteral("StartTest"))->click();
    auto* combo = main->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    combo->setEditText(main->session().state().CorrectAnswer == QStringLiteral("Colombo")
                           ? QStringLiteral("Kandy")
                           : QStringLiteral("Colombo"));
    main->findChild<QPushButton*>(QStringLiteral("Enter"))->click();
    return main;
}

QPointer<Atlas> g_atlas;

// The atlas with a place chosen, so its line is in use.
QWidget* openAtlas()
{
    g_atlas = new Atlas({QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)});
    g_atlas->map()->showPlace(QStringLiteral("Saint Vincent and the Grenadines"));
    return shown(g_atlas);
}

const QList<WindowCase>& windowCases()
{
    static const QList<WindowCase> cases = {
        {"Window1", [] { return shown(app().start()); }, [] { g_app.reset(); }},
        {"Window1LongAnswer", openLongAnswer, [] { g_app.reset(); }},
        {"selfTest", [] { return shown(app().selfTestWindow()); },
         destroyer([] { return app().selfTestWindow(); })},
        {"updateWindow", [] { return static_cast<QWidget*>(app().showUpdateWindow()); },
         destroyer([] { return GuiTest::find("updateWindow"); })},
        {"AboutBox",
         [] {
             app().VeltranoHelpAbout();
             return static_cast<QWidget*>(app().aboutBox());
         },
         destroyer([] { return app().aboutBox(); })},
        {"Help",
         [] {
             app().HelpShow();
             return static_cast<QWidget*>(app().help());
         },
         destroyer([] { return app().help(); })},
        {"StatesGameScores",
         [] {
             app().ScoresShowStateScores();
             return static_cast<QWidget*>(app().scoresWindow(Kind::States));
         },
         destroyer([] { return app().scoresWindow(Kind::States); })},
        {"CountriesGameScores",
         [] {
             app().ScoresShowCountryScores();
             return static_cast<QWidget*>(app().scoresWindow(Kind::Countries));
         },
         destroyer([] { return app().scoresWindow(Kind::Countries); })},
        {"StatesCongratulations",
         [] {
             app().nameEntry(Kind::States)->showForScore(40);
             return static_cast<QWidget*>(app().nameEntry(Kind::States));
         },
         destroyer([] { return app().nameEntry(Kind::States); })},
        {"CountriesCongratulations",
         [] {
             app().nameEntry(Kind::Countries)->showForScore(40);
             return static_cast<QWidget*>(app().nameEntry(Kind::Countries));
         },
         destroyer([] { return app().nameEntry(Kind::Countries); })},
        {"StateMaintenance",
         [] {
             app().MaintenanceShowStates();
             return static_cast<QWidget*>(app().listWindow(Kind::States));
         },
         destroyer([] { return app().listWindow(Kind::States); })},
        {"CountryMaintenance",
         [] {
             app().MaintenanceShowCountries();
             return static_cast<QWidget*>(app().listWindow(Kind::Countries));
         },
         destroyer([] { return app().listWindow(Kind::Countries); })},
        {"LastTest", openReview, [] { delete g_review.data(); }},
        {"Atlas", openAtlas, [] { delete g_atlas.data(); }},
        {"Progress", openProgress, [] { delete g_progress.data(); }},
    };
    return cases;
}

const WindowCase& windowCase(const QString& name)
{
    for (const WindowCase& c : windowCases()) {
        if (name == QLatin1String(c.name))
            return c;
    }
    qFatal("no window %s", qPrintable(name));
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    // As a dark scheme dims what cannot be used, so disabled controls look it.
    const QColor dimmed(0x80, 0x80, 0x80);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dimmed);
    return p;
}

// The lines of a text as drawn in a font: the widest line, and the height
// from the first line's top to the last line's ink.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const int ink = metrics.tightBoundingRect(lines.constLast()).height();
    return {width, int(lines.size() - 1) * metrics.lineSpacing() + ink};
}

// Why a control's text does not fit it, or an empty text when it does.
QString clipped(QWidget* widget)
{
    QString text;
    QRect room;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        // A label naming a control shows its access key underlined, not as "&".
        if (label->buddy())
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove(u'&')
                .replace(u'\x01', u'&');
        room = label->contentsRect();
        if (label->wordWrap() && !text.isEmpty()) {
            const int needed = label->heightForWidth(room.width());
            return needed <= room.height()
                       ? QString()
                       : QStringLiteral("needs %1 high, has %2").arg(needed).arg(room.height());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        text.remove(QLatin1Char('&'));
        QStyle* style = button->style();
        if (qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        } else {
            QStyleOptionButton option;
            option.initFrom(button);
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
    }
    if (text.isEmpty())
        return {};
    const QSize needed = textSize(widget->fontMetrics(), text);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("needs %1x%2 in %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Every text of a window that it does not show whole: controls, boxes too
// low for their style, menus folded away and table headings.
// A language whose every text is 40% longer than the English one: the
// English text with its length padded out, placeholders and access keys
// kept.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || text.contains(QLatin1Char('<')))
            return {};
        return QStringLiteral("\u00c0") + text +
               QString(qMax(1, int(text.size() * 0.4)) - 1, QChar(u'\u00e9'));
    }
};

// Whether a layout places the widget: a hidden one keeps whatever size it
// had, and gets its room from the layout only when it shows.
bool laidOut(const QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || laidOut(item->layout(), widget))
            return true;
    }
    return false;
}

QStringList cutTexts(QWidget* opened)
{
    QStringList faults;
    const QRect area = opened->rect();
    for (QWidget* child : opened->findChildren<QWidget*>()) {
        // Controls kept out of sight and popups are not part of the look;
        // a label hidden for now ("Test Over!") shows in its time.
        if (child->isWindow() || child->window() != opened ||
            (!child->isVisibleTo(opened) &&
             (!qobject_cast<QLabel*>(child) || laidOut(child->parentWidget()->layout(), child))))
            continue;
        const QRect inWindow(child->mapTo(opened, QPoint(0, 0)), child->size());
        if (!area.intersects(inWindow))
            continue;
        const QString why = clipped(child);
        if (!why.isEmpty())
            faults.append(child->objectName() + QLatin1Char(' ') +
                          child->property("text").toString() + QStringLiteral(": ") + why);
    }
    // A box drawn lower than the style needs loses its frame and arrow.
    for (QComboBox* box : opened->findChildren<QComboBox*>()) {
        if (box->isVisibleTo(opened) && box->height() < box->sizeHint().height())
            faults.append(
                box->objectName() +
                QStringLiteral(" lower than the style's %1").arg(box->sizeHint().height()));
    }
    for (QMenuBar* bar : opened->findChildren<QMenuBar*>()) {
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (more && more->isVisible())
            faults.append(bar->objectName() + QStringLiteral(" hides menus behind \u00bb"));
    }
    for (QTableView* table : opened->findChildren<QTableView*>()) {
        QHeaderView* header = table->horizontalHeader();
        if (header->isHidden() || !table->isVisible())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QString heading = table->model()->headerData(section, Qt::Horizontal).toString();
            if (header->fontMetrics().horizontalAdvance(heading) > header->sectionSize(section))
                faults.append(table->objectName() + QStringLiteral(" heading ") + heading);
        }
    }

    return faults;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private:
    // Holds the update check's request open, so its window waits.
    QTcpServer m_server;
    QPalette m_lightPalette;
    QFont m_systemFont;
    QString m_shots;

    // Opens a window of the table; it is torn down when the result goes.
    struct Opened {
        QWidget* window;
        QScopeGuard<std::function<void()>> teardown;
    };
    static Opened open(const QString& name)
    {
        const WindowCase& c = windowCase(name);
        return {c.open(), qScopeGuard(std::function<void()>([&c] {
                    c.destroy();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }))};
    }

    // A desktop's general font at a point size, or with kQtDefault none:
    // Qt's own fallback, as on a plain X server.
    static constexpr int kQtDefault = 0;
    // Under Fusion, the dark scheme is a desktop's dark palette; Adwaita has
    // a dark style of its own with its own palette.
    void setLook(int pointSize, bool dark, const QString& style = QStringLiteral("Fusion"))
    {
        QApplication::setFont(pointSize == kQtDefault
                                  ? m_systemFont
                                  : QFont(QStringLiteral("Liberation Sans"), pointSize));
        if (style == QLatin1String("Fusion")) {
            QApplication::setStyle(QStyleFactory::create(style));
            QApplication::setPalette(dark ? darkPalette() : m_lightPalette);
        } else {
            QStyle* made = QStyleFactory::create(dark ? style + QStringLiteral("-Dark") : style);
            QVERIFY2(made, qPrintable(style + QStringLiteral(" is not installed")));
            QApplication::setStyle(made);
            QApplication::setPalette(made->standardPalette());
        }
    }

    // A scheme of the contrast checks at 10 pt; "Breeze" stands for Breeze
    // Dark's colours over Fusion, as qt6ct gives them.
    void setScheme(bool dark, const QString& style)
    {
        if (style != QLatin1String("Breeze")) {
            setLook(10, dark, style);
            return;
        }
        setLook(10, dark);
        QPalette breeze = QApplication::palette();
        const QColor text(0xef, 0xf0, 0xf1);
        for (const auto& [role, colour] :
             {std::pair{QPalette::Window, QColor(0x31, 0x36, 0x3b)},
              {QPalette::Base, QColor(0x23, 0x26, 0x29)},
              {QPalette::Button, QColor(0x31, 0x36, 0x3b)},
              {QPalette::WindowText, text},
              {QPalette::Text, text},
              {QPalette::ButtonText, text},
              {QPalette::PlaceholderText, QColor(0x23, 0x26, 0x29, 0x80)}})
            breeze.setColor(role, colour);
        QApplication::setPalette(breeze);
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::enableTestMode();
        testenv::clearPreferences();
        g_desktop = std::make_unique<FakeDesktop>();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_lightPalette = QApplication::style()->standardPalette();
        m_systemFont = QApplication::font();
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        UpdateChecker::setUpdateAddress(QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/veltrano.xml").arg(m_server.serverPort())));
        UpdateChecker::setModuleDirs({QStringLiteral(VELTRANO_NET_MODULE_DIR)});
        // Screenshots for a person to look at: VELTRANO_LOOK_SHOTS=<folder>.
        m_shots = qEnvironmentVariable("VELTRANO_LOOK_SHOTS");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
    }

    void cleanupTestCase()
    {
        g_app.reset();
        UpdateChecker::setUpdateAddress(QUrl());
        UpdateChecker::setModuleDirs({});
        g_desktop.reset();
    }

    void windowsShowEveryTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("style");
        for (const WindowCase& c : windowCases()) {
            for (const char* style : {"Fusion", "Adwaita"}) {
                for (int pointSize : {kQtDefault, 8, 9, 10, 14, 18, 24}) {
                    for (bool dark : {false, true})
                        QTest::addRow("%s %s %dpt %s", c.name, style, pointSize,
                                      dark ? "dark" : "light")
                            << QString::fromLatin1(c.name) << pointSize << dark
                            << QString::fromLatin1(style);
                }
            }
        }
    }
    void windowsShowEveryTextWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, pointSize);
        QFETCH(bool, dark);
        QFETCH(QString, style);
        // Without the fonts the layouts are measured in, only the windows
        // drawn in Arial are of interest: the others use the desktop's font.
        if (window == QLatin1String("LastTest") &&
            QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() !=
                QLatin1String("Liberation Sans"))
            QSKIP("laid out in the desktop's font");
        setLook(pointSize, dark, style);
        const Opened shown = open(window);
        QWidget* opened = shown.window;
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // Measure the settled layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QStringList faults = cutTexts(opened);

        // On the screen as a whole, title bar included.
        const QRect screen = opened->screen()->availableGeometry();
        QRect frame = opened->frameGeometry();
        if (!screen.contains(frame))
            faults.append(QStringLiteral("window at %1,%2 %3x%4 leaves the screen %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(screen.width())
                              .arg(screen.height()));

        if (!m_shots.isEmpty()) {
            const QString file = QStringLiteral("%1/%2-%6-%3pt-%4-x%5.png")
                                     .arg(m_shots, window)
                                     .arg(pointSize)
                                     .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                     .arg(opened->devicePixelRatio())
                                     .arg(style);
            opened->grab().save(file);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Translated texts are longer than the English ones the windows are
    // drawn for: each shows whole, in every window.
    void translationsShowWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        for (const WindowCase& c : windowCases()) {
            for (const char* language : {"de", "fr", "es", "pseudo"}) {
                for (int pointSize : {10, 18})
                    QTest::addRow("%s %s %dpt", c.name, language, pointSize)
                        << QString::fromLatin1(c.name) << QString::fromLatin1(language)
                        << pointSize;
            }
        }
    }
    void translationsShowWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        setLook(pointSize, false);
        PseudoTranslator pseudo;
        translations::remove(*QCoreApplication::instance());
        if (language == QLatin1String("pseudo"))
            QCoreApplication::installTranslator(&pseudo);
        else
            translations::install(*QCoreApplication::instance(), QLocale(language));
        // Back to the test's own language, as the run started.
        const auto back = qScopeGuard([] {
            translations::remove(*QCoreApplication::instance());
            translations::install(*QCoreApplication::instance());
        });
        const Opened shown = open(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList faults = cutTexts(shown.window);
        if (!m_shots.isEmpty())
            shown.window->grab().save(
                QStringLiteral("%1/%2-%3-%4pt.png").arg(m_shots, window, language).arg(pointSize));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every column of the last test stays in view at large fonts on a small
    // screen: the longest names give way, elided, with the whole name as a
    // tool tip.
    void lastTestShowsEveryColumn_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("language");
        for (int pointSize : {18, 24})
            for (const char* language : {"en", "es"})
                QTest::addRow("%dpt %s", pointSize, language)
                    << pointSize << QString::fromLatin1(language);
    }
    void lastTestShowsEveryColumn()
    {
        QFETCH(int, pointSize);
        QFETCH(QString, language);
        setLook(pointSize, false);
        const LanguageScope speaking(language);
        const Opened shown = open(QStringLiteral("LastTest"));
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        auto* table = GuiTest::control<QTableView>(shown.window, "LastTestQuestions");
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                         table->viewport()->width(),
                     qPrintable(QString::number(column)));
        const QModelIndex longest = table->model()->index(5, 3);
        QCOMPARE(longest.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Sri Jayawardenepura Kotte"));
    }

    // Progress at every desktop font on this run's screen: the entries to
    // practise and the map both in view as it opens, and each name under
    // the box chart whole.
    void progressKeepsMapAndTableInView_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("language");
        for (int pointSize : {9, 10, 14, 18, 24})
            for (const char* language : {"en", "es"})
                QTest::addRow("%dpt %s", pointSize, language)
                    << pointSize << QString::fromLatin1(language);
    }
    void progressKeepsMapAndTableInView()
    {
        QFETCH(int, pointSize);
        QFETCH(QString, language);
        setLook(pointSize, false);
        const LanguageScope speaking(language);
        const Opened shown = open(QStringLiteral("Progress"));
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto inView = [&](const char* name, int minimumHeight) {
            auto* widget = GuiTest::control<QWidget>(shown.window, name);
            QVERIFY2(widget->isVisible(), name);
            // Its rectangle as far as each part around it shows it.
            QRect seen = widget->rect();
            for (QWidget* part = widget; part != shown.window; part = part->parentWidget())
                seen = seen.translated(part->pos()) & part->parentWidget()->rect();
            QVERIFY2(seen.height() >= minimumHeight && seen.width() >= widget->width() / 3,
                     qPrintable(QStringLiteral("%1: %2x%3 of %4x%5 in view")
                                    .arg(QLatin1String(name))
                                    .arg(seen.width())
                                    .arg(seen.height())
                                    .arg(widget->width())
                                    .arg(widget->height())));
        };
        const int line = shown.window->fontMetrics().height();
        // The heading and at least two of the four rows.
        inView("ToPractise", 3 * line);
        inView("ProgressMap", 4 * line);
        QVERIFY(shown.window->frameGeometry().bottom() <=
                shown.window->screen()->availableGeometry().bottom());

        auto* boxes = GuiTest::control<QWidget>(shown.window, "Boxes");
        const int slot = boxes->width() / 6;
        for (std::size_t i = 0; i < 6; ++i) {
            const QString name = BoxesBar::barName(i);
            QVERIFY2(boxes->fontMetrics().horizontalAdvance(name) <= slot,
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(name).arg(slot)));
        }
    }

    // The top ten's heading is in its rows' font, and every row holds its
    // text with whole descenders.
    void topTenRowsHoldTheirText_data()
    {
        QTest::addColumn<int>("pointSize");
        for (int pointSize : {kQtDefault, 8, 9, 10, 14, 18, 24})
            QTest::addRow("%dpt", pointSize) << pointSize;
    }
    void topTenRowsHoldTheirText()
    {
        QFETCH(int, pointSize);
        setLook(pointSize, false);
        const Opened shown = open(QStringLiteral("StatesGameScores"));
        auto* view = GuiTest::control<QTableView>(shown.window, "StatesHighScores");
        QCOMPARE(QFontInfo(view->horizontalHeader()->font()).pixelSize(),
                 QFontInfo(view->font()).pixelSize());
        // The grid line takes a pixel of each row; the centred line may
        // give up a pixel above and below, where the font has no ink.
        const int room = view->rowHeight(0) - 1;
        const int needed = view->fontMetrics().height() - 2;
        QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1 < %2").arg(room).arg(needed)));
        QVERIFY(view->rowViewportPosition(9) + view->rowHeight(9) <= view->viewport()->height());
    }

    // The drawn layout is the one at a 10 pt desktop font: a window grows and
    // shrinks whole with the user's font, but stops growing where the largest
    // window would leave the screen; with no desktop font every drawn pixel
    // holds.
    void windowsGrowWithTheFont_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<qreal>("wanted");
        QTest::addRow("Qt's default") << int(kQtDefault) << 1.0;
        QTest::addRow("7pt, the smallest") << 7 << 0.8;
        QTest::addRow("9pt") << 9 << 0.9;
        QTest::addRow("10pt") << 10 << 1.0;
        QTest::addRow("14pt") << 14 << 1.4;
        QTest::addRow("18pt") << 18 << 1.8;
        QTest::addRow("24pt") << 24 << 2.4;
    }
    void windowsGrowWithTheFont()
    {
        QFETCH(int, pointSize);
        QFETCH(qreal, wanted);
        setLook(pointSize, false);
        // The list editors, the largest fixed windows, and a frame fit.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const qreal fits = std::min((screen.width() - 16) / 596.0, (screen.height() - 48) / 367.0);
        const qreal expected = wanted > 1 ? std::max(1.0, std::min(wanted, fits)) : wanted;
        QVERIFY2(qAbs(controls::scale() - expected) < 0.01,
                 qPrintable(QString::number(controls::scale())));

        const Opened shown = open(QStringLiteral("Window1"));
        const auto at = [expected](int drawn) { return qRound(drawn * expected); };
        QWidget* content = shown.window->findChild<QWidget*>(QStringLiteral("Window1Content"));
        QCOMPARE(content->size(), QSize(at(562), at(335)));
        auto* startTest = GuiTest::control<QPushButton>(shown.window, "StartTest");
        QCOMPARE(startTest->geometry(), QRect(at(34), at(22), at(134) - at(34), at(42) - at(22)));
        QCOMPARE(startTest->font().pixelSize(), at(12));
        auto* banner = GuiTest::control<QLabel>(shown.window, "Banner");
        QCOMPARE(banner->font().pixelSize(), at(22));
        // Every text in the menu bar grows with the rest.
        auto* bar = shown.window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        QCOMPARE(bar->font().pixelSize(), at(12));

        const Opened list = open(QStringLiteral("StateMaintenance"));
        QCOMPARE(list.window->size(), QSize(at(596), at(367)));
        // Rows grow with their font, so no descender or accent is cut.
        auto* table = GuiTest::control<QTableView>(list.window, "Wordwell");
        QVERIFY(table->verticalHeader()->defaultSectionSize() > table->fontMetrics().height());
    }

    // As drawn, About has black labels on a light window, and the help text
    // is black on white; under a dark scheme both follow the scheme.
    void aboutAndHelpFollowTheScheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Adwaita"}) {
            QTest::addRow("%s light", style) << false << QString::fromLatin1(style);
            QTest::addRow("%s dark", style) << true << QString::fromLatin1(style);
        }
    }
    void aboutAndHelpFollowTheScheme()
    {
        QFETCH(bool, dark);
        QFETCH(QString, style);
        setLook(10, dark, style);
        const QPalette scheme = QApplication::palette();
        const Opened about = open(QStringLiteral("AboutBox"));
        QVERIFY(QTest::qWaitForWindowExposed(about.window));
        const QImage image = about.window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // A corner of the window, away from every control.
        const QColor corner = image.pixel(int(5 * ratio), int(250 * ratio));
        QCOMPARE(corner.lightness() < 128, dark);
        for (QLabel* label : about.window->findChildren<QLabel*>()) {
            QCOMPARE(label->palette().color(QPalette::WindowText),
                     dark ? scheme.color(QPalette::WindowText) : QColor(Qt::black));
        }
        // The buttons keep the scheme's own readable colours.
        auto* button = GuiTest::control<QPushButton>(about.window, "PushButton1");
        QCOMPARE(button->palette().color(QPalette::ButtonText), scheme.color(QPalette::ButtonText));

        const Opened help = open(QStringLiteral("Help"));
        auto* area = GuiTest::control<QWidget>(help.window, "TextArea1");
        QCOMPARE(area->palette().color(QPalette::Active, QPalette::Base),
                 dark ? scheme.color(QPalette::Active, QPalette::Base) : QColor(Qt::white));
        QCOMPARE(area->palette().color(QPalette::Active, QPalette::Text),
                 dark ? scheme.color(QPalette::Active, QPalette::Text) : QColor(Qt::black));
    }

    // The red feedback reads at 4.5:1 on the window behind it: the drawn
    // #ff0214 where it does, a red adapted to the scheme where not.
    // The Atlas's grey texts, the Find placeholder and the credit line,
    // stay readable in every scheme, Breeze Dark's colours included, whose
    // palette leaves the placeholder at Qt's dark default.
    void atlasGreyTextIsReadable_data()
    {
        aboutAndHelpFollowTheScheme_data();
        QTest::addRow("Breeze Dark colours") << true << QStringLiteral("Breeze");
    }
    void atlasGreyTextIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(QString, style);
        setScheme(dark, style);
        const Opened shown = open(QStringLiteral("Atlas"));
        const auto check = [](QWidget* widget, QPalette::ColorRole behind) {
            const QColor grey = widget->palette().color(QPalette::PlaceholderText);
            const QColor background = widget->palette().color(behind);
            const qreal ratio = controls::contrast(grey, background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 %2 on %3: %4")
                                    .arg(widget->objectName(), grey.name(), background.name())
                                    .arg(ratio)));
        };
        check(GuiTest::control<QWidget>(shown.window, "AtlasSearch"), QPalette::Base);
        check(GuiTest::control<QWidget>(shown.window, "AtlasCredits"), QPalette::Window);
    }

    // Graphics stand out by 3:1 in every scheme: the bars of the boxes
    // against the window, the map's borders against the land, and its
    // coastline against both land and sea, so they differ by more than hue.
    void graphicsStandOut_data() { atlasGreyTextIsReadable_data(); }
    void graphicsStandOut()
    {
        QFETCH(bool, dark);
        QFETCH(QString, style);
        setScheme(dark, style);
        const Opened shown = open(QStringLiteral("Progress"));
        QStringList faults;
        const auto check = [&faults](const QString& what, const QColor& drawn,
                                     const QColor& background) {
            const qreal ratio = controls::contrast(drawn, background);
            if (ratio < controls::kVisibleGraphic)
                faults << QStringLiteral("%1 %2 on %3: %4")
                              .arg(what, drawn.name(), background.name())
                              .arg(ratio, 0, 'f', 2);
        };
        auto* boxes = GuiTest::control<BoxesBar>(shown.window, "Boxes");
        for (std::size_t i = 0; i < boxes->counts().size(); ++i)
            check(QStringLiteral("bar %1").arg(i), boxes->barColour(i),
                  boxes->palette().color(QPalette::Window));
        // The map widget carries no meta-object of its own.
        const AtlasMap::Colours map =
            static_cast<AtlasMap*>(GuiTest::control<QWidget>(shown.window, "ProgressMap"))
                ->colours();
        check(QStringLiteral("border on land"), map.border, map.land);
        check(QStringLiteral("coast on land"), map.coast, map.land);
        check(QStringLiteral("coast on sea"), map.coast, map.sea);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void redFeedbackIsReadable_data() { aboutAndHelpFollowTheScheme_data(); }
    void redFeedbackIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(QString, style);
        setLook(10, dark, style);
        const Opened shown = open(QStringLiteral("Window1"));
        const QColor background =
            shown.window->findChild<QWidget*>(QStringLiteral("Window1Content"))
                ->palette()
                .color(QPalette::Window);
        for (const char* name : {"Banner", "Answer", "TestOver"}) {
            const QColor red =
                GuiTest::control<QLabel>(shown.window, name)->palette().color(QPalette::WindowText);
            const qreal ratio = controls::contrast(red, background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 %2 on %3: %4")
                                    .arg(QLatin1String(name), red.name(), background.name())
                                    .arg(ratio)));
            QVERIFY2(red.red() > 2 * std::max(red.green(), red.blue()), qPrintable(red.name()));
            if (qstrcmp(name, "Banner") == 0)
                qInfo("%s: %s on %s, %.2f:1", QTest::currentDataTag(), qPrintable(red.name()),
                      qPrintable(background.name()), ratio);
        }
        // The drawn red stays wherever it is readable.
        QCOMPARE(controls::readableRed(Qt::black), QColor(0xff, 0x02, 0x14));
        QVERIFY(controls::contrast(controls::readableRed(Qt::white), Qt::white) >= 4.5);
    }

    // A style that leaves it out (Adwaita) still lets Alt alone take the
    // keyboard to the menu bar.
    void altReachesTheMenuBar_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addRow("Fusion") << QStringLiteral("Fusion");
        QTest::addRow("Adwaita") << QStringLiteral("Adwaita");
    }
    void altReachesTheMenuBar()
    {
        QFETCH(QString, style);
        setLook(10, false, style);
        const Opened shown = open(QStringLiteral("Window1"));
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window));
        auto* bar = shown.window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt);
        QTRY_VERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction(), bar->actions().constFirst());
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    void escapeAndCtrlWClose_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");
        for (const char* name :
             {"selfTest", "AboutBox", "Help", "StatesGameScores", "CountriesGameScores",
              "StateMaintenance", "CountryMaintenance", "LastTest", "Atlas"})
            QTest::addRow("%s", name) << QString::fromLatin1(name) << true;
        // A name entry is not dismissed by a stray key.
        QTest::addRow("StatesCongratulations") << QStringLiteral("StatesCongratulations") << false;
    }
    void escapeAndCtrlWClose()
    {
        QFETCH(QString, window);
        QFETCH(bool, closes);
        setLook(10, false);
        const WindowCase& c = windowCase(window);
        auto cleanup = qScopeGuard([&] {
            c.destroy();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
            QPointer<QWidget> opened = c.open();
            opened->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(opened), qPrintable(QKeySequence(key).toString()));
            QWidget* focus =
                QApplication::focusWidget() ? QApplication::focusWidget() : opened.data();
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
            if (closes)
                QTRY_VERIFY(!opened || !opened->isVisible());
            else
                QVERIFY(opened && opened->isVisible());
            c.destroy();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The empty read-only question is first in the tab order, but a player
    // starts at "Start Test".
    void startTestHasTheFocusAtStart()
    {
        setLook(10, false);
        const Opened shown = open(QStringLiteral("Window1"));
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window));
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StartTest"));
    }

    // Says how many rows, with a plural that fits, and where to change them.
    void listSizeMessage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        const QString hint =
            QStringLiteral(" A test needs at least 29 rows and at most 100. Add or "
                           "delete rows with Maintenance \u2192 Show States.");
        QTest::addRow("one") << 1 << QStringLiteral("The States list has 1 row.") + hint;
        QTest::addRow("none") << 0 << QStringLiteral("The States list has 0 rows.") + hint;
        QTest::addRow("28") << 28 << QStringLiteral("The States list has 28 rows.") + hint;
    }
    void listSizeMessage()
    {
        QFETCH(int, rows);
        QFETCH(QString, message);
        const Opened shown = open(QStringLiteral("Window1"));
        RowsModel* list = app().capitalList(Kind::States)->wordwell();
        const std::vector<RowsModel::Row> kept = list->rows();
        auto restore = qScopeGuard([&] { list->setRows(kept); });
        list->setRows(std::vector<RowsModel::Row>(std::size_t(rows), {"Vermont", "Montpelier"}));
        g_desktop->messages.clear();
        GuiTest::control<QPushButton>(shown.window, "StartTest")->click();
        QCOMPARE(g_desktop->messages, QStringList{message});
    }

    void windowsAreReportedAsWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        for (const WindowCase& c : windowCases()) {
            const bool dialog = QByteArrayView(c.name) == "updateWindow";
            QTest::addRow("%s", c.name) << QString::fromLatin1(c.name)
                                        << int(dialog ? QAccessible::Dialog : QAccessible::Window);
        }
    }
    void windowsAreReportedAsWindows()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        setLook(10, false);
        const Opened shown = open(window);
        QWidget* opened = shown.window;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(opened);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), opened->windowTitle());

        // What lies outside the window is not reported as showing; what is
        // inside is.
        const QRect area = opened->rect();
        for (QWidget* child : opened->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child->isHidden())
                continue;
            QVERIFY2(area.intersects(child->geometry()), qPrintable(child->objectName()));
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
            QVERIFY(!control->state().invisible);
        }
    }

    // Tab goes over a window without a drawn order as it is read: every next control lies on
    // the line of the one before and to its right (its left when mirrored),
    // or below it; once round, back to the first.
    void tabFollowsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("mirrored");
        // The other windows keep the tab order their layout was drawn with.
        const QStringList free = {QStringLiteral("LastTest"), QStringLiteral("Atlas"),
                                  QStringLiteral("Progress")};
        for (const WindowCase& c : windowCases()) {
            if (!free.contains(QString::fromLatin1(c.name)))
                continue;
            QTest::addRow("%s", c.name) << QString::fromLatin1(c.name) << false;
            QTest::addRow("%s mirrored", c.name) << QString::fromLatin1(c.name) << true;
        }
    }
    void tabFollowsTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(bool, mirrored);
        setLook(10, false);
        QApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        auto direction = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        const Opened shown = open(window);
        QWidget* opened = shown.window;
        opened->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened));
        if (!QApplication::focusWidget())
            QTest::keyClick(opened, Qt::Key_Tab);
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start);
        QCOMPARE(start->window(), opened);

        const auto place = [opened](const QWidget* w) {
            return QRect(w->mapTo(opened, QPoint(0, 0)), w->size());
        };
        QList<QWidget*> visited{start};
        for (;;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            if (now == start)
                break;
            QVERIFY2(!visited.contains(now),
                     qPrintable(now->objectName() + " twice before the first again"));
            visited.append(now);
        }
        const auto describe = [&](const QWidget* w) {
            const QRect r = place(w);
            return QStringLiteral("%1 (%2, %3 %4x%5)")
                .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QStringList wrongTurns;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            const QRect from = place(visited[i]);
            const QRect to = place(visited[(i + 1) % visited.size()]);
            const bool sameLine =
                (to.center().y() >= from.top() && to.center().y() <= from.bottom()) ||
                (from.center().y() >= to.top() && from.center().y() <= to.bottom());
            const bool onward =
                sameLine ? (mirrored ? to.right() <= from.right() : to.left() >= from.left())
                         : to.center().y() > from.center().y();
            if (!onward)
                wrongTurns.append(describe(visited[i]) + QStringLiteral(" -> ") +
                                  describe(visited[(i + 1) % visited.size()]));
        }
        // Going round, the last control leads back up to the first.
        QVERIFY2(wrongTurns.size() <= 1, qPrintable(wrongTurns.join(u'\n')));
    }

    void listTablesNameTheirColumns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addRow("states") << "StateMaintenance"
                                << "Wordwell" << QStringList{"State", "Capital"};
        QTest::addRow("countries") << "CountryMaintenance"
                                   << "Wordwell" << QStringList{"Country", "Capital"};
        QTest::addRow("state scores") << "StatesGameScores"
                                      << "StatesHighScores" << QStringList{"Name", "Score"};
    }
    void listTablesNameTheirColumns()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        const Opened shown = open(window);
        QWidget* opened = shown.window;
        auto* view = opened->findChild<QTableView*>(table);
        QVERIFY(view);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->tableInterface()->columnCount(), int(columns.size()));
        for (int column = 0; column < columns.size(); ++column)
            QCOMPARE(iface->tableInterface()->columnDescription(column), columns[column]);
        // The built-in table beside a list window is out of sight and says so.
        if (auto* builtIn = opened->findChild<QTableView*>(QStringLiteral("Wordwell1")))
            QVERIFY(QAccessible::queryAccessibleInterface(builtIn)->state().invisible);
    }
};

QTEST_MAIN(LookTest)
#include "tst_look.moc"
