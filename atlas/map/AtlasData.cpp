/*
 * Decodes the binary atlas data into two Maps and answers name and geometry questions about them.
 * parse checks the signature and version. For each map it reads the grid, then the arcs and places
 * through Reader, which reads little-endian integers, doubles, varints and counted strings and
 * stops at the first fault. readLine rebuilds points from deltas with their levels of detail, and
 * index fills the folded-name tables used by find and findCapital. Any fault leaves an empty Atlas
 * and the error text.
 */
#include "atlas/map/AtlasData.h"

#include <QLineF>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace atlasdata {

namespace {

// Reads the file's fields; the first fault stops it and is kept.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // After a fault the position jumps to the end, so every later read fails at once and returns
    // zero. Callers can read on and check ok() once; only the first message is kept.
    void fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
        m_pos = m_bytes.size();
    }

    quint8 u8()
    {
        if (m_pos >= m_bytes.size()) {
            fail(QStringLiteral("the map data ends early"));
            return 0;
        }
        return quint8(m_bytes[m_pos++]);
    }

    // Little-endian: byte i lands in bits 8i, so bytes 02 00 00 00 give 2.
    quint32 u32()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32(u8()) << (8 * i);
        return value;
    }

    // The eight bytes are copied bit for bit into a double, and a NaN or infinity is refused.
    double f64()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= quint64(u8()) << (8 * i);
        double value;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? value : (fail(QStringLiteral("a number is not finite")), 0.0);
    }

    // Seven bits per byte, lowest group first, with the high bit meaning more follows: bytes 0xAC
    // 0x02 give 0x2C + (2 << 7) = 300. Shifts 0 to 63 allow ten bytes, and an eleventh
    // continuation fails.
    quint64 varint()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const quint8 byte = u8();
            value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
        fail(QStringLiteral("a number is too long"));
        return 0;
    }

    qint64 zigzag()
    {
        const quint64 v = varint();
        // Zigzag: even codes are non-negative and odd ones negative, so 0→0, 1→−1, 2→1, 3→−2.
        return (v & 1) ? -qint64(v >> 1) - 1 : qint64(v >> 1);
    }

    // A count of items that take at least one byte each: never more than
    // what is left, so a damaged count cannot ask for gigabytes.
    qsizetype count()
    {
        const quint64 n = varint();
        if (n > quint64(m_bytes.size() - m_pos)) {
            fail(QStringLiteral("a count runs past the end of the map data"));
            return 0;
        }
        return qsizetype(n);
    }

    QString string()
    {
        // count() caps n at the bytes left, so the UTF-8 read stays inside the buffer. After a
        // fault n is 0 and the text is empty.
        const qsizetype n = count();
        const QString text = QString::fromUtf8(m_bytes.constData() + m_pos, n);
        m_pos += n;
        return text;
    }

    QStringList strings()
    {
        QStringList list;
        // The loop stops as soon as a fault occurs, so a huge count cannot keep appending empty
        // strings.
        for (qsizetype n = count(); n > 0 && ok(); --n)
            list << string();
        return list;
    }

private:
    // Only a reference is held: the byte array must outlive the Reader, as it does within parse.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    QString m_error;
};

