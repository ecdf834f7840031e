#include "core/TextUtil.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace textutil {

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        number += char(text[i++].unicode());

    auto digits = [&] {
        qsizetype count = 0;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i++].unicode());
            ++count;
        }
        return count;
    };

    qsizetype mantissa = digits();
    if (i < n && text[i] == u'.') {
        const qsizetype dot = i;
        number += '.';
        ++i;
        const qsizetype fraction = digits();
        if (fraction == 0 && mantissa == 0) {
            i = dot;
            number.pop_back();
        }
        mantissa += fraction;
    }
    if (mantissa == 0)
        return 0.0;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        const qsizetype mark = i;
        const std::size_t keep = number.size();
        number += 'e';
        ++i;
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            number += char(text[i++].unicode());
        if (digits() == 0) {
            i = mark;
            number.resize(keep);
        }
    }
    // from_chars reads the same whatever the user's locale (strtod would take
    // a German "12.75" as 12); out of range it reports instead of saturating.
    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = *first == '-';
        const qsizetype exponent = number.find_first_of("eE");
        const bool tiny = exponent != qsizetype(std::string::npos) &&
                          number.find('-', std::size_t(exponent)) != std::string::npos;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    Q_UNUSED(end);
    return value;
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {

// The marks people and phones type for an apostrophe: straight, curly,
// modifier letters, grave and acute accents, prime.
bool isApostrophe(char16_t c)
{
    switch (c) {
    case u'\'':
    case u'`':
    case u'\u00b4':
    case u'\u02b9':
    case u'\u02bb':
    case u'\u02bc':
    case u'\u02bd':
    case u'\u2018':
    case u'\u2019':
    case u'\u201b':
    case u'\u2032':
        return true;
    default:
        return false;
    }
}

// Hyphens, dashes and the minus sign separate words as a space does.
bool isDash(QChar c)
{
    return c.category() == QChar::Punctuation_Dash || c.unicode() == u'\u2212';
}

} // namespace

QString folded(QStringView text)
{
    // Apostrophes go before decomposition, which would turn an acute accent
    // typed for one into a space.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isApostrophe(c.unicode()))
            kept.append(c);
    }
    // Decomposition splits "á" into "a" and a combining accent, and turns
    // compatibility forms (full-width letters, ligatures, no-break spaces)
    // into their plain letters; the marks then go. Dotted capital I splits
    // into I and a dot; dotless i is made i by hand, so that Turkish names
    // match however the I was typed, in whatever locale.
    const QString decomposed = kept.normalized(QString::NormalizationForm_KD);
    QString letters;
    letters.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark() || isApostrophe(c.unicode()) || c == u'.' || c == u',')
            continue;
        if (c == u'\u0131')
            letters.append(u'i');
        else if (isDash(c))
            letters.append(u' ');
        else
            letters.append(c);
    }
    // St and St. are Saint, Ste Sainte, as a word of their own.
    QStringList words = letters.toCaseFolded().simplified().split(u' ');
    for (QString& word : words) {
        if (word == u"st")
            word = QStringLiteral("saint");
        else if (word == u"ste")
            word = QStringLiteral("sainte");
    }
    return words.join(u' ');
}

bool sameAnswer(QStringView a, QStringView b)
{
    return folded(a) == folded(b);
}

QString groupedCount(qint64 n)
{
    // Every three digits, whatever grouping the locale's own formatting uses
    // (the C locale would not group at all).
    const QString separator = QLocale().groupSeparator();
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, separator);
    return n < 0 ? u'-' + digits : digits;
}

QCollator caseBlindCollator()
{
    // The C locale collates by code point, which puts "Österreich" after
    // "Zimbabwe"; the neutral root order of Unicode is used there instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QString field(QStringView text, QChar separator, int n)
{
    qsizetype start = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    return (end < 0 ? text.mid(start) : text.mid(start, end - start)).toString();
}

QString cellText(QString text)
{
    const auto isBreak = [](QChar c) {
        return c == u'\t' || c == u'\r' || c == u'\n' || c == u'\0';
    };
    if (std::none_of(text.cbegin(), text.cend(), isBreak))
        return text;
    std::replace_if(text.begin(), text.end(), isBreak, QChar(u' '));
    return text;
}

} // namespace textutil
