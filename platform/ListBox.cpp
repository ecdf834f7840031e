/*
 * Sets up a table view as a two-column list with single whole-row selection and fixed row heights,
 * whose row height follows the font. Column widths are kept as fractions of the viewport and
 * applied again after every resize; commitEdit pushes an open cell editor's text into the model.
 */
#include "platform/ListBox.h"

#include "core/RowsModel.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

ListBox::ListBox(RowsModel* model, QWidget* parent) : QTableView(parent)
{
    setModel(model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 4, so a 16 px font gives 20 px rows; changeEvent repeats
    // this when the font changes.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::setColumnFractions(double column0, double column1)
{
    m_fraction0 = column0;
    m_fraction1 = column1;
    applyColumnWidths();
}

int ListBox::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::commitEdit()
{
    const QModelIndex current = currentIndex();
    // Only an editor open on the current cell is committed; with none, nothing happens.
    if (QWidget* editor = current.isValid() ? indexWidget(current) : nullptr) {
        itemDelegateForIndex(current)->setModelData(editor, model(), current);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ListBox::clearChoice()
{
    selectionModel()->clear();
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The base class updates the viewport first, so the widths use the new width.
    applyColumnWidths();
}

void ListBox::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void ListBox::applyColumnWidths()
{
    const int width = viewport()->width();
    // Rounded to the nearest pixel: width 301 at 0.5 gives 151.
    const int first = int(width * m_fraction0 + 0.5);
    setColumnWidth(0, first);
    // The second column takes the remainder (150 in that case), so the columns fill the viewport
    // exactly; a fraction of 0 gives it no width.
    setColumnWidth(1, m_fraction1 > 0 ? width - first : 0);
}
