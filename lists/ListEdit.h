#pragma once

#include "core/Row.h"

#include <QUndoCommand>

#include <vector>

class RowsModel;

// One change to a capital list as the editor's undo stack keeps it. Each is
// made once the change is in the list, so the stack's first redo() leaves
// the list alone. Whole-list changes keep the other list and swap it in;
// the rest keep only what they touched, so a long list is not copied for
// each row added or deleted.
class ListEdit : public QUndoCommand {
public:
    // A row now at `row`, put in by the user.
    static ListEdit* inserted(RowsModel* rows, int row, const QString& text);
    // `cells` were at `row` before the user deleted them.
    static ListEdit* removed(RowsModel* rows, int row, const Row& cells, const QString& text);
    // The cell held `previous` before an in-place edit.
    static ListEdit* cellChanged(RowsModel* rows, int row, int column, const QString& previous,
                                 const QString& text);
    // The rows were put in `positions` order (RowsModel::reorder).
    static ListEdit* reordered(RowsModel* rows, std::vector<int> positions, const QString& text);
    // The whole list replaced: `previous` is what it held before.
    static ListEdit* replaced(RowsModel* rows, Rows previous, const QString& text);

    void undo() override;
    void redo() override;

private:
    enum class Change { Insert, Remove, Cell, Reorder, Replace };

    ListEdit(Change change, RowsModel* rows, const QString& text);
    // Insert and Remove are each other's undo; the rest undo by swapping.
    void apply(Change change);
    // Where a change outside the stack left the list unlike this edit
    // expects, the edit does nothing rather than touch the wrong rows.
    bool fits(Change change) const;

    Change m_change;
    RowsModel* m_rows;
    int m_row = 0;
    int m_column = 0;
    Row m_cells;    // Insert, Remove: the row
    QString m_text; // Cell: the text not shown now
    std::vector<int> m_positions;
    Rows m_otherRows;   // Replace: the list not shown now
    bool m_done = true; // the change is in the list already
};
