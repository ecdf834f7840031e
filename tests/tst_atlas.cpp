#include "app/App.h"
#include "atlas/Atlas.h"
#include "atlas/map/AtlasData.h"
#include "lists/DefaultLists.h"
#include "progress/History.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "support/GuiTest.h"
#include "support/LanguageScope.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using atlasdata::Kind;

namespace {

QByteArray atlasBytes()
{
    QFile file(QStringLiteral(VELTRANO_ATLAS_DATA));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", VELTRANO_ATLAS_DATA);
    return file.readAll();
}

const atlasdata::Atlas& theAtlas()
{
    static const atlasdata::Parsed parsed = atlasdata::parse(atlasBytes());
    if (!parsed.error.isEmpty())
        qFatal("the atlas data does not read: %s", qPrintable(parsed.error));
    return parsed.atlas;
}

struct TableRow {
    QString name;
    QString capital;
};

QList<TableRow> rowsOf(const QString& text, QChar rowEnd)
{
    QList<TableRow> rows;
    for (const QString& line : text.split(rowEnd, Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        rows.append({cells.value(0), cells.value(1)});
    }
    return rows;
}

// The built-in tables, as a first start writes them.
QList<TableRow> tableRows(Kind kind)
{
    return rowsOf(QString::fromUtf8(kind == Kind::States ? defaultlists::statesText()
                                                         : defaultlists::countriesText()),
                  u'\r');
}

// One pixel of the whole map drawn 1600 pixels wide, in the data's steps.
double pixelAtZoomOne(const atlasdata::Map& map)
{
    return map.bounds.width() / 1600;
}

// Places too small for a shape of their own at the data's scale: a marker
// around the capital stands for them.
const QStringList kShapeless = {QStringLiteral("Tuvalu")};

} // namespace

class AtlasTest : public GuiTest {
    Q_OBJECT

    static QStringList moduleDirs() { return {QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)}; }

private Q_SLOTS:
    // ---- The data ----

