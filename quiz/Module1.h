#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The quiz state shared by the main window, the name entry and the menu
// commands. One global instance, Module1.
struct QuizState {
    bool SoundFlag = false;
    qint32 Points = 0;
    qint32 Question = 0;
    QString CorrectAnswer;
    bool AnswerGivenFlag = false;
    bool NewHighStatesScoreFlag = false;
    bool NewHighCountriesScoreFlag = false;
    QString Name;
    qint32 Z = 0;

    // The States question pool: three parallel arrays, capacity 100.
    QStringList StateArray;
    QStringList CapitalArray;
    std::vector<qint32> NumberArray;

    // The Countries question pool, capacity 300.
    QStringList CountryArray;
    QStringList CountryCapitalArray;
    std::vector<qint32> BigNumberArray;

    // Back to the state at program load (tests start every case from it).
    void reset() { *this = QuizState(); }
};

inline QuizState Module1;
