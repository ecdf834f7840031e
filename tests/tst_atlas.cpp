/*
 * Qt Test cases for the atlas: the region and neighbour tables, the rules of a ModeRound, how the
 * history file reads and sums up atlas rounds beside main tests, picking and walking places on the
 * map, the binary atlas data, and the Atlas, last-test and Progress windows inside the
 * application. Most checks come in pairs: a slot ending in _data builds a table of rows, and the
 * slot of the same name reads each row with QFETCH. Data checks share one atlas, parsed on first
 * use by theAtlas(). Window checks build a window from the module directory and wait until it is
 * exposed or active. They then drive it with keys, clicks and wheel events and read back what the
 * map and labels show, while desktop() collects the sounds played and messages shown so they can
 * be counted.
 */
#include "app/App.h"
#include "atlas/Atlas.h"
#include "atlas/map/AtlasData.h"
#include "atlas/map/Viewport.h"
#include "core/HistoryFile.h"
#include "core/HistorySummary.h"
#include "core/ModeRound.h"
#include "core/PlaceNames.h"
#include "core/Regions.h"
#include "lists/DefaultLists.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "review/LastTest.h"
#include "store/HistoryStore.h"
#include "support/GuiTest.h"
#include "support/LanguageScope.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

using atlasdata::Kind;
using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the whole atlas data file from the path the build defines. A file that cannot be opened
// ends the run at once through qFatal, so every later check may rely on the bytes.
// damagedDataIsRefusedWhole also cuts its damaged inputs from these same good bytes.
QByteArray atlasBytes()
{
    QFile file(QStringLiteral(VELTRANO_ATLAS_DATA));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", VELTRANO_ATLAS_DATA);
    return file.readAll();
}

const atlasdata::Atlas& theAtlas()
{
    // The static local is parsed only on the first call, and every later test shares that Parsed
    // object. Its atlas lives for the rest of the run, which is why callers may keep the returned
    // reference.
    static const atlasdata::Parsed parsed = atlasdata::parse(atlasBytes());
    // A parse error is fatal rather than a failed check: the map, name and capital tests all read
    // this one atlas and could not run without it.
    if (!parsed.error.isEmpty())
        qFatal("the atlas data does not read: %s", qPrintable(parsed.error));
    return parsed.atlas;
}

// One row of a built-in table: the first tab-separated cell is the name and the second the
// capital.
struct TableRow {
    QString name;
    QString capital;
};

// Splits text into rows at rowEnd, dropping empty pieces, then splits each row at tabs. For
// example, "France\tParis\rPeru\tLima\r" with '\r' gives two rows, and the trailing '\r' adds
// none. A row without a tab gets an empty capital, because QStringList::value returns a default
// for an index past the end.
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
    // The built-in text is read as UTF-8 and split at carriage returns. Kind::States picks the
    // states text, and any other kind picks the countries text.
    return rowsOf(QString::fromUtf8(kind == Kind::States ? defaultlists::statesText()
                                                         : defaultlists::countriesText()),
                  u'\r');
}

// One pixel of the whole map drawn 1600 pixels wide, in the data's steps.
double pixelAtZoomOne(const atlasdata::Map& map)
{
    // For example, bounds 3200 units wide give 2 units per pixel. everyRowIsOnTheMapWithItsCapital
    // uses this width as the distance a capital may lie off its shape.
    return map.bounds.width() / 1600;
}

// Bridges the two Kind enums: TestRecord States maps to the atlas States table, and any other kind
// maps to Countries. The pairs come back in table order.
QList<CapitalPair> builtInList(TestRecord::Kind kind)
{
    QList<CapitalPair> list;
    for (const TableRow& row :
         tableRows(kind == TestRecord::Kind::States ? Kind::States : Kind::Countries))
        list.append({row.name, row.capital});
    return list;
}

// Keeps names only, so two pairs with the same name and different capitals count once.
// aRoundDrawsFromItsRegion relies on this to show that a choice list repeats no name.
QSet<QString> namesOf(const QList<CapitalPair>& pairs)
{
    QSet<QString> names;
    for (const CapitalPair& pair : pairs)
        names.insert(pair.name);
    return names;
}

// What a screen reader speaks for a label.
QString spokenName(QWidget* widget)
{
    // Gives an empty string when Qt has no accessible interface for the widget, so a comparison
    // against the text then fails instead of dereferencing null.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

// Places too small for a shape of their own at the data's scale: a marker
// around the capital stands for them.
const QStringList kShapeless = {QStringLiteral("Tuvalu")};

} // namespace

// Each private slot is one Qt Test function, run in the order declared. A slot ending in _data is
// run first to fill the rows that its namesake then runs once for each.
class AtlasTest : public GuiTest {
    Q_OBJECT

    static QStringList moduleDirs() { return {QStringLiteral(VELTRANO_ATLAS_MODULE_DIR)}; }

    // Resizes, shows and waits for exposure, because clicks, grabs and capital positions depend on
    // the canvas being laid out at that size. Returning the wait's result lets the caller fail
    // through QVERIFY when the window never appears.
    static bool showAtlas(Atlas& window, QSize size)
    {
        window.resize(size);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

private Q_SLOTS:
    // ---- The rules of a round ----

    void everyBuiltInRowHasARegion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Adds one row for each row of both built-in tables, named after the place. The kind goes
        // in as an int because the column is declared int; the test casts it back.
        for (auto kind : {TestRecord::Kind::States, TestRecord::Kind::Countries})
            for (const CapitalPair& row : builtInList(kind))
                QTest::addRow("%s", qPrintable(row.name)) << int(kind) << row.name;
    }

    void everyBuiltInRowHasARegion()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        const regions::Place* place = regions::find(TestRecord::Kind(kind), name);
        // The name the table writes today must find a place.
        QVERIFY(place);
        // Found under the name the table writes today, not through a former one.
        QCOMPARE(QString::fromUtf8(place->name), name);
        // Region::All stands for the whole table, so a real place must sit in one particular
        // region, and that region must be one of those regionsOf offers for the kind.
        QVERIFY(place->region != regions::Region::All);
        QVERIFY(regions::regionsOf(TestRecord::Kind(kind)).contains(place->region));