// Each point is one varint, with its level in the low three bits and a zigzag x step above them,
// followed by a zigzag y step. Coordinates are running sums from (0, 0). For example, packed 0x0A
// gives level 2 and zx 1, so dx is −1.
void readLine(Reader& in, Line& line)
{
    const qsizetype n = in.count();
    line.points.reserve(n);
    line.levels.reserve(n);
    qint64 x = 0;
    qint64 y = 0;
    for (qsizetype i = 0; i < n && in.ok(); ++i) {
        const quint64 packed = in.varint();
        const quint8 level = packed & 7;
        const quint64 zx = packed >> 3;
        const qint64 dx = (zx & 1) ? -qint64(zx >> 1) - 1 : qint64(zx >> 1);
        // Damaged steps could run a point past what a 64-bit grid holds, or
        // past where a double keeps every grid step.
        constexpr qint64 kMaxCoordinate = qint64(1) << 40;
        if (__builtin_add_overflow(x, dx, &x) || __builtin_add_overflow(y, in.zigzag(), &y) ||
            std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
            in.fail(QStringLiteral("a point lies off the grid"));
        // Three bits can hold levels up to 7, but only 0 to kLevels−1 are valid.
        if (level >= kLevels)
            in.fail(QStringLiteral("a point has an unknown level of detail"));
        // The point is kept even after a fault, so points and levels stay the same length; parse
        // throws the whole atlas away on error anyway.
        line.points.append(QPointF(double(x), double(y)));
        line.levels.append(level);
    }
    // An empty line keeps a null bounds rectangle.
    if (line.points.isEmpty())
        return;
    // The bounds cover all points, whatever their level, so they also hold at full detail.
    double x0 = line.points[0].x(), x1 = x0, y0 = line.points[0].y(), y1 = y0;
    for (const QPointF& p : std::as_const(line.points)) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    line.bounds = QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

void readPlaces(Reader& in, Map& map)
{
    const qsizetype arcs = in.count();
    map.arcs.resize(arcs);
    for (Arc& arc : map.arcs) {
        // The low bit of the arc's flag byte marks a coast.
        arc.coast = in.u8() & 1;
        readLine(in, arc);
    }
    const qsizetype places = in.count();
    map.places.resize(places);
    for (Place& place : map.places) {
        place.name = in.string();
        place.capital = in.string();
        place.aliases = in.strings();
        place.capitalAliases = in.strings();
        // Bit 0 marks a row of the built-in table, and bit 1 a place with a capital.
        const quint8 flags = in.u8();
        place.inTable = flags & 1;
        place.hasCapital = flags & 2;
        // The capital point is absolute grid coordinates, not a step from the rings.
        const qint64 cx = in.zigzag();
        const qint64 cy = in.zigzag();
        place.capitalPoint = QPointF(double(cx), double(cy));
        place.rings.resize(in.count());
        for (Line& ring : place.rings) {
            readLine(in, ring);
            // Uniting with a null rectangle yields the other one, so the first ring sets the
            // bounds. A place without rings keeps null bounds, which contains() rejects.
            place.bounds |= ring.bounds;
        }
    }
}

// Outside the table the first place with a name keeps it, and a table row overwrites any earlier
// holder. With a territory at 3 and a row at 7 sharing a folded name, 7 wins; with the row at 2
// and the territory at 5, 2 stays. Only table rows index capitals.
void index(Map& map)
{
    for (int i = 0; i < map.places.size(); ++i) {
        const Place& place = map.places[i];
        // Table rows first: their names win over a territory's.
        for (const QString& name : QStringList{place.name} + place.aliases) {
            const QString key = fold(name);
            // Names that fold to nothing, such as punctuation only, are skipped.
            if (!key.isEmpty() && (!map.byName.contains(key) || place.inTable))
                map.byName.insert(key, i);
        }
        if (!place.inTable)
            continue;
        for (const QString& capital : QStringList{place.capital} + place.capitalAliases) {
            const QString key = fold(capital);
            if (!key.isEmpty())
                map.byCapital.insert(key, i);
        }
    }
}

// Projects p onto ab and clamps t to [0, 1], so the nearest point stays on the segment. A
// zero-length segment measures to a.
double segmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

} // namespace

QString fold(QStringView name)
{
    // NFKD splits an accented letter into its base and a combining mark. The mark is not a letter
    // or number, so it is dropped along with spaces and punctuation: "São Tomé & Príncipe" gives
    // "saotomeprincipe".
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.isLetterOrNumber())
            folded.append(c.toCaseFolded());
    }
    return folded;
}

int Map::find(QStringView name) const
{
    return byName.value(fold(name), -1);
}

int Map::findCapital(QStringView capital) const
{
    return byCapital.value(fold(capital), -1);
}

QList<QPointF> Line::at(int level) const
{
    QList<QPointF> shown;
    shown.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        // Level 0 points show at every level; level 1 keeps the points of levels 0 and 1.
        if (levels[i] <= level)
            shown.append(points[i]);
    }
    return shown;
}

