/*
 * Loads the built-in place table once from the compiled-in resource, indexes it by kind and name
 * and by kind and capital, and matches list rows against it. Every lookup goes through data(),
 * whose first call parses the file and builds the indexes; the Place pointers handed out point
 * into that static list and stay valid afterwards. find ties a row to a place by name and then
 * capital, and the shown functions and isRightAnswer build on find and on language(), which reads
 * the default locale on each call.
 */
#include "core/PlaceNames.h"

#include "core/TextUtil.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>

namespace placenames {

namespace {

struct Data {
    QList<Place> places;
    // Kind and folded English name (today's or another accepted one) to
    // the places of that name.
    QHash<QString, QList<qsizetype>> byName;
    // Kind and capital as the table writes it to the places of that capital.
    QHash<QString, QList<qsizetype>> byCapital;
    // Every language code found on any name or capital, so language() can tell whether the locale
    // has translations.
    QSet<QString> languages;
};

// The kind letter keeps a state and a country whose names fold alike under separate keys.
QString key(Kind kind, QStringView text)
{
    return (kind == Kind::States ? u'S' : u'C') + textutil::folded(text);
}

const Data& data()
{
    // A function-local static, built on the first call only; if the resource cannot be opened the
    // table is empty and every lookup finds nothing.
    static const Data loaded = [] {
        Data d;
        QFile file(QStringLiteral(":/places/places.tsv"));
        if (file.open(QIODevice::ReadOnly))
            d.places = parse(QString::fromUtf8(file.readAll()));
        for (qsizetype i = 0; i < d.places.size(); ++i) {
            const Place& place = d.places[i];
            // The set lists a place once under each key even when another name folds like its own;
            // translations, which carry a language, stay out of the index and are found by
            // scanning.
            QSet<QString> keys{key(place.kind, place.name)};
            for (const OtherName& other : place.names) {
                if (other.language.isEmpty())
                    keys.insert(key(place.kind, other.text));
            }
            for (const QString& k : keys)
                d.byName[k].append(i);
            // Keyed by the capital as written, unfolded; one key may collect several places
            // sharing that text.
            d.byCapital[(place.kind == Kind::States ? u'S' : u'C') + place.capital].append(i);
            for (const OtherName& other : place.names + place.capitals) {
                if (!other.language.isEmpty())
                    d.languages.insert(other.language);
            }
        }
        return d;
    }();
    return loaded;
}

// The first name in that language wins; an empty language, or none found, gives the English text.
QString textIn(const QList<OtherName>& names, QStringView language, const QString& english)
{
    if (!language.isEmpty()) {
        for (const OtherName& other : names) {
            if (other.language == language)
                return other.text;
        }
    }
    return english;
}

// What a name is looked up for: a capital that has moved away (Rangoon,
// Koror) still tells an older list's row, but is no right answer today.
enum class Use { Recognising, Answering };

// The own text always counts; other names count with no language or the given one, and for an
// answer a former capital is skipped.
bool isNamedBy(const QString& folded, const QString& own, const QList<OtherName>& others,
               QStringView language, Use use = Use::Recognising)
{
    if (folded == textutil::folded(own))
        return true;
    for (const OtherName& other : others) {
        if (use == Use::Answering && other.reason == u"former capital")
            continue;
        if ((other.language.isEmpty() || other.language == language) &&
            folded == textutil::folded(other.text))
            return true;
    }
    return false;
}

} // namespace

QString Place::nameIn(QStringView language) const
{
    return textIn(names, language, name);
}

QString Place::capitalIn(QStringView language) const
{
    return textIn(capitals, language, capital);
}

const QList<Place>& places()
{
    return data().places;
}

const Place* find(Kind kind, QStringView name, QStringView capital)
{
    const Data& d = data();
    const auto found = d.byName.constFind(key(kind, name));
    if (found == d.byName.cend())
        return nullptr;
    const QString folded = textutil::folded(capital);
    // Several places may share a name key; the first in table order whose capital matches is the
    // row's place.
    for (const qsizetype i : *found) {
        const Place& place = d.places[i];
        // English names only: a row in another language is the user's own.
        if (isNamedBy(folded, place.capital, place.capitals, u""))
            return &place;
    }
    return nullptr;
}

const Place* findByName(Kind kind, QStringView name, QStringView language)
{
    const Data& d = data();
    const auto found = d.byName.constFind(key(kind, name));
    // A name hit returns the key's first place with no capital check; only a miss with a language
    // falls back to scanning translated names.
    if (found != d.byName.cend())
        return &d.places[found->first()];
    if (language.isEmpty())
        return nullptr;
    const QString folded = textutil::folded(name);
    for (const Place& place : d.places) {
        if (place.kind == kind && folded == textutil::folded(place.nameIn(language)))
            return &place;
    }
    return nullptr;
}

const Place* findByCapital(Kind kind, QStringView capital, QStringView language)
{
    const QString folded = textutil::folded(capital);
    for (const Place& place : data().places) {
        if (place.kind == kind && isNamedBy(folded, place.capital, place.capitals, language))
            return &place;
    }
    return nullptr;
}

QString language()
{
    const QString code = QLocale::languageToCode(QLocale().language());
    return data().languages.contains(code) ? code : QString();
}

QString shownName(Kind kind, QStringView name, QStringView capital)
{
    const Place* place = find(kind, name, capital);
    return place ? place->nameIn(language()) : name.toString();
}

QString shownCapital(Kind kind, QStringView name, QStringView capital)
{
    const Place* place = find(kind, name, capital);
    return place ? place->capitalIn(language()) : capital.toString();
}

QString shownCapitalOf(Kind kind, QStringView capital)
{
    const Data& d = data();
    const auto found =
        d.byCapital.constFind((kind == Kind::States ? u'S' : u'C') + capital.toString());
    // A capital text that is unknown or shared by two places cannot tell which place it is, so it
    // is shown as written.
    if (found == d.byCapital.cend() || found->size() != 1)
        return capital.toString();
    return d.places[found->first()].capitalIn(language());
}

bool isRightAnswer(Kind kind, QStringView answer, QStringView name, QStringView capital)
{
    const QString folded = textutil::folded(answer);
    // Matching the row's own capital is right even for a row the user typed, where find gives
    // null.
    if (folded == textutil::folded(capital))
        return true;
    const Place* place = find(kind, name, capital);
    return place && isNamedBy(folded, place->capital, place->capitals, language(), Use::Answering);
}

QList<Place> parse(QStringView text)
{
    QList<Place> parsed;
    // A line starting with a tab adds to the last place: its cells are empty, field (name, capital
    // or note), tag and text, where a tag starting with @ is a language code and any other tag the
    // reason.
    for (const QStringView line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> cells = line.split(u'\t');
        if (!line.startsWith(u'\t')) {
            if (cells.size() < 3)
                continue;
            Place place;
            place.kind = cells[0] == u"S" ? Kind::States : Kind::Countries;
            place.name = cells[1].toString();
            place.capital = cells[2].toString();
            parsed.append(place);
            continue;
        }
        // A continuation before any place, or with fewer than four cells, is dropped; an unknown
        // field is ignored.
        if (parsed.isEmpty() || cells.size() < 4)
            continue;
        Place& place = parsed.last();
        const QStringView tag = cells[2];
        OtherName other;
        other.text = cells[3].toString();
        if (tag.startsWith(u'@'))
            other.language = tag.mid(1).toString();
        else
            other.reason = tag.toString();
        if (cells[1] == u"name")
            place.names.append(other);
        else if (cells[1] == u"capital")
            place.capitals.append(other);
        else if (cells[1] == u"note")
            place.note = other.text;
    }
    return parsed;
}

} // namespace placenames
