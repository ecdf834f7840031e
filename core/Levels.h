#pragma once

#include "core/HistoryFile.h"
#include "core/TestRecord.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

// What the learner knows, by Leitner boxes over the whole history.
//
// Every entry of a list sits in a box from 1 to 5, or is new when it was
// never asked. Each answer, in a test or in practice, oldest first, moves it:
// a right answer one box up (a new entry counts as box 1, so it goes to 2; box
// 5 stays 5), a miss or a question left unanswered back to box 1. An entry in
// box n is due again kDueAfterDays[n - 1] days (1, 2, 4, 8, 16) after the day
// it was last asked, counted in the learner's local calendar days. An entry is
// known while its last answer was right: box 2 and up.
//
// Entries are matched by name, whatever the letter case and spacing, so a
// capital corrected in the list keeps what was learned. Lines of earlier
// versions hold only the misses; those count, the right answers they left out
// cannot.
namespace levels {

inline constexpr int kBoxes = 5;
inline constexpr std::array<int, kBoxes> kDueAfterDays = {1, 2, 4, 8, 16};
// "Practice These" asks at most this many.
inline constexpr int kPracticeSize = 20;

struct Level {
    QString name;
    QString capital;
    int box = 0; // 0: new, never asked
    int timesMissed = 0;
    QDateTime lastAsked; // invalid while new
    QDate due;           // invalid while new

    bool isNew() const { return box == 0; }
    bool isKnown() const { return box >= 2; }
    bool isDue(QDate today) const { return !isNew() && due <= today; }

    friend bool operator==(const Level&, const Level&) = default;
};

// The learning state of one list.
struct Summary {
    QList<Level> entries; // one for each entry of the list, in its order
    // How many entries sit in each box; [0] counts the new ones.
    std::array<int, kBoxes + 1> perBox{};
    int known = 0;
};

// The learning state of every entry a history asked in tests of one kind,
// built test by test, from which the levels of any list follow at once.
class Tracker {
public:
    explicit Tracker(TestRecord::Kind kind = TestRecord::Kind::States,
                     AskMode mode = AskMode::Capital)
        : m_kind(kind), m_mode(mode)
    {
    }

    // Counts the answers of one more test, newest last; tests of another
    // kind or asked another way are passed over.
    void add(const historyfile::Entry& test);
    // The level of each entry of `list`. An entry listed twice counts once.
    Summary summary(const QList<CapitalPair>& list) const;
    // Every entry asked, in the order first asked, as first written.
    QList<CapitalPair> asked() const;

private:
    struct State {
        CapitalPair first;
        int box = 0;
        int timesMissed = 0;
        QDateTime lastAsked;
    };
    qsizetype indexOf(const QString& name);

    TestRecord::Kind m_kind;
    AskMode m_mode;
    QList<State> m_states;
    QHash<QString, qsizetype> m_byKey;
    // The same names come again and again: their keys are looked up as
    // written before they are folded.
    QHash<QString, qsizetype> m_byName;
};

// The level of each entry of `list` after every question of `kind` that the
// history asked (oldest first, as read). An entry listed twice counts once.
Summary summarise(const QList<historyfile::Entry>& history, TestRecord::Kind kind,
                  const QList<CapitalPair>& list, AskMode mode = AskMode::Capital);

// The key entries are matched by: the name folded for case and spacing.
QString key(const QString& name);

// The entries due on `today`, weakest first (lowest box), then the most
// missed, then the longest overdue, then by name; at most `count`.
QList<Level> toPractise(const Summary& summary, QDate today, int count = kPracticeSize);

} // namespace levels
