// The program in the user's language: what a start under LANG shows, every
// window's texts translated in each catalogue, and access keys that stay
// unique in every menu of every language. Run once under LANG=C.UTF-8 and
// once under LANG=de_DE.UTF-8 (see CMakeLists.txt).

#include "BuildSettings.h"
#include "app/App.h"
#include "atlas/Atlas.h"
#include "core/RowsModel.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListWindow.h"
#include "platform/Controls.h"
#include "platform/MenuBars.h"
#include "platform/Translations.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "scores/CongratulationsWindow.h"
#include "scores/GameScoresWindow.h"
#include "support/FakeDesktop.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"
#include "update/SelfTestWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

using Kind = App::Kind;

// Whether `data`, within `shown` in a right-to-left paragraph, is drawn as
// English reads: its last character right of its first.
bool readsLeftToRight(const QString& shown, const QString& data, const QFont& font)
{
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const int first = int(shown.indexOf(data));
    const auto left = [&layout](int at) {
        const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
        return runs.isEmpty() ? qreal(-1) : runs.first().boundingRect().left();
    };
    return first >= 0 && left(first + int(data.size()) - 1) > left(first);
}

QStringList textsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(child))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            add(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(child))
            add(box->title());
        if (auto* line = qobject_cast<QLineEdit*>(child))
            add(line->placeholderText());
        if (auto* text = qobject_cast<QTextEdit*>(child))
            add(text->toPlainText());
        if (auto* text = qobject_cast<QPlainTextEdit*>(child))
            add(text->toPlainText());
        if (auto* table = qobject_cast<QTableView*>(child)) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                add(table->model()->headerData(column, Qt::Horizontal).toString());
        }
        add(child->toolTip());
        add(child->accessibleName());
    }
    for (QAction* action : window->findChildren<QAction*>())
        add(action->text());
    return texts;
}

// Texts a translation keeps as they are: the catalogue's own, whose
// translation is the English ("Atlas", "Version:"), and the build's names.
QSet<QString> sameInEveryLanguage(const QString& language)
{
    QSet<QString> same = {QString::fromUtf8(buildsettings::kLongVersion),
                          QString::fromUtf8(buildsettings::kDeveloperName),
                          QString::fromUtf8(buildsettings::kBetaTesterName)};
    QFile file(QStringLiteral(VELTRANO_TRANSLATIONS_DIR "/veltrano_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no catalogue %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString source;
    auto unread = qScopeGuard([&xml] {
        if (xml.hasError())
            qFatal("catalogue unread: %s", qPrintable(xml.errorString()));
    });
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        // A counted text's forms are elements of their own, never the same.
        else if (xml.name() == QLatin1String("translation") &&
                 xml.readElementText(QXmlStreamReader::SkipChildElements) == source)
            same.insert(source);
    }
    return same;
}

// Each window of the program, opened with the catalogues then installed.
struct Windows {
    FakeDesktop desktop;
    std::unique_ptr<App> app = std::make_unique<App>(desktop);
    QList<QPointer<QWidget>> own; // those App does not hold

    QList<QWidget*> open()
    {
        QList<QWidget*> windows;
        windows << app->start();
        app->MaintenanceShowStates();
        app->MaintenanceShowCountries();
        app->ScoresShowStateScores();
        app->ScoresShowCountryScores();
        app->nameEntry(Kind::States)->showForScore(40);
        app->HelpShow();
        app->VeltranoHelpAbout();
        windows << app->listWindow(Kind::States) << app->listWindow(Kind::Countries)
                << app->scoresWindow(Kind::States) << app->scoresWindow(Kind::Countries)
                << app->nameEntry(Kind::States) << app->help() << app->aboutBox()
                << app->selfTestWindow();
        auto* review = new LastTest({QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)});
        TestRecord record;
        record.kind = TestRecord::Kind::States;
        record.points = 9;
        record.finished = true;
        record.questions = {
            {QStringLiteral("Ohio"), QStringLiteral("Dayton"), QStringLiteral("Columbus"), false},
            {QStringLiteral("Iowa"), QStringLiteral("Des Moines"), QStringLiteral("Des Moines"),
             true}};
        review->showRecord(record);
        auto* progress = new Progress({QStringLiteral(VELTRANO_CHART_MODULE_DIR)}, {});
        auto* atlas = new Atlas({QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)});
        for (QWidget* window : {static_cast<QWidget*>(review), static_cast<QWidget*>(progress),
                                static_cast<QWidget*>(atlas)}) {
            own << window;
            windows << window;
        }
        return windows;
    }

    ~Windows()
    {
        for (const QPointer<QWidget>& window : std::as_const(own))
            delete window.data();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The access key of a caption: the letter after a single '&'.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Where a menu's captions lack an access key or share one.
QStringList accessKeyFaults(const QString& where, const QList<QAction*>& actions)
{
    QStringList faults;
    QHash<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->menu() ? action->menu()->title() : action->text();
        const QChar key = accessKey(caption);
        if (key.isNull())
            faults << QStringLiteral("%1: %2 has no access key").arg(where, caption);
        else if (taken.contains(key))
            faults << QStringLiteral("%1: %2 and %3 share %4")
                          .arg(where, taken.value(key), caption, key);
        else
            taken.insert(key, caption);
    }
    return faults;
}

