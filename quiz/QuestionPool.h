#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include <vector>

class RowsModel;

// One of the two question pools of Module1: three parallel arrays holding
// the rows of a capital list not yet asked in the running test.
struct Pool {
    QStringList* names;
    QStringList* capitals;
    std::vector<qint32>* index;
    int capacity;
};

inline constexpr int kStatesCapacity = 100;
inline constexpr int kCountriesCapacity = 300;
inline constexpr int kChoices = 10;
inline constexpr int kQuestionsPerTest = 20;
// A full test draws twenty times, each from at least ten entries.
inline constexpr int kRowsForFullTest = kQuestionsPerTest + kChoices - 1;

Pool statesPool();
Pool countriesPool();

// Sizes the pool to its capacity, fills it from the list's rows in order
// and shrinks it to the row count; Module1.Z becomes count - 1. The list must
// not hold more rows than the pool's capacity.
void fillPool(const Pool& pool, const RowsModel& list);

// Shuffles into a uniformly random order (Fisher-Yates).
template <typename T> void shuffle(std::vector<T>& items, QRandomGenerator& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.bounded(quint32(i))]);
}

struct Draw {
    QString name;        // the state or country asked
    QString capital;     // its capital, the correct answer
    QStringList choices; // ten capitals in random order, the correct one among them
};

// One draw: picks an entry not yet asked, nine further entries for the other
// choices, shuffles the choices, removes the asked entry and lowers Z. Needs
// at least ten entries in the pool.
Draw drawQuestion(const Pool& pool, QRandomGenerator& random);
