#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class DefaultButtons;
class Desktop;
class GameScoresWindow;
class QLabel;
class QLineEdit;
class QCloseEvent;
class QPushButton;
class ScoreTable;

// The window of the top-ten table, from the window's owner, which makes it
// when there is none (not yet, or its close box discarded it).
using ScoresWindowSource = std::function<GameScoresWindow*()>;

// The "Congratulations!" window: asks for the player's name and enters it,
// with the score of the test that opened the window, into the top-ten table
// of its kind, then shows the table's window. The close box discards it
// without entering anything, once the player has said so.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    // Keeps the score to record, then shows the window at its place. The
    // first showing of a window fills its field with the name last entered.
    void showForScore(qint32 points, const QString& lastName = {});

    void NameField_TextChange(const QString& text);
    void Enter_Action();

    // Whether a score is waiting for its name.
    bool entryPending() const { return m_points.has_value(); }
    // Asks before a waiting score is thrown away: true when there is none or
    // the player chose "Discard"; otherwise the window comes to the front.
    bool mayDiscard();

Q_SIGNALS:
    // The entry is in the table, recorded once for the score it was shown for.
    void nameEntered(const QString& name);
    // The close box discarded the window while its entry was still wanted.
    void entryAbandoned();

protected:
    CongratulationsWindow(Desktop& desktop, const char* windowName, ScoreTable* table,
                          ScoresWindowSource scoresWindow);
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop& m_desktop;
    ScoreTable* m_table;
    ScoresWindowSource m_scoresWindow;
    std::optional<qint32> m_points;
    bool m_opened = false;
    QLabel* m_staticText1;
    QLabel* m_staticText2;
    QLineEdit* m_nameField;
    QPushButton* m_enter;
    DefaultButtons* m_defaults;
};