bool Map::contains(const Place& place, QPointF point) const
{
    // The bounds test rejects most points cheaply before the edge walk.
    if (!place.bounds.contains(point))
        return false;
    bool inside = false;
    for (const Line& ring : place.rings) {
        const QList<QPointF>& points = ring.points;
        // Even-odd ray casting over all rings at once: each edge the rightward ray crosses flips
        // the result, so holes and separate parts work out. The y test ensures a.y ≠ b.y before
        // dividing. j starts at the last point, so the closing edge counts.
        for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const QPointF& a = points[i];
            const QPointF& b = points[j];
            if ((a.y() > point.y()) != (b.y() > point.y()) &&
                point.x() < (b.x() - a.x()) * (point.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
    }
    return inside;
}

double Map::distance(const Place& place, QPointF point) const
{
    if (contains(place, point))
        return 0;
    // Without rings the result stays infinite.
    double best = std::numeric_limits<double>::infinity();
    for (const Line& ring : place.rings) {
        const QList<QPointF>& points = ring.points;
        for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++)
            best = std::min(best, segmentDistance(point, points[j], points[i]));
    }
    return best;
}

QList<QPointF> Map::worldOutline() const
{
    QList<QPointF> outline;
    if (kind != Kind::Countries)
        return outline;
    // Equal Earth (Šavrič, Patterson and Jenny, 2018), as the data was
    // projected: y grows downwards.
    constexpr double a1 = 1.340264, a2 = -0.081106, a3 = 0.000893, a4 = 0.003796;
    const double m = std::sqrt(3.0) / 2;
    // Projects a longitude and latitude in radians the way the map data was, then converts them
    // into grid steps with the map's origin and unit.
    const auto project = [&](double lambda, double phi) {
        const double t = std::asin(m * std::sin(phi));
        const double t2 = t * t, t6 = t2 * t2 * t2;
        const double x =
            lambda * std::cos(t) / (m * (a1 + 3 * a2 * t2 + t6 * (7 * a3 + 9 * a4 * t2)));
        const double y = t * (a1 + a2 * t2 + t6 * (a3 + a4 * t2));
        return (QPointF(x, -y) - origin) / unit;
    };
    // The edge is the right meridian from the north pole down, then the left one back up: 91
    // points each, 182 in all.
    constexpr int steps = 90;
    for (int i = 0; i <= steps; ++i)
        outline.append(
            project(std::numbers::pi, std::numbers::pi / 2 - std::numbers::pi * i / steps));
    for (int i = 0; i <= steps; ++i)
        outline.append(
            project(-std::numbers::pi, -std::numbers::pi / 2 + std::numbers::pi * i / steps));
    return outline;
}

Parsed parse(const QByteArray& bytes)
{
    Parsed parsed;
    Reader in(bytes);
    // The signature is checked on the raw bytes, and the Reader then skips those four bytes.
    if (bytes.left(4) != "VATL") {
        parsed.error = QStringLiteral("not map data");
        return parsed;
    }
    for (int i = 0; i < 4; ++i)
        in.u8();
    // Only version 2 is read.
    if (in.u32() != 2) {
        parsed.error = QStringLiteral("map data of an unknown version");
        return parsed;
    }
    const quint8 maps = in.u8();
    for (quint8 m = 0; m < maps && in.ok(); ++m) {
        const quint8 kind = in.u8();
        if (kind > 1) {
            in.fail(QStringLiteral("a map of an unknown kind"));
            break;
        }
        // The kind byte picks the slot, so the file's order of maps does not matter.
        Map& map = parsed.atlas.maps[kind];
        map.kind = Kind(kind);
        map.unit = in.f64();
        const double x0 = in.f64();
        const double y0 = in.f64();
        map.origin = QPointF(x0, y0);
        // A grid step or origin far beyond any projection's would put the
        // edge of the world at infinity.
        constexpr double kMaxGrid = 1e9;
        // The negated form also refuses a NaN. The unit must lie in [1e-9, 1e9], and each origin
        // coordinate within ±1e9.
        if (!(map.unit >= 1 / kMaxGrid && map.unit <= kMaxGrid) || std::abs(x0) > kMaxGrid ||
            std::abs(y0) > kMaxGrid)
            in.fail(QStringLiteral("the map's grid is out of range"));
        const quint32 width = in.u32();
        const quint32 height = in.u32();
        map.bounds = QRectF(0, 0, width, height);
        readPlaces(in, map);
        index(map);
    }
    // Both maps must have places, so a file with only one kind fails here.
    if (in.ok() && (parsed.atlas.maps[0].places.isEmpty() || parsed.atlas.maps[1].places.isEmpty()))
        in.fail(QStringLiteral("a map is missing"));
    parsed.error = in.error();
    // No partial atlas is returned: the error is empty only when everything was read.
    if (!in.ok())
        parsed.atlas = Atlas();
    return parsed;
}

} // namespace atlasdata
