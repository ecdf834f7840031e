// The rows model under Qt's model tester: every change the model announces
// is checked against what it then reports about itself, with a view and a
// proxy attached as the windows have them, through scripted sequences and a
// seeded random walk compared with a plain vector of rows.
#include "core/RowsModel.h"
#include "core/TextUtil.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Rows = std::vector<RowsModel::Row>;

// "a:1|b:2": rows as one text, easy to write in a table and to read in a failure.
QString text(const Rows& rows)
{
    // An empty vector gives an empty string, which is what the scripts that remove or clear every
    // row expect; a row {"a", "1"} becomes "a:1".
    QStringList lines;
    for (const RowsModel::Row& row : rows)
        lines << row[0] + QLatin1Char(':') + row[1];
    return lines.join(QLatin1Char('|'));
}

// A space in a cell is written "_": the steps are split at spaces.
Rows parseRows(const QStringList& cells)
{
    Rows rows;
    // The cell is taken by copy so its underscores can be replaced without touching the caller's
    // list.
    for (QString cell : cells) {
        cell.replace(QLatin1Char('_'), QLatin1Char(' '));
        // Text before the first colon is the first column and everything after it is the second:
        // "The_Gambia:x" gives {"The Gambia", "x"}, and a cell with no colon gets an empty second
        // column.
        rows.push_back({cell.section(QLatin1Char(':'), 0, 0), cell.section(QLatin1Char(':'), 1)});
    }
    return rows;
}

// The model as the windows use it: shown in a table view (which keeps
// persistent indexes for its selection) and, for good measure, seen through
// a sorting proxy; the tester watches both the model and the proxy.
struct Watched {
    // Members are built in declaration order, so modelTester starts watching only once model
    // exists; the proxy's tester is made in the body, after the proxy has its source, and is
    // therefore held by pointer.
    Watched()
        : model(std::make_unique<RowsModel>()),
          modelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        // Both columns are made editable so that the "edit" step and the random walk's setData
        // calls can succeed; a read-only column is covered by
        // editsReachOnlyEditableCellsOfThisModel.
        model->setEditable(0, true);
        model->setEditable(1, true);
        proxy.setSourceModel(model.get());
        proxyTester = std::make_unique<QAbstractItemModelTester>(
            &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The view gets the model itself, not the proxy, so rows picked by "select" and by the
        // random walk are the model's own rows.
        view.setModel(model.get());
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.resize(300, 200);
        view.show();
    }

    // Declared first because members are destroyed in reverse order, so the view, the proxy and
    // both testers are gone before the model is.
    std::unique_ptr<RowsModel> model;
    QAbstractItemModelTester modelTester;
    QSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    QTableView view;
};

