#pragma once

#include "core/TestRecord.h"

#include <QList>
#include <QString>

// The places of the two built-in tables under every name people use for
// them: for each row, its name and capital in the languages the program
// speaks, and the other answers that count as right, each with the reason
// (a former spelling, a short form, a second capital …). Read once from the
// data compiled in (resources/places.tsv, made by tools/make-placenames.mjs).
//
// A row of a list is a built-in place when its name and its capital are
// among that place's English names (today's, or an earlier edition's, so an
// older list still matches); a row the user typed or edited otherwise is
// only itself: its own text, judged and shown as written.
namespace placenames {

using Kind = TestRecord::Kind;

struct OtherName {
    QString text;
    // A language code ("de") for a translation; otherwise why the name counts.
    QString language;
    QString reason;
};

struct Place {
    Kind kind = Kind::States;
    QString name; // as today's built-in table writes it
    QString capital;
    QList<OtherName> names;
    QList<OtherName> capitals;
    QString note; // shown with the capital, in English; mostly empty

    // The name or capital in `language`; the English one where there is none.
    QString nameIn(QStringView language) const;
    QString capitalIn(QStringView language) const;
};

// Every built-in place, states first, each kind in table order.
const QList<Place>& places();

// The built-in place that the list row (name, capital) is; null for a row
// of the user's own.
const Place* find(Kind kind, QStringView name, QStringView capital);
// The place called `name` (its English name, a former one, or its name in
// `language`), whatever the case, accents or punctuation; null when none.
const Place* findByName(Kind kind, QStringView name, QStringView language);

// The place whose capital is called `capital` (as the table writes it, one
// of its other names, or its name in `language`); null when none is.
const Place* findByCapital(Kind kind, QStringView capital, QStringView language);

// The language the program speaks now (the default locale's), as the data
// names it; empty for English or a language the data does not have.
QString language();

// The row's name and capital as shown in the language the program speaks:
// a built-in place's own names there, otherwise the row's text.
QString shownName(Kind kind, QStringView name, QStringView capital);
QString shownCapital(Kind kind, QStringView name, QStringView capital);

// A capital as shown among the choices: the built-in capital of that text
// in the language the program speaks; the text itself for any other.
QString shownCapitalOf(Kind kind, QStringView capital);

// Whether `answer` is right for the list row (name, capital): it folds as
// the capital does (textutil::folded), or, on a built-in row, as one of the
// capital's other names in English or in the language the program speaks.
bool isRightAnswer(Kind kind, QStringView answer, QStringView name, QStringView capital);

// The place data as read from `text` (the format of resources/places.tsv).
QList<Place> parse(QStringView text);

} // namespace placenames
