/*
 * Undo commands for edits to a RowsModel. Each factory records only what its change needs: the
 * cells of an inserted or removed row, a cell's previous text, a reordering, or the whole previous
 * list. Every command is pushed after its change is already in the model, so `m_done` starts true
 * and the first redo() does nothing. Before touching the model, undo and redo check with fits()
 * that the model still matches what the command recorded. Cell and Replace commands swap the
 * stored value with the shown one, so one apply() serves both directions.
 */
#include "lists/ListEdit.h"

#include "core/RowsModel.h"

#include <utility>

ListEdit::ListEdit(Change change, RowsModel* rows, const QString& text)
    : QUndoCommand(text), m_change(change), m_rows(rows)
{
}

ListEdit* ListEdit::inserted(RowsModel* rows, int row, const QString& text)
{
    auto* edit = new ListEdit(Change::Insert, rows, text);
    edit->m_row = row;
    // Read back from the model, so the row must already be at `row` when this is called; a later
    // Remove checks against these cells.
    edit->m_cells = {rows->cell(row, 0), rows->cell(row, 1)};
    return edit;
}

ListEdit* ListEdit::removed(RowsModel* rows, int row, const Row& cells, const QString& text)
{
    auto* edit = new ListEdit(Change::Remove, rows, text);
    edit->m_row = row;
    edit->m_cells = cells;
    return edit;
}

ListEdit* ListEdit::cellChanged(RowsModel* rows, int row, int column, const QString& previous,
                                const QString& text)
{
    auto* edit = new ListEdit(Change::Cell, rows, text);
    edit->m_row = row;
    edit->m_column = column;
    edit->m_text = previous;
    return edit;
}

ListEdit* ListEdit::reordered(RowsModel* rows, std::vector<int> positions, const QString& text)
{
    auto* edit = new ListEdit(Change::Reorder, rows, text);
    edit->m_positions = std::move(positions);
    return edit;
}

ListEdit* ListEdit::replaced(RowsModel* rows, Rows previous, const QString& text)
{
    auto* edit = new ListEdit(Change::Replace, rows, text);
    edit->m_otherRows = std::move(previous);
    return edit;
}

void ListEdit::redo()
{
    // Only the first redo after construction is skipped; undo() clears the flag, so each redo
    // after an undo applies again.
    if (std::exchange(m_done, true))
        return;
    apply(m_change);
}

void ListEdit::undo()
{
    // The next redo() must apply the change again.
    m_done = false;
    switch (m_change) {
    case Change::Insert:
        apply(Change::Remove);
        break;
    case Change::Remove:
        apply(Change::Insert);
        break;
    case Change::Reorder: {
        if (!fits(m_change))
            break;
        // The inverse order: the row now at i goes back to positions[i].
        std::vector<int> back(m_positions.size());
        // Example: positions {2,0,1} gives back[2]=0, back[0]=1, back[1]=2, that is back =
        // {1,2,0}.
        for (std::size_t i = 0; i < m_positions.size(); ++i)
            back[std::size_t(m_positions[i])] = int(i);
        m_rows->reorder(back);
        break;
    }
    case Change::Cell:
    case Change::Replace:
        // A swap undoes itself: it puts back the stored value and keeps the one it replaced.
        apply(m_change);
        break;
    }
}

bool ListEdit::fits(Change change) const
{
    switch (change) {
    case Change::Insert:
        // `<=` lets a row go in just past the end: with 3 rows, row 3 appends.
        return m_row <= m_rows->count();
    case Change::Remove:
        // Both cells must still match, so an undone insert never deletes a row that was changed
        // since it was inserted.
        return m_row < m_rows->count() && m_rows->cell(m_row, 0) == m_cells[0] &&
               m_rows->cell(m_row, 1) == m_cells[1];
    case Change::Cell:
        return m_row < m_rows->count();
    case Change::Reorder:
        // A reordering only fits a list with exactly as many rows as it has positions.
        return m_positions.size() == std::size_t(m_rows->count());
    case Change::Replace:
        return true;
    }
    // This line is reached only for a value outside the enum.
    return false;
}

void ListEdit::apply(Change change)
{
    if (!fits(change))
        return;
    switch (change) {
    case Change::Insert:
        m_rows->insertRowAt(m_row, m_cells);
        break;
    case Change::Remove:
        m_rows->removeRow(m_row);
        break;
    case Change::Cell: {
        // The text being replaced is kept, so the next undo or redo swaps it back.
        QString shown = m_rows->cell(m_row, m_column);
        m_rows->setCell(m_row, m_column, m_text);
        m_text = std::move(shown);
        break;
    }
    case Change::Reorder:
        m_rows->reorder(m_positions);
        break;
    case Change::Replace: {
        // The current rows are kept as the other list, so the next apply swaps them back.
        Rows shown = m_rows->rows();
        m_rows->setRows(std::move(m_otherRows));
        m_otherRows = std::move(shown);
        break;
    }
    }
}
