#pragma once

#include <QCollator>
#include <QString>

// Text and number helpers shared by every window.
namespace textutil {

// The number at the start of the text, as the score and version fields are
// read: optional blanks, sign, digits, fraction and exponent; 0 when the text
// does not begin with a number. A point is the decimal mark in every locale.
// Too large a number gives an infinity of its sign.
double numericValue(QStringView text);

// Equality without regard to letter case.
bool sameText(QStringView a, QStringView b);

// An answer as a learner means it: compatibility-decomposed (NFKD) with the
// combining marks dropped, case-folded the same in every locale (dotted and
// dotless i are i), apostrophes, full stops and commas left out, hyphens and
// dashes made spaces, trimmed, inner runs of spaces made one, and the words
// St and Ste written Saint and Sainte.
QString folded(QStringView text);

// Whether an answer is the capital asked for: equal once both are folded, so
// " bogotá " is Bogota, St. John’s Saint John's, but Bogata is not.
bool sameAnswer(QStringView a, QStringView b);

// A count with the locale's grouping separator every three digits
// ("1,234,567" in English); 0 gives "0".
QString groupedCount(qint64 n);

// Text order as the user's language sorts, without regard to letter case.
QCollator caseBlindCollator();

// Field n (from 0) of a text split at a separator; empty past the last.
QString field(QStringView text, QChar separator, int n);

// Replaces TAB, CR, LF and NUL with a space: cells are stored one per field
// of a TAB-separated line, so those characters would break the file format
// (a NUL makes it read as a binary file).
QString cellText(QString text);

} // namespace textutil
