#pragma once

#include "quiz/Module1.h"

#include <QWidget>

#include <optional>

class DefaultButtons;
class GameScoresWindow;
class QLabel;
class QLineEdit;
class QPushButton;

// What tells one name-entry window from its twin.
struct CongratulationsKind {
    const char* windowName;
    // The top-ten window the entry goes into, created when needed.
    GameScoresWindow* (*scoresWindow)();
    // The pending-entry flag that a completed entry clears.
    bool QuizState::*pendingFlag;
};

// The "Congratulations!" window: asks for the player's name and enters it,
// with the score of the test that opened the window, into the top ten of its
// kind. The close box discards it without entering anything.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    // Keeps the score to record, then shows the window at its place.
    void showForScore(qint32 points);

    void NameField_TextChange(const QString& text);
    void Enter_Action();

Q_SIGNALS:
    // The entry is in the table; the main window hides its "Test Over!".
    void entryCompleted();

protected:
    explicit CongratulationsWindow(const CongratulationsKind& kind);

private:
    void Event_Open();

    const CongratulationsKind& m_kind;
    std::optional<qint32> m_points;
    QLabel* m_staticText1;
    QLabel* m_staticText2;
    QLineEdit* m_nameField;
    QPushButton* m_enter;
    DefaultButtons* m_defaults;
};
