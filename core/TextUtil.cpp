#include "core/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    // strtod saturates to ±HUGE_VAL on overflow, which compares sensibly.
    return std::strtod(number.c_str(), nullptr);
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString groupedCount(qint64 n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, u',');
    return n < 0 ? u'-' + digits : digits;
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
    const auto isBreak = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
    if (std::none_of(text.cbegin(), text.cend(), isBreak))
        return text;
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

} // namespace textutil
