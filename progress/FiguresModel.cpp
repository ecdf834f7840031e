/*
 * Serves the points of scored tests to a table view, one row per test, writing each cell only when
 * the view asks for it. setFigures swaps in a whole set of figures inside a model reset. data
 * turns a view row into an index counted from the end of the scored tests, and reads the average
 * and best columns at that same index.
 */
#include "progress/FiguresModel.h"

#include <QLocale>

FiguresModel::FiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

void FiguresModel::setFigures(const historyfile::Figures& figures)
{
    // The reset around the swap makes views drop their rows and ask rowCount again.
    beginResetModel();
    m_figures = figures;
    endResetModel();
}

int FiguresModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows: a flat table has no children.
    return parent.isValid() ? 0 : int(m_figures.scored.size());
}

int FiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant FiguresModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Dates align left, and numbers align right so their digits line up.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == Date ? Qt::AlignLeft : Qt::AlignRight));
    if (role != Qt::DisplayRole)
        return {};
    // Newest first: the latest tests are what a reader looks for.
    const qsizetype i = m_figures.scored.size() - 1 - index.row();
    // With five tests, row 0 reads index 4, the last stored, and row 4 reads index 0.
    const historyfile::ScoredTest& test = m_figures.scored[i];
    const QLocale locale;
    switch (index.column()) {
    case Test:
        // Tests are numbered from the oldest, so the top row shows the total, here 5.
        return locale.toString(int(i + 1));
    case Date:
        return locale.toString(historyfile::localTime(test.time), QLocale::ShortFormat);
    case Points:
        return locale.toString(test.points);
    case Average:
        return locale.toString(m_figures.rollingAverage.value(i), 'f', 1);
    case Best:
        return locale.toString(m_figures.bestSoFar.value(i));
    default:
        return {};
    }
}

QVariant FiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles get the base class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Test:
        return tr("Test");
    case Date:
        return tr("Date");
    case Points:
        return tr("Points");
    case Average:
        return tr("Average of the last ten");
    case Best:
        return tr("Best");
    default:
        return {};
    }
}
