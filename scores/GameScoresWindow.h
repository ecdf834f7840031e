#pragma once

#include <QWidget>

class ListBox;
class QPushButton;
class RowsModel;

// What tells one top-ten window from its twin.
struct ScoresKind {
    const char* windowName; // objectName of the window
    const char* title;      // untranslated window title
    const char* listName;   // objectName of the list box
    const char* fileName;   // file in the preferences folder
};

// A top-ten table of one kind of test: the list of names and scores, kept in
// step with its file, and the "Clear Scores" button. The close box discards
// the window; the next one loads the file again.
class GameScoresWindow : public QWidget {
    Q_OBJECT
public:
    // The table, ten rows (eleven while an entry is being inserted).
    RowsModel* list() const { return m_list; }
    ListBox* listBox() const { return m_view; }
    // The score text of a row, empty past the end.
    QString scoreText(int row) const;
    QString filePath() const;

    // Loads the ten rows of the file (creating it when missing) into the list.
    void getScoresPlist();
    // Writes rows 0 to 9 to the file.
    void saveScoresPlist();
    // Orders rows 0 to 10 by descending score, equal scores keeping their order.
    void sortScores();

    void HighScores_CellTextChange(int row, int column);
    void ClearScores_Action();

protected:
    explicit GameScoresWindow(const ScoresKind& kind);
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();

    const ScoresKind& m_kind;
    RowsModel* m_list;
    ListBox* m_view;
    QPushButton* m_clearScores;
};
