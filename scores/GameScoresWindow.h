#pragma once

#include "scores/ScoresKind.h"

#include <QWidget>

class Desktop;
class ListBox;
class QPushButton;
class RowsModel;
class ScoreTable;

// The window of a top-ten table of one kind of test: the list of names and
// scores and the "Clear Scores" button. The close box discards the window,
// never the table; the next window is a new view of the same table.
class GameScoresWindow : public QWidget {
    Q_OBJECT
public:
    // A view of `table`; its kind names the window and its list.
    GameScoresWindow(Desktop& desktop, ScoreTable* table);
    ~GameScoresWindow() override;

    ScoreTable* table() const { return m_table; }
    // The table's rows, as the window shows them.
    RowsModel* list() const;
    ListBox* listBox() const { return m_view; }

    void HighScores_CellTextChange(int row, int column);
    void ClearScores_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The title says "not saved" while the file does not hold the rows shown.
    void showSaved();

    Desktop& m_desktop;
    ScoreTable* m_table;
    ListBox* m_view;
    QPushButton* m_clearScores;
};
