// The version file: extracting an element's value, reading an announcement,
// and comparing a published version with the running one.
#include "FuzzCheck.h"

#include "core/TextUtil.h"
#include "core/VersionFile.h"

#include <QtEndian>

#include <cmath>
#include <limits>
#include <optional>

using namespace versionfile;

namespace {

void checkReturnValue(QStringView source, QStringView name)
{
    const QString value = returnValue(source, name);
    const QString open = startTag(name);
    const QString close = endTag(name);
    FUZZ_CHECK(open.size() == name.size() + 2 && close.size() == name.size() + 3);

    // The value is the text between the first opening tag and the first
    // closing tag after it; empty when either is missing.
    const qsizetype p = source.indexOf(open);
    if (!value.isEmpty()) {
        FUZZ_CHECK(p >= 0);
        FUZZ_CHECK(source.sliced(p + open.size()).startsWith(value + close));
        FUZZ_CHECK(!value.contains(close));
    } else if (p >= 0) {
        const QStringView rest = source.sliced(p + open.size());
        FUZZ_CHECK(!rest.contains(close) || rest.startsWith(close));
    }

    // Wrapped in its own tags ahead of anything else, a value comes back
    // unchanged, unless its end and the closing tag overlap into an earlier
    // closing tag (possible only for odd names such as "x></x").
    const QString wrapped = value + close;
    if (wrapped.indexOf(close) == value.size())
        FUZZ_CHECK(returnValue(open + wrapped + source.toString(), name) == value);
}

void checkAnnouncement(QStringView body)
{
    const Announcement announcement = read(body);
    FUZZ_CHECK(announcement.version == returnValue(body, u"CurrentVersion"));
    FUZZ_CHECK(announcement.description == returnValue(body, u"Description"));
    if (announcement.free)
        FUZZ_CHECK(returnValue(body, u"Free").compare(u"yes", Qt::CaseInsensitive) == 0);

    // The elements may stand in any order.
    if (announcement.version.contains(u'<') || announcement.description.contains(u'<'))
        return;
    const QString free = QStringLiteral("<Free>") +
                         (announcement.free ? QStringLiteral("YES") : QStringLiteral("No")) +
                         QStringLiteral("</Free>");
    const QString version =
        startTag(u"CurrentVersion") + announcement.version + endTag(u"CurrentVersion");
    const QString description =
        startTag(u"Description") + announcement.description + endTag(u"Description");
    for (const QString& rebuilt : {version + description + free, free + description + version}) {
        const Announcement again = read(rebuilt);
        FUZZ_CHECK(again.version == announcement.version);
        FUZZ_CHECK(again.description == announcement.description);
        FUZZ_CHECK(again.free == announcement.free);
    }
}

std::optional<int> wholeNumber(double value)
{
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) ||
        value != std::floor(value))
        return std::nullopt;
    return int(value);
}

void checkPublishedVersion(const QString& published)
{
    std::optional<int> fields[3];
    for (int k = 0; k < 3; ++k)
        fields[k] = wholeNumber(textutil::numericValue(textutil::field(published, u'.', k)));

    const bool current = isCurrentVersion(published, 1, 3, 0);
    FUZZ_CHECK(current == (fields[0] == 1 && fields[1] == 3 && fields[2] == 0));
    if (!fields[0] || !fields[1] || !fields[2])
        return;
    const int major = *fields[0], minor = *fields[1], bugFix = *fields[2];
    FUZZ_CHECK(isCurrentVersion(published, major, minor, bugFix));
    if (bugFix < std::numeric_limits<int>::max())
        FUZZ_CHECK(!isCurrentVersion(published, major, minor, bugFix + 1));
    // Pieces after the third are ignored.
    if (published.count(u'.') >= 2)
        FUZZ_CHECK(isCurrentVersion(published + QStringLiteral(".9x"), major, minor, bugFix));
}

// Versions as a build numbers them always match their own text.
void checkRunningVersion(const QByteArray& bytes)
{
    if (bytes.size() < 12)
        return;
    const qint32 major = qFromLittleEndian<qint32>(bytes.constData());
    const qint32 minor = qFromLittleEndian<qint32>(bytes.constData() + 4);
    const qint32 bugFix = qFromLittleEndian<qint32>(bytes.constData() + 8);
    const QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(bugFix);
    FUZZ_CHECK(isCurrentVersion(text, major, minor, bugFix));
    FUZZ_CHECK(isCurrentVersion(text + QStringLiteral(".7"), major, minor, bugFix));
    FUZZ_CHECK(!isCurrentVersion(text, major, minor, bugFix ^ 1));
}

} // namespace

// The first byte picks the element name: one of the three the program reads,
// or (3) the text up to the first NUL byte. The rest is the version file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray rest = fuzzcheck::bytes(data + 1, size - 1);
    QString name;
    switch (data[0] % 4) {
    case 0:
        name = QStringLiteral("CurrentVersion");
        break;
    case 1:
        name = QStringLiteral("Description");
        break;
    case 2:
        name = QStringLiteral("Free");
        break;
    default: {
        const qsizetype end = rest.indexOf('\0');
        name = QString::fromUtf8(rest.left(end < 0 ? rest.size() : end));
        rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    }
    }
    const QString source = QString::fromUtf8(rest);

    checkReturnValue(source, name);
    checkAnnouncement(source);
    checkPublishedVersion(read(source).version);
    checkPublishedVersion(source);
    checkRunningVersion(rest);
    return 0;
}
