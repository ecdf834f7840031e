#pragma once

#include "core/HistoryFigures.h"

#include <QAbstractTableModel>

// The points of every scored test as the Progress table shows them, newest
// first. The cells are written only when a view asks for them: a history of
// thousands of tests shows a screenful, not thousands of rows of items.
class FiguresModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Test, Date, Points, Average, Best, Columns };

    explicit FiguresModel(QObject* parent = nullptr);

    void setFigures(const historyfile::Figures& figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    historyfile::Figures m_figures;
};
