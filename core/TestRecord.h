#pragma once

#include "core/AskMode.h"

#include <QList>
#include <QString>

#include <optional>

// A state or country with its capital, as one row of a capital list.
struct CapitalPair {
    QString name;
    QString capital;

    friend bool operator==(const CapitalPair&, const CapitalPair&) = default;
};

// What happened in one test, question by question: what the history keeps
// and what a review of the last test shows.
struct TestRecord {
    enum class Kind { States, Countries };

    struct Question {
        QString name;                  // the state or country asked
        std::optional<QString> answer; // none when the test ended before an answer
        QString capital;               // the correct capital
        bool right = false;

        friend bool operator==(const Question&, const Question&) = default;
    };

    Kind kind = Kind::States;
    // How it asked: the capital of a name, or one of the atlas's ways.
    AskMode mode = AskMode::Capital;
    int points = 0;
    bool practice = false;     // a practice test never counts towards the scores
    bool finished = false;     // false when the test was abandoned
    QList<Question> questions; // in the order they were asked
    // Right answers not among `questions`: a test recorded when only the
    // misses were kept.
    int unlistedRight = 0;

    int asked() const { return int(questions.size()) + unlistedRight; }

    int rightAnswers() const
    {
        int count = unlistedRight;
        for (const Question& question : questions)
            count += question.right ? 1 : 0;
        return count;
    }

    // The questions answered wrongly or left unanswered, in order.
    QList<CapitalPair> misses() const
    {
        QList<CapitalPair> pairs;
        for (const Question& question : questions) {
            if (!question.right)
                pairs.append({question.name, question.capital});
        }
        return pairs;
    }

    friend bool operator==(const TestRecord&, const TestRecord&) = default;
};
