#pragma once

#include "core/AskMode.h"
#include "core/Regions.h"
#include "core/TestRecord.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <optional>

namespace askmode {

// The mode's name as shown, in English (translate it in the "askmode"
// context); "Capital to country" asks for a state on the states' map.
const char* name(AskMode mode, TestRecord::Kind kind = TestRecord::Kind::Countries);
// The modes the atlas asks for a kind: flags are the countries' only.
QList<AskMode> atlasModes(TestRecord::Kind kind);

} // namespace askmode

// What a round of the atlas asks, and how long it is.
struct RoundSetup {
    TestRecord::Kind kind = TestRecord::Kind::Countries;
    AskMode mode = AskMode::WhereIsIt;
    regions::Region region = regions::Region::All;
    // Questions in the round; kEveryPlace asks each place of the region once.
    int length = 20;

    static constexpr int kEveryPlace = 0;
};

// One round of the atlas, without a window: the places of a region drawn
// in random order with no repeat, the choices for each (from the same
// region where it has enough places, so that the wrong ones are
// neighbours), the verdict of each answer and the record the history keeps.
// The main window's test is QuizSession's; a round never reaches the top ten.
class ModeRound {
public:
    // A round over the rows of `list` in the setup's region.
    ModeRound(const RoundSetup& setup, const QList<CapitalPair>& list, QRandomGenerator& random);
    // A round asking `entries` (the misses of a round, what is due), each
    // once in random order; the choices come from `list`.
    static ModeRound practice(const RoundSetup& setup, const QList<CapitalPair>& entries,
                              const QList<CapitalPair>& list, QRandomGenerator& random);

    const RoundSetup& setup() const { return m_setup; }
    // The places the round asks from: the rows of the region.
    const QList<CapitalPair>& places() const { return m_places; }
    // How many questions the round asks in all.
    int length() const { return int(m_order.size()); }
    // How many have been drawn, the one open included.
    int drawn() const { return m_drawn; }
    bool isFinished() const { return m_drawn == length() && m_answered; }

    // Draws the next question; false when the round has asked them all or
    // the one open is not answered yet.
    bool next();
    // The question open; none before the first draw.
    std::optional<CapitalPair> question() const;
    // The places to choose from, the right one among them, in random order;
    // empty where the map is the answer.
    const QList<CapitalPair>& choices() const { return m_choices; }
    bool isAnswered() const { return m_answered; }

    struct Verdict {
        bool right = false;
        CapitalPair asked;
        QString answer;
    };
    // Scores the open question by the place named `answer` (folded as the
    // main test folds); a question is scored once, and an empty answer is
    // no answer.
    std::optional<Verdict> answer(const QString& answer);

    int rightAnswers() const;
    // +5 for a right answer, -1 for a wrong one, as in the main test.
    int points() const;
    const QList<TestRecord::Question>& questions() const { return m_questions; }
    QList<CapitalPair> misses() const;
    // What the history keeps: a practice test of the round's mode, every
    // question answered so far (one with no answer is no record).
    TestRecord record() const;

private:
    // Whether `given` names the place the list row `asked` names.
    bool namesSamePlace(const QString& given, const QString& asked) const;
    ModeRound(const RoundSetup& setup, const QList<CapitalPair>& list, QList<CapitalPair> asked,
              QRandomGenerator& random);
    void drawChoices();

    RoundSetup m_setup;
    QRandomGenerator* m_random;
    QList<CapitalPair> m_places;
    // The whole list, where a small region finds its wrong choices.
    QList<CapitalPair> m_all;
    // The questions in the order they are asked.
    QList<CapitalPair> m_order;
    QList<CapitalPair> m_choices;
    QList<TestRecord::Question> m_questions;
    int m_drawn = 0;
    bool m_answered = true;
};
