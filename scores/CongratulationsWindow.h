#pragma once

#include <QWidget>

#include <optional>

class DefaultButtons;
class Desktop;
class QLabel;
class QLineEdit;
class QCloseEvent;
class QPushButton;
struct ScoresKind;

// The "Congratulations!" window: asks for the player's name and hands it,
// with the score of the test that opened the window, to whoever keeps the
// top-ten table of its kind. The close box discards it without entering
// anything, once the player has said so.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    CongratulationsWindow(Desktop& desktop, const ScoresKind& kind);

    // Where each showing puts the window (as drawn, scaled when placed).
    void setPlace(QPoint place) { m_place = place; }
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
    // The player entered a name, once for the score the window was shown for.
    void nameEntered(const QString& name, qint32 points);
    // The close box discarded the window while its entry was still wanted.
    void entryAbandoned();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop& m_desktop;
    QPoint m_place;
    std::optional<qint32> m_points;
    bool m_opened = false;
    QLabel* m_congratulations;
    QLabel* m_nameLabel;
    QLineEdit* m_nameField;
    QPushButton* m_enter;
    DefaultButtons* m_defaults;
};
