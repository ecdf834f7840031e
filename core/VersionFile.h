#pragma once

#include <QString>
#include <QStringView>

// Reading the published version file and comparing it with the running
// version. Plain functions, so they can be checked (and fuzzed) without a
// window or a network.
namespace versionfile {

// "<name>" and "</name>".
QString startTag(QStringView name);
QString endTag(QStringView name);

// The text between the first opening tag of that name and the first closing
// tag after it, exactly as it stands. Tags match as written (letter case
// counts). Empty when either tag is missing.
QString returnValue(QStringView source, QStringView name);

// What the version file announces.
struct Announcement {
    QString version;
    QString description;
    bool free = false;
};

// The description's character references (&amp;, &lt;, &#233; …) are
// decoded; the version is taken as written.
Announcement read(QStringView body);

// Text with the XML character references decoded: the five named ones and
// decimal or hexadecimal numbers. Anything else, a reference to no valid
// character included, stays as written.
QString decodeEntities(QStringView text);

// Whether the published version names a version at all: its first dotted
// field, spaces aside, starts with a digit. An error page or a cut reply
// does not.
bool hasVersion(QStringView published);

// True when the first three dotted fields of the published version equal the
// running major, minor and bug-fix numbers, each read as a number (a missing
// or non-numeric field counts 0). Only equality counts: an older published
// version is not current either.
bool isCurrentVersion(QStringView published, int major, int minor, int bugFix);

} // namespace versionfile