        // Its neighbours are rows of the same table, each bordering it back.
        const QList<const regions::Place*> neighbours =
            regions::neighbours(TestRecord::Kind(kind), name);
        // The place's neighbours are a space-separated byte string of codes. Splitting it and
        // dropping empty pieces counts them: "AB CD" gives two, and a doubled space adds nothing.
        // The count must match what neighbours() resolved, so a code that finds no row shows up as
        // a mismatch.
        QList<QByteArray> codes = QByteArray(place->neighbours).split(' ');
        codes.removeAll(QByteArray());
        QCOMPARE(neighbours.size(), codes.size());
        // Each neighbour must be another place of the same kind, and the border must run both
        // ways: looking the neighbour up by its own name must list this place back.
        for (const regions::Place* neighbour : neighbours) {
            QVERIFY(neighbour != place);
            QCOMPARE(neighbour->kind, place->kind);
            QVERIFY2(regions::neighbours(neighbour->kind, QString::fromUtf8(neighbour->name))
                         .contains(place),
                     neighbour->name);
        }
    }

    // A few borders everybody knows; an island borders nothing, a border
    // with a place the table lacks (Western Sahara) is left out.
    void placesBorderTheirNeighbours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("neighbours");
        const auto countries = int(TestRecord::Kind::Countries);
        const auto states = int(TestRecord::Kind::States);
        // Expected neighbours are written in sorted order, because the test sorts the names it
        // finds before comparing.
        QTest::addRow("Spain") << countries << u"Spain"_s
                               << QStringList{u"Andorra"_s, u"France"_s, u"Morocco"_s,
                                              u"Portugal"_s};
        QTest::addRow("United States")
            << countries << u"United States"_s << QStringList{u"Canada"_s, u"Mexico"_s};
        QTest::addRow("Vatican City") << countries << u"Vatican City"_s << QStringList{u"Italy"_s};
        QTest::addRow("Morocco") << countries << u"Morocco"_s
                                 << QStringList{u"Algeria"_s, u"Spain"_s};
        QTest::addRow("Sri Lanka") << countries << u"Sri Lanka"_s << QStringList();
        QTest::addRow("Australia") << countries << u"Australia"_s << QStringList();
        QTest::addRow("Nevada") << states << u"Nevada"_s
                                << QStringList{u"Arizona"_s, u"California"_s, u"Idaho"_s,
                                               u"Oregon"_s, u"Utah"_s};
        // Four Corners: a point is no border.
        QTest::addRow("Arizona") << states << u"Arizona"_s
                                 << QStringList{u"California"_s, u"Nevada"_s, u"New Mexico"_s,
                                                u"Utah"_s};
        QTest::addRow("Hawaii") << states << u"Hawaii"_s << QStringList();
        QTest::addRow("Alaska") << states << u"Alaska"_s << QStringList();
        // A name that is no place at all gives an empty list rather than a failure.
        QTest::addRow("Atlantis") << countries << u"Atlantis"_s << QStringList();
    }

    void placesBorderTheirNeighbours()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, neighbours);
        QStringList found;
        // Place names are UTF-8 byte strings and are converted first. Sorting makes the check
        // independent of the order neighbours() returns them in.
        for (const regions::Place* place : regions::neighbours(TestRecord::Kind(kind), name))
            found << QString::fromUtf8(place->name);
        found.sort();
        QCOMPARE(found, neighbours);
    }

    void aKeptOlderListFindsItsRegions()
    {
        // Rows of a list kept from an earlier edition, under their former names.
        for (const char* name : {"Turkey", "East Timor", "Cape Verde", "Czech Republic"}) {
            // find must also accept these former names. This test checks only that a place with a
            // real region comes back, not which name it carries.
            const regions::Place* place =
                regions::find(TestRecord::Kind::Countries, QString::fromUtf8(name));
            QVERIFY2(place, name);
            QVERIFY(place->region != regions::Region::All);
        }
        // A name found neither in the table nor among former names gives a null pointer.
        QVERIFY(!regions::find(TestRecord::Kind::Countries, u"Atlantis"));
    }

    void regionsHoldTheirPlaces_data()
    {
        using regions::Region;
        // A count of -1 in a row skips the size check, so the Europe and Asia rows are judged only
        // by the places they must and must not hold.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("some");
        QTest::addColumn<QStringList>("notThese");
        const auto countries = int(TestRecord::Kind::Countries);
        const auto states = int(TestRecord::Kind::States);
        QTest::addRow("all countries")
            << countries << int(Region::All) << 195 << QStringList{"Taiwan", "South Sudan", "Fiji"}
            << QStringList{};
        QTest::addRow("Africa") << countries << int(Region::Africa) << 54
                                << QStringList{"South Sudan", "Eswatini", "Cabo Verde"}
                                << QStringList{"France", "Brazil"};
        QTest::addRow("North and Central America")
            << countries << int(Region::NorthCentralAmerica) << 23
            << QStringList{"Canada", "Panama", "The Bahamas", "Trinidad and Tobago"}
            << QStringList{"Brazil", "Colombia"};
        QTest::addRow("South America")
            << countries << int(Region::SouthAmerica) << 12
            << QStringList{"Brazil", "Colombia", "Suriname"} << QStringList{"Panama"};
        QTest::addRow("Europe") << countries << int(Region::Europe) << -1
                                << QStringList{"Vatican City (Holy See)", "Monaco",
                                               "North Macedonia"}
                                << QStringList{"T\u00fcrkiye"};
        QTest::addRow("Oceania") << countries << int(Region::Oceania) << 14
                                 << QStringList{"Tuvalu", "Fiji", "Kiribati", "Australia"}
                                 << QStringList{"Timor-Leste"};
        QTest::addRow("Asia") << countries << int(Region::Asia) << -1
                              << QStringList{"Taiwan", "Timor-Leste", "T\u00fcrkiye"}
                              << QStringList{"Egypt"};
        QTest::addRow("all states")
            << states << int(Region::All) << 50 << QStringList{"Ohio"} << QStringList{};
        QTest::addRow("Northeast")
            << states << int(Region::Northeast) << 9 << QStringList{"Maine", "Pennsylvania"}
            << QStringList{"Ohio", "Delaware"};
        QTest::addRow("Midwest") << states << int(Region::Midwest) << 12
                                 << QStringList{"Ohio", "Kansas"} << QStringList{"Oklahoma"};
        QTest::addRow("South") << states << int(Region::South) << 16
                               << QStringList{"Texas", "Delaware"} << QStringList{"Arizona"};
        QTest::addRow("West") << states << int(Region::West) << 13
                              << QStringList{"Hawaii", "Alaska"} << QStringList{"Texas"};
    }

    void regionsHoldTheirPlaces()
    {
        QFETCH(int, kind);
        QFETCH(int, region);
        QFETCH(int, count);
        QFETCH(QStringList, some);
        QFETCH(QStringList, notThese);
        // A fixed seed keeps the draw repeatable. With kEveryPlace the round takes the region's
        // whole pool, which places() then reports.
        QRandomGenerator random(7);
        const RoundSetup setup{.kind = TestRecord::Kind(kind),
                               .region = regions::Region(region),
                               .length = RoundSetup::kEveryPlace};
        const ModeRound round(setup, builtInList(setup.kind), random);
        const QSet<QString> places = namesOf(round.places());
        // Rows with count -1 skip this comparison.
        if (count >= 0)
            QCOMPARE(places.size(), count);
        for (const QString& name : some)
            QVERIFY2(places.contains(name), qPrintable(name));
        for (const QString& name : notThese)
            QVERIFY2(!places.contains(name), qPrintable(name));
    }

    // Every place of the region at most once, as many as asked for, and the
    // choices of each from the region while it has enough of them.
    void aRoundDrawsFromItsRegion_data()
    {
        using regions::Region;
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("region");
        // length 0 asks for every place, as the "all" rows show by expecting the region's full
        // count. asked is the length after capping at the region's size; for example, 20 asked of
        // Oceania gives 14. choicesInRegion says whether every choice should come from the region.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("choicesInRegion");
        const auto countries = int(TestRecord::Kind::Countries);
        const auto states = int(TestRecord::Kind::States);
        QTest::addRow("where, Europe, 20")
            << countries << int(AskMode::WhereIsIt) << int(Region::Europe) << 20 << 20 << true;
        QTest::addRow("what, Africa, 10")
            << countries << int(AskMode::WhatIsThis) << int(Region::Africa) << 10 << 10 << true;
        QTest::addRow("capital, South America, all")
            << countries << int(AskMode::CapitalToCountry) << int(Region::SouthAmerica) << 0 << 12
            << true;
        QTest::addRow("flag, Oceania, 20 of 14")
            << countries << int(AskMode::FlagToCountry) << int(Region::Oceania) << 20 << 14 << true;
        QTest::addRow("pick a flag, Asia, 10")
            << countries << int(AskMode::CountryToFlag) << int(Region::Asia) << 10 << 10 << true;
        QTest::addRow("pick a flag, South America, all")
            << countries << int(AskMode::CountryToFlag) << int(Region::SouthAmerica) << 0 << 12
            << true;
        // Nine states: ten choices need a tenth from elsewhere.
        QTest::addRow("what, Northeast, all")
            << states << int(AskMode::WhatIsThis) << int(Region::Northeast) << 0 << 9 << false;
        QTest::addRow("capital, all states, all")
            << states << int(AskMode::CapitalToCountry) << int(Region::All) << 0 << 50 << true;
    }

    void aRoundDrawsFromItsRegion()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, region);
        QFETCH(int, length);
        QFETCH(int, asked);
        QFETCH(bool, choicesInRegion);
        // Three seeds, so the rules hold across different draws rather than one lucky order.
        for (quint32 seed : {1u, 2u, 3u}) {
            QRandomGenerator random(seed);
            const RoundSetup setup{.kind = TestRecord::Kind(kind),
                                   .mode = AskMode(mode),
                                   .region = regions::Region(region),
                                   .length = length};
            ModeRound round(setup, builtInList(setup.kind), random);
            // length() reports the capped count, not the one asked for.
            QCOMPARE(round.length(), asked);
            const QSet<QString> inTheRegion = namesOf(round.places());
            QSet<QString> seen;
            // next() refuses to move on before an answer, as aRoundScoresEachQuestionOnce shows.
            // So each pass takes one question, checks it and answers it right before the loop asks
            // for the next.
            while (round.next()) {
                const CapitalPair question = *round.question();
                QVERIFY2(inTheRegion.contains(question.name), qPrintable(question.name));
                QVERIFY2(!seen.contains(question.name), "asked twice");
                seen.insert(question.name);
                const QList<CapitalPair> choices = round.choices();
                // The number of choices depends only on the mode. A mode with zero choices gives
                // an empty list, which the contains check lets through.
                QCOMPARE(choices.size(), askmode::choiceCount(setup.mode));
                QCOMPARE(namesOf(choices).size(), choices.size());
                QVERIFY(choices.isEmpty() || choices.contains(question));
                // Intersecting with the region's names leaves only the choices from the region;
                // equal sizes mean all of them were. For the Northeast row, the ten choices its
                // comment names outnumber nine states, so the sizes differ and the expected flag
                // is false.
                const QSet<QString> near = namesOf(choices) & inTheRegion;
                QCOMPARE(near.size() == choices.size(), choicesInRegion);
                // Asked and answered, so the next can be drawn.
                QVERIFY(round.answer(question.name));
            }
            // After the last question, every place was asked exactly once, the round reports
            // finished, and all its answers, given right, count as right.
            QCOMPARE(seen.size(), asked);
            QVERIFY(round.isFinished());
            QCOMPARE(round.rightAnswers(), asked);
        }
    }

    // A list kept from an earlier edition still says "Czech Republic"; the map
    // names the place as today's table does, and a player may use either.
    void aPlaceIsRightUnderAnyOfItsNames_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        QTest::addRow("map name for a kept row") << "Czech Republic"
                                                 << "Czechia" << true;
        QTest::addRow("former name for today's row") << "Türkiye"
                                                     << "Turkey" << true;
        QTest::addRow("kept row, its own text") << "East Timor"
                                                << "east timor" << true;
        QTest::addRow("a neighbour") << "Czech Republic"
                                     << "Slovakia" << false;
        QTest::addRow("a user's own row") << "Atlantis"
                                          << "Czechia" << false;
    }

    void aPlaceIsRightUnderAnyOfItsNames()
    {
        QFETCH(QString, row);
        QFETCH(QString, given);
        QFETCH(bool, right);
        QRandomGenerator random(3);
        // A single row with capital "X" in a WhereIsIt round of length 1, so next() can only ask
        // that row. The verdict's right flag then depends on how the given name matches the row
        // alone.
        ModeRound round({.mode = AskMode::WhereIsIt, .length = 1}, {{row, QStringLiteral("X")}},
                        random);
        QVERIFY(round.next());
        // answer() returns an empty optional when it refuses an answer, so the verdict must exist
        // before its flag is read.
        const auto verdict = round.answer(given);
        QVERIFY(verdict);
        QCOMPARE(verdict->right, right);
    }

    void aRoundScoresEachQuestionOnce()
    {
        QRandomGenerator random(11);
        // Four rows and a length of 3, so one row is never asked. Côte d'Ivoire is there to test
        // the folding of its accent.
        const QList<CapitalPair> list = {{"Côte d'Ivoire", "Yamoussoukro"},
                                         {"France", "Paris"},
                                         {"Peru", "Lima"},
                                         {"Chile", "Santiago"}};
        ModeRound round({.mode = AskMode::WhatIsThis, .length = 3}, list, random);
        QCOMPARE(round.length(), 3);
        // answer() gives no verdict when no question is open, after an answer is scored, and for
        // blank input, as the following lines check.
        QVERIFY(!round.answer(QStringLiteral("France"))); // nothing asked yet
        QVERIFY(round.next());
        QVERIFY(!round.next()); // not before an answer
        // Folded as the main test folds: case, accents, spaces.
        const QString asked = round.question()->name;
        QVERIFY(!round.answer(QStringLiteral("  ")));
        // Spaces around the name and upper case must still count as right.
        const auto right = round.answer(QStringLiteral("  ") + asked.toUpper() + u' ');
        QVERIFY(right && right->right);
        // Once scored, a question takes no further answer, so a wrong one now cannot turn it into
        // a miss.
        QVERIFY(!round.answer(QStringLiteral("Atlantis"))); // scored already
        QVERIFY(round.next());
        const CapitalPair missed = *round.question();
        const auto wrong = round.answer(QStringLiteral("Atlantis"));
        QVERIFY(wrong && !wrong->right);
        QCOMPARE(wrong->asked, missed);
        QVERIFY(round.next());
        // When the third question is Côte d'Ivoire, it is answered in lower case and without the
        // accent; any other place is answered with its exact name.
        const auto third =
            round.answer(round.question()->name == "Côte d'Ivoire" ? QStringLiteral("cote d'ivoire")
                                                                   : round.question()->name);
        QVERIFY(third && third->right);
        QVERIFY(!round.next());
        QVERIFY(round.isFinished());
        QCOMPARE(round.rightAnswers(), 2);
        // The expected points give five for each of the two right answers and take one away for
        // the miss: 2 × 5 − 1 = 9.
        QCOMPARE(round.points(), 2 * 5 - 1);
        QCOMPARE(round.misses(), QList<CapitalPair>{missed});

        // The record marks a round as practice. Its kind is Countries even though the setup left
        // the kind unset. It keeps every question asked, the wrong typed answer included.
        const TestRecord record = round.record();
        QCOMPARE(record.mode, AskMode::WhatIsThis);
        QCOMPARE(record.kind, TestRecord::Kind::Countries);
        QVERIFY(record.practice);
        QCOMPARE(record.questions.size(), 3);
        QCOMPARE(record.questions[1].answer, QStringLiteral("Atlantis"));

        // Practising the misses asks them alone, with choices from the list.
        ModeRound again = ModeRound::practice(round.setup(), round.misses(), list, random);
        QCOMPARE(again.length(), 1);
        QVERIFY(again.next());
        QCOMPARE(*again.question(), missed);
        QCOMPARE(again.choices().size(), list.size());
    }

    // ---- What the history keeps of a round ----

    void historyReadsOldAndNewLinesSideBySide()
    {
        // Each line is tab-separated, with the kind in its second field. A kind without a slash
        // reads as the main test's Capital mode, while a kind followed by a slash and a mode word
        // marks an atlas round. The two lines that must be refused come last, so the index of each
        // read entry matches the index of its line.
        const QByteArray file =
            // An earlier version's line: the misses only.
            "2026-01-02T10:00:00Z\tCountries\t94\t19\tscored\tPeru\tLima\n"
            // A main test today.
            "2026-01-03T10:00:00Z\tCountries\t5\t1\tscored\tasked\tright\tFrance\tParis\tParis\n"
            // Rounds of the atlas.
            "2026-01-04T10:00:00Z\tCountries/where\t5\t1\tpractice\tasked\tright\tFrance\tParis"
            "\tFrance\n"
            "2026-01-04T11:00:00Z\tStates/capital-to-place\t-1\t0\tpractice\tasked\twrong\tOhio"
            "\tColumbus\tIowa\n"
            // Not ours: a way no version writes, and the main test's way spelled out.
            "2026-01-05T10:00:00Z\tCountries/sideways\t5\t1\tpractice\tasked\tright\tPeru\tLima"
            "\tPeru\n"
            "2026-01-05T10:00:00Z\tCountries/\t5\t1\tpractice\tasked\tright\tPeru\tLima\tPeru\n";
        QBuffer buffer;
        buffer.setData(file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const historyfile::Contents contents = historyfile::read(buffer);
        // Only the two lines with an unknown or empty mode are counted as invalid; the other four
        // are kept.
        QCOMPARE(contents.invalidLines, 2);
        QCOMPARE(contents.entries.size(), 4);
        const QList<AskMode> modes = {AskMode::Capital, AskMode::Capital, AskMode::WhereIsIt,
                                      AskMode::CapitalToCountry};
        const QList<QByteArray> lines = file.split('\n');
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(contents.entries[i].mode, modes[i]);
            // Each line is written again as it was read.
            QCOMPARE(historyfile::formatLine(contents.entries[i]), lines[i]);
        }
        QCOMPARE(contents.entries[3].kind, TestRecord::Kind::States);

        // A round is no test of the figures, and its levels are its mode's own.
        const historyfile::Summary summary(contents);
        // Only the first two lines are marked scored, so only they feed the figures. The one
        // States line is a practice round, so States has none.
        QCOMPARE(summary.figures(TestRecord::Kind::Countries).scored.size(), 2);
        QCOMPARE(summary.figures(TestRecord::Kind::States).scored.size(), 0);
        // The newest valid line is a States round, yet the newest kind is Countries, because
        // rounds do not count towards it.
        QCOMPARE(summary.newestKind(), TestRecord::Kind::Countries);
        const QList<CapitalPair> list = {{"France", "Paris"}, {"Peru", "Lima"}};
        // Without a mode, levels are those of the main test; with WhereIsIt, only where rounds
        // count. The boxes follow: 2 after a right answer, 1 after a miss, and 0 when the place
        // was never asked that way.
        const levels::Summary capitals = summary.levels(TestRecord::Kind::Countries).summary(list);
        const levels::Summary where =
            summary.levels(TestRecord::Kind::Countries, AskMode::WhereIsIt).summary(list);
        QCOMPARE(capitals.entries[0].box, 2); // France, right in the main test
        QCOMPARE(capitals.entries[1].box, 1); // Peru, missed there
        QCOMPARE(where.entries[0].box, 2);    // France, found on the map
        QCOMPARE(where.entries[1].box, 0);    // Peru, never asked where
        // The States capital-to-place round missed Ohio by answering Iowa, so that mode counts one
        // miss, while the main-test levels for States know nothing of Ohio.
        QCOMPARE(summary.levels(TestRecord::Kind::States, AskMode::CapitalToCountry)
                     .summary({{"Ohio", "Columbus"}})
                     .entries[0]
                     .timesMissed,
                 1);
        QCOMPARE(summary.levels(TestRecord::Kind::States).summary({{"Ohio", "Columbus"}}).known, 0);
    }

    void theLastTestIsNoRoundOfTheAtlas()
    {
        // Writes a history file of its own under the generic config location and removes it at the
        // end, so it does not outlast this test.
        const QString path =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("history-rounds.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is a States main test, and everything after it is an atlas round. The 100
        // extra rounds each repeat one question thirty times, so the whole tail of the file is
        // rounds.
        file.write("2026-01-03T10:00:00Z\tStates\t5\t1\tscored\tasked\tright\tOhio\tColumbus"
                   "\tColumbus\n"
                   "2026-01-04T10:00:00Z\tCountries/where\t5\t1\tpractice\tasked\tright\tFrance"
                   "\tParis\tFrance\n");
        // Enough rounds since to fill the end of the file the test is read from.
        for (int i = 0; i < 100; ++i)
            file.write("2026-01-05T10:00:00Z\tCountries/where\t5\t1\tpractice" +
                       QByteArray("\tasked\tright\tFrance\tParis\tFrance").repeated(30) + "\n");
        file.close();
        // newest() must look past every round to the main test, so the entry it returns is States
        // with the Capital mode.
        const std::optional<historyfile::Entry> newest = historyfile::newest(path);
        QVERIFY(newest);
        QCOMPARE(newest->kind, TestRecord::Kind::States);
        QCOMPARE(newest->mode, AskMode::Capital);
        QFile::remove(path);
    }

    // ---- Asking on the map ----

    // A click on the label point of every place picks that place, a ring
    // around a tiny place picks it on the whole world, and places across the
    // edge of the world are picked on either side.
    void aClickPicksThePlaceUnderIt()
    {
        Atlas window(moduleDirs());
        QVERIFY(showAtlas(window, QSize(1100, 700)));
        AtlasMap* map = window.map();
        QStringList wrong;
        // For each kind, every table row is shown and the point of its capital must pick the row's
        // own name. Failures are collected as "name>picked", with "-" when there is no position,
        // so one run reports them all instead of stopping at the first.
        for (Kind kind : {Kind::States, Kind::Countries}) {
            window.setKind(kind == Kind::States ? AtlasMap::Kind::States
                                                : AtlasMap::Kind::Countries);
            for (const TableRow& row : tableRows(kind)) {
                // Rome lies within the Vatican's ring, which a click there picks.
                if (row.name == QStringLiteral("Italy"))
                    continue;
                QVERIFY(map->showPlace(row.name));
                const std::optional<QPoint> at = map->capitalPosition(row.name);
                if (!at || map->placeAt(*at) != row.name)
                    wrong << row.name + u'>' + (at ? map->placeAt(*at) : QStringLiteral("-"));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));

        window.setKind(AtlasMap::Kind::Countries);
        // clearChoice drops the previous pick and zoomBy(-10) zooms far out before each tiny
        // place. A point 4 pixels right and 3 down from the capital's dot must still pick the
        // place.
        for (const char* name : {"Vatican City (Holy See)", "Monaco", "Tuvalu", "Nauru"}) {
            map->clearChoice();
            map->zoomBy(-10);
            const std::optional<QPoint> at = map->capitalPosition(QString::fromUtf8(name));
            QVERIFY(at);
            // Off the dot, on its ring.
            QCOMPARE(map->placeAt(*at + QPoint(4, 3)), QString::fromUtf8(name));
        }
        // Each part of Fiji and Kiribati, on both sides of the edge of the world.
        const atlasdata::Map& data = theAtlas().map(Kind::Countries);
        for (const char* name : {"Fiji", "Kiribati"}) {
            const atlasdata::Place& place = data.places[data.find(QString::fromUtf8(name))];
            QVERIFY(place.bounds.width() > data.bounds.width() / 2);
            // The largest part on each side.
            std::array<const atlasdata::Line*, 2> sides{};
            for (const atlasdata::Line& ring : place.rings) {
                // A ring goes to side 0 when the centre of its bounds lies left of the map's
                // centre, and to side 1 otherwise. Each side keeps its ring with the largest
                // bounds area. Both slots start null, so a side without a ring fails the check
                // below.
                const std::size_t side =
                    ring.bounds.center().x() < data.bounds.center().x() ? 0 : 1;
                const auto size = [](const QRectF& r) { return r.width() * r.height(); };
                if (!sides[side] || size(ring.bounds) > size(sides[side]->bounds))
                    sides[side] = &ring;
            }
            for (const atlasdata::Line* ring : sides) {
                QVERIFY2(ring, "a part on each side");
                // A Place holding just that one ring lets data.contains test a point against that
                // part alone.
                atlasdata::Place part;
                part.rings = {*ring};
                part.bounds = ring->bounds;
                // The point inside the part nearest the middle of its bounds.
                std::optional<QPointF> inside;
                double nearest = 0;
                // Samples a 31 by 31 grid strictly inside the ring's bounds, at 1/32 to 31/32 of
                // its width and height. It keeps the sampled point inside the ring that lies
                // nearest the centre of the bounds, since the centre itself may fall outside the
                // ring.
                for (int i = 1; i < 32; ++i)
                    for (int j = 1; j < 32; ++j) {
                        const QPointF p(ring->bounds.left() + ring->bounds.width() * i / 32,
                                        ring->bounds.top() + ring->bounds.height() * j / 32);
                        const double d = QLineF(p, ring->bounds.center()).length();
                        if (data.contains(part, p) && (!inside || d < nearest)) {
                            inside = p;
                            nearest = d;
                        }
                    }
                QVERIFY(inside);
                // The wheel zooms in about that part, so it is more than a pixel.
                map->zoomBy(-10);
                auto* canvas = control<QWidget>(map, "AtlasCanvas");
                // Sends six wheel events of one notch (angle delta 120) straight to the canvas.
                // The point's screen position is looked up again before each step, because every
                // zoom moves it.
                for (int step = 0; step < 6; ++step) {
                    const std::optional<QPoint> at = map->positionOf(*inside);
                    QVERIFY(at);
                    const QPointF local = canvas->mapFrom(map, *at);
                    QWheelEvent wheel(local, canvas->mapToGlobal(local), QPoint(), QPoint(0, 120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(canvas, &wheel);
                }
                const std::optional<QPoint> at = map->positionOf(*inside);
                QVERIFY(at);
                // Zoomed in on either side of the edge, the point must pick the whole place's
                // name.
                QCOMPARE(map->placeAt(*at), QString::fromUtf8(name));
            }
        }
    }

    void theArrowKeysWalkToTheNearestPlaceThatWay_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("direction");
        QTest::addRow("left") << int(Qt::Key_Left) << QPointF(-1, 0);
        QTest::addRow("right") << int(Qt::Key_Right) << QPointF(1, 0);
        QTest::addRow("up") << int(Qt::Key_Up) << QPointF(0, -1);
        QTest::addRow("down") << int(Qt::Key_Down) << QPointF(0, 1);
    }

    void theArrowKeysWalkToTheNearestPlaceThatWay()
    {
        QFETCH(int, key);
        QFETCH(QPointF, direction);
        Atlas window(moduleDirs());
        QVERIFY(showAtlas(window, QSize(1100, 700)));
        AtlasMap* map = window.map();
        QStringList picked;
        // The callback receives each picked name. Collecting them lets the test show that only
        // Return picks, and only once.
        map->setAsking(true, [&](const QString& name) { picked << name; });
        // Frames the view on France and Germany before the walk begins.
        map->showArea({QStringLiteral("France"), QStringLiteral("Germany")});
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        canvas->setFocus();
        const atlasdata::Map& data = theAtlas().map(Kind::Countries);
        // Moves are measured between capital points in data coordinates, where the down key's
        // direction (0, 1) means y grows downward.
        const auto at = [&](const QString& name) {
            return data.places[data.find(name)].capitalPoint;
        };
        // The first press only highlights a place. Each of the four after it must move to a place
        // whose capital lies that way, meaning a positive dot product of the move with the
        // direction.
        QTest::keyClick(canvas, Qt::Key(key));
        QString from = map->highlighted();
        QVERIFY(!from.isEmpty());
        // Nothing is named in the line while asking; the description is heard.
        QCOMPARE(map->line(), QString());
        QCOMPARE(canvas->accessibleDescription(), from);
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(canvas, Qt::Key(key));
            const QString to = map->highlighted();
            const QPointF moved = at(to) - at(from);
            QVERIFY2(moved.x() * direction.x() + moved.y() * direction.y() > 0,
                     qPrintable(from + u'>' + to));
            from = to;
        }
        // Walking only highlights; Return then picks the last place highlighted, once.
        QVERIFY(picked.isEmpty());
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(picked, QStringList{from});
    }

    // One round of each way, played to its summary with the keyboard alone.
    void aRoundPlaysByKeyboard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("modeIndex");
        QTest::addColumn<int>("mode");
        const auto countries = int(TestRecord::Kind::Countries);
        QTest::addRow("where is it") << countries << 0 << int(AskMode::WhereIsIt);
        QTest::addRow("what is this") << countries << 1 << int(AskMode::WhatIsThis);
        QTest::addRow("capital to state")
            << int(TestRecord::Kind::States) << 2 << int(AskMode::CapitalToCountry);
        QTest::addRow("flag to country") << countries << 3 << int(AskMode::FlagToCountry);
        QTest::addRow("country to flag") << countries << 4 << int(AskMode::CountryToFlag);
    }

    void aRoundPlaysByKeyboard()
    {
        QFETCH(int, kind);
        QFETCH(int, modeIndex);
        QFETCH(int, mode);
        // The links give the window the built-in lists, the desktop that counts sounds, and a
        // sound switch that is always on.
        AtlasLinks links;
        links.list = [](TestRecord::Kind k) { return builtInList(k); };
        links.desktop = &desktop();
        links.soundOn = [] { return true; };
        Atlas window(moduleDirs(), links);
        QRandomGenerator random(5);
        // A fixed seed makes the ten questions the same on every run.
        window.quiz()->setRandomSource(&random);
        QList<TestRecord> recorded;
        connect(&window, &Atlas::roundRecorded, this,
                [&](const TestRecord& round) { recorded << round; });
        window.resize(1200, 720);
        window.show();
        window.activateWindow();
        // The access keys and focus checks below need the window to be the active one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (TestRecord::Kind(kind) == TestRecord::Kind::States)
            control<QRadioButton>(&window, "AtlasStates")->click();

        // The mode by its access key and the arrow keys, ten questions.
        QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
        auto* modes = control<QComboBox>(&window, "AtlasMode");
        QCOMPARE(QApplication::focusWidget(), modes);
        for (int i = 0; i < modeIndex; ++i)
            QTest::keyClick(modes, Qt::Key_Down);
        QCOMPARE(modes->currentData().toInt(), mode);
        // Alt+L focuses the length box, and one Up from its starting entry must give ten
        // questions.
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(control<QComboBox>(&window, "AtlasLength")->currentData().toInt(), 10);
        // A button's access key presses it as a click would be seen: a moment later.
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        AtlasQuiz* quiz = window.quiz();
        // QTRY waits for the start, and the search must be disabled while the round runs.
        QTRY_VERIFY(quiz->isRunning());
        QVERIFY(!control<QLineEdit>(&window, "AtlasSearch")->isEnabled());

        AtlasMap* map = window.map();
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        auto* question = control<QLabel>(&window, "AtlasQuestion");
        auto* verdict = control<QLabel>(&window, "AtlasVerdict");
        const atlasdata::Map& data = theAtlas().map(
            TestRecord::Kind(kind) == TestRecord::Kind::States ? Kind::States : Kind::Countries);
        // expectRight counts the answers that really landed right. The score, the sounds and the
        // summary are all checked against it.
        int expectRight = 0;
        for (int n = 1; n <= 10; ++n) {
            const CapitalPair asked = *quiz->round()->question();
            QVERIFY2(!question->text().isEmpty(), "no question shown");
            QWidget* focus = QApplication::focusWidget();
            // Every other question answered wrongly on purpose.
            const bool answerRight = n % 2 == 1;
            switch (AskMode(mode)) {
            case AskMode::WhereIsIt: {
                QCOMPARE(focus, canvas);
                QVERIFY(question->text().contains(asked.name));
                // Walk towards the place asked, an arrow at a time.
                const QPointF target = data.places[data.find(asked.name)].capitalPoint;
                // At most 80 presses. Each press follows the larger component of the offset from
                // the highlighted capital to the target's capital, and a tie goes vertical. While
                // nothing is highlighted yet, Right is pressed.
                for (int step = 0; step < 80 && map->highlighted() != asked.name; ++step) {
                    const QString at = map->highlighted();
                    const QPointF d = at.isEmpty()
                                          ? QPointF(1, 0)
                                          : target - data.places[data.find(at)].capitalPoint;
                    QTest::keyClick(canvas, std::abs(d.x()) > std::abs(d.y())
                                                ? (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                                : (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up));
                }
                // One Left moves off the target when a wrong answer is wanted. The count then
                // comes from what is actually highlighted, so a walk that does not arrive within
                // 80 presses is counted as a miss.
                if (!answerRight && map->highlighted() == asked.name)
                    QTest::keyClick(canvas, Qt::Key_Left);
                expectRight += map->highlighted() == asked.name ? 1 : 0;
                QTest::keyClick(canvas, Qt::Key_Return);
                break;
            }
            case AskMode::WhatIsThis:
            case AskMode::CapitalToCountry:
            case AskMode::FlagToCountry: {
                QCOMPARE(focus, control<QComboBox>(&window, "AtlasAnswer"));
                // In capital mode the question must show the capital. In the other typed modes it
                // must not show the name that is the answer.
                if (AskMode(mode) == AskMode::CapitalToCountry)
                    QVERIFY(question->text().contains(asked.capital));
                else
                    QVERIFY(!question->text().contains(asked.name));
                if (AskMode(mode) == AskMode::FlagToCountry)
                    QVERIFY(!control<QLabel>(&window, "AtlasFlag")->pixmap().isNull());
                // What the place is asked by: the shape, and its region and
                // neighbours in words, heard with the question; never its name.
                auto* clue = control<QLabel>(&window, "AtlasClue");
                // The clue shows only in WhatIsThis. Its text begins with "In ", and the
                // question's spoken name ends with it, so a screen reader hears both.
                QCOMPARE(clue->isVisible(), AskMode(mode) == AskMode::WhatIsThis);
                if (AskMode(mode) == AskMode::WhatIsThis) {
                    QVERIFY(clue->text().startsWith(u"In "_s));
                    QVERIFY(spokenName(question).endsWith(clue->text()));
                    // The pattern finds the asked name listed as a neighbour: after "borders ", ",
                    // " or " and ", and before " and", "," or ".". Escaping lets names with
                    // parentheses match literally. A match would mean the clue gives the answer
                    // away.
                    const QRegularExpression named(u"(?:borders |, | and )"_s +
                                                   QRegularExpression::escape(asked.name) +
                                                   u"(?: and|,|\\.)"_s);
                    QVERIFY2(!named.match(clue->text()).hasMatch(), qPrintable(clue->text()));
                } else {
                    QCOMPARE(spokenName(question), question->text());
                }
                // Typed, folded as the main test folds.
                QTest::keyClicks(focus,
                                 answerRight ? asked.name.toLower() : QStringLiteral("Atlantis"));
                QTest::keyClick(focus, Qt::Key_Return);
                expectRight += answerRight ? 1 : 0;
                break;
            }
            case AskMode::CountryToFlag: {
                QVERIFY(question->text().contains(asked.name));
                // Each flag button's accessible name is its country. This finds the index of the
                // right one among kFlagChoices buttons named AtlasFlag1 upward.
                int right = -1;
                for (int i = 0; i < askmode::kFlagChoices; ++i) {
                    auto* flag =
                        control<QPushButton>(&window, "AtlasFlag" + QByteArray::number(i + 1));
                    QVERIFY(!flag->icon().isNull());
                    if (flag->accessibleName() == asked.name)
                        right = i;
                }
                QVERIFY(right >= 0);
                if (answerRight) {
                    // Digit keys pick by position: Key_1 for index 0, Key_1 + right for the rest.
                    QTest::keyClick(focus, Qt::Key(Qt::Key_1 + right));
                } else {
                    // The arrows walk the grid to a wrong flag; Return picks it.
                    for (int i = 0; i < (right == 0 ? 1 : 0); ++i)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
                expectRight += answerRight ? 1 : 0;
                break;
            }
            // Capital is the main test's mode, which the atlas does not offer, so reaching it
            // fails the test.
            case AskMode::Capital:
                QFAIL("not an atlas mode");
            }
            // After any answer the question is answered and the verdict shows one of its two
            // texts. The map must have chosen the asked place, and the verdict's accessible name
            // must carry it.
            QVERIFY(quiz->round()->isAnswered());
            QVERIFY(verdict->isVisible());
            QVERIFY(verdict->text() == QStringLiteral("Excellent!") ||
                    verdict->text().startsWith(QStringLiteral("Nope!")));
            // The place asked is outlined and named with its capital.
            QCOMPARE(map->chosen(), asked.name);
            QVERIFY(verdict->accessibleName().contains(asked.name));
            // One screenshot for the first question of each mode, with the file named after the
            // mode's int.
            if (n == 1)
                window.grab().save(
                    QStringLiteral(VELTRANO_SCREENSHOT_DIR "/atlas-quiz-%1.png").arg(mode));
            // Return on the focused widget moves on; after the tenth question it ends the round.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!quiz->isRunning());
        QCOMPARE(quiz->round()->rightAnswers(), expectRight);
        // Each verdict with its sound, as in the main test.
        QCOMPARE(desktop().soundsPlayed.count(QStringLiteral("OK3.wav")), expectRight);
        QCOMPARE(desktop().soundsPlayed.count(QStringLiteral("Laser.wav")), 10 - expectRight);
        auto* summary = control<QLabel>(&window, "AtlasSummary");
        QVERIFY(summary->text().startsWith(
            QStringLiteral("Round over: %1 right of 10.").arg(expectRight)));
        // roundRecorded fires once, at the end, with all ten questions, and the search is enabled
        // again.
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded[0].mode, AskMode(mode));
        QCOMPARE(recorded[0].questions.size(), 10);
        QVERIFY(control<QLineEdit>(&window, "AtlasSearch")->isEnabled());

        // Return practises the misses, that way again.
        const QList<CapitalPair> misses = quiz->round()->misses();
        // The even questions were missed, so misses cannot be empty. Return on the summary starts
        // a practice of exactly those, in the same mode.
        QVERIFY(!misses.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(quiz->isRunning());
        QCOMPARE(quiz->round()->length(), misses.size());
        QCOMPARE(quiz->round()->setup().mode, AskMode(mode));
        // Closed before an answer, there is nothing more to keep.
        window.close();
        QCOMPARE(recorded.size(), 1);
    }

    // A shape alone is nothing to go by for a learner who cannot see it,
    // or does not know it: the question says where the place lies.
    void whatIsThisSaysWhereThePlaceLies_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clue");
        const auto countries = int(TestRecord::Kind::Countries);
        const auto states = int(TestRecord::Kind::States);
        // The clue names the region and then the neighbours sorted, joined by ", " and " and ". A
        // place with no neighbours gets "It borders no other country." or the state form.
        QTest::addRow("Spain") << u"en"_s << countries << u"Spain"_s
                               << u"In Europe. It borders Andorra, France, Morocco and Portugal."_s;
        QTest::addRow("Vatican City") << u"en"_s << countries << u"Vatican City (Holy See)"_s
                                      << u"In Europe. It borders Italy."_s;
        QTest::addRow("United States")
            << u"en"_s << countries << u"United States"_s
            << u"In North and Central America. It borders Canada and Mexico."_s;
        QTest::addRow("Australia") << u"en"_s << countries << u"Australia"_s
                                   << u"In Oceania. It borders no other country."_s;
        QTest::addRow("Nevada")
            << u"en"_s << states << u"Nevada"_s
            << u"In the West. It borders Arizona, California, Idaho, Oregon and Utah."_s;
        QTest::addRow("Hawaii") << u"en"_s << states << u"Hawaii"_s
                                << u"In the West. It borders no other state."_s;
        // In the language spoken, the names in its order.
        QTest::addRow("Spanien")
            << u"de"_s << countries << u"Spain"_s
            << u"In Europa. Es grenzt an Andorra, Frankreich, Marokko und Portugal."_s;
        QTest::addRow("Suisse")
            << u"fr"_s << countries << u"Switzerland"_s
            << u"En Europe. Ses voisins\u00a0: Allemagne, Autriche, France, Italie et Liechtenstein."_s;
    }

    void whatIsThisSaysWhereThePlaceLies()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, clue);
        // The scope switches the program's language for this test, and the window is created while
        // it is active.
        const LanguageScope spoken(language);
        AtlasLinks links;
        links.list = [](TestRecord::Kind k) { return builtInList(k); };
        Atlas window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<CapitalPair> list = builtInList(TestRecord::Kind(kind));
        const auto row = std::find_if(list.cbegin(), list.cend(),
                                      [&](const CapitalPair& pair) { return pair.name == name; });
        QVERIFY(row != list.cend());
        // practise starts a round of only the given rows in that mode; with one row, the question
        // is that place.
        window.practise(TestRecord::Kind(kind), AskMode::WhatIsThis, {*row});
        QVERIFY(window.quiz()->isRunning());
        auto* shown = control<QLabel>(&window, "AtlasClue");
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->text(), clue);
        auto* question = control<QLabel>(&window, "AtlasQuestion");
        // What a screen reader speaks is the question, a space, then the clue.
        QCOMPARE(spokenName(question), question->text() + u' ' + clue);
        if (name == u"Nevada")
            window.grab().save(QStringLiteral(VELTRANO_SCREENSHOT_DIR "/atlas-clue.png"));

        // Another way of asking has no clue to give, nor anything more to say.
        window.practise(TestRecord::Kind(kind), AskMode::WhereIsIt, {*row});
        QVERIFY(!shown->isVisible());
        QCOMPARE(spokenName(question), question->text());
    }

    // A round's summary names the misses as the questions did, in the
    // language spoken.
    void theSummaryNamesTheMissesInTheLanguageSpoken()
    {
        const LanguageScope spoken(u"de"_s);
        AtlasLinks links;
        links.list = [](TestRecord::Kind k) { return builtInList(k); };
        Atlas window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A one-question round, answered with "Frankreich", which is wrong for Spain. Next after
        // the answer ends the round, which brings up the summary.
        window.practise(TestRecord::Kind::Countries, AskMode::WhatIsThis,
                        {{u"Spain"_s, u"Madrid"_s}});
        control<QComboBox>(&window, "AtlasAnswer")->setEditText(u"Frankreich"_s);
        control<QPushButton>(&window, "AtlasMyAnswer")->click();
        control<QPushButton>(&window, "AtlasNext")->click();
        const QString summary = control<QLabel>(&window, "AtlasSummary")->text();
        QVERIFY2(summary.contains(u"Spanien"_s), qPrintable(summary));
        // The summary must name the miss by its German name only.
        QVERIFY2(!summary.contains(u"Spain"_s), qPrintable(summary));

        // The map, asked and answered, speaks the same language.
        AtlasMap* map = window.map();
        // Asking is turned on without a callback, only so the canvas walks and names places as it
        // does during a round.
        map->setAsking(true);
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        canvas->setFocus();
        // Walked to a place whose German name is not its English one.
        const placenames::Place* highlighted = nullptr;
        // At most 30 presses, five Right then five Down in turn, until the highlighted place's
        // German name differs from its table name.
        for (int step = 0;
             step < 30 && (!highlighted || highlighted->nameIn(u"de") == highlighted->name);
             ++step) {
            QTest::keyClick(canvas, step % 10 < 5 ? Qt::Key_Right : Qt::Key_Down);
            highlighted =
                placenames::findByName(TestRecord::Kind::Countries, map->highlighted(), u"");
        }
        QVERIFY(highlighted && highlighted->nameIn(u"de") != highlighted->name);
        QCOMPARE(canvas->accessibleDescription(), highlighted->nameIn(u"de"));
        // showAnswer(asked, picked) writes the line, which must end by naming the picked place in
        // German.
        map->showAnswer(u"Spain"_s, u"France"_s);
        QVERIFY2(map->line().endsWith(u"Gewählt: Frankreich."_s), qPrintable(map->line()));
    }

    // ---- The data ----

    void everyRowIsOnTheMapWithItsCapital_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capital");
        for (Kind kind : {Kind::States, Kind::Countries}) {
            const QList<TableRow> rows = tableRows(kind);
            // The table sizes are checked while the rows are built, so a short table fails before
            // any row runs.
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
        // Looks the row up by its table name. It must be a table place with a capital inside the
        // map's bounds, and finding its capital must lead back to the same index.
        const int i = map.find(name);
        QVERIFY2(i >= 0, "not on the map");
        const atlasdata::Place& place = map.places[i];
        QCOMPARE(place.name, name);
        QVERIFY(place.inTable);
        QVERIFY(place.hasCapital);
        QVERIFY(map.bounds.contains(place.capitalPoint));
        QCOMPARE(map.findCapital(capital), i);
        // Shapeless places stop here, since they have no rings for the shape checks below.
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
        // An empty place means "not on the map". Comparing it with QString() works because QString
        // treats null and empty strings as equal.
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
        // The typed name has a curly apostrophe and no accent, while the table name has a straight
        // one and the accent.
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
        // The States map holds no countries, so a country's name finds nothing there.
        QTest::addRow("a country among states") << int(Kind::States) << "France"
                                                << "";
        QTest::addRow("two countries now") << countries << "Serbia and Montenegro"
                                           << "";
        // A name shared by two countries matches neither.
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
        // A miss gives QString(), which must equal the empty expected name.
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
        // Sydney is a city but not a capital, so findCapital finds nothing.
        QTest::addRow("a city, no capital") << countries << "Sydney"
                                            << "";
        // A state capital finds nothing on the Countries map.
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
        // The good bytes are the source that the truncated rows are cut from.
        const QByteArray good = atlasBytes();
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("another file") << QByteArray("PK\x03\x04 not a map");
        QTest::addRow("only the tag") << good.left(4);
        QTest::addRow("later version") << QByteArray("VATL\x03\0\0\0\x02", 9);
        QTest::addRow("cut after the header") << good.left(40);
        QTest::addRow("cut in the middle") << good.left(good.size() / 2);
        QTest::addRow("last byte missing") << good.chopped(1);
        // A prefix of the good data followed by five bytes, which the row's name calls a count of
        // billions; parse must refuse it.
        QByteArray hugeCount = good.left(9 + 1 + 24 + 8);
        hugeCount += QByteArray("\xff\xff\xff\xff\x0f", 5);
        QTest::addRow("a count of billions") << hugeCount;
        // The first eight good bytes followed by a zero byte, for the row named "no maps".
        QByteArray noMaps = good.left(8);
        noMaps += '\0';
        QTest::addRow("no maps") << noMaps;
    }

    void damagedDataIsRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        const atlasdata::Parsed parsed = atlasdata::parse(bytes);
        // Every damaged input gives an error and leaves both maps without places, so nothing
        // partly read is kept.
        QVERIFY(!parsed.error.isEmpty());
        QVERIFY(parsed.atlas.maps[0].places.isEmpty());
        QVERIFY(parsed.atlas.maps[1].places.isEmpty());
    }

    // ---- The window ----

    void searchShowsAPlaceAndItsCapital()
    {
        AtlasLinks links;
        // The user's list holds Australia and the made-up Atlantis among countries, and only Ohio
        // among states.
        links.list = [](TestRecord::Kind kind) {
            return kind == TestRecord::Kind::Countries
                       ? QList<CapitalPair>{{QStringLiteral("Australia"),
                                             QStringLiteral("Canberra")},
                                            {QStringLiteral("Atlantis"), QStringLiteral("Nowhere")}}
                       : QList<CapitalPair>{{QStringLiteral("Ohio"), QStringLiteral("Columbus")}};
        };
        Atlas window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        QVERIFY(map->loadError().isEmpty());
        auto* line = control<QLabel>(map, "AtlasLine");
        auto* search = control<QLineEdit>(&window, "AtlasSearch");
        // The search box has the focus as soon as the window shows.
        QVERIFY(search->hasFocus());
        QCOMPARE(map->kind(), Atlas::Kind::Countries);

        // Typed in, with the keyboard only: Return shows it.
        QTest::keyClicks(search, QStringLiteral("korea, north"));
        QTest::keyClick(search, Qt::Key_Return);
        // Typed in lower case, the place is chosen under its table spelling. The line gives its
        // capital, and the map zooms in past the whole view.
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
        // A row of the user's list that the map lacks chooses nothing, and the line says so.
        QCOMPARE(map->chosen(), QString());
        QCOMPARE(line->text(), QStringLiteral("Atlantis \u2014 not on the map"));

        // The search offers the map's names and the list's.
        auto* completer = search->completer();
        QVERIFY(completer);
        // The completer's model must be a string-list model. It holds the map's names, their
        // common names and the user's rows alike.
        const QStringList offered =
            qobject_cast<QStringListModel*>(completer->model())->stringList();
        for (const char* name : {"Atlantis", "Korea, North", "North Korea", "Greenland"})
            QVERIFY2(offered.contains(QString::fromUtf8(name)), name);
        search->clear();
        QTest::keyClicks(search, QStringLiteral("zealand"));
        QTRY_VERIFY(completer->popup()->isVisible());
        // "zealand" completes to "New Zealand", so completion matches within a name and not only
        // at its start.
        QCOMPARE(completer->currentCompletion(), QStringLiteral("New Zealand"));
        // Return while the list is open and nothing in it is picked: the
        // first place offered.
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QVERIFY(!completer->popup()->isVisible());
        QCOMPARE(map->chosen(), QStringLiteral("New Zealand"));
        QCOMPARE(search->text(), QStringLiteral("New Zealand"));

        // The states, and back: each kind shows its own places.
        control<QRadioButton>(&window, "AtlasStates")->click();
        // Switching to the States map empties the search. A state is then found, and a country is
        // not.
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
        // Names and capitals are folded for case and punctuation, and former names and spellings
        // are accepted too. The line follows the language's punctuation: an en dash in German, and
        // a no-break space before the colon in French.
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
        // The window is never shown here; searching and the line work without it.
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        control<QLineEdit>(&window, "AtlasSearch")->setText(typed);
        control<QPushButton>(&window, "AtlasShow")->click();
        QCOMPARE(map->chosen(), shown);
        QCOMPARE(map->line(), line);
    }

    void pointingAndZooming()
    {
        Atlas window(moduleDirs());
        QVERIFY(showAtlas(window, QSize(900, 640)));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        auto* line = control<QLabel>(map, "AtlasLine");
        // showPlace followed by clearChoice leaves the view on Australia with nothing chosen, so
        // the line shows its prompt.
        QVERIFY(map->showPlace(QStringLiteral("Australia")));
        map->clearChoice();
        QVERIFY(line->text().startsWith(QStringLiteral("Point at a place")));
        // Pointing at Canberra names Australia; a click chooses it.
        const std::optional<QPoint> canberra = map->capitalPosition(QStringLiteral("Australia"));
        QVERIFY(canberra);
        const QPoint at = canvas->mapFrom(map, *canberra);
        QTest::mouseMove(canvas, at);
        // Hovering updates the line a moment later, hence QTRY.
        QTRY_COMPARE(line->text(), QStringLiteral("Australia \u2014 capital: Canberra"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        QCOMPARE(map->chosen(), QStringLiteral("Australia"));

        // Zoom by the buttons and the keys; never below the whole map.
        const double before = map->zoom();
        // ZoomIn followed by ZoomOut must return the zoom exactly to its earlier value. Key 0
        // resets it to 1.0, and Minus at 1.0 leaves it there.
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
        // Left pans the view, so Berlin moves right on screen and stays at the same height.
        QTest::keyClick(canvas, Qt::Key_Left);
        const std::optional<QPoint> west = map->capitalPosition(QStringLiteral("Germany"));
        QVERIFY(east && west);
        QVERIFY(west->x() > east->x());
        QCOMPARE(west->y(), east->y());

        // Escape closes the window.
        QTest::keyClick(canvas, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The projection, without a window: the map never pans off into
    // nothing, a zoom keeps the point under the pointer where it is, and a
    // fitted area is in view whole.
    void theViewKeepsTheMapInSight()
    {
        Viewport view;
        view.setBounds(QRectF(0, 0, 2000, 1000));
        // A 2000 by 1000 map in an 800 by 600 view; at zoom 1 the visible area holds the whole
        // map.
        view.setSize(QSize(800, 600));
        const QRectF whole = view.visibleArea();
        QVERIFY(whole.contains(QRectF(0, 0, 2000, 1000)));
        // At zoom 1 the map is smaller than the view: panning moves nothing.
        view.panBy(QPointF(300, -200));
        // At zoom 1 the visible area stays exactly what it was, however far the view is panned.
        QCOMPARE(view.visibleArea(), whole);

        // From zoom 1, a factor of 4 about view point (100, 150) gives zoom 4. After a further
        // factor of 1.5, the map point under (100, 150) must stay within 1e-9.
        view.zoomBy(4, QPointF(100, 150));
        QCOMPARE(view.zoom(), 4.0);
        const QPointF under = view.toMap(QPointF(100, 150));
        view.zoomBy(1.5, QPointF(100, 150));
        QVERIFY(QLineF(view.toMap(QPointF(100, 150)), under).length() < 1e-9);
        // Panned far past an edge, the view stops at it.
        view.panBy(QPointF(1e6, 1e6));
        QCOMPARE(view.visibleArea().topLeft(), QPointF(0, 0));
        view.panBy(QPointF(-1e7, -1e7));
        QCOMPARE(view.visibleArea().bottomRight(), QPointF(2000, 1000));
        // A huge factor is held at kMaxZoom. There level(1, kLevels) gives the finest level,
        // kLevels − 1.
        view.zoomBy(1e6, QPointF());
        QCOMPARE(view.zoom(), Viewport::kMaxZoom);
        const int fine = view.level(1, atlasdata::kLevels);
        QCOMPARE(fine, atlasdata::kLevels - 1);

        // Fitting a 40 by 20 area near the right edge must bring it into view whole, with the zoom
        // kept at or below 12.
        view.fit(QRectF(1900, 10, 40, 20), 4, 12);
        QVERIFY(view.visibleArea().contains(QRectF(1900, 10, 40, 20)));
        QVERIFY(view.zoom() <= 12);
        // reset returns to the whole map and to level 0. A larger first argument to level never
        // gives a coarser level.
        view.reset();
        QCOMPARE(view.visibleArea(), whole);
        QCOMPARE(view.level(1, atlasdata::kLevels), 0);
        QVERIFY(view.level(2, atlasdata::kLevels) >= view.level(1, atlasdata::kLevels));
    }

    // The map under the marks is kept between paints: a choice, once
    // cleared, leaves no trace, and what changes the map itself (the misses
    // tinted, another map) is drawn anew.
    void theMarksLeaveTheMapAsItWas()
    {
        Atlas window(moduleDirs());
        QVERIFY(showAtlas(window, QSize(900, 640)));
        AtlasMap* map = control<AtlasMap>(&window, "AtlasMap");
        auto* canvas = control<QWidget>(map, "AtlasCanvas");
        // Grabs the canvas as an image, so whole pictures and single pixels can be compared.
        const auto picture = [&] { return canvas->grab().toImage(); };
        QVERIFY(map->showPlace(QStringLiteral("Spain")));
        map->clearChoice();
        const QImage plain = picture();
        const std::optional<QPoint> madrid = map->capitalPosition(QStringLiteral("Spain"));
        QVERIFY(madrid);
        // A point 8 pixels below Madrid's dot, inside Spain, where the tint shows.
        const QPoint inSpain = canvas->mapFrom(map, *madrid) + QPoint(0, 8);

        map->setAsking(true);
        // An answer draws marks, and clearing the choice must restore the earlier picture pixel
        // for pixel.
        map->showAnswer(QStringLiteral("Spain"), QStringLiteral("Portugal"));
        QVERIFY(picture() != plain);
        map->clearChoice();
        QCOMPARE(picture(), plain);

        map->setTinted({QStringLiteral("Spain")});
        const QImage tinted = picture();
        // The tint changes Spain's pixel, and removing it restores the plain picture.
        QVERIFY(tinted.pixel(inSpain) != plain.pixel(inSpain));
        map->setTinted({});
        QCOMPARE(picture(), plain);

        // Another map, and back: the whole world again.
        window.setKind(AtlasMap::Kind::States);
        const QImage states = picture();
        window.setKind(AtlasMap::Kind::Countries);
        QVERIFY(picture() != states);
        QVERIFY(picture() != plain);
        QVERIFY(map->showPlace(QStringLiteral("Spain")));
        map->clearChoice();
        QCOMPARE(picture(), plain);
    }

    void tinyPlacesHaveAMarker()
    {
        Atlas window(moduleDirs());
        QVERIFY(showAtlas(window, QSize(900, 640)));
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
        // A module directory that does not exist leaves the window without a map. It shows the
        // missing-map label and disables the search instead.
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
        // Each question holds the name, the answer given, the right capital and whether it was
        // right. Peru has no answer given, and Australia was answered with another country's
        // capital.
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
        // showRecord picks the first row at once, and the line explains the wrong answer as the
        // capital of another place.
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
        // Each Down moves one row, and the map follows. Atlantis chooses nothing, and Peru, with
        // no answer, shows only its capital.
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
        // Nevada was missed with a wrong capital and Ohio answered right, so only Nevada is left
        // to practise.
        test.questions = {
            {QStringLiteral("Nevada"), QStringLiteral("Las Vegas"), QStringLiteral("Carson City"),
             false},
            {QStringLiteral("Ohio"), QStringLiteral("Columbus"), QStringLiteral("Columbus"), true},
        };
        HistoryStore history(desktop());
        // The test goes into the history store, and Progress reads its summary through
        // links.history.
        QVERIFY(history.recordTest(test, nullptr));
        ProgressLinks links;
        links.history = [&history] { return history.summary(); };
        Progress window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.kind(), TestRecord::Kind::States);
        AtlasMap* map = control<AtlasMap>(&window, "ProgressMap");
        QVERIFY(map->isVisible());
        QCOMPARE(map->kind(), AtlasMap::Kind::States);
        auto* toPractise = control<QTableWidget>(&window, "ToPractise");
        QCOMPARE(toPractise->item(0, 0)->text(), QStringLiteral("Nevada"));
        toPractise->setFocus();
        // Choosing Nevada's row, even in its second column, chooses Nevada on the map.
        toPractise->setCurrentCell(0, 1);
        QCOMPARE(map->chosen(), QStringLiteral("Nevada"));
        QCOMPARE(map->line(), QStringLiteral("Nevada \u2014 capital: Carson City"));
        window.grab().save(QStringLiteral(VELTRANO_SCREENSHOT_DIR "/atlas-progress.png"));
        // The other kind has nothing to practise, and no map.
        window.setKind(TestRecord::Kind::Countries);
        // Countries have nothing to practise, so the map is hidden.
        QVERIFY(!map->isVisible());
    }

    // Every country of the built-in table has its flag, drawn sharp at
    // twice the size; a code no flag has draws nothing.
    void everyCountryHasAFlag()
    {
        Atlas window(moduleDirs());
        AtlasMap* map = window.map();
        QStringList missing;
        int countries = 0;
        for (const regions::Place& place : regions::builtInPlaces()) {
            if (place.kind != TestRecord::Kind::Countries)
                continue;
            ++countries;
            // Asked at 40 by 30 with a scale of 2, the flag must be 80 by 60 pixels with an opaque
            // middle pixel at (40, 30). A null pixmap, a wrong size or a transparent middle counts
            // the country as missing.
            const QPixmap flag = map->flag(QString::fromLatin1(place.code), QSize(40, 30), 2);
            if (flag.isNull() || flag.size() != QSize(80, 60) ||
                flag.toImage().pixelColor(40, 30).alpha() == 0)
                missing << QString::fromUtf8(place.name);
        }
        // builtInPlaces must hold exactly 195 countries.
        QCOMPARE(countries, 195);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        for (const char* name :
             {"Taiwan", "Vatican City (Holy See)", "South Sudan", "Eswatini", "North Macedonia"})
            QVERIFY(regions::find(TestRecord::Kind::Countries, QString::fromUtf8(name)));
        // A code that no flag has gives a null pixmap.
        QVERIFY(map->flag(QStringLiteral("zz"), QSize(40, 30), 1).isNull());
    }

    // Qt SVG reads a subset of SVG and drops, with a warning, what it cannot
    // parse (a gradient, and every fill that refers to it): a flag drawn with
    // a warning is drawn wrong.
    void everyFlagIsReadWhole()
    {
        Atlas window(moduleDirs());
        // Static because the handler is a lambda with no captures, converted to QtMessageHandler,
        // a plain function pointer, so it can reach only storage outside the call.
        static QStringList warnings;
        warnings.clear();
        // Debug and info messages are ignored. Any warning or worse raised while a flag is drawn
        // is charged to that flag, and the list is emptied after each one.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });
        QStringList faulty;
        for (const regions::Place& place : regions::builtInPlaces()) {
            if (place.kind != TestRecord::Kind::Countries)
                continue;
            // A size no other case draws: the module keeps what it drew.
            window.map()->flag(QString::fromLatin1(place.code), QSize(37, 23), 1);
            if (!warnings.isEmpty())
                faulty << QStringLiteral("%1 (%2): %3")
                              .arg(QString::fromUtf8(place.name), QString::fromLatin1(place.code),
                                   warnings.join(QStringLiteral("; ")));
            warnings.clear();
        }
        // The previous handler is put back before the verdict, so later messages go where they
        // went before.
        qInstallMessageHandler(previous);
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(u'\n')));
    }

    // Progress shows the levels of each way of asking, and practises that way.
    void progressShowsTheLevelsOfEachWay()
    {
        TestRecord test;
        test.kind = TestRecord::Kind::Countries;
        test.finished = true;
        // A main test with France right, then a where round with Peru wrong (answered Chile) and
        // France right.
        test.questions = {
            {QStringLiteral("France"), QStringLiteral("Paris"), QStringLiteral("Paris"), true}};
        HistoryStore history(desktop());
        QVERIFY(history.recordTest(test, nullptr));
        TestRecord round = test;
        round.mode = AskMode::WhereIsIt;
        round.practice = true;
        round.questions = {
            {QStringLiteral("Peru"), QStringLiteral("Chile"), QStringLiteral("Lima"), false},
            {QStringLiteral("France"), QStringLiteral("France"), QStringLiteral("Paris"), true}};
        QVERIFY(history.recordTest(round, nullptr));

        ProgressLinks links;
        links.history = [&history] { return history.summary(); };
        links.list = [](TestRecord::Kind kind) { return builtInList(kind); };
        // Today is set thirty days ahead, so the entries are due for practice.
        links.today = [] { return QDate::currentDate().addDays(30); };
        Progress window(moduleDirs(), links);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.kind(), TestRecord::Kind::Countries);
        auto* modes = control<QComboBox>(&window, "ProgressMode");
        auto* known = control<QLabel>(&window, "Known");
        // Countries offer six ways of asking, starting on Capital, where France is the one place
        // known.
        QCOMPARE(modes->count(), 6);
        QCOMPARE(window.mode(), AskMode::Capital);
        QCOMPARE(known->text(), QStringLiteral("Known: 1 of 195"));
        QCOMPARE(window.toPractise().size(), 1);

        QList<AskMode> asked;
        QList<QList<CapitalPair>> entries;
        connect(&window, &Progress::atlasPracticeRequested, this,
                [&](TestRecord::Kind, AskMode mode, const QList<CapitalPair>& due) {
                    asked << mode;
                    entries << due;
                });
        modes->setFocus();
        // One Down reaches WhereIsIt. France is known there too, and Peru leads the two entries to
        // practise. PracticeThese emits atlasPracticeRequested with that mode and both entries.
        QTest::keyClick(modes, Qt::Key_Down);
        QCOMPARE(window.mode(), AskMode::WhereIsIt);
        QCOMPARE(known->text(), QStringLiteral("Known: 1 of 195"));
        QCOMPARE(window.toPractise().size(), 2);
        QCOMPARE(window.toPractise().first().name, QStringLiteral("Peru"));
        control<QPushButton>(&window, "PracticeThese")->click();
        QCOMPARE(asked, QList<AskMode>{AskMode::WhereIsIt});
        QCOMPARE(entries.first().size(), 2);

        // A way never asked has nothing known.
        QTest::keyClick(modes, Qt::Key_Down);
        // WhatIsThis was never asked, so nothing is known in that mode.
        QCOMPARE(window.mode(), AskMode::WhatIsThis);
        QCOMPARE(known->text(), QStringLiteral("Known: 0 of 195"));
        // The states have no flags to ask.
        window.setKind(TestRecord::Kind::States);
        // States offer only four ways of asking.
        QCOMPARE(modes->count(), 4);
    }

    // ---- In the application ----

    void showAtlasFromTheScoresMenu()
    {
        {
            // The inner block destroys the app and its windows before windowsLeft is checked
            // below.
            App app(desktop());
            // QPointer turns null once the window is deleted, which the checks below rely on.
            QPointer<Window1> main = app.start();
            main->show();
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main.data()));

            auto* scores = control<QMenu>(main, "ScoresMenu");
            QAction* item = nullptr;
            // Finds the menu item by object name; if several shared it, the last would win.
            for (QAction* action : scores->actions())
                if (action->objectName() == QStringLiteral("ScoresShowAtlas"))
                    item = action;
            QVERIFY(item);
            QCOMPARE(item->text(), QStringLiteral("Show &Atlas"));
            QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));

            QVERIFY(!app.atlasWindow());
            // Ctrl+M opens the atlas. Triggering the item again reuses the same window rather than
            // opening a second.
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
            // A running test hides the atlas and refuses to show it, with a message. Quit ends the
            // test, and the item then shows the atlas again.
            QVERIFY(main->testRunning());
            QVERIFY(!atlas->isVisible());
            item->trigger();
            QVERIFY(!atlas->isVisible());
            QCOMPARE(desktop().messages, QStringList{QStringLiteral("No peeking during a test!")});
            control<QPushButton>(main, "Quit")->click();
            item->trigger();
            QVERIFY(atlas->isVisible());

            // A round's answers go into the history with the way it asked;
            // the review stays on the test.
            TestRecord round;
            round.kind = TestRecord::Kind::Countries;
            round.mode = AskMode::WhereIsIt;
            round.practice = true;
            round.finished = true;
            round.questions = {
                {QStringLiteral("Peru"), QStringLiteral("Chile"), QStringLiteral("Lima"), false}};
            HistoryStore history(desktop());
            // Loads the history before the round, then emits roundRecorded as the window would at
            // a round's end; the history must grow by exactly that round.
            const historyfile::Contents before = history.load();
            Q_EMIT atlas->roundRecorded(round);
            // Closed, it is gone; the next command opens a fresh one.
            atlas->close();
            // Closing the atlas deletes it later; flushing runs that deletion, so the QPointer is
            // null.
            flushDeferredDeletes();
            QVERIFY(!atlas);
            const historyfile::Contents after = history.load();
            QCOMPARE(after.entries.size(), before.entries.size() + 1);
            QCOMPARE(after.entries.last().mode, AskMode::WhereIsIt);
            QCOMPARE(after.entries.last().questions, round.questions);
            // The newest test is either absent or a Capital main test, so a round never becomes
            // the newest.
            QVERIFY(!history.newest() || history.newest()->mode == AskMode::Capital);
            QVERIFY(!app.atlasWindow());
            // The main window is deleted by hand before the block ends, so the final count of
            // windows left can be zero.
            delete main.data();
        }
        flushDeferredDeletes();
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u' ')));
    }
};

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AtlasTest)
#include "tst_atlas.moc"
