#pragma once

#include "core/ModeRound.h"
#include "core/TestRecord.h"

#include <QList>
#include <QRandomGenerator>
#include <QWidget>

#include <functional>
#include <optional>

class AtlasMap;
class Desktop;
class DefaultButtons;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

// What the quiz side of the Atlas reads from the program.
struct AtlasLinks {
    // The user's list of a kind: what a round asks and the Find field offers.
    std::function<QList<CapitalPair>(TestRecord::Kind)> list;
    // Where the sounds play; none without it.
    Desktop* desktop = nullptr;
    // Whether the sound is on, as the Sound menu has it.
    std::function<bool()> soundOn;
};

// The quiz side of the Atlas: a round of one way of asking (where is it,
// what is this, capital to country, flags) over a region of the map shown.
// The rules are ModeRound's; this panel shows a question, takes the answer
// by the map, a list of names or a grid of flags, and tells the verdict.
class AtlasQuiz : public QWidget {
    Q_OBJECT
public:
    // `exploreDefault` is the window's default button while no round runs.
    AtlasQuiz(AtlasMap* map, AtlasLinks links, DefaultButtons* defaultButtons,
              QPushButton* exploreDefault, QWidget* parent = nullptr);

    // The kind shown by the window; a running round of another kind ends.
    void setKind(TestRecord::Kind kind);
    TestRecord::Kind kind() const { return m_kind; }
    // The draws come from `random` (the system's when null), for tests.
    void setRandomSource(QRandomGenerator* random);

    // A round of the chosen mode, region and length.
    void Start_Action();
    // A round of `mode` asking `entries` (from Progress).
    void practise(TestRecord::Kind kind, AskMode mode, const QList<CapitalPair>& entries);
    void MyAnswer_Action();
    void Next_Action();
    void PractiseMisses_Action();

    bool isRunning() const { return m_round.has_value() && !m_round->isFinished(); }
    const std::optional<ModeRound>& round() const { return m_round; }
    // Ends the round as it stands: the answers given go into the history.
    void endRound();

Q_SIGNALS:
    // A round started or ended: the window keeps the Find field out of it.
    void runningChanged(bool running);
    // The answers of a round, for the history.
    void roundRecorded(const TestRecord& round);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillModes();
    void fillRegions();
    void begin(ModeRound round);
    void showQuestion();
    void answerWith(const QString& name);
    void showCount();
    void showVerdict(const ModeRound::Verdict& verdict);
    void showSummary();
    void setDefault(QPushButton* button);
    QString flagCode(const QString& name) const;
    // The places of the round's region, as the map knows them.
    QStringList regionNames() const;
    static bool answeredByName(AskMode mode);
    void showControls(bool running, AskMode mode);
    QString questionText(AskMode mode, const CapitalPair& asked) const;
    void showOnMap(AskMode mode, const CapitalPair& asked);
    void showChoices(AskMode mode, const CapitalPair& asked);
    // What the learner can go by besides the highlighted shape: the region
    // and the neighbours of a built-in place; empty for a place of the
    // user's own.
    QString clueOf(const CapitalPair& asked) const;
    void showFlagButtons(bool shown);
    QList<CapitalPair> list() const;
    // Draws the flags a round may show while the player thinks, one per
    // turn of the event loop, so that a question finds them drawn.
    void prefetchFlags();

    AtlasMap* m_map;
    AtlasLinks m_links;
    DefaultButtons* m_defaultButtons;
    QPushButton* m_exploreDefault;
    QRandomGenerator* m_random;
    TestRecord::Kind m_kind = TestRecord::Kind::Countries;
    std::optional<ModeRound> m_round;
    bool m_recorded = false;
    QTimer* m_prefetch;
    QStringList m_toPrefetch;

    QComboBox* m_mode;
    QComboBox* m_region;
    QComboBox* m_length;
    QPushButton* m_start;
    QLabel* m_question;
    QLabel* m_clue;
    QLabel* m_hint;
    QLabel* m_flag;
    QComboBox* m_answer;
    QPushButton* m_myAnswer;
    QList<QPushButton*> m_flagButtons;
    QLabel* m_verdict;
    QLabel* m_count;
    QPushButton* m_next;
    QLabel* m_summary;
    QPushButton* m_practiseMisses;
};
