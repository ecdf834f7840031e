// Place names: how a typed answer is judged, the other names the built-in
// places accept, and the names shown in the learner's language.
#include "core/ListFile.h"
#include "core/PlaceNames.h"
#include "core/TextUtil.h"
#include "lists/DefaultLists.h"

#include <QLocale>
#include <QtTest>

#include <clocale>

using placenames::Kind;

namespace {

// Picks the built-in table for a kind by parsing its shipped text; any kind other than States gets
// the countries table, so every test row is checked against the same data the program starts with.
Rows builtIn(Kind kind)
{
    return defaultlists::table(kind == Kind::States ? defaultlists::statesText()
                                                    : defaultlists::countriesText());
}

// Sets the default locale (and the C library's, where it is installed) for
// the life of the object.
class LocaleScope {
public:
    // Copies the default QLocale before changing it, so the destructor can put the Qt side back
    // exactly as it was.
    explicit LocaleScope(const QString& name) : m_saved(QLocale())
    {
        QLocale::setDefault(QLocale(name));
        // Adds the UTF-8 suffix, so "tr_TR" asks for "tr_TR.UTF-8" and "C" asks for "C.UTF-8". The
        // result is not checked: if the system lacks that locale, setlocale fails and the C
        // library keeps its current locale, while Qt's default still changes.
        std::setlocale(LC_ALL, (name + QStringLiteral(".UTF-8")).toLatin1().constData());
    }
    ~LocaleScope()
    {
        QLocale::setDefault(m_saved);
        // Restores the C library to C.UTF-8 rather than to the locale it had before, so scopes are
        // not meant to nest.
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    // Copying is removed because each copy's destructor would restore the locales again, possibly
    // after a later scope had set them.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_saved;
};

// The empty entry is the case with no language: only other names with an empty language count for
// it, and languageName shows it as "en" in row titles.
const QStringList kLanguages{QString(), QStringLiteral("de"), QStringLiteral("fr"),
                             QStringLiteral("es")};

QString languageName(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("en") : language;
}

} // namespace

class TestNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What people type and phones write, against the answer of a built-in
    // row; the near misses stay wrong.
    void typedAnswers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const auto row = [](Kind kind, const char* name, const char* typed, bool right) {
            QTest::addRow("%s: %s", name, typed)
                << kind << QString::fromUtf8(name) << QString::fromUtf8(typed) << right;
        };
        const Kind C = Kind::Countries;
        const Kind S = Kind::States;
        // Former spellings and transliterations.
        row(C, "Ukraine", "Kiev", true);
        row(C, "Ukraine", "kyiv", true);
        row(C, "Mongolia", "Ulan Bator", true);
        row(C, "Mongolia", "Ulaanbaatar", true);
        row(C, "Albania", "Tirana", true);
        row(C, "Yemen", "Sana'a", true);
        // The typographic apostrophe must fold the same way as the ASCII one in the row above.
        row(C, "Yemen", "Sana\u2019a", true);
        row(C, "Tonga", "Nukualofa", true);
        row(C, "Tonga", "Nuku\u02bbalofa", true);
        row(C, "Kiribati", "South Tarawa", true);
        row(C, "Myanmar", "Nay Pyi Taw", true);
        row(C, "Myanmar", "Naypyidaw", true);
        row(C, "Kazakhstan", "Nur-Sultan", true);
        // Apostrophes, dashes, full stops, commas, St. and Saint.
        row(C, "Chad", "N\u2019Djamena", true);
        row(C, "Chad", "N`Djamena", true);
        row(C, "Chad", "NDjamena", true);
        row(C, "Trinidad and Tobago", "Port of Spain", true);
        // Both dash forms, used as separators, are accepted like the plain spaced form of the row
        // above.
        row(C, "Trinidad and Tobago", "Port\u2013of\u2014Spain", true);
        row(C, "Benin", "Porto Novo", true);
        row(C, "United States", "Washington, D.C.", true);
        row(C, "United States", "Washington DC", true);
        row(C, "United States", "washington d.c", true);
        // The bare city name is accepted for the country, while the last row rejects "Washington"
        // for the state of that name, because there it is the place's own name, not its capital.
        row(C, "United States", "Washington", true);
        row(S, "Minnesota", "St. Paul", true);
        row(S, "Minnesota", "St Paul", true);
        row(S, "Minnesota", "saint paul", true);
        row(C, "Antigua and Barbuda", "St. John's", true);
        row(C, "Antigua and Barbuda", "St Johns", true);
        row(C, "Grenada", "St. George\u2019s", true);
        // Letters of their own, typed without them.
        row(C, "Colombia", "Bogota", true);
        row(C, "Iceland", "REYKJAVIK", true);
        row(C, "S\u00e3o Tom\u00e9 and Pr\u00edncipe", "Sao Tome", true);
        row(C, "Moldova", "Chisinau", true);
        // Second capitals and seats of government.
        row(C, "Bolivia", "Sucre", true);
        row(C, "South Africa", "Cape Town", true);
        row(C, "South Africa", "Bloemfontein", true);
        row(C, "Malaysia", "Putrajaya", true);
        row(C, "Benin", "Cotonou", true);
        row(C, "Eswatini", "Lobamba", true);
        row(C, "Burundi", "Bujumbura", true);
        row(C, "Burundi", "Gitega", true);
        row(C, "Nauru", "Yaren", true);
        // Near misses: another place, or another place's capital.
        row(C, "Niger", "Abuja", false);
        row(C, "Nigeria", "Niamey", false);
        row(C, "Guinea", "Bissau", false);
        row(C, "Guinea-Bissau", "Conakry", false);
        row(C, "Dominica", "Santo Domingo", false);
        row(C, "Dominican Republic", "Roseau", false);
        row(C, "Saint Vincent and the Grenadines", "Kingston", false);
        row(C, "Jamaica", "Kingstown", false);
        row(C, "Australia", "Sydney", false);
        // A capital that has moved away is no answer today.
        row(C, "Myanmar", "Rangoon", false);
        row(C, "Palau", "Koror", false);
        row(C, "Nauru", "none", false);
        // Dropping one letter fails, so a prefix of the answer is not enough; the row below checks
        // the same.
        row(C, "Bolivia", "Sucr", false);
        row(C, "Ukraine", "Kie", false);
        // The apostrophe may be dropped, as "NDjamena" shows, but turning it into a space gives a
        // different answer.
        row(C, "Chad", "N Djamena", false);
        row(S, "Minnesota", "Paul", false);
        row(S, "Washington", "Washington", false);
    }
    void typedAnswers()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const Rows rows = builtIn(kind);
        const auto row =
            std::find_if(rows.cbegin(), rows.cend(), [&](const Row& r) { return r[0] == name; });
        // Fails with the place name when the table has no such row, so a renamed built-in row
        // shows up here rather than as a wrong verdict.
        QVERIFY2(row != rows.cend(), qPrintable(name));
        // Column 0 is the place and column 1 its capital; isRightAnswer gets both, so a row the
        // user changed can be judged differently from a built-in one.
        QCOMPARE(placenames::isRightAnswer(kind, typed, (*row)[0], (*row)[1]), right);
    }

    // Dotted and dotless i are one letter for matching, in every locale,
    // whichever way each side writes it.
    void turkishLetters_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("capital");
        // Each locale gets six Diyarbakır forms and four Iğdır forms, ten rows per locale and
        // thirty in all. tr_TR is the locale whose case rules for i differ from the others.
        for (const char* locale : {"C", "tr_TR", "de_DE"}) {
            for (const char* typed : {"DIYARBAKIR", "D\u0130YARBAKIR", "diyarbakir",
                                      "d\u0131yarbakir", "Diyarbak\u0131r", "d\u0131yarbak\u0131r"})
                QTest::addRow("%s %s", locale, typed)
                    << QString::fromLatin1(locale) << QString::fromUtf8(typed)
                    << QStringLiteral("Diyarbak\u0131r");
            for (const char* typed : {"IGDIR", "\u0130\u011eD\u0130R", "igdir", "I\u011fd\u0131r"})
                QTest::addRow("%s %s", locale, typed)
                    << QString::fromLatin1(locale) << QString::fromUtf8(typed)
                    << QStringLiteral("I\u011fd\u0131r");
        }
    }
    void turkishLetters()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, capital);
        // Held until the function returns, so both checks below run under the row's locale, and
        // the next row starts from the restored default.
        const LocaleScope scope(locale);
        QVERIFY(textutil::sameAnswer(typed, capital));
        // The place name passed here does not match the capital's province, so the pass depends
        // only on how the answer is compared with the capital.
        QVERIFY(placenames::isRightAnswer(Kind::Countries, typed, u"T\u00fcrkiye", capital));
        // One extra letter must break the match, so the folding of i does not make the comparison
        // loose.
        QVERIFY(!textutil::sameAnswer(typed + u'a', capital));
    }

    // Every row of each built-in table is a place of the data, in order, and
    // no answer or name that one row accepts is accepted by another, in any
    // language the program speaks.
    void noTwoRowsFoldTogether_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("language");
        // Four languages and two kinds give eight rows.
        for (const QString& language : kLanguages) {
            QTest::addRow("states %s", qPrintable(languageName(language)))
                << Kind::States << language;
            QTest::addRow("countries %s", qPrintable(languageName(language)))
                << Kind::Countries << language;
        }
    }
    void noTwoRowsFoldTogether()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, language);
        const Rows rows = builtIn(kind);
        QList<const placenames::Place*> places;
        for (const placenames::Place& place : placenames::places()) {
            if (place.kind == kind)
                places.append(&place);
        }
        // The places of this kind must be exactly as many as the rows of the table and, in the
        // loop below, in the same order, with find mapping each row back to the same place.
        QCOMPARE(places.size(), qsizetype(rows.size()));
        for (qsizetype i = 0; i < places.size(); ++i) {
            QCOMPARE(places[i]->name, rows[i][0]);
            QCOMPARE(places[i]->capital, rows[i][1]);
            QCOMPARE(placenames::find(kind, rows[i][0], rows[i][1]), places[i]);
        }
        // `own` gives a place's main text and `others` its other names. The pair is run once for
        // capitals and once for names, each time with a new owner map, so a capital may share its
        // text with a place name without a clash.
        const auto check = [&](auto own, auto others) {
            QHash<QString, const placenames::Place*> owner;
            for (const placenames::Place* place : places) {
                QStringList texts{own(place)};
                for (const placenames::OtherName& other : others(place)) {
                    // Other names with no language count in every run. Names of another language
                    // are left out, so two places may share a name only if the shared name belongs
                    // to different languages.
                    if (other.language.isEmpty() || other.language == language)
                        texts.append(other.text);
                }
                for (const QString& text : texts) {
                    const QString folded = textutil::folded(text);
                    // Unseen text defaults to the current place, so a place repeating one of its
                    // own texts after folding passes. Only a text first claimed by another place
                    // fails, and the message names both places.
                    const placenames::Place* before = owner.value(folded, place);
                    QVERIFY2(
                        before == place,
                        qPrintable(
                            QStringLiteral("%1: %2 and %3").arg(text, before->name, place->name)));
                    owner.insert(folded, place);
                }
            }
        };
        check([](const placenames::Place* p) { return p->capital; },
              [](const placenames::Place* p) { return p->capitals; });
        check([](const placenames::Place* p) { return p->name; },
              [](const placenames::Place* p) { return p->names; });
    }

    // Every built-in row has a name and a capital in each language shipped,
    // but for those the data lacks, shown here with the English name used.
    void translationsCoverTheTables_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("untranslated");
        // The lists are sorted before comparing, so their order here does not matter, but each
        // entry must appear as often as it is missing.
        QTest::addRow("de") << "de" << QStringList{"Indianapolis", "Pierre",        "Montpelier",
                                                   "Richmond",     "Santo Domingo", "Nouakchott",
                                                   "Naypyidaw",    "Yaren",         "Amsterdam",
                                                   "Ngerulmud",    "Singapore",     "Vatican City"};
        QTest::addRow("fr") << "fr"
                            << QStringList{"Indianapolis",
                                           "Pierre",
                                           "Montpelier",
                                           "Richmond",
                                           "Gitega",
                                           "Nouakchott",
                                           "Naypyidaw",
                                           "Yaren",
                                           "Ngerulmud",
                                           "Singapore",
                                           "Sri Jayawardenepura Kotte",
                                           "T\u00fcrkiye",
                                           "Vatican City"};
        QTest::addRow("es") << "es" << QStringList{"Maryland",     "Montana",
                                                   "Pierre",       "Montpelier",
                                                   "Richmond",     "Santo Domingo",
                                                   "Kingston",     "Tarawa",
                                                   "Nouakchott",   "Rabat",
                                                   "Naypyidaw",    "Yaren",
                                                   "Ngerulmud",    "Singapore",
                                                   "Juba",         "Sri Jayawardenepura Kotte",
                                                   "T\u00fcrkiye", "Vatican City"};
    }
    void translationsCoverTheTables()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, untranslated);
        QStringList missing;
        for (const placenames::Place& place : placenames::places()) {
            // Counts only names tagged with exactly this language; an entry with an empty language
            // does not count as a translation.
            const auto has = [&](const QList<placenames::OtherName>& names) {
                return std::any_of(names.cbegin(), names.cend(),
                                   [&](const auto& n) { return n.language == language; });
            };
            if (!has(place.names))
                missing.append(place.name);
            if (!has(place.capitals))
                missing.append(place.capital);
        }
        // Each gap is logged so the output lists it even when the test passes.
        for (const QString& text : missing)
            qInfo("%s: no translation of %s, shown as written", qPrintable(language),
                  qPrintable(text));
        missing.sort();
        untranslated.sort();
        QCOMPARE(missing, untranslated);
    }

    // The names shown follow the language the program speaks; a row of the
    // user's own is shown and judged as written.
    void namesInTheLearnersLanguage()
    {
        {
            const LocaleScope german(QStringLiteral("de_DE"));
            // The program's language follows the default locale set by the scope, here de_DE
            // giving "de".
            QCOMPARE(placenames::language(), "de");
            QCOMPARE(placenames::shownName(Kind::Countries, u"Austria", u"Vienna"),
                     "\u00d6sterreich");
            QCOMPARE(placenames::shownCapital(Kind::Countries, u"Austria", u"Vienna"), "Wien");
            QVERIFY(placenames::isRightAnswer(Kind::Countries, u"Wien", u"Austria", u"Vienna"));
            // The English capital of a built-in row stays right when the program speaks German,
            // next to the German name.
            QVERIFY(placenames::isRightAnswer(Kind::Countries, u"Vienna", u"Austria", u"Vienna"));
            // Another language's name is not an answer.
            QVERIFY(!placenames::isRightAnswer(Kind::Countries, u"Viena", u"Austria", u"Vienna"));
            // A row the user edited is only itself.
            QCOMPARE(placenames::shownName(Kind::Countries, u"Austria", u"Wien"), "Austria");
            // With its capital changed to "Wien", the row no longer matches the built-in place, so
            // neither the German name nor the English capital applies: "Wien" is shown as written
            // and "Vienna" is wrong.
            QVERIFY(!placenames::isRightAnswer(Kind::Countries, u"Vienna", u"Austria", u"Wien"));
            QVERIFY(!placenames::isRightAnswer(Kind::Countries, u"Kiev", u"Ukraine", u"Lviv"));
            // A row of an older list is the place it was.
            QCOMPARE(placenames::shownName(Kind::Countries, u"Turkey", u"Ankara"), "T\u00fcrkei");
            QCOMPARE(placenames::shownCapital(Kind::Countries, u"Ukraine", u"Kiev"), "Kyiw");
            // findByName turns a German name, or in the next check an older English one, back into
            // the current English name of the row.
            QCOMPARE(placenames::findByName(Kind::Countries, u"\u00d6sterreich", u"de")->name,
                     "Austria");
            QCOMPARE(placenames::findByName(Kind::Countries, u"Czech Republic", u"de")->name,
                     "Czechia");
        }
        // Italian is not among the shipped languages, so the language is empty, names are shown as
        // written and the German name is no answer.
        const LocaleScope italian(QStringLiteral("it_IT"));
        QVERIFY(placenames::language().isEmpty());
        QCOMPARE(placenames::shownCapital(Kind::Countries, u"Austria", u"Vienna"), "Vienna");
        QVERIFY(!placenames::isRightAnswer(Kind::Countries, u"Wien", u"Austria", u"Vienna"));
    }
};

// The tests need no windows, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
