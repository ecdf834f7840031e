#include "core/VersionFile.h"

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
    const qsizetype q = source.indexOf(endTag(name), start);
    if (q < 0)
        return {};
    return source.mid(start, q - start).toString();
}

Announcement read(QStringView body)
{
    Announcement announcement;
    announcement.version = returnValue(body, u"CurrentVersion");
    announcement.description = returnValue(body, u"Description");
    announcement.free = textutil::sameText(returnValue(body, u"Free"), u"Yes");
    return announcement;
}

bool isCurrentVersion(QStringView published, int major, int minor, int bugFix)
{
    const int running[] = {major, minor, bugFix};
    for (int k = 0; k < 3; ++k) {
        const double value = textutil::numericValue(textutil::field(published, u'.', k));
        if (value != double(running[k]))
            return false;
    }
    return true;
}

} // namespace versionfile
