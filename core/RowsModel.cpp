/*
 * A two-column table model over a vector of rows, with headings, per-column editability and
 * alignment. Every mutator brackets its change with the matching begin and end or changed signals,
 * so views and persistent indexes stay consistent. Each write path, whether setCell, appendRow,
 * insertRowAt or setRows, passes text through textutil::cellText. Sorting is split in two:
 * sortOrder computes a permutation without touching the rows, and reorder applies any valid
 * permutation. Edits made through the view go through setData, which reports the old text with
 * cellEdited.
 */
#include "core/RowsModel.h"

#include "core/TextUtil.h"

#include <algorithm>

RowsModel::RowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void RowsModel::setHeadings(const QString& column0, const QString& column1)
{
    m_headings = {column0, column1};
    // Sections 0 to 1 cover both columns, so the view repaints both heading texts.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 1);
}

void RowsModel::setEditable(int column, bool editable)
{
    // The column is used as an index unchecked, so it must be 0 or 1; the same holds in
    // setAlignment.
    m_editable[std::size_t(column)] = editable;
}

void RowsModel::setAlignment(int column, Qt::Alignment alignment)
{
    m_alignment[std::size_t(column)] = alignment;
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and a valid parent has none.
    return parent.isValid() ? 0 : count();
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Both roles return the same text, so an in-place editor opens showing exactly what the
        // cell displays.
        return cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignment[std::size_t(index.column())]);
    default:
        return {};
    }
}

bool RowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Other roles, invalid indexes and read-only columns are refused with false and no signal at
    // all.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !m_editable[std::size_t(index.column())])
        return false;
    // The old text is copied before setCell overwrites it. dataChanged is emitted before
    // cellEdited.
    const QString previous = cell(index.row(), index.column());
    setCell(index.row(), index.column(), value.toString());
    Q_EMIT cellEdited(index.row(), index.column(), previous);
    return true;
}

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_editable[std::size_t(index.column())])
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headings fall through to the base, which numbers the rows.
    if (orientation == Qt::Horizontal) {
        // The base would number a column that is not there.
        if (section < 0 || section > 1)
            return {};
        if (role == Qt::DisplayRole)
            return m_headings[std::size_t(section)];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RowsModel::sort(int column, Qt::SortOrder order)
{
    reorder(sortOrder(column, order));
}

std::vector<int> RowsModel::sortOrder(int column, Qt::SortOrder order) const
{
    // Starts as the identity. For an invalid column it comes back unchanged, and reorder then sees
    // it sorted and does nothing.
    std::vector<int> positions(m_rows.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);
    if (column < 0 || column > 1)
        return positions;
    const auto c = std::size_t(column);
    // One sort key per row: far cheaper than collating each comparison.
    const QCollator collator = textutil::caseBlindCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_rows.size());
    for (const Row& row : m_rows)
        keys.push_back(collator.sortKey(row[c]));
    // The comparison is strict in both directions, so rows whose keys compare equal keep their
    // current order. For example, ascending on "b", "A", "a" gives positions 1, 2, 0.
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const int cmp = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    return positions;
}

void RowsModel::reorder(const std::vector<int>& positions)
{
    if (positions.size() != m_rows.size())
        return;
    // newPosition is the inverse permutation, with -1 for unfilled slots. Any index out of range
    // or seen twice aborts before a signal or a move, leaving the rows as they were.
    std::vector<int> newPosition(m_rows.size(), -1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int from = positions[i];
        if (from < 0 || from >= count() || newPosition[std::size_t(from)] >= 0)
            return;
        newPosition[std::size_t(from)] = int(i);
    }
    // The identity needs no layout signals, so views are spared a pointless relayout.
    if (std::is_sorted(positions.begin(), positions.end()))
        return; // already in this order
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are read after layoutAboutToBeChanged and before any row moves, while
    // their rows still mean the old order.
    const QModelIndexList before = persistentIndexList();
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int from : positions)
        sorted.push_back(std::move(m_rows[std::size_t(from)]));
    m_rows = std::move(sorted);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newPosition[std::size_t(index.row())], index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RowsModel::setCell(int row, int column, const QString& text)
{
    // Row and column are not checked here, so callers must pass a cell that exists.
    m_rows[std::size_t(row)][std::size_t(column)] = textutil::cellText(text);
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void RowsModel::appendRow(const QString& column0, const QString& column1)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_rows.push_back({textutil::cellText(column0), textutil::cellText(column1)});
    endInsertRows();
}

bool RowsModel::insertRowAt(int row, const Row& cells)
{
    // A row equal to count() is allowed and appends.
    if (row < 0 || row > count())
        return false;
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row,
                  {textutil::cellText(cells[0]), textutil::cellText(cells[1])});
    endInsertRows();
    return true;
}

bool RowsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Comparing row with count() minus count avoids overflowing row plus count. With 5 rows, row 3
    // and count 3 is refused because 3 is greater than 2.
    if (parent.isValid() || row < 0 || count <= 0 || row > this->count() - count)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    return true;
}

void RowsModel::clear()
{
    // A reset drops every persistent index at once, rather than sending a removal signal for a
    // range.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void RowsModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // Texts are cleaned in place inside the reset, so views only ever see cleaned cells.
    for (Row& row : m_rows) {
        for (QString& text : row)
            text = textutil::cellText(std::move(text));
    }
    endResetModel();
}