// A caption grown for its translation ("US-Staaten", "Quorvane
// unterstützen") stays clear of the frame around it.
void captionsKeepTheirRoom(QWidget* main)
{
    auto* box = GuiTest::control<QWidget>(main, "GroupBox1");
    for (const char* name : {"States", "Countries"})
        QVERIFY2(box->rect()
                     .adjusted(2, 0, -2, 0)
                     .contains(GuiTest::control<QWidget>(box, name)->geometry()),
                 name);
    auto* order = GuiTest::control<QPushButton>(main, "Kagi");
    const QFontMetrics metrics = order->fontMetrics();
    QVERIFY(order->width() - metrics.horizontalAdvance(order->text()) >=
            std::min(2 * metrics.averageCharWidth(),
                     controls::scaled(115) - metrics.horizontalAdvance(order->text())));
}

} // namespace

class L10nTest : public GuiTest {
    Q_OBJECT

private:
    bool german() const { return QLocale::system().language() == QLocale::German; }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::enableTestMode();
        testenv::clearPreferences();
    }

    void cleanup()
    {
        // Back to what the start installed, for the next case.
        translations::install(*QCoreApplication::instance());
    }

    // What a start under the user's LANG shows: the menus, the main
    // window's texts and Qt's own buttons in German, or the program's
    // English under the C locale.
    void theStartSpeaksTheUsersLanguage()
    {
        Windows windows;
        Window1* main = windows.app->start();
        QStringList menus;
        for (QAction* action : main->menuItems().bar->actions())
            menus << action->text();
        const QString startTest = control<QAbstractButton>(main, "StartTest")->text();
        const QString selectCapital = control<QLabel>(main, "StaticText1")->text();
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (german()) {
            QCOMPARE(menus, QStringList({"&Datei", "&Bearbeiten", "&Ergebnisse", "&Listen", "&Ton",
                                         "&Updates", "Veltrano-&Hilfe"}));
            QCOMPARE(startTest, QStringLiteral("Test starten"));
            QCOMPARE(selectCapital, QStringLiteral("Wählen Sie die Hauptstadt von:"));
            QCOMPARE(main->menuItems().fileQuit->text(), QStringLiteral("&Beenden"));
            QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        } else {
            QCOMPARE(menus, QStringList({"&File", "&Edit", "&Scores", "&Maintenance", "S&ound",
                                         "&Check For Update", "&Veltrano Help"}));
            QCOMPARE(startTest, QStringLiteral("Start Test"));
            QCOMPARE(selectCapital, QStringLiteral("Select the capital of:"));
            QCOMPARE(main->menuItems().fileQuit->text(), QStringLiteral("&Quit"));
            QCOMPARE(cancel, QStringLiteral("Cancel"));
        }
        QCOMPARE(main->windowTitle(), QStringLiteral("Veltrano!"));
        captionsKeepTheirRoom(main);
    }

    // Counted texts take the form of their count, in English too.
    void countedTextsTakeTheirForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::addRow("en 1") << "en" << 1 << "The States list has 1 row.";
        QTest::addRow("en 0") << "en" << 0 << "The States list has 0 rows.";
        QTest::addRow("en 28") << "en" << 28 << "The States list has 28 rows.";
        QTest::addRow("de 1") << "de" << 1 << "Die Liste der US-Staaten hat 1 Zeile.";
        QTest::addRow("de 28") << "de" << 28 << "Die Liste der US-Staaten hat 28 Zeilen.";
        QTest::addRow("fr 0") << "fr" << 0 << "La liste des États a 0 ligne.";
        QTest::addRow("fr 2") << "fr" << 2 << "La liste des États a 2 lignes.";
        QTest::addRow("es 1") << "es" << 1 << "La lista de estados tiene 1 fila.";
        QTest::addRow("es 5") << "es" << 5 << "La lista de estados tiene 5 filas.";
    }
    void countedTextsTakeTheirForm()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        translations::install(*QCoreApplication::instance(), QLocale(language));
        QCOMPARE(
            QCoreApplication::translate("Window1", "The States list has %Ln rows.", nullptr, count),
            expected);
    }

    // Every window's texts differ from the English in each catalogue, but
    // for those the catalogue keeps: a text shown in English is one that
    // never went through tr() or that the catalogue lacks.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        auto textsIn = [](const QString& name) {
            translations::install(*QCoreApplication::instance(), QLocale(name));
            Windows windows;
            QList<QStringList> texts;
            for (QWidget* window : windows.open())
                texts << textsOf(window);
            return texts;
        };
        const QList<QStringList> english = textsIn(QStringLiteral("en"));
        const QList<QStringList> translated = textsIn(language);
        const QSet<QString> same = sameInEveryLanguage(language);
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
        for (qsizetype w = 0; w < english.size(); ++w) {
            QCOMPARE(translated[w].size(), english[w].size());
            for (qsizetype i = 0; i < english[w].size(); ++i) {
                const QString& text = english[w][i];
                if (translated[w][i] == text && text.contains(word) && !same.contains(text))
                    untranslated << english[w].constFirst() + QStringLiteral(": ") + text;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }

    // An Arabic start lays the windows out as a mirror: the drawn controls
    // measured from the right. Without an Arabic catalogue the texts are
    // English, and so are the numbers, which would read out of order in
    // Arabic-Indic digits amid English words.
    void rightToLeftMirrorsTheDrawnWindows()
    {
        translations::install(*QCoreApplication::instance(), QLocale(QStringLiteral("ar_EG")));
        auto ltr = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QLocale().toString(1234), QStringLiteral("1,234"));
        Windows windows;
        Window1* main = windows.app->start();
        auto* content = control<QWidget>(main, "Window1Content");
        const QRect startTest = control<QWidget>(main, "StartTest")->geometry();
        const QRect myAnswer = control<QWidget>(main, "Enter")->geometry();
        QCOMPARE(content->width() - 1 - startTest.right(), controls::scaled(34));
        QCOMPARE(content->width() - 1 - myAnswer.right(), controls::scaled(435));
        QCOMPARE(control<QAbstractButton>(main, "StartTest")->text(), QStringLiteral("Start Test"));
        captionsKeepTheirRoom(main);

        // English data keeps its own order: "Washington D.C.", never
        // ".Washington D.C", in the question and the correct answer.
        const QString capital = QStringLiteral("Washington D.C.");
        QVERIFY(!readsLeftToRight(capital, capital, main->font())); // the fault, unguarded
        std::vector<Row> rows;
        for (int i = 0; i < 29; ++i)
            rows.push_back({QStringLiteral("Place %1.").arg(i), capital});
        rows.back()[1] = QStringLiteral("Colombo");
        windows.app->capitalList(Kind::States)->wordwell()->setRows(rows);
        control<QAbstractButton>(main, "StartTest")->click();
        auto* question = control<QLineEdit>(main, "ChosenState");
        const QString place = main->session().display().chosenState;
        QVERIFY(place.endsWith(u'.'));
        QVERIFY2(readsLeftToRight(question->text(), place, question->font()),
                 qPrintable(question->text()));
        control<QComboBox>(main, "ComboBox1")->setEditText(QStringLiteral("Nowhere"));
        control<QAbstractButton>(main, "Enter")->click();
        auto* answer = control<QLabel>(main, "Answer");
        const QString correct = main->session().state().CorrectAnswer;
        QVERIFY2(readsLeftToRight(answer->text(), correct, answer->font()),
                 qPrintable(answer->text()));
    }

    // Each menu, and each bar's row of menus, has an access key on every
    // caption and no key twice, in every language.
    void accessKeysStayUnique_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void accessKeysStayUnique()
    {
        QFETCH(QString, language);
        translations::install(*QCoreApplication::instance(), QLocale(language));
        QWidget first;
        QWidget second;
        QStringList faults;
        for (QMenuBar* bar :
             {menubars::buildMenuBar1(&first).bar, menubars::buildMenuBar2(&second).bar}) {
            faults << accessKeyFaults(bar->objectName(), bar->actions());
            for (QMenu* menu : bar->findChildren<QMenu*>())
                faults << accessKeyFaults(menu->title(), menu->actions());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(L10nTest)
#include "tst_l10n.moc"
