#pragma once

#include <QTableView>

class RowsModel;

// The two-column list box over a RowsModel: whole-row single selection,
// fixed row height (so 100,000 rows stay fast), no row numbers.
class ListBox : public QTableView {
    Q_OBJECT
public:
    ListBox(RowsModel* model, QWidget* parent);

    // Column widths as fractions of the view's width.
    void setColumnFractions(double column0, double column1);
    // Index of the selected row, -1 when none.
    int selectedRow() const;
    // Puts the text of an open cell editor into the model and closes it, so
    // what the user typed is in the list before it is saved.
    void commitEdit();
    // No row selected and no current row.
    void clearChoice();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColumnWidths();

    double m_fraction0 = 0.5;
    double m_fraction1 = 0.5;
};