// One step of a script: "rows a:1 b:2", "append a:1", "edit ROW COLUMN TEXT",
// "cell ROW COLUMN TEXT", "sort COLUMN asc|desc", "remove ROW",
// "removeRows ROW COUNT", "clear", "headings A B" ("-" for an empty text),
// "select ROW" (the view's current row), "insert ROW a:1" (false when out of
// range: "insert! ROW a:1"), "reorder P0 P1 ..." (RowsModel::reorder).
void apply(Watched& w, const QString& step)
{
    // Words are split at single spaces, so words[0] is the verb and a cell cannot hold a space
    // (see parseRows); a bare "rows" leaves words.mid(1) empty and sets no rows at all.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& verb = words[0];
    RowsModel& model = *w.model;
    if (verb == QLatin1String("rows")) {
        model.setRows(parseRows(words.mid(1)));
    } else if (verb == QLatin1String("append")) {
        const Rows row = parseRows({words[1]});
        model.appendRow(row[0][0], row[0][1]);
    } else if (verb == QLatin1String("edit")) {
        QVERIFY(
            model.setData(model.index(words[1].toInt(), words[2].toInt()), words[3], Qt::EditRole));
    } else if (verb == QLatin1String("cell")) {
        model.setCell(words[1].toInt(), words[2].toInt(), words[3]);
    } else if (verb == QLatin1String("sort")) {
        model.sort(words[1].toInt(),
                   words[2] == QLatin1String("desc") ? Qt::DescendingOrder : Qt::AscendingOrder);
    } else if (verb == QLatin1String("remove")) {
        QVERIFY(model.removeRow(words[1].toInt()));
    } else if (verb == QLatin1String("removeRows")) {
        QVERIFY(model.removeRows(words[1].toInt(), words[2].toInt()));
    } else if (verb == QLatin1String("insert") || verb == QLatin1String("insert!")) {
        // insertRowAt must return true for "insert" and false for "insert!", so a refusal is
        // itself what the step checks.
        QCOMPARE(model.insertRowAt(words[1].toInt(), parseRows({words[2]})[0]),
                 verb == QLatin1String("insert"));
    } else if (verb == QLatin1String("reorder")) {
        std::vector<int> positions;
        for (const QString& word : words.mid(1))
            positions.push_back(word.toInt());
        model.reorder(positions);
    } else if (verb == QLatin1String("clear")) {
        model.clear();
    } else if (verb == QLatin1String("headings")) {
        // A dash stands for a null heading, which a space-split script could not otherwise write
        // legibly.
        const auto heading = [](const QString& word) {
            return word == QLatin1String("-") ? QString() : word;
        };
        model.setHeadings(heading(words[1]), heading(words[2]));
    } else if (verb == QLatin1String("select")) {
        // Later removals, sorts and replacements then have to carry the view's selection along
        // with them.
        w.view.selectRow(words[1].toInt());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
}

} // namespace

class RowsModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scriptedSequences_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("expected");

        QTest::addRow("appends, then edits in place")
            << QStringList{"append b:2", "append a:1", "edit 0 1 20", "cell 1 0 A"} << "b:20|A:1";
        // c:1 a:3 B:2 sorted by name ascending is a:3 B:2 c:1 (case-blind); by score descending it
        // stays the same; by name descending it is c:1 B:2 a:3; and by score ascending it stays
        // that way.
        QTest::addRow("sort both ways on both columns")
            << QStringList{"rows c:1 a:3 B:2", "sort 0 asc", "sort 1 desc", "sort 0 desc",
                           "sort 1 asc"}
            << "c:1|B:2|a:3";
        // "The" is not skipped: "Thailand" comes before "The Bahamas" because 'a' sorts before
        // 'e', and both follow "Georgia".
        QTest::addRow("sort files The Bahamas and The Gambia among the T's")
            << QStringList{"rows Thailand:x The_Gambia:x Gabon:x The_Bahamas:x Bahrain:x Georgia:x",
                           "sort 0 asc"}
            << "Bahrain:x|Gabon:x|Georgia:x|Thailand:x|The Bahamas:x|The Gambia:x";
        // Case-blind and stable: "a" and "A" compare equal, so a:1 stays ahead of A:3 as given,
        // and b:1 stays ahead of b:2.
        QTest::addRow("sort keeps equal rows in their order")
            << QStringList{"rows b:1 a:1 b:2 A:3", "sort 0 asc"} << "a:1|A:3|b:1|b:2";
        // a b c d e becomes b c d e after remove 0; remove 3 drops e and remove 1 drops c, leaving
        // b d.
        QTest::addRow("remove first, last, middle")
            << QStringList{"rows a:1 b:2 c:3 d:4 e:5", "remove 0", "remove 3", "remove 1"}
            << "b:2|d:4";
        QTest::addRow("remove a range, then the rest")
            << QStringList{"rows a:1 b:2 c:3 d:4", "removeRows 1 2", "removeRows 0 2"} << "";
        // c a b with a selected; removing it leaves c b, sorting gives b c, then b is selected and
        // removed, leaving c.
        QTest::addRow("remove the selected row, then sort")
            << QStringList{"rows c:3 a:1 b:2", "select 1", "remove 1",
                           "sort 0 asc",       "select 0", "remove 0"}
            << "c:3";
        // With b selected, sorting by score gives a b c, the edit renames b to x, and sorting by
        // name gives a c x.
        QTest::addRow("selection through a sort and an edit")
            << QStringList{"rows c:3 a:1 b:2", "select 2", "sort 1 asc", "edit 1 0 x", "sort 0 asc"}
            << "a:1|c:3|x:2";
        QTest::addRow("replace the rows while one is selected")
            << QStringList{"rows a:1 b:2", "select 1", "rows z:9", "append y:8", "sort 0 asc"}
            << "y:8|z:9";
        // The second clear runs on an empty model, and the testers must still find its
        // announcements consistent.
        QTest::addRow("clear, then fill again")
            << QStringList{"rows a:1 b:2", "select 0", "clear", "clear", "append c:3", "edit 0 0 d"}
            << "d:3";
        QTest::addRow("headings on, changed and off around changes")
            << QStringList{"headings Name Score", "append a:1",   "headings State Capital",
                           "sort 0 desc",         "headings - -", "remove 0"}
            << "";
        // The scripts hold real tab, newline and carriage-return characters, which the space split
        // leaves inside a word; setRows, appendRow and setData must each turn them into spaces.
        QTest::addRow("line breaks and tabs become spaces on every way in")
            << QStringList{"rows a\tb:1", "append c\nd:2", "edit 0 1 3\r4", "sort 0 asc"}
            << "a b:3 4|c d:2";
        // From b, insert 0 gives a b, insert 2 (equal to the count) appends d, and insert 2 puts
        // "c 3" before d; -1 and 5 lie outside a four-row model and are refused, and the view then
        // selects row 1.
        QTest::addRow("insert first, last, middle; out of range refused")
            << QStringList{"rows b:2",       "insert 0 a:1",  "insert 2 d:4", "insert 2 c\t3:3",
                           "insert! -1 x:0", "insert! 5 x:0", "select 1"}
            << "a:1|b:2|c 3:3|d:4";
        // The orders 2 0 1 and 1 2 0 are each other's inverse, so the rows return to a b c
        // whichever way reorder reads its positions; the repeated 0, the short list and the 3 must
        // change nothing, and 2 1 0 reverses the rows.
        QTest::addRow("reorder, and back; a wrong order is ignored")
            << QStringList{"rows a:1 b:2 c:3", "select 0",    "reorder 2 0 1", "reorder 1 2 0",
                           "reorder 0 0 1",    "reorder 0 1", "reorder 2 1 0", "reorder 0 1 3"}
            << "c:3|b:2|a:1";
        // Sorting and clearing zero rows, then setting an empty list, must leave the model empty
        // and consistent.
        QTest::addRow("empty model sorts and clears")
            << QStringList{"sort 0 asc", "sort 1 desc", "clear", "rows"} << "";
    }

    void scriptedSequences()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, expected);
        // A fresh model, view and proxy for each data row, so no script sees another script's
        // state.
        Watched w;
        for (const QString& step : script) {
            apply(w, step);
            // A failed check inside apply only returns from apply, so the script is stopped here
            // and the failing step is named.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step: ") + step));
        }
        QCOMPARE(text(w.model->rows()), expected);
        // The proxy must report as many rows as the model once the script has run.
        QCOMPARE(w.proxy.rowCount(), w.model->count());
    }

    void removeRowsRefusesWhatIsNotThere_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("childParent");

        // The model holds three rows: a count of 0 or below, a row outside 0 to 2, a range that
        // ends past row 2 and a valid parent index must all be refused.
        QTest::addRow("nothing") << 1 << 0 << false;
        QTest::addRow("negative count") << 1 << -1 << false;
        QTest::addRow("negative row") << -1 << 1 << false;
        QTest::addRow("past the end") << 3 << 1 << false;
        QTest::addRow("running past the end") << 2 << 2 << false;
        // 1 + INT_MAX does not fit in an int, so this row checks a range whose end a plain int sum
        // could not hold.
        QTest::addRow("huge count") << 1 << std::numeric_limits<int>::max() << false;
        QTest::addRow("below a row") << 0 << 1 << true;
    }

    void removeRowsRefusesWhatIsNotThere()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, childParent);
        Watched w;
        w.model->setRows(parseRows({"a:1", "b:2", "c:3"}));
        // A refusal must come before any announcement, so no rowsAboutToBeRemoved may be emitted.
        QSignalSpy removing(w.model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
        const QModelIndex parent = childParent ? w.model->index(0, 0) : QModelIndex();
        QVERIFY(!w.model->removeRows(row, count, parent));
        QCOMPARE(removing.count(), 0);
        QCOMPARE(text(w.model->rows()), QStringLiteral("a:1|b:2|c:3"));
    }

    void editsReachOnlyEditableCellsOfThisModel()
    {
        RowsModel model;
        // Only the second column is editable, in this model and in other alike.
        model.setEditable(1, true);
        model.appendRow(QStringLiteral("a"), QStringLiteral("1"));
        QSignalSpy edited(&model, &RowsModel::cellEdited);
        RowsModel other;
        other.setEditable(1, true);
        other.appendRow(QStringLiteral("b"), QStringLiteral("2"));

        // Column 0 is read-only and DisplayRole is not the edit role, so both edits are refused.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x"), Qt::DisplayRole));
        // Qt's index check says what is wrong with the two that follow.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("different from this model"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not valid"));
        QVERIFY(!model.setData(other.index(0, 1), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model.setData({}, QStringLiteral("x"), Qt::EditRole));
        // None of the four refusals may emit cellEdited; the one valid edit below emits it exactly
        // once.
        QCOMPARE(edited.count(), 0);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("7"), Qt::EditRole));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(text(model.rows()), QStringLiteral("a:7"));
        // An index from other never reaches other's rows.
        QCOMPARE(text(other.rows()), QStringLiteral("b:2"));
    }

    void persistentIndexesFollowTheirRows()
    {
        Watched w;
        RowsModel& model = *w.model;
        // c is the score cell of the row "c:3", and a is the name cell of the row "a:1".
        model.setRows(parseRows({"d:4", "b:2", "c:3", "a:1"}));
        const QPersistentModelIndex c(model.index(2, 1));
        const QPersistentModelIndex a(model.index(3, 0));

        // Sorting by name gives a b c d, which keeps c in row 2 and moves a from row 3 to row 0;
        // sorting by score descending then gives d c b a, which puts a in row 3.
        model.sort(0);
        QCOMPARE(c.row(), 2);
        QCOMPARE(c.column(), 1);
        QCOMPARE(c.data().toString(), QStringLiteral("3"));
        QCOMPARE(a.row(), 0);
        model.sort(1, Qt::DescendingOrder);
        QCOMPARE(c.data().toString(), QStringLiteral("3"));
        QCOMPARE(a.row(), 3);

        // Once d is gone, c's row is row 0; removing that row invalidates c but not a, which
        // setRows then invalidates even though the new row has the same text.
        QVERIFY(model.removeRow(0)); // d
        QCOMPARE(c.row(), 0);
        QVERIFY(model.removeRow(0)); // c itself
        QVERIFY(!c.isValid());
        QVERIFY(a.isValid());
        model.setRows(parseRows({"a:1"}));
        QVERIFY(!a.isValid());
    }

    void headingsAreReportedAndAnnounced()
    {
        Watched w;
        RowsModel& model = *w.model;
        QSignalSpy announced(&model, &QAbstractItemModel::headerDataChanged);
        // One announcement covers both sections, 0 to 1.
        model.setHeadings(QStringLiteral("State"), QStringLiteral("Capital"));
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].value<Qt::Orientation>(), Qt::Horizontal);
        QCOMPARE(announced[0][1].toInt(), 0);
        QCOMPARE(announced[0][2].toInt(), 1);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Capital"));
        // There are only two columns, so section 2 has no heading.
        QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
        model.setHeadings({}, {});
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    }

    // Thousands of random steps in every order, each followed by a comparison
    // with a plain vector that does the same by the simplest means.
    void randomWalkAgreesWithPlainRows()
    {
        // A fixed seed makes every run take the same 3000 steps, so a failure repeats.
        QRandomGenerator random(20261213);
        Watched w;
        RowsModel& model = *w.model;
        Rows plain;
        // plain is ordered with the case-blind collator from textutil, so the walk agrees with the
        // model only while the model sorts the same way.
        const QCollator collator = textutil::caseBlindCollator();
        // Upper and lower case of the same letters give ties under the case-blind comparison, and
        // a letter outside ASCII adds a character beyond the plain Latin ones.
        const QString letters = QStringLiteral("aAbBcÖz");
        const auto word = [&] {
            QString text;
            // bounded's upper limit is exclusive, so each word has 1 to 3 letters.
            for (int i = 0, n = random.bounded(1, 4); i < n; ++i)
                text += letters[random.bounded(letters.size())];
            return text;
        };
        // Only called where plain is not empty, since bounded needs a positive range.
        const auto anyRow = [&] { return random.bounded(int(plain.size())); };

        for (int step = 0; step < 3000 && !QTest::currentTestFailed(); ++step) {
            // choice 0-29 appends, 30-44 edits, 45-59 removes, 60-74 sorts, 75-84 selects, 85-87
            // clears, 88-89 sets rows, 90-91 sets headings and 92-99 does nothing; with no rows,
            // 30-59 falls through to sort and 75-84 to clear.
            const int choice = random.bounded(100);
            if (choice < 30) {
                const QString name = word();
                const QString capital = word();
                model.appendRow(name, capital);
                plain.push_back({name, capital});
            } else if (choice < 45 && !plain.empty()) {
                const int row = anyRow();
                const int column = random.bounded(2);
                const QString value = word();
                QVERIFY(model.setData(model.index(row, column), value, Qt::EditRole));
                plain[std::size_t(row)][std::size_t(column)] = value;
            } else if (choice < 60 && !plain.empty()) {
                const int row = anyRow();
                // count runs from 1 to the number of rows from row to the end: with 5 rows and row
                // 3, bounded(1, 3) gives 1 or 2, so the range never passes the end.
                const int count = random.bounded(1, int(plain.size()) - row + 1);
                QVERIFY(model.removeRows(row, count));
                plain.erase(plain.begin() + row, plain.begin() + row + count);
            } else if (choice < 75) {
                const int column = random.bounded(2);
                const bool up = random.bounded(2) == 0;
                model.sort(column, up ? Qt::AscendingOrder : Qt::DescendingOrder);
                // stable_sort keeps tied rows in their order, as the model must ("sort keeps equal
                // rows in their order").
                std::stable_sort(plain.begin(), plain.end(), [&](const auto& x, const auto& y) {
                    const int cmp =
                        collator.compare(x[std::size_t(column)], y[std::size_t(column)]);
                    // Descending uses cmp > 0 instead of reversing the result, so tied rows keep
                    // their order both ways.
                    return up ? cmp < 0 : cmp > 0;
                });
            } else if (choice < 85 && !plain.empty()) {
                w.view.selectRow(anyRow());
            } else if (choice < 88) {
                model.clear();
                plain.clear();
            } else if (choice < 90) {
                // Zero to five rows, each filled with fresh words.
                Rows rows(std::size_t(random.bounded(6)));
                for (RowsModel::Row& row : rows)
                    row = {word(), word()};
                model.setRows(rows);
                plain = rows;
            } else if (choice < 92) {
                // Headings leave the rows alone; the comparison below still runs.
                model.setHeadings(word(), random.bounded(2) ? word() : QString());
            }
            // Compared after every step, including the steps that change nothing.
            QCOMPARE(text(model.rows()), text(plain));
            QCOMPARE(model.rowCount(), int(plain.size()));
        }
    }
};

QTEST_MAIN(RowsModelTest)
#include "tst_rowsmodel.moc"
