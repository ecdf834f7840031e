#pragma once

#include "core/Row.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

inline constexpr int kStatesCapacity = 100;
inline constexpr int kCountriesCapacity = 300;
inline constexpr int kChoices = 10;
inline constexpr int kQuestionsPerTest = 20;
// A full test draws twenty times, each from at least ten entries.
inline constexpr int kRowsForFullTest = kQuestionsPerTest + kChoices - 1;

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

// A practice question on `name`: its capital among nine others picked at
// random from `capitals` (a whole list; the correct one and any capital that
// would count as the same answer left out), in random order. Fewer choices
// when the list has too few others.
Draw practiceDraw(const QString& name, const QString& capital, const QStringList& capitals,
                  QRandomGenerator& random);

// The rows of one capital list not yet asked in the running test, as three
// parallel arrays: names, capitals and an index scratch array. The States
// pool (StateArray, CapitalArray, NumberArray) holds up to 100 entries, the
// Countries pool (CountryArray, CountryCapitalArray, BigNumberArray) 300.
class QuestionPool {
public:
    explicit QuestionPool(int capacity) : m_capacity(capacity) {}

    int capacity() const { return m_capacity; }
    // Index of the last entry: the pool holds entries 0 to Z.
    qint32 Z() const { return m_z; }
    const QStringList& names() const { return m_names; }
    const QStringList& capitals() const { return m_capitals; }
    const std::vector<qint32>& index() const { return m_index; }

    // Sizes the pool to its capacity, fills it from the rows in order and
    // shrinks it to the row count. There must be no more rows than the capacity.
    void fill(const Rows& rows);

    // One draw: picks an entry not yet asked, nine further entries for the
    // other choices, shuffles the choices, removes the asked entry and lowers
    // Z. Needs at least ten entries.
    Draw draw(QRandomGenerator& random);

private:
    int m_capacity;
    qint32 m_z = -1;
    QStringList m_names;
    QStringList m_capitals;
    std::vector<qint32> m_index;
};
