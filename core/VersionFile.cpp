/*
 * Reads the published version file by plain text search. returnValue cuts out the text between two
 * literal tags; read takes three fields with it and decodes references in the description only.
 * isCurrentVersion and hasVersion judge the version text by its dotted fields through the textutil
 * helpers. No state is kept between calls.
 */
#include "core/VersionFile.h"

#include <cctype>

#include "core/TextUtil.h"

namespace versionfile {

QString startTag(QStringView name)
{
    return u'<' + name.toString() + u'>';
}

QString endTag(QStringView name)
{
    return QStringLiteral("</") + name.toString() + u'>';
}

QString returnValue(QStringView source, QStringView name)
{
    const QString open = startTag(name);
    const qsizetype p = source.indexOf(open);
    if (p < 0)
        return {};
    const qsizetype start = p + open.size();
    // The closing tag is searched only after the opening one, so "<x>1</x>" gives p 0, start 3, q
    // 4 and "1".
    const qsizetype q = source.indexOf(endTag(name), start);
    if (q < 0)
        return {};
    return source.mid(start, q - start).toString();
}

Announcement read(QStringView body)
{
    Announcement announcement;
    announcement.version = returnValue(body, u"CurrentVersion");
    announcement.description = decodeEntities(returnValue(body, u"Description"));
    // A missing Free tag gives empty text, so free stays false.
    announcement.free = textutil::sameText(returnValue(body, u"Free"), u"Yes");
    return announcement;
}

bool isCurrentVersion(QStringView published, int major, int minor, int bugFix)
{
    const int running[] = {major, minor, bugFix};
    for (int k = 0; k < 3; ++k) {
        // Field k is empty past the last dot and then reads 0: "2.10" against 2, 10, 0 is current.
        const double value = textutil::numericValue(textutil::field(published, u'.', k));
        if (value != double(running[k]))
            return false;
    }
    return true;
}

bool hasVersion(QStringView published)
{
    const QString first = textutil::field(published, u'.', 0).trimmed();
    // front() is reached only once the field is known to be non-empty.
    return !first.isEmpty() && first.front().isDigit();
}

QString decodeEntities(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype semicolon = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
        // A reference is short; a lone ampersand stays as it is.
        if (semicolon < 0 || semicolon - i > 10) {
            result += text.at(i++);
            continue;
        }
        const QStringView name = text.sliced(i + 1, semicolon - i - 1);
        char32_t code = 0;
        if (name == u"amp")
            code = u'&';
        else if (name == u"lt")
            code = u'<';
        else if (name == u"gt")
            code = u'>';
        else if (name == u"quot")
            code = u'"';
        else if (name == u"apos")
            code = u'\'';
        else if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const QStringView digits = name.sliced(hex ? 2 : 1);
            bool ok = !digits.isEmpty();
            // The ASCII test comes first so isxdigit never sees a value outside its range, and
            // digits of other scripts that isDigit accepts fail here.
            for (QChar c : digits)
                ok = ok && c.unicode() < 128 &&
                     (hex ? std::isxdigit(c.unicode()) != 0 : c.isDigit());
            // On overflow toUInt clears ok, so the reference stays as written.
            const uint value = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
            // No control characters but the line ends, no surrogates.
            if (ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF) &&
                (value >= 0x20 || value == '\n' || value == '\t'))
                code = char32_t(value);
        }
        // No value below 0x20 but LF and TAB passes the test above, so 0 can mark a name left
        // undecoded.
        if (code == 0) {
            result += text.at(i++);
            continue;
        }
        // Code points above 0xFFFF become a surrogate pair of two UTF-16 units.
        result += QString::fromUcs4(&code, 1);
        i = semicolon + 1;
    }
    return result;
}

} // namespace versionfile
