#pragma once

#include "core/Row.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

// Rows of two text cells: the capital lists and the score tables. The view
// shows it; it is the only copy of the rows while the program runs.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = ::Row;

    explicit RowsModel(QObject* parent = nullptr);

    // Heading texts; empty texts mean the list has no heading row.
    void setHeadings(const QString& column0, const QString& column1);
    void setEditable(int column, bool editable);
    void setAlignment(int column, Qt::Alignment alignment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Stable, in the order of the user's language and without regard to
    // letter case; rows move whole.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The order sort() would give: row i of the result is row positions[i] now.
    std::vector<int> sortOrder(int column, Qt::SortOrder order = Qt::AscendingOrder) const;
    // Puts the rows in that order; persistent indexes follow their rows.
    // Ignored unless `positions` holds every row exactly once.
    void reorder(const std::vector<int>& positions);

    int count() const { return int(m_rows.size()); }
    const QString& cell(int row, int column) const
    {
        return m_rows[std::size_t(row)][std::size_t(column)];
    }
    // Cell texts never hold TAB, CR or LF: they become spaces.
    void setCell(int row, int column, const QString& text);
    void appendRow(const QString& column0, const QString& column1 = {});
    // Puts `cells` in as row `row` (0 to count()); false when out of range.
    bool insertRowAt(int row, const Row& cells);
    // Removes `count` rows from `row` on; false, changing nothing, when they
    // are not all there. removeRow(row) is the base's, which calls this.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    void clear();
    // Replaces every row at once: one reset instead of a signal per row.
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }

Q_SIGNALS:
    // A cell was changed through the view (an in-place edit); `previous` is
    // the text it held before.
    void cellEdited(int row, int column, const QString& previous);

private:
    std::vector<Row> m_rows;
    std::array<QString, 2> m_headings;
    std::array<bool, 2> m_editable{false, false};
    std::array<Qt::Alignment, 2> m_alignment{Qt::AlignLeft | Qt::AlignVCenter,
                                             Qt::AlignLeft | Qt::AlignVCenter};
};