    void everyRowIsOnTheMapWithItsCapital_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capital");
        for (Kind kind : {Kind::States, Kind::Countries}) {
            const QList<TableRow> rows = tableRows(kind);
            QCOMPARE(rows.size(), kind == Kind::States ? 50 : 195);
            for (const TableRow& row : rows)
                QTest::addRow("%s", qPrintable(row.name)) << int(kind) << row.name << row.capital;
        }
    }

    void everyRowIsOnTheMapWithItsCapital()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, capital);
        const atlasdata::Map& map = theAtlas().map(Kind(kind));
        const int i = map.find(name);
        QVERIFY2(i >= 0, "not on the map");
        const atlasdata::Place& place = map.places[i];
        QCOMPARE(place.name, name);
        QVERIFY(place.inTable);
        QVERIFY(place.hasCapital);
        QVERIFY(map.bounds.contains(place.capitalPoint));
        QCOMPARE(map.findCapital(capital), i);
        if (kShapeless.contains(name)) {
            QVERIFY(place.rings.isEmpty());
            return;
        }
        QVERIFY(!place.rings.isEmpty());
        // Inside the shape, or within a pixel of it on the whole map: an
        // island capital may lie off a simplified coast.
        const double distance = map.distance(place, place.capitalPoint);
        QVERIFY2(
            distance <= pixelAtZoomOne(map),
            qPrintable(
                QStringLiteral("capital %1 px off the shape").arg(distance / pixelAtZoomOne(map))));
        // And in no other table place's shape, but one around it (Italy
        // around the Vatican): a point given the wrong country's coordinates
        // would land there.
        for (int j = 0; j < map.places.size(); ++j) {
            const atlasdata::Place& other = map.places[j];
            if (j != i && other.inTable && map.contains(other, place.capitalPoint))
                QVERIFY2(other.bounds.contains(place.bounds), qPrintable(other.name));
        }
    }

    void namesFindTheirPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place"); // empty: not on the map
        const int countries = int(Kind::Countries);
        QTest::addRow("table name") << countries << "Korea, North"
                                    << "Korea, North";
        QTest::addRow("common name") << countries << "North Korea"
                                     << "Korea, North";
        QTest::addRow("case and spaces") << countries << "  the   BAHAMAS "
                                         << "The Bahamas";
        QTest::addRow("without the article") << countries << "Bahamas"
                                             << "The Bahamas";
        QTest::addRow("accents") << countries << "Cote d’Ivoire"
                                 << "Côte d'Ivoire";
        QTest::addRow("old name") << countries << "Swaziland"
                                  << "Eswatini";
        QTest::addRow("old table name") << countries << "Macedonia"
                                        << "North Macedonia";
        QTest::addRow("part of a name") << countries << "Burma"
                                        << "Myanmar";
        QTest::addRow("map's short name") << countries << "Dem. Rep. Congo"
                                          << "Congo, Democratic Republic of the";
        QTest::addRow("holy see") << countries << "Holy See"
                                  << "Vatican City (Holy See)";
        QTest::addRow("territory") << countries << "Greenland"
                                   << "Greenland";
        QTest::addRow("state") << int(Kind::States) << "new york"
                               << "New York";
        QTest::addRow("a country among states") << int(Kind::States) << "France"
                                                << "";
        QTest::addRow("two countries now") << countries << "Serbia and Montenegro"
                                           << "";
        QTest::addRow("two countries called so") << countries << "Congo"
                                                 << "";
        QTest::addRow("made up") << countries << "Atlantis"
                                 << "";
        QTest::addRow("empty") << countries << ""
                               << "";
        QTest::addRow("punctuation only") << countries << " ,.() "
                                          << "";
    }

    void namesFindTheirPlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, place);
        const atlasdata::Map& map = theAtlas().map(Kind(kind));
        const int i = map.find(name);
        QCOMPARE(i >= 0 ? map.places[i].name : QString(), place);
    }

    void capitalsFindTheirPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("place");
        const int countries = int(Kind::Countries);
        QTest::addRow("capital") << countries << "Canberra"
                                 << "Australia";
        QTest::addRow("old spelling") << countries << "Kiev"
                                      << "Ukraine";
        QTest::addRow("old typo") << countries << "Bishtek"
                                  << "Kyrgyzstan";
        QTest::addRow("accents") << countries << "Bogotá"
                                 << "Colombia";
        QTest::addRow("state capital") << int(Kind::States) << "springfield"
                                       << "Illinois";
        QTest::addRow("a city, no capital") << countries << "Sydney"
                                            << "";
        QTest::addRow("a state capital among countries") << countries << "Springfield"
                                                         << "";
    }

    void capitalsFindTheirPlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, capital);
        QFETCH(QString, place);
        const atlasdata::Map& map = theAtlas().map(Kind(kind));
        const int i = map.findCapital(capital);
        QCOMPARE(i >= 0 ? map.places[i].name : QString(), place);
    }

    void damagedDataIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = atlasBytes();
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("another file") << QByteArray("PK\x03\x04 not a map");
        QTest::addRow("only the tag") << good.left(4);
        QTest::addRow("later version") << QByteArray("VATL\x03\0\0\0\x02", 9);
        QTest::addRow("cut after the header") << good.left(40);
        QTest::addRow("cut in the middle") << good.left(good.size() / 2);
        QTest::addRow("last byte missing") << good.chopped(1);
        QByteArray hugeCount = good.left(9 + 1 + 24 + 8);
        hugeCount += QByteArray("\xff\xff\xff\xff\x0f", 5);
        QTest::addRow("a count of billions") << hugeCount;
        QByteArray noMaps = good.left(8);
        noMaps += '\0';
        QTest::addRow("no maps") << noMaps;
    }

    void damagedDataIsRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        const atlasdata::Parsed parsed = atlasdata::parse(bytes);
        QVERIFY(!parsed.error.isEmpty());
        QVERIFY(parsed.atlas.maps[0].places.isEmpty());
        QVERIFY(parsed.atlas.maps[1].places.isEmpty());
    }

    // ---- The window ----

    void searchShowsAPlaceAndItsCapital()
    {
        Atlas window(moduleDirs(), [](Atlas::Kind kind) {
            return kind == Atlas::Kind::Countries
                       ? QStringList{QStringLiteral("Australia"), QStringLiteral("Atlantis")}
                       : QStringList{QStringLiteral("Ohio")};
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        QVERIFY(map->loadError().isEmpty());
        auto* line = control<QLabel>(map, "AtlasLine");
        auto* search = control<QLineEdit>(&window, "AtlasSearch");
        QVERIFY(search->hasFocus());
        QCOMPARE(map->kind(), Atlas::Kind::Countries);

        // Typed in, with the keyboard only: Return shows it.
        QTest::keyClicks(search, QStringLiteral("korea, north"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(map->chosen(), QStringLiteral("Korea, North"));
        QCOMPARE(line->text(), QStringLiteral("Korea, North \u2014 capital: Pyongyang"));
        QVERIFY(map->zoom() > 1);
        // What the line says is what a screen reader reads for the map.
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        QCOMPARE(canvas->accessibleDescription(), line->text());

        // A name from the user's list that the map does not know.
        search->clear();
        QTest::keyClicks(search, QStringLiteral("Atlantis"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(map->chosen(), QString());
        QCOMPARE(line->text(), QStringLiteral("Atlantis \u2014 not on the map"));

        // The search offers the map's names and the list's.
        auto* completer = search->completer();
        QVERIFY(completer);
        const QStringList offered =
            qobject_cast<QStringListModel*>(completer->model())->stringList();
        for (const char* name : {"Atlantis", "Korea, North", "North Korea", "Greenland"})
            QVERIFY2(offered.contains(QString::fromUtf8(name)), name);
        search->clear();
        QTest::keyClicks(search, QStringLiteral("zealand"));
        QTRY_VERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->currentCompletion(), QStringLiteral("New Zealand"));
        // Return while the list is open and nothing in it is picked: the
        // first place offered.
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QVERIFY(!completer->popup()->isVisible());
        QCOMPARE(map->chosen(), QStringLiteral("New Zealand"));
        QCOMPARE(search->text(), QStringLiteral("New Zealand"));

        // The states, and back: each kind shows its own places.
        control<QRadioButton>(&window, "AtlasStates")->click();
        QCOMPARE(map->kind(), Atlas::Kind::States);
        QVERIFY(search->text().isEmpty());
        search->setText(QStringLiteral("Illinois"));
        control<QPushButton>(&window, "AtlasShow")->click();
        QCOMPARE(line->text(), QStringLiteral("Illinois \u2014 capital: Springfield"));
        search->setText(QStringLiteral("Australia"));
        control<QPushButton>(&window, "AtlasShow")->click();
        QCOMPARE(line->text(), QStringLiteral("Australia \u2014 not on the map"));
    }

    // Find takes a place by any of its names or by its capital, in English
    // and in the language the program speaks; the line names it in that
    // language.
    void findTakesNamesAndCapitals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        QTest::addRow("capital") << "en"
                                 << "Paris"
                                 << "France"
                                 << "France \u2014 capital: Paris";
        QTest::addRow("capital folded") << "en"
                                        << "st. john's"
                                        << "Antigua and Barbuda"
                                        << "Antigua and Barbuda \u2014 capital: Saint John's";
        QTest::addRow("former name") << "en"
                                     << "Turkey"
                                     << "T\u00fcrkiye"
                                     << "T\u00fcrkiye \u2014 capital: Ankara";
        QTest::addRow("former capital spelling") << "en"
                                                 << "Kiev"
                                                 << "Ukraine"
                                                 << "Ukraine \u2014 capital: Kyiv";
        QTest::addRow("German name") << "de"
                                     << "\u00d6sterreich"
                                     << "Austria"
                                     << "\u00d6sterreich \u2013 Hauptstadt: Wien";
        QTest::addRow("German capital") << "de"
                                        << "Wien"
                                        << "Austria"
                                        << "\u00d6sterreich \u2013 Hauptstadt: Wien";
        QTest::addRow("French name") << "fr"
                                     << "Allemagne"
                                     << "Germany"
                                     << "Allemagne \u2014 capitale\u00a0: Berlin";
    }
    void findTakesNamesAndCapitals()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        const LanguageScope spoken(language);
        Atlas window(moduleDirs());
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        control<QLineEdit>(&window, "AtlasSearch")->setText(typed);
        control<QPushButton>(&window, "AtlasShow")->click();
        QCOMPARE(map->chosen(), shown);
        QCOMPARE(map->line(), line);
    }

    void pointingAndZooming()
    {
        Atlas window(moduleDirs());
        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        auto* line = control<QLabel>(map, "AtlasLine");
        QVERIFY(map->showPlace(QStringLiteral("Australia")));
        map->clearChoice();
        QVERIFY(line->text().startsWith(QStringLiteral("Point at a place")));
        // Pointing at Canberra names Australia; a click chooses it.
        const std::optional<QPoint> canberra = map->capitalPosition(QStringLiteral("Australia"));
        QVERIFY(canberra);
        const QPoint at = canvas->mapFrom(map, *canberra);
        QTest::mouseMove(canvas, at);
        QTRY_COMPARE(line->text(), QStringLiteral("Australia \u2014 capital: Canberra"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        QCOMPARE(map->chosen(), QStringLiteral("Australia"));

        // Zoom by the buttons and the keys; never below the whole map.
        const double before = map->zoom();
        control<QPushButton>(&window, "ZoomIn")->click();
        QVERIFY(map->zoom() > before);
        control<QPushButton>(&window, "ZoomOut")->click();
        QCOMPARE(map->zoom(), before);
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Plus);
        QVERIFY(map->zoom() > before);
        QTest::keyClick(canvas, Qt::Key_0);
        QCOMPARE(map->zoom(), 1.0);
        QTest::keyClick(canvas, Qt::Key_Minus);
        QCOMPARE(map->zoom(), 1.0);

        // The arrows pan: Berlin moves right as the view moves left.
        map->showPlace(QStringLiteral("Germany"));
        const std::optional<QPoint> east = map->capitalPosition(QStringLiteral("Germany"));
        QTest::keyClick(canvas, Qt::Key_Left);
        const std::optional<QPoint> west = map->capitalPosition(QStringLiteral("Germany"));
        QVERIFY(east && west);
        QVERIFY(west->x() > east->x());
        QCOMPARE(west->y(), east->y());

        // Escape closes the window.
        QTest::keyClick(canvas, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void tinyPlacesHaveAMarker()
    {
        Atlas window(moduleDirs());
        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        auto* line = control<QLabel>(map, "AtlasLine");
        // On the whole world, a tiny place has a ring around its capital,
        // which the pointer finds.
        int nudge = 0;
        for (const char* name : {"Tuvalu", "Vatican City (Holy See)", "Nauru", "Monaco"}) {
            map->zoomBy(-10);
            const std::optional<QPoint> at = map->capitalPosition(QString::fromUtf8(name));
            QVERIFY(at);
            // Beside the capital's dot, within the ring around it.
            QTest::mouseMove(canvas, canvas->mapFrom(map, *at) + QPoint(++nudge % 3, 1));
            QTRY_VERIFY2(line->text().startsWith(QString::fromUtf8(name)),
                         qPrintable(line->text()));
        }
    }

    void withoutTheModuleTheWindowSaysSo()
    {
        Atlas window(QStringList{QStringLiteral("/nonexistent")});
        QVERIFY(!window.map());
        QVERIFY(!find<AtlasMap>(&window, "AtlasMap"));
        QCOMPARE(control<QLabel>(&window, "AtlasMissing")->text(),
                 QStringLiteral("The map is not installed."));
        QVERIFY(!control<QLineEdit>(&window, "AtlasSearch")->isEnabled());
    }

    // ---- The review and the progress ----

    void lastTestShowsEachQuestionOnTheMap()
    {
        TestRecord record;
        record.kind = TestRecord::Kind::Countries;
        record.finished = true;
        record.questions = {
            {QStringLiteral("Australia"), QStringLiteral("Wellington"), QStringLiteral("Canberra"),
             false},
            {QStringLiteral("France"), QStringLiteral("Paris"), QStringLiteral("Paris"), true},
            {QStringLiteral("Atlantis"), QStringLiteral("Poseidonia"), QStringLiteral("Nowhere"),
             false},
            {QStringLiteral("Peru"), std::nullopt, QStringLiteral("Lima"), false},
        };
        LastTest window(moduleDirs());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showRecord(record);
        AtlasMap* map = control<AtlasMap>(&window, "LastTestMap");
        QCOMPARE(map->kind(), AtlasMap::Kind::Countries);
        auto* table = control<QTableWidget>(&window, "LastTestQuestions");
        // The first row at once, with the capital given in the second colour.
        QCOMPARE(map->chosen(), QStringLiteral("Australia"));
        QCOMPARE(map->line(), QStringLiteral("Australia \u2014 capital: Canberra. Your answer, "
                                             "Wellington, is the capital of New Zealand."));
        // Left beside the test, for a look at the review with its map.
        window.grab().save(QStringLiteral(VELTRANO_SCREENSHOT_DIR "/atlas-lasttest.png"));
        // The arrow keys walk the rows, and the map follows.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(map->chosen(), QStringLiteral("France"));
        QCOMPARE(map->line(), QStringLiteral("France \u2014 capital: Paris"));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(map->chosen(), QString());
        QCOMPARE(map->line(), QStringLiteral("Atlantis \u2014 not on the map"));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(map->line(), QStringLiteral("Peru \u2014 capital: Lima"));

        // The misses are tinted: the map draws them in a colour of their own.
        const QImage tinted = map->grab().toImage();
        record.questions[0].right = true;
        record.questions[3].right = true;
        window.showRecord(record);
        table->setCurrentCell(1, 0);
        QVERIFY(map->grab().toImage() != tinted);

        // A States test shows the states.
        record.kind = TestRecord::Kind::States;
        record.questions = {
            {QStringLiteral("Ohio"), QStringLiteral("Columbus"), QStringLiteral("Columbus"), true}};
        window.showRecord(record);
        QCOMPARE(map->kind(), AtlasMap::Kind::States);
        QCOMPARE(map->line(), QStringLiteral("Ohio \u2014 capital: Columbus"));
    }

    void progressShowsAnEntryToPractiseOnTheMap()
    {
        TestRecord test;
        test.kind = TestRecord::Kind::States;
        test.finished = true;
        test.questions = {
            {QStringLiteral("Nevada"), QStringLiteral("Las Vegas"), QStringLiteral("Carson City"),
             false},
            {QStringLiteral("Ohio"), QStringLiteral("Columbus"), QStringLiteral("Columbus"), true},
        };
        QVERIFY(history::recordTest(desktop(), test, nullptr));
        Progress window(moduleDirs());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.kind(), TestRecord::Kind::States);
        AtlasMap* map = control<AtlasMap>(&window, "ProgressMap");
        QVERIFY(map->isVisible());
        QCOMPARE(map->kind(), AtlasMap::Kind::States);
        auto* toPractise = control<QTableWidget>(&window, "ToPractise");
        QCOMPARE(toPractise->item(0, 0)->text(), QStringLiteral("Nevada"));
        toPractise->setFocus();
        toPractise->setCurrentCell(0, 1);
        QCOMPARE(map->chosen(), QStringLiteral("Nevada"));
        QCOMPARE(map->line(), QStringLiteral("Nevada \u2014 capital: Carson City"));
        window.grab().save(QStringLiteral(VELTRANO_SCREENSHOT_DIR "/atlas-progress.png"));
        // The other kind has nothing to practise, and no map.
        window.setKind(TestRecord::Kind::Countries);
        QVERIFY(!map->isVisible());
    }

    // ---- In the application ----

    void showAtlasFromTheScoresMenu()
    {
        {
            App app(desktop());
            QPointer<Window1> main = app.start();
            main->show();
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main.data()));

            auto* scores = control<QMenu>(main, "ScoresMenu");
            QAction* item = nullptr;
            for (QAction* action : scores->actions())
                if (action->objectName() == QStringLiteral("ScoresShowAtlas"))
                    item = action;
            QVERIFY(item);
            QCOMPARE(item->text(), QStringLiteral("Show &Atlas"));
            QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));

            QVERIFY(!app.atlasWindow());
            QTest::keyClick(main.data(), Qt::Key_M, Qt::ControlModifier);
            QPointer<Atlas> atlas = app.atlasWindow();
            QVERIFY(atlas && atlas->isVisible());
            QCOMPARE(atlas->windowTitle(), QStringLiteral("Atlas"));
            item->trigger();
            QCOMPARE(app.atlasWindow(), atlas.data());
            // The search offers the rows of the user's list.
            const QStringList offered =
                qobject_cast<QStringListModel*>(
                    control<QLineEdit>(atlas, "AtlasSearch")->completer()->model())
                    ->stringList();
            QVERIFY(offered.contains(QStringLiteral("Korea, North")));

            // A test hides it, and it does not open during one.
            control<QPushButton>(main, "StartTest")->click();
            QVERIFY(main->testRunning());
            QVERIFY(!atlas->isVisible());
            item->trigger();
            QVERIFY(!atlas->isVisible());
            QCOMPARE(desktop().messages, QStringList{QStringLiteral("No peeking during a test!")});
            control<QPushButton>(main, "Quit")->click();
            item->trigger();
            QVERIFY(atlas->isVisible());

            // Closed, it is gone; the next command opens a fresh one.
            atlas->close();
            flushDeferredDeletes();
            QVERIFY(!atlas);
            QVERIFY(!app.atlasWindow());
            delete main.data();
        }
        flushDeferredDeletes();
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
    }
};

QTEST_MAIN(AtlasTest)
#include "tst_atlas.moc"
